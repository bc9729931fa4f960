#pragma once
// Number texts as the desk shows them, and the reading of numbers typed into
// text boxes.
#include <string>
#include <string_view>

namespace velorix {

// " 5" for a number that is not negative, "-5" otherwise.
std::string signedText(long long n);
// "5", "-5".
std::string plainText(long long n);
// A real in its shortest form with at most 15 significant digits and a "0"
// before the decimal point of values below 1: 0.1, 25.5, 240, 4.899.
std::string realText(double x);

// The number at the start of a text box's text: leading blanks skipped, an
// optional sign, digits with at most one '.', an optional exponent; 0 when
// the text does not start with a number ("12abc" gives 12, "abc" gives 0).
double textValue(std::string_view text);

// True when the whole text (blanks around it allowed) is a number.
bool isNumeric(std::string_view text);

}  // namespace velorix
