// Line forms, the reader's conversions, line ends and Windows-1252.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "files/record_file.h"
#include "files/windows1252.h"

namespace velorix::files {
namespace {

// A number line keeps its first column for the sign, blank when there is none, and ends in a
// blank: 5 gives " 5 ", -1 gives "-1 ". Flags are bare words, and an empty text still takes up a
// line.
TEST(RecordWriter, EveryLineFormEndsInCrLf) {
  RecordWriter w;
  w.text("DMXPATCHV3");
  w.text("");
  w.text("  two blanks kept  ");
  w.integer(5);
  w.integer(0);
  w.integer(-1);
  w.integer(16776960);
  w.integer(-2147483633);
  w.flag(true);
  w.flag(false);
  EXPECT_EQ(w.bytes(),
            "DMXPATCHV3\r\n\r\n  two blanks kept  \r\n 5 \r\n 0 \r\n-1 \r\n 16776960 \r\n-2147483633 \r\nTrue\r\nFalse\r\n");
}

// Reals keep at most 15 significant digits and drop the zero before the point, so 1/3 is
// .333333333333333 and -0.25 is "-.25 ". Negative zero loses its sign, or two equal values could
// give different bytes.
TEST(RecordWriter, RealNumberLines) {
  struct Case {
    double value;
    const char* line;
  };
  const Case cases[] = {
      {1.5, " 1.5 "},      {0.5, " .5 "},   {20, " 20 "},       {-0.25, "-.25 "}, {0, " 0 "},
      {-0.0, " 0 "},       {100, " 100 "},  {0.1, " .1 "},      {1e-05, " 1E-05 "},
      {1.0 / 3, " .333333333333333 "},      {2.0 / 3, " .666666666666667 "},
      {123456789012345678.0, " 1.23456789012346E+17 "},    {-4.899, "-4.899 "},
  };
  for (const Case& c : cases) EXPECT_EQ(realLine(c.value), c.line) << c.value;
}

TEST(RecordWriter, ATextLineStaysOneLine) {
  // A CR would end the line early and shift every later record; a lone LF
  // is part of a line, so it is kept.
  RecordWriter w;
  w.text("a\rb\nc");
  // A text block may span several lines: its inner CR LF stays, where text() turns a CR into a
  // blank.
  w.textBlock("first\r\nsecond");
  EXPECT_EQ(w.bytes(), "a b\nc\r\nfirst\r\nsecond\r\n");
}

// The reader keeps a view of its bytes: a string that ends with the
// statement cannot be handed to it, so the view can never outlive them.
static_assert(!std::is_constructible_v<RecordReader, std::string>);
static_assert(!std::is_constructible_v<RecordReader, std::string&&>);
// A const temporary needs its own refusal: it would otherwise bind to the const std::string& form
// that the next line requires.
static_assert(!std::is_constructible_v<RecordReader, const std::string&&>);
static_assert(std::is_constructible_v<RecordReader, const std::string&>);
static_assert(std::is_constructible_v<RecordReader, const char*>);

TEST(RecordReader, LinesEndAtCrLfOrLoneCr) {
  RecordReader r("one\r\ntwo\rthree\nstill three\r\n\r\nlast");
  std::vector<std::string> lines;
  for (std::string l; r.next(l);) lines.push_back(l);
  // CR LF counts as one end, an empty line is a record of its own, and the last line counts even
  // without an end.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three\nstill three", "", "last"}));
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.lineNumber(), 5u);
}

TEST(RecordReader, LfOnlyFileIsOneLine) {
  RecordReader r("DMXPATCHV3\n 1 \n 2 \n");
  std::string l;
  ASSERT_TRUE(r.next(l));
  EXPECT_EQ(l, "DMXPATCHV3\n 1 \n 2 \n");
  EXPECT_FALSE(r.next(l));
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4. A comma serves as decimal point,
// so "1,5" is read as 1.5 and becomes 2. Blanks and tabs around the number are accepted, but
// anything left over refuses the whole line.
TEST(RecordReader, IntegerConversions) {
  struct Case {
    const char* line;
    std::optional<long long> value;
  };
  const Case cases[] = {
      {" 5 ", 5},     {"-1 ", -1},     {"5", 5},       {"  +7  ", 7},   {"2.5", 2},      {"3.5", 4},
      {"-2.5", -2},   {" .5 ", 0},     {"1E3", 1000},  {"1,5", 2},      {"\t12\t", 12},  {"32767", 32767},
      {"32768", {}},  {"-32769", {}},  {"", {}},       {" ", {}},       {"abc", {}},     {"5x", {}},
      {"1 2", {}},    {"1E", {}},      {".", {}},      {"--1", {}},     {"1e999", {}},   {"inf", {}},
      {"nan", {}},    {"0x10", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wholeOf(c.line, -32768, 32767), c.value) << '"' << c.line << '"';
    // No case expects 99, so a cell written by a failed read would show.
    std::int16_t cell = 99;
    // The bytes need a name because the reader only views them.
    const std::string bytes = std::string(c.line) + "\r\n";
    RecordReader r(bytes);
    EXPECT_EQ(r.integer(cell), c.value.has_value()) << '"' << c.line << '"';
    EXPECT_EQ(cell, c.value ? *c.value : 99) << "a failed read keeps the cell";
  }
}

TEST(RecordReader, RealAndFlagConversions) {
  EXPECT_EQ(numberOf(" .5 "), 0.5);
  EXPECT_EQ(numberOf("0.5"), 0.5);
  EXPECT_EQ(numberOf("-.25 "), -0.25);
  EXPECT_EQ(numberOf("1E-05"), 1e-05);
  // Too small a number becomes zero, while one too large, as 1e400 below, is refused.
  EXPECT_EQ(numberOf("1e-400"), 0.0);
  EXPECT_EQ(numberOf("1,5"), 1.5);
  EXPECT_EQ(numberOf("1.5.5"), std::nullopt);
  EXPECT_EQ(numberOf("1e400"), std::nullopt);

  struct Case {
    const char* line;
    std::optional<bool> value;
  };
  // A flag is True or False in any case, or a number, where anything but zero means true.
  const Case flags[] = {{"True", true},  {"FALSE", false}, {"true", true}, {"tRuE", true}, {"0", false},
                        {"-1", true},    {" 2 ", true},    {"yes", {}},    {"", {}},      {"Truee", {}}};
  for (const Case& c : flags) EXPECT_EQ(flagOf(c.line), c.value) << '"' << c.line << '"';
  std::int16_t f = 0;
  RecordReader r("True\r\n");
  ASSERT_TRUE(r.flag16(f));
  // True is stored as -1 in a 16-bit cell, not as 1.
  EXPECT_EQ(f, -1);
}

TEST(RecordReader, AFailedReadStopsTheReader) {
  RecordReader r(" 1 \r\nx\r\n 3 \r\n");
  int a = 0, b = 0, c = 0;
  EXPECT_TRUE(r.integer(a));
  EXPECT_FALSE(r.integer(b));
  EXPECT_EQ(r.problem(), RecordReader::Problem::NotANumber);
  EXPECT_EQ(r.lineNumber(), 2u);
  // The third line holds a valid number, so only the earlier failure can make this read fail.
  EXPECT_FALSE(r.integer(c)) << "nothing after a bad line is read";
  EXPECT_EQ(c, 0);

  RecordReader shortFile("only\r\n");
  std::string t1, t2 = "kept";
  EXPECT_TRUE(shortFile.text(t1));
  EXPECT_FALSE(shortFile.text(t2));
  EXPECT_EQ(t2, "kept");
  EXPECT_EQ(shortFile.problem(), RecordReader::Problem::EndOfFile);
  // The number is that of the line that was wanted, one past the single line present.
  EXPECT_EQ(shortFile.lineNumber(), 2u);
}

TEST(RecordReader, TextLinesKeepTheirBlanks) {
  RecordReader r("  Front wash  \r\n\r\n");
  // b starts non-empty to prove that an empty line is read as a value and overwrites it.
  std::string a, b = "x";
  ASSERT_TRUE(r.text(a));
  ASSERT_TRUE(r.text(b));
  EXPECT_EQ(a, "  Front wash  ");
  EXPECT_EQ(b, "");
}

// Bytes the code page leaves undefined must survive too, and each byte makes exactly one
// character, however many UTF-8 bytes that takes.
TEST(Windows1252, EveryByteReadsAndWritesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = fromWindows1252(all);
  EXPECT_EQ(toWindows1252(utf8), all);
  EXPECT_EQ(charCount(utf8), 256u);
}

TEST(Windows1252, Characters) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  // Some literals are split because a hex escape would swallow following letters such as "ade". A
  // well-formed character the page lacks gives one question mark, but an encoded surrogate gives
  // one for each of its three bytes.
  const Case cases[] = {
      {"Fa\xC3\xA7" "ade", "Fa\xE7" "ade"},                 // ç
      {"\xE2\x82\xAC 5", "\x80 5"},                        // €
      {"\xC5\x93uvre", "\x9Cuvre"},                        // œ
      {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},          // curly quotes
      {"\xC2\x81", "\x81"},                                // an undefined byte comes back as itself
      {"\xE6\x97\xA5", "?"},                               // a character the code page lacks
      {"\xF0\x9F\x92\xA1", "?"},                           // one outside the basic plane
      {"a\xFF" "b", "a?b"},                                // a byte that is not UTF-8
      {"\xC3", "?"},                                       // a cut sequence
      {"\xED\xA0\x80", "???"},                             // an encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(toWindows1252(c.utf8), c.bytes) << c.utf8;
  EXPECT_EQ(fromWindows1252("\x81"), "\xC2\x81");
  EXPECT_EQ(fromWindows1252("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
}

// Counts and cuts go by character, not byte: É takes two bytes, so four characters of the first
// word are five bytes. Asking for more than there is returns the whole text.
TEST(Windows1252, CharacterCounts) {
  EXPECT_EQ(charCount("\xC3\x89" "clairage"), 9u);
  EXPECT_EQ(leftChars("\xC3\x89" "clairage", 4), "\xC3\x89" "cla");
  EXPECT_EQ(leftChars("Stage left", 6), "Stage ");
  EXPECT_EQ(leftChars("ab", 6), "ab");
}

}  // namespace
}  // namespace velorix::files
