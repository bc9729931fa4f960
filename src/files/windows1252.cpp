/*
 * Converts text between the UTF-8 used in memory and the one-byte characters of the files, and
 * counts or cuts UTF-8 by character. Everything that takes UTF-8 steps through it with the same
 * decoder, and a byte that does not decode counts as one character. Converting to Windows-1252 can
 * therefore lose characters but never fails.
 */
#include "files/windows1252.h"

#include <array>
#include <cstdint>

namespace velorix::files {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones stand for themselves.
constexpr std::array<char32_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are enough, as no code point passed in is above 0xFFFF. Example: 0x20AC becomes
    // E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The byte for a code point, or '?' when Windows-1252 has none.
char byteFor(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // Code points 0x80 to 0x9F come here too: 0x81 stands for itself in the table and is found,
  // while 0x80 is not there and gives '?'.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// Length of the well-formed UTF-8 sequence at s[i] and its code point;
// 0 when the bytes there are not one.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t min = 0;
  // min is the lowest code point that needs this length; the check at the end uses it to refuse
  // longer spellings, such as E0 80 80 for 0.
  if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, cp = b0 & 0x1F, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, cp = b0 & 0x0F, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, cp = b0 & 0x07, min = 0x10000;
  else return 0;
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Also refuses the surrogates and values above the Unicode range, which have the right byte
  // pattern but are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    // Through unsigned char, since a plain char may be signed and would make bytes from 0x80 up
    // negative.
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) out += ch;
    else if (b < 0xA0) appendUtf8(out, kHigh[b - 0x80]);
    else appendUtf8(out, b);
  }
  return out;
}

std::string toWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t len = decodeOne(utf8, i, cp);
    if (len == 0) {
      out += '?';
      ++i;
      continue;
    }
    out += byteFor(cp);
    i += len;
  }
  return out;
}

// Equals the number of bytes toWindows1252 makes of the same text, since both take the same steps.
std::size_t charCount(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++n) {
    char32_t cp = 0;
    const std::size_t len = decodeOne(utf8, i, cp);
    i += len == 0 ? 1 : len;
  }
  return n;
}

// Cuts only between decoded characters, never inside one; an n beyond the end returns the whole
// text.
std::string leftChars(std::string_view utf8, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < utf8.size(); ++k) {
    char32_t cp = 0;
    const std::size_t len = decodeOne(utf8, i, cp);
    i += len == 0 ? 1 : len;
  }
  return std::string(utf8.substr(0, i));
}

}  // namespace velorix::files
