// The record reader on any bytes: every conversion of every line, and the
// code page both ways (decoding then encoding gives the bytes back).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/record_file.h"
#include "files/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velorix::files;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  RecordReader lines(bytes);
  for (std::string line; lines.next(line);) {
    const std::string back = toWindows1252(line);
    // A decoded line holds no CR, and encodes back to its own bytes.
    if (back.find('\r') != std::string::npos) std::abort();
    (void)numberOf(line);
    (void)wholeOf(line, -32768, 32767);
    (void)flagOf(line);
    (void)leftChars(line, 4);
    (void)charCount(line);
  }
  if (toWindows1252(fromWindows1252(bytes)) != bytes) std::abort();
  // Typed reads in an order picked by the bytes themselves.
  RecordReader typed(bytes);
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  double real = 0;
  bool flag = false;
  std::string text;
  for (std::size_t k = 0; k < size && typed.problem() == RecordReader::Problem::None; ++k) {
    switch (data[k] % 5) {
      case 0: typed.integer(i16); break;
      case 1: typed.integer(i32); break;
      case 2: typed.real(real); break;
      case 3: typed.flag(flag); break;
      default: typed.text(text); break;
    }
  }
  // What the writer makes of any text reads back as one line.
  RecordWriter w;
  w.text(std::string(reinterpret_cast<const char*>(data), size));
  RecordReader again(w.bytes());
  std::string one;
  if (!again.next(one) || !again.atEnd()) std::abort();
  return 0;
}
