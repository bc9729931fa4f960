// The submix memory of the main desk: + and - select one of the twelve
// submixes, Save stores the channel faders and the name box into it, Recal
// puts its levels back onto the faders. The output mixer adds the selected
// submix under the Submix master.
#include <algorithm>
#include <string>

#include "app/desk.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "files/windows1252.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

constexpr int kSubmixes = 12;

// Current_Submix is 0..11; any other number (only a poke can leave one)
// selects nothing to store into or recall.
bool isSubmix(int k) { return k >= 0 && k < kSubmixes; }

// The display: the submix number 1..12 and its name.
void showSelectedSubmix(Hoofdblad& main, const DeskState& s) {
  main.Text9.setText(plainText(s.Current_Submix + 1));
  if (isSubmix(s.Current_Submix)) main.Submix_Text.setText(s.Submix_Names[s.Current_Submix]);
}

}  // namespace

void Hoofdblad::showSubmixOnWing(int k, const std::string& name) {
  if (!isSubmix(k)) return;
  Playdesk& wing = desk().Playdesk();
  wing.Text2[k].setText(files::leftChars(name, 6));
  wing.Slider1[k].setToolTip(" Submix " + plainText(k) + " " + name);
}

void Hoofdblad::Submix_Plus_Click() {
  DeskState& s = state();
  // From 12 back to 1.
  s.Current_Submix = static_cast<std::int16_t>(isSubmix(s.Current_Submix + 1) ? s.Current_Submix + 1 : 0);
  showSelectedSubmix(*this, s);
}

void Hoofdblad::Submix_Minus_Click() {
  DeskState& s = state();
  // From 1 back to 12.
  s.Current_Submix = static_cast<std::int16_t>(isSubmix(s.Current_Submix - 1) ? s.Current_Submix - 1 : kSubmixes - 1);
  showSelectedSubmix(*this, s);
}

void Hoofdblad::Submix_Prog_Click() {
  DeskState& s = state();
  const int k = s.Current_Submix;
  if (!isSubmix(k)) return;
  // 1. The channel faders' levels.
  for (int c = 0; c < kChannels; ++c) s.Submix_Levels[c][k] = levelOf(Slider1[c].value());
  // 2. The name as the box holds it (the start-up blank included).
  s.Submix_Names[k] = Submix_Text.text();
  // 3. and 4. The playback wing's name box and fader tool tip.
  showSubmixOnWing(k, Submix_Text.text());
  // 5.
  s.Project_Changed = kTrue16;
}

void Hoofdblad::Submix_Recal_Click() {
  const DeskState& s = state();
  const int k = s.Current_Submix;
  if (!isSubmix(k)) return;
  // Each fader's change shows its level in its value box. A level past the
  // fader's range (a file may hold any 32-bit number) stops at its end.
  for (int c = 0; c < kChannels; ++c)
    Slider1[c].setValue(faderValueFor(std::clamp(s.Submix_Levels[c][k], 0, 255)));
}

}  // namespace velorix
