/*
 * Carries values between the desk and the script's text in both directions. The factories tag a
 * value with its kind, printed turns it into transcript text, and the parse functions read script
 * words strictly, throwing ScriptError on what they cannot take. matches joins the two sides: the
 * kind of the actual value decides how the expected word is read. Reals are compared through the
 * same plainReal that prints them, so a printed number can be pasted into an expect.
 */
#include "value.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text_number.h"
#include "script_error.h"

namespace velorix::script {

Value Value::ofInteger(long long n) {
  Value v;
  v.kind = Kind::Integer;
  v.integer = n;
  return v;
}

// Prints like any integer; the mark only changes which number matches takes for true.
Value Value::ofChecked(int n) {
  Value v = ofInteger(n);
  v.checkedForm = true;
  return v;
}

Value Value::ofReal(double x) {
  Value v;
  v.kind = Kind::Real;
  v.real = x;
  return v;
}

Value Value::ofText(std::string s) {
  Value v;
  v.kind = Kind::Text;
  v.text = std::move(s);
  return v;
}

// Shares the text field with ofText; the kind alone decides whether printed adds quotes.
Value Value::ofWord(std::string s) {
  Value v;
  v.kind = Kind::Word;
  v.text = std::move(s);
  return v;
}

Value Value::ofBoolean(bool b) {
  Value v;
  v.kind = Kind::Boolean;
  v.boolean = b;
  return v;
}

Value Value::ofColour(Colour c) {
  Value v;
  v.kind = Kind::Colour;
  // A colour with the top bit set becomes negative: 0x80000005 is kept as -2147483643. matches
  // casts the expected colour the same way before comparing.
  v.integer = static_cast<std::int32_t>(c);
  return v;
}

namespace {

// A real in plain decimal: its shortest form with at most 15 significant
// digits, written out without an exponent (0.00001, not 1e-05).
std::string plainReal(double x) {
  std::string s = realText(x);
  if (s.find_first_of("eE") == std::string::npos) return s;
  char buf[40];
  // One digit before the point and 14 after it make the 15 significant digits.
  std::snprintf(buf, sizeof buf, "%.14e", x);  // -d.dddddddddddddde+XX
  std::string m(buf);
  const std::size_t e = m.find('e');
  // Starts just past the 'e' and takes the sign along: "e-05" gives -5.
  const int exponent = std::atoi(m.c_str() + e + 1);
  std::string sign, digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (m[i] == '-') sign = "-";
    else if (m[i] != '.') digits += m[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exponent < 0) {
    // For 0.00001 the digits are "1" and the exponent is -5, so four zeros go between the point
    // and the 1.
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    // The number of digits before the point. 1.5e+20 has digits "15" and needs 21, so 19 zeros are
    // appended; with more digits than that, the point goes in between.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) out = digits + std::string(whole - digits.size(), '0');
    else out = digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return sign + out;
}

}  // namespace

std::string printed(const Value& v) {
  switch (v.kind) {
    case Value::Kind::Integer:
    case Value::Kind::Colour: return plainText(v.integer);
    case Value::Kind::Real: return plainReal(v.real);
    case Value::Kind::Text: return quoted(v.text);
    // An empty word prints as a pair of quotes, so the line does not seem to lack its value.
    case Value::Kind::Word: return v.text.empty() ? std::string("\"\"") : v.text;
    case Value::Kind::Boolean: return v.boolean ? "true" : "false";
  }
  return "";
}

namespace {

// The word with a typographic minus (U+2212) read as '-'.
std::string numberText(const Word& w) {
  // Only a leading minus is replaced; one inside an exponent stays and makes readReal refuse the
  // word.
  std::string s = w.text;
  static const std::string kMinus = "\xE2\x88\x92";
  if (s.compare(0, kMinus.size(), kMinus) == 0) s = "-" + s.substr(kMinus.size());
  return s;
}

// Reports failure by its result and does not throw, so parseBoolean can give its own message and
// matches can simply say no.
bool readReal(const Word& w, double& out) {
  const std::string s = numberText(w);
  if (s.empty() || s.find_first_of(" \t") != std::string::npos) return false;
  // Decimal only: no hexadecimal, infinity or NaN spellings.
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return false;
  char* end = nullptr;
  // strtod sets errno but never clears it, so an old range error would make a good number fail.
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be used up: "1.2.3" stops at the second point and is refused, as is 1e999,
  // which overflows. strtod follows the locale, so '.' is the decimal point only while the C
  // locale holds.
  return end == s.c_str() + s.size() && errno == 0 && std::isfinite(out);
}

// Folds the case of `a` only, so `b` has to be given in lower case.
bool lowerEquals(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  // Both must end together, or "tru" and "truer" would pass for "true".
  return i == a.size() && b[i] == 0;
}

}  // namespace

double parseReal(const Word& w) {
  double x = 0;
  if (!readReal(w, x)) throw ScriptError("bad number '" + w.text + "'");
  return x;
}

// Both bounds are allowed. Reading goes through a real, so 2.0 and 1e3 count as whole numbers and
// 2.5 does not.
long long parseInteger(const Word& w, long long min, long long max) {
  const double x = parseReal(w);
  if (x != std::floor(x)) throw ScriptError("bad number '" + w.text + "': a whole number is needed");
  // Checked before the cast, since converting a double that does not fit long long is undefined.
  if (x < static_cast<double>(min) || x > static_cast<double>(max))
    throw ScriptError("number '" + w.text + "' out of range " + plainText(min) + ".." + plainText(max));
  return static_cast<long long>(x);
}

bool parseBoolean(const Word& w) {
  if (lowerEquals(w.text, "true")) return true;
  if (lowerEquals(w.text, "false")) return false;
  double x = 0;
  // Accepts both conventions for true, the flag's -1 and the tick's 1; another number, such as 2,
  // throws.
  if (readReal(w, x) && (x == 0 || x == -1 || x == 1)) return x != 0;
  throw ScriptError("bad Boolean '" + w.text + "': true or false is needed");
}

int parseChecked(const Word& w, int max) {
  if (lowerEquals(w.text, "true")) return 1;
  if (lowerEquals(w.text, "false")) return 0;
  return static_cast<int>(parseInteger(w, 0, max));
}

Colour parseColour(const Word& w) {
  // The range covers the signed and the unsigned spelling of 32 bits: -1 and 4294967295 wrap to
  // the same colour.
  const long long n = parseInteger(w, INT32_MIN, UINT32_MAX);
  return static_cast<Colour>(static_cast<std::uint32_t>(n));
}

double numberOf(const Value& v, const std::string& what) {
  switch (v.kind) {
    case Value::Kind::Integer:
    case Value::Kind::Colour: return static_cast<double>(v.integer);
    case Value::Kind::Real: return v.real;
    // A true Boolean counts as -1, like a stored flag.
    case Value::Kind::Boolean: return v.boolean ? -1 : 0;
    default: throw ScriptError(what + " is not a number: " + printed(v));
  }
}

bool matches(const Value& actual, const Word& expected) {
  switch (actual.kind) {
    case Value::Kind::Integer: {
      // For a tick, true is 1 and false is 0; a greyed 2 matches neither word. This test comes
      // first because the next one would demand -1.
      if ((lowerEquals(expected.text, "true") || lowerEquals(expected.text, "false")) && actual.checkedForm)
        return (actual.integer == 1) == parseBoolean(expected) && (actual.integer == 0 || actual.integer == 1);
      // For a flag, true is -1 and false is 0, so a stored 1 or 5 matches neither word.
      if (lowerEquals(expected.text, "true") || lowerEquals(expected.text, "false"))
        return (actual.integer == -1) == parseBoolean(expected) && (actual.integer == 0 || actual.integer == -1);
      return static_cast<double>(actual.integer) == parseReal(expected);
    }
    case Value::Kind::Colour: {
      const Colour c = parseColour(expected);
      return static_cast<std::int32_t>(c) == actual.integer;
    }
    case Value::Kind::Real: {
      const double want = parseReal(expected);
      if (actual.real == want) return true;
      // At the precision the value prints with: 0.09999999999999998 is 0.1.
      double shown = 0;
      return readReal(Word{plainReal(actual.real), false}, shown) && shown == want;
    }
    case Value::Kind::Boolean: return actual.boolean == parseBoolean(expected);
    case Value::Kind::Text:
    // Texts compare byte for byte, so case matters here, unlike in true and false.
    case Value::Kind::Word: return actual.text == expected.text;
  }
  return false;
}

}  // namespace velorix::script
