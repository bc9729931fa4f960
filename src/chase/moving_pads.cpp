// The moving-light pads of the chase wing: the fixture list and the choice
// of a fixture for the chase shown, the four pads of buttons with their
// indicators, the two range faders, and what showing a step does to them.
// A pad button stores its choice in Step_Moves and its level in the step
// shown, also while a chase runs (the runner takes it at its next step).
#include <algorithm>
#include <cstdint>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/channel_functions.h"
#include "chase/chase_runner.h"
#include "chase/chases.h"
#include "chase/fixtures.h"
#include "chase/pads.h"
#include "chase/showing.h"

namespace velorix {

namespace {

constexpr int kFirstMovingChannel = 18;  // pad m drives chase channel 18 + m

// Shows pad `pad` of fixture x on its buttons and indicators: a button the
// fixture enables is shown with its caption and colour and a red
// indicator; the others are hidden.
template <typename Buttons, typename Indicators>
void showPadButtons(const DeskState& s, int x, int pad, Buttons& buttons, Indicators& indicators) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].setText(s.Fixture_Buttons[i][pad][x]);
    buttons[i].setBackColour(chase::buttonColour(s.Fixture_Colours[i][pad][x]));
    const bool enabled = s.Fixture_Max[i][pad][x] > 0;
    if (enabled) indicators[i].setBackColour(colours::kRed);
    buttons[i].setVisible(enabled);
    indicators[i].setVisible(enabled);
  }
}

// A pad's buttons work while its chase channel is not off in the step.
template <typename Buttons, typename Indicators>
void enablePadButton(Buttons& buttons, Indicators& indicators, std::size_t i, bool on) {
  if (on) indicators[i].setBackColour(colours::kRed);
  buttons[i].setEnabled(on);
}

}  // namespace

// --- Helpers --------------------------------------------------------------------

int Chases::fixture() const { return std::clamp<int>(state().Current_Fixture, 0, chase::kLastFixture); }

void Chases::selectFixture(int x) {
  chase::Showing program(selectingFixture_);
  Fixture_Sel.setListIndex(x >= 0 && x < chase::kShownFixtures ? x : -1);
}

void Chases::showChosenMoves() {
  const DeskState& s = state();
  const int st = step(), c = chase();
  // A file may name a button that the pad does not show: no indicator then.
  const auto green = [&](auto& indicators, int pad) {
    const int b = s.Step_Moves[pad][st][c];
    if (b >= 0 && b < static_cast<int>(indicators.size())) indicators[b].setBackColour(colours::kGreen);
  };
  green(ind1, 0);
  green(ind2, 1);
  green(ind3, 2);
  green(ind4, 3);
}

void Chases::storeMovingLevel(int n, long long level) {
  std::int32_t& stored = state().Chase_Levels[n][step()][chase()];
  const auto l = static_cast<std::int32_t>(std::clamp<long long>(level, INT32_MIN, INT32_MAX));
  if (stored != l) {
    stored = l;
    edited();
  }
  Picture1[n].setBackColour(chase::levelTint(stored));
}

std::int32_t Chases::rangeLevelOf(int pad, int button, int faderValue) const {
  const DeskState& s = state();
  const int x = fixture();
  return chase::rangeLevel(s.Fixture_Min[button][pad][x], s.Fixture_Max[button][pad][x], faderValue);
}

// --- The fixture list ---------------------------------------------------------------

// The names as they are; selecting the chase's fixture assigns nothing.
void Chases::move_fixture_redraw() {
  const DeskState& s = state();
  {
    chase::Showing program(selectingFixture_);
    Fixture_Sel.clear();
    for (int x = 0; x < chase::kShownFixtures; ++x) Fixture_Sel.addItem(s.Fixture_Names[x]);
  }
  selectFixture(s.Current_Fixture);
}

// While a chase runs the choice does nothing, and the list goes back to the
// fixture the pads show.
void Chases::Fixture_Sel_Click() {
  if (selectingFixture_ > 0) return;
  const int chosen = Fixture_Sel.listIndex();
  if (chosen < 0) return;
  DeskState& s = state();
  if (running()) {
    selectFixture(s.Current_Fixture);
    return;
  }
  s.Current_Fixture = static_cast<std::int16_t>(chosen);
  if (s.Chase_Fixture[chase()] != chosen) {
    s.Chase_Fixture[chase()] = static_cast<std::int16_t>(chosen);
    edited();
  }
  Move_Redraw();
}

// --- Showing the pads -------------------------------------------------------------------

void Chases::Move_Redraw() {
  const DeskState& s = state();
  const int x = fixture();
  showPadButtons(s, x, 0, move1, ind1);
  showPadButtons(s, x, 1, move2, ind2);
  showPadButtons(s, x, 2, move3, ind3);
  showPadButtons(s, x, 3, move4, ind4);
  showChosenMoves();
  selectFixture(s.Current_Fixture);
  for (int f = 0; f < static_cast<int>(Function_txt.size()); ++f) Function_txt[f].setText(s.Fixture_Functions[f][x]);
}

void Chases::Pad_Redraw() {
  const DeskState& s = state();
  const int st = step(), c = chase(), x = fixture();
  const auto on = [&](int pad) { return s.Chase_Functions[kFirstMovingChannel + pad][st][c] != chase::kOff; };
  for (std::size_t i = 0; i < move1.size(); ++i) {
    enablePadButton(move1, ind1, i, on(0));
    // The second pad touches only the buttons the fixture enables.
    if (s.Fixture_Max[i][1][x] > 0) enablePadButton(move2, ind2, i, on(1));
  }
  for (std::size_t i = 0; i < move3.size(); ++i) {
    enablePadButton(move3, ind3, i, on(2));
    enablePadButton(move4, ind4, i, on(3));
  }
  Slider5.setEnabled(on(2));
  Slider6.setEnabled(on(3));
  Slider7.setEnabled(on(4));
  Slider8.setEnabled(on(5));
  showChosenMoves();
}

// The range faders from the levels of chase channels 20 and 21 and the
// ranges of the buttons chosen; the XY faders from the levels of 22 and 23.
void Chases::showStepOnPads() {
  const DeskState& s = state();
  const int st = step(), c = chase(), x = fixture();
  const auto placeRange = [&](toolkit::Slider& fader, int pad) {
    const int b = s.Step_Moves[pad][st][c];
    if (!chase::isPadButton(pad, b)) return;
    fader.setValue(chase::rangeFaderValue(s.Fixture_Min[b][pad][x], s.Fixture_Max[b][pad][x],
                                          s.Chase_Levels[kFirstMovingChannel + pad][st][c]));
  };
  placeRange(Slider5, 2);
  placeRange(Slider6, 3);
  const auto xyValue = [&](int n) {
    return static_cast<int>(std::clamp<long long>(255LL - s.Chase_Levels[n][st][c], 0, 255));
  };
  Slider7.setValue(xyValue(22));
  Slider8.setValue(xyValue(23));
}

// --- The pads' buttons -----------------------------------------------------------------

void Chases::chooseMove(int pad, int button, std::int32_t level) {
  DeskState& s = state();
  std::int16_t& chosen = s.Step_Moves[pad][step()][chase()];
  if (chosen != button) {
    chosen = static_cast<std::int16_t>(button);
    edited();
  }
  const int n = kFirstMovingChannel + pad;
  storeMovingLevel(n, level);
  Pad_Redraw();
  if (Live_Output) sendLive(n);
}

void Chases::move1_Click(int Index) { chooseMove(0, Index, state().Fixture_Min[Index][0][fixture()]); }
void Chases::move2_Click(int Index) { chooseMove(1, Index, state().Fixture_Min[Index][1][fixture()]); }
void Chases::move3_Click(int Index) { chooseMove(2, Index, rangeLevelOf(2, Index, Slider5.value())); }
void Chases::move4_Click(int Index) { chooseMove(3, Index, rangeLevelOf(3, Index, Slider6.value())); }

void Chases::rangeFaderMoved(int pad, int faderValue) {
  const int b = state().Step_Moves[pad][step()][chase()];
  if (!chase::isPadButton(pad, b)) return;
  const int n = kFirstMovingChannel + pad;
  storeMovingLevel(n, rangeLevelOf(pad, b, faderValue));
  if (Live_Output) sendLive(n);
}

void Chases::Slider5_Change() { rangeFaderMoved(2, Slider5.value()); }
void Chases::Slider6_Change() { rangeFaderMoved(3, Slider6.value()); }

// --- The pads' pop-up menu ---------------------------------------------------------------

void Chases::showPadPopup(int pad, int button, toolkit::MouseButton pressed) {
  if (pressed != toolkit::MouseButton::Right) return;
  DeskState& s = state();
  s.Current_Move = static_cast<std::int16_t>(pad);
  s.Current_Button = static_cast<std::int16_t>(button);
  popupMenu(mnuPopup);
}

void Chases::move1_MouseDown(int Index, toolkit::MouseButton Button, double, double) { showPadPopup(0, Index, Button); }
void Chases::move2_MouseDown(int Index, toolkit::MouseButton Button, double, double) { showPadPopup(1, Index, Button); }
void Chases::move3_MouseDown(int Index, toolkit::MouseButton Button, double, double) { showPadPopup(2, Index, Button); }
void Chases::move4_MouseDown(int Index, toolkit::MouseButton Button, double, double) { showPadPopup(3, Index, Button); }

}  // namespace velorix
