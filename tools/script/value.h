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

  static Value ofInteger(long long n);
  static Value ofReal(double x);
  static Value ofText(std::string s);
  static Value ofWord(std::string s);
  static Value ofBoolean(bool b);
  static Value ofColour(Colour c);
};

std::string printed(const Value& v);

// Whether `actual` equals what the word `expected` writes: numbers compare
// as numbers (a real at its printed precision), texts and words as texts,
// Booleans as true/false (or a number: 0 false, -1 or 1 true). Throws
// ScriptError when the word is no value of the kind (bad number).
bool matches(const Value& actual, const Word& expected);
// The number of a value that is one; throws for texts.
double numberOf(const Value& v, const std::string& what);

// Reading the words a script writes. Each throws ScriptError naming the word.
double parseReal(const Word& w);
long long parseInteger(const Word& w, long long min, long long max);
bool parseBoolean(const Word& w);
Colour parseColour(const Word& w);

}  // namespace velorix::script
