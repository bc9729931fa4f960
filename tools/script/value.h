#pragma once
// Values as the runner prints them and the rules by which `expect` and
// `poke` read the words that stand for them.
#include <cstdint>
#include <string>

#include "common/colour.h"
#include "lexer.h"

namespace velorix::script {

struct Value {
  enum class Kind {
    Integer,  // plain decimal; 16-bit flags print their stored -1 / 0
    Real,     // shortest form, at most 15 significant digits
    Text,     // in double quotes with escapes
    Word,     // a bare word (lasticon: question) or a composite form (lastdialog)
    Boolean,  // true / false
    Colour,   // the signed 32-bit decimal of record files
  };
  Kind kind = Kind::Integer;
  long long integer = 0;
  double real = 0;
  std::string text;
  bool boolean = false;
  bool checkedForm = false;  // a tick as 0/1: true stands for 1, not -1

  static Value ofInteger(long long n);
  static Value ofChecked(int n);  // 0 or 1 (2 for a greyed check box)
  static Value ofReal(double x);
  static Value ofText(std::string s);
  static Value ofWord(std::string s);
  static Value ofBoolean(bool b);
  static Value ofColour(Colour c);
};

std::string printed(const Value& v);

// Whether `actual` equals what the word `expected` writes: numbers compare
// as numbers (a real at its printed precision), texts and words as texts,
// Booleans as true/false (or a number: 0 false, -1 or 1 true); a flag's
// true is -1, a tick's 1. Throws
// ScriptError when the word is no value of the kind (bad number).
bool matches(const Value& actual, const Word& expected);
// The number of a value that is one; throws for texts.
double numberOf(const Value& v, const std::string& what);

// Reading the words a script writes. Each throws ScriptError naming the word.
double parseReal(const Word& w);
long long parseInteger(const Word& w, long long min, long long max);
bool parseBoolean(const Word& w);
// A tick to set: 0/1 (up to `max`), or false/true.
int parseChecked(const Word& w, int max);
Colour parseColour(const Word& w);

}  // namespace velorix::script
