#pragma once
// Name resolution: controls (`Window.Control`, `Window.Control(i)`, parts of
// custom controls `Window.Control.part`), menu items by their captions,
// table cells (`Chase_Levels(0,1,0)`), window state (`Playdesk.Fade_Position`),
// window properties (`Hoofdblad.caption`) and the readings (`dmx 1..4`).
#include <string>
#include <vector>

#include "lexer.h"
#include "target.h"

namespace velorix {
class Desk;
}
namespace velorix::toolkit {
class MenuItem;
}

namespace velorix::script {

// One dotted part of a name: `Slider1(4)` is Slider1 with index 4.
struct Segment {
  std::string name;
  bool indexed = false;
  std::vector<long long> indexes;
};
std::vector<Segment> splitPath(const std::string& word);

// The words that start a reading, and whether it takes a range A..B.
bool isReadingWord(const std::string& word);

class Resolver {
 public:
  explicit Resolver(Desk& desk) : desk_(desk) {}

  // A window named by a word.
  toolkit::Window& window(const Word& w);
  // A control, a part of a custom control, or a window (commands that act
  // on one): no property allowed.
  Target thing(const Word& w);
  // Something with a value: the words [from, to) of a line (X of print,
  // expect and poke).
  Target valued(const std::vector<Word>& words, std::size_t from, std::size_t to);
  // The menu item at the end of a path of captions.
  toolkit::MenuItem& menu(toolkit::Window& w, const std::vector<Word>& words, std::size_t from, std::size_t to);

 private:
  Target path(const Word& w, bool wantProperty);
  Desk& desk_;
};

}  // namespace velorix::script
