#pragma once
// Texts are UTF-8 inside the desk and Windows-1252 in its record files.
// Reading never fails: the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same
// number. Writing puts "?" for every character the code page cannot hold
// (and for every byte that is not valid UTF-8), so a line stays one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace velorix::files {

std::string fromWindows1252(std::string_view bytes);
std::string toWindows1252(std::string_view utf8);

// Characters (code points) of a UTF-8 text; a stray byte counts as one.
std::size_t charCount(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string leftChars(std::string_view utf8, std::size_t n);

}  // namespace velorix::files
