/*
 * Turns stored colour texts into colours and resets a fixture's table entries, either directly or
 * after the operator confirms.
 */
#include "chase/fixtures.h"

#include <string>

#include "app/desk.h"
#include "base/desk_state.h"
#include "common/text_number.h"

namespace velorix::chase {

Colour buttonColour(const std::string& text) {
  bool ok = false;
  const Colour c = colourFromText(text, &ok);
  return ok && isNumeric(text) ? c : colours::kButtonFace;
}

void clearFixture(DeskState& s, int x) {
  if (!isFixture(x)) return;
  s.Fixture_Names[x].clear();
  for (int f = 0; f < kFunctions; ++f) s.Fixture_Functions[f][x].clear();
  // The inner loop includes kLastButton, so 21 entries are reset for each pad, one more than the
  // twenty that pads 0 and 1 show.
  for (int pad = 0; pad < kPads; ++pad)
    for (int b = 0; b <= kLastButton; ++b) {
      s.Fixture_Buttons[b][pad][x].clear();
      s.Fixture_Min[b][pad][x] = 0;
      s.Fixture_Max[b][pad][x] = 1;
      s.Fixture_Colours[b][pad][x] = kButtonFaceText;
    }
}

bool confirmClearFixture(Desk& desk) {
  const toolkit::MsgAnswer answer =
      desk.dialogs().message("Current Fixture information will Be Lost Are You Sure ", toolkit::MsgIcon::Question,
                             toolkit::MsgButtons::OKCancel, " Clear Fixture", toolkit::MsgAnswer::Cancel);
  if (answer != toolkit::MsgAnswer::OK) return false;
  // The caller must set Current_Fixture beforehand; the editor copies its own fixture there before
  // asking.
  clearFixture(desk.state(), desk.state().Current_Fixture);
  return true;
}

}  // namespace velorix::chase
