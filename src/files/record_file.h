#pragma once
// Record files: one value per line, every line ending in CR LF, Windows-1252
// on disk. The writer builds a file's bytes line by line; the reader takes
// them back line by line and converts each line to the type of the cell
// that receives it. Every format of the desk goes through these two.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velorix::files {

class RecordWriter {
 public:
  // A text line: the text unchanged. A CR would end the line early and
  // shift every record after it, so each CR is written as a blank.
  void text(std::string_view utf8);
  // A text of several lines kept as they are (its own CR LF included),
  // then the line end.
  void textBlock(std::string_view utf8);
  // A number line: a blank or "-", the digits, a blank (" 5 ", "-1 ").
  void integer(long long n);
  // A real number line in the same frame, shortest form with at most 15
  // significant digits and no "0" before the point (" 1.5 ", " .5 ").
  void real(double x);
  // "True" or "False".
  void flag(bool b);

  const std::string& bytes() const { return bytes_; }

 private:
  void end() { bytes_ += "\r\n"; }
  std::string bytes_;
};

// The text of a number line without its line end: " 5 ", "-.25 ".
std::string numberLine(long long n);
std::string realLine(double x);

// The reader's conversions of one line (without its line end).
// A number: blanks around it, an optional sign, digits with one decimal
// separator ("." or the ","  of a comma locale), an optional exponent.
std::optional<double> numberOf(std::string_view line);
// A whole number: a fraction rounds to the nearest, a half to even; nothing
// when the line is no number or the result lies outside min..max.
std::optional<long long> wholeOf(std::string_view line, long long min, long long max);
// "True"/"False" in any letter case, or a number (0 false, others true).
std::optional<bool> flagOf(std::string_view line);

class RecordReader {
 public:
  enum class Problem { None, EndOfFile, NotANumber, NotAFlag };

  // The reader keeps a view of the bytes, which must outlive it: a string
  // that ends with the statement (a temporary) cannot be given.
  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
  explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}
  explicit RecordReader(const char* bytes) : bytes_(bytes) {}
  RecordReader(std::string&&) = delete;
  RecordReader(const std::string&&) = delete;

  // The next line, decoded to UTF-8: it ends at CR LF or at a lone CR; a
  // lone LF is part of it. False at the end of the file.
  bool next(std::string& line);
  bool atEnd() const { return pos_ >= bytes_.size(); }
  // Lines read so far; after a failed read, the number of the line that failed.
  std::size_t lineNumber() const { return line_; }
  Problem problem() const { return problem_; }

  // Each reads the next line into the cell; on failure the cell keeps its
  // value, problem() says why and every later read fails too.
  bool text(std::string& cell);
  bool real(double& cell);
  bool flag(bool& cell);
  bool flag16(std::int16_t& cell);  // -1 / 0
  template <typename Int>
  bool integer(Int& cell) {
    long long v = 0;
    if (!whole(v, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max())) return false;
    cell = static_cast<Int>(v);
    return true;
  }

 private:
  bool take(std::string& line);
  bool whole(long long& v, long long min, long long max);
  bool fail(Problem p);

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t line_ = 0;
  Problem problem_ = Problem::None;
};

}  // namespace velorix::files
