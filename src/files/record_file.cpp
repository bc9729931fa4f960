/*
 * Turns values into record lines and back. The writer converts each value to its text, appends it
 * and closes the line; the reader cuts the next line out of its view, decodes it and passes it to
 * the matching conversion. Writer and reader share no type marks, so a file must be read with the
 * same sequence of calls that wrote it. The first failed typed read is remembered and blocks the
 * later ones, which lets callers chain reads and look at the problem once at the end.
 */
#include "files/record_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numbers.h"
#include "files/windows1252.h"

namespace velorix::files {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a real in its shortest form with at most 15 significant
// digits: "1.5", ".5", "20", "1E-05".
std::string realDigits(double magnitude) {
  if (!std::isfinite(magnitude)) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::general, 15);
  std::string s(buf, r.ptr);
  // Drops the zero before the point: "0.5" becomes ".5". The size test leaves a lone "0" as it is.
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// Whether a number that does not fit a double is too small rather than too
// large: its decimal magnitude (where its first significant digit stands,
// moved by the exponent) is below zero.
bool tiny(const std::string& number) {
  // Example: in "0.001e-400" the point is at 1 and the first significant digit at 4, giving -3;
  // with the exponent that is -403, so tiny. "12.5e400" gives 1 + 400 = 401, so too large.
  const std::size_t e = number.find('e');
  const std::string mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string::npos) {
    // from_chars accepts a "-" but not a "+", so a plus sign is stepped over first.
    std::from_chars(number.data() + e + 1 + (number[e + 1] == '+'), number.data() + number.size(), exponent);
    if (exponent == 0 && number.size() - e > 20) exponent = number[e + 1] == '-' ? -(1ll << 40) : (1ll << 40);
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) return true;
  const long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                            : -static_cast<long long>(first - point);
  return magnitude + exponent < 0;
}

}  // namespace

std::string numberLine(long long n) {
  // Adding 1 before negating avoids overflow for the lowest long long, whose magnitude does not
  // fit the type. For -5 it gives 4, then 5 as unsigned.
  return n < 0 ? "-" + std::to_string(-(n + 1) + 1ull) + " " : " " + std::to_string(n) + " ";
}

std::string realLine(double x) {
  // Negative zero, infinities and NaN are written as plain zero, so the line can be read back as a
  // number.
  if (x == 0 || !std::isfinite(x)) return " 0 ";
  return (x < 0 ? "-" : " ") + realDigits(std::fabs(x)) + " ";
}

void RecordWriter::text(std::string_view utf8) {
  std::string bytes = toWindows1252(utf8);
  // Only CR is replaced: the reader does not end a line at a lone LF, so an LF inside the text
  // survives the round trip.
  for (char& c : bytes)
    if (c == '\r') c = ' ';
  bytes_ += bytes;
  end();
}

// CRs inside the text stay line ends, so a block with two CR LF inside reads back as three lines.
void RecordWriter::textBlock(std::string_view utf8) {
  bytes_ += toWindows1252(utf8);
  end();
}

void RecordWriter::integer(long long n) {
  bytes_ += numberLine(n);
  end();
}

void RecordWriter::real(double x) {
  bytes_ += realLine(x);
  end();
}

void RecordWriter::flag(bool b) {
  bytes_ += b ? "True" : "False";
  end();
}

std::optional<double> numberOf(std::string_view line) {
  std::size_t i = 0, n = line.size();
  while (i < n && isBlank(line[i])) ++i;
  while (n > i && isBlank(line[n - 1])) --n;
  // The number is rebuilt without its sign and with "." as separator, the form from_chars takes
  // whatever the locale: " -1,5 " becomes "1.5" with negative set, and the result is -1.5.
  std::string number;
  bool negative = false;
  if (i < n && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  std::size_t digits = 0;
  while (i < n && isDigit(line[i])) number += line[i++], ++digits;
  if (i < n && (line[i] == '.' || line[i] == ',')) {
    number += '.';
    ++i;
    while (i < n && isDigit(line[i])) number += line[i++], ++digits;
  }
  // Digits on either side of the separator will do: "5." and ".5" pass, "." and an empty line do
  // not.
  if (digits == 0) return std::nullopt;
  if (i < n && (line[i] == 'e' || line[i] == 'E')) {
    number += 'e';
    ++i;
    if (i < n && (line[i] == '+' || line[i] == '-')) number += line[i++];
    std::size_t expDigits = 0;
    while (i < n && isDigit(line[i])) number += line[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  // Anything left over refuses the whole line, such as "12x", "1 2" or "1.2.3".
  if (i != n) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
  // A value too small for a double reads as 0; one too large is no number.
  if (r.ec == std::errc::result_out_of_range) return tiny(number) ? std::optional<double>(0.0) : std::nullopt;
  if (r.ec != std::errc() || r.ptr != number.data() + number.size()) return std::nullopt;
  return negative ? -v : v;
}

std::optional<long long> wholeOf(std::string_view line, long long min, long long max) {
  const std::optional<double> v = numberOf(line);
  // Keeps the value inside the long long range before it is rounded to one. Since the line passes
  // through a double, whole numbers beyond 2^53 may lose their last digits.
  if (!v || !(*v > -9.2e18 && *v < 9.2e18)) return std::nullopt;
  const long long w = nearest(*v);
  // The limits apply after rounding: with a maximum of 255, "255.4" is taken as 255 and "255.6" is
  // refused.
  if (w < min || w > max) return std::nullopt;
  return w;
}

std::optional<bool> flagOf(std::string_view line) {
  std::size_t i = 0, n = line.size();
  while (i < n && isBlank(line[i])) ++i;
  while (n > i && isBlank(line[n - 1])) --n;
  const std::string_view word = line.substr(i, n - i);
  // Lowers only the letters A to Z of the line's word, so the word to compare with must be given
  // in lower case.
  const auto sameWord = [word](std::string_view w) {
    if (word.size() != w.size()) return false;
    for (std::size_t k = 0; k < w.size(); ++k) {
      char c = word[k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != w[k]) return false;
    }
    return true;
  };
  if (sameWord("true")) return true;
  if (sameWord("false")) return false;
  if (const std::optional<double> v = numberOf(word)) return *v != 0;
  return std::nullopt;
}

bool RecordReader::next(std::string& line) {
  // A line end that closes the file yields no extra empty line, while a last line without a line
  // end is still returned.
  if (atEnd()) return false;
  std::size_t end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r') ++end;
  line = fromWindows1252(bytes_.substr(pos_, end - pos_));
  pos_ = end;
  if (pos_ < bytes_.size()) {
    ++pos_;  // the CR
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  }
  ++line_;
  return true;
}

// Returns false so that a reading method can record the problem and leave in one statement.
bool RecordReader::fail(Problem p) {
  problem_ = p;
  return false;
}

bool RecordReader::take(std::string& line) {
  if (problem_ != Problem::None) return false;
  if (!next(line)) {
    ++line_;
    return fail(Problem::EndOfFile);
  }
  return true;
}

bool RecordReader::text(std::string& cell) {
  std::string line;
  if (!take(line)) return false;
  cell = std::move(line);
  return true;
}

bool RecordReader::whole(long long& v, long long min, long long max) {
  std::string line;
  if (!take(line)) return false;
  const std::optional<long long> w = wholeOf(line, min, max);
  if (!w) return fail(Problem::NotANumber);
  v = *w;
  return true;
}

bool RecordReader::real(double& cell) {
  std::string line;
  if (!take(line)) return false;
  const std::optional<double> v = numberOf(line);
  if (!v) return fail(Problem::NotANumber);
  cell = *v;
  return true;
}

bool RecordReader::flag(bool& cell) {
  std::string line;
  if (!take(line)) return false;
  const std::optional<bool> v = flagOf(line);
  if (!v) return fail(Problem::NotAFlag);
  cell = *v;
  return true;
}

// Reads through a bool first, so the cell is written only once the line has proved to be a flag.
bool RecordReader::flag16(std::int16_t& cell) {
  bool b = false;
  if (!flag(b)) return false;
  cell = b ? -1 : 0;
  return true;
}

}  // namespace velorix::files
