/*
 * Formats numbers for display and reads them back from typed text. Both readers skip leading
 * spaces and tabs, then let scanNumber measure the number. textValue converts that stretch and
 * ignores what follows, while isNumeric also requires that nothing but blanks remain.
 */
#include "common/text_number.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velorix {

std::string signedText(long long n) {
  std::string s = std::to_string(n);
  if (n >= 0) s.insert(s.begin(), ' ');
  return s;
}

std::string plainText(long long n) { return std::to_string(n); }

std::string realText(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  std::string s(buf);
  if (s == "-0") s = "0";
  return s;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number at the start of `text` (after blanks), 0 if none.
std::size_t scanNumber(std::string_view text, std::size_t i) {
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // A lone sign or point is no number, while 5. and .5 both pass.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
    // An exponent counts when digits follow it: 5e3 has length 3, but 5e+ has length 1.
    if (expDigits > 0) i = j;
  }
  return i - start;
}

}  // namespace

double textValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  std::size_t n = scanNumber(text, i);
  if (n == 0) return 0.0;
  // strtod needs a terminated string, and the cut keeps it from taking forms the scan rejects:
  // 0x10 becomes 0.
  std::string number(text.substr(i, n));
  return std::strtod(number.c_str(), nullptr);
}

bool isNumeric(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  std::size_t n = scanNumber(text, i);
  if (n == 0) return false;
  i += n;
  while (i < text.size() && isBlank(text[i])) ++i;
  return i == text.size();
}

}  // namespace velorix
