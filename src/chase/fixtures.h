#pragma once
// What a fixture holds, as the chase wing and the fixture editor read it:
// the bounds of its tables, the colour a button's stored text gives, and
// the clearing of a fixture. Functions of the desk state that read no
// controls.
#include <string>

#include "common/colour.h"

namespace velorix {
class Desk;
struct DeskState;
}

namespace velorix::chase {

inline constexpr int kLastFixture = 20;    // the tables hold fixtures 0..20
inline constexpr int kShownFixtures = 20;  // the lists show fixtures 0..19
inline constexpr int kFunctions = 6;       // function names 0..5
inline constexpr int kPads = 4;            // pads 0..3 have buttons
inline constexpr int kLastButton = 20;     // the tables hold buttons 0..20
inline constexpr int kPadButtons = 20;     // pads 0 and 1 show buttons 0..19
inline constexpr int kRangeButtons = 3;    // pads 2 and 3 show buttons 0..2
inline constexpr const char* kButtonFaceText = "-2147483633";

// A fixture, pad and button that the tables hold.
constexpr bool isFixture(int x) { return x >= 0 && x <= kLastFixture; }
constexpr bool isPadButton(int pad, int button) {
  return pad >= 0 && pad < kPads && button >= 0 && button <= kLastButton;
}

// The colour a stored colour text names; the button face for a text that
// is no number (a file may hold anything there).
Colour buttonColour(const std::string& text);

// Empties fixture x: no name, no function names, and for every button of
// pads 0..3 no description, output 0, enabled (maximum 1, so pads 2 and 3
// get the range 0..1) and the button face. Nothing for a fixture outside
// the tables.
void clearFixture(DeskState& s, int x);

// The chase wing's "&Clear Fixture" (the editor's too): asks, and only on
// OK clears Current_Fixture. Redraws nothing. True when it cleared.
bool confirmClearFixture(Desk& desk);

}  // namespace velorix::chase
