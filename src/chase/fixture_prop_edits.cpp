// The fixture editor's edits, each stored as the operator makes it: the
// fixture's name, the button's enable, description, colour and output
// values; then OK and Exit, and the File menu, which runs the chase wing's
// fixture commands on the fixture edited.
#include <algorithm>
#include <string>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/fixture_commands.h"
#include "chase/fixture_prop.h"
#include "chase/fixtures.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "files/fixture_file.h"
#include "files/windows1252.h"

namespace velorix {

using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

constexpr std::size_t kDescriptionChars = 9;

}  // namespace

// The list shows the new name; the fixture stays chosen, from its first
// button.
void Fixture_Prop::Fixture_txt_Change() {
  if (showing_ > 0) return;
  state().Fixture_Names[fixture()] = Fixture_txt.text();
  Fixture_List_Redraw();
}

// For a range pad the tick replaces the range's highest value.
void Fixture_Prop::Check1_Click() {
  if (showing_ > 0 || !editingPad()) return;
  state().Fixture_Max[button()][function()][fixture()] = static_cast<std::int16_t>(Check1.checked() ? 1 : 0);
  Fixture_Redraw();
}

// A longer text is cut to its first nine characters, which are stored.
void Fixture_Prop::Button_Change() {
  if (showing_ > 0 || !editingPad()) return;
  const std::string& text = Button.text();
  if (files::charCount(text) <= kDescriptionChars) {
    state().Fixture_Buttons[button()][function()][fixture()] = text;
    return;
  }
  desk().dialogs().message(" Button description too long", MsgIcon::Warning, MsgButtons::OK, " Text too Long");
  Button.setText(files::leftChars(text, kDescriptionChars));
}

// The range is tested on the number as typed, then it is rounded (a half
// to even). A number out of range stores nothing and stays in the box; a
// text that is no number becomes "0", which stores 0.
void Fixture_Prop::valueChanged(toolkit::TextBox& box, bool outputBox, std::int16_t& cell) {
  const std::string text = box.text();
  const char* refusal = outputBox ? " Not a valid value, must be 0 - 255" : " Not a valid value, must be 1 - 255";
  if (isNumeric(text)) {
    const double v = textValue(text);
    if (outputBox ? (v >= 0 && v < 256) : (v > -1 && v < 256)) {
      // The range is checked on the number as typed, so 255.5 and -0.6 pass
      // it and round to 256 and -1: they store the nearest level instead.
      cell = static_cast<std::int16_t>(std::clamp<long long>(nearest(v), 0, 255));
      return;
    }
    desk().dialogs().message(refusal, MsgIcon::Warning, MsgButtons::OK, " Channel Value Error");
    return;
  }
  if (!text.empty()) desk().dialogs().message(refusal, MsgIcon::Warning, MsgButtons::OK, " Channel Value Error");
  box.setText("0");
}

void Fixture_Prop::Output_Change() {
  if (showing_ > 0 || !editingPad()) return;
  valueChanged(Output, true, state().Fixture_Min[button()][function()][fixture()]);
}

void Fixture_Prop::min_txt_Change() {
  if (showing_ > 0 || !editingPad()) return;
  valueChanged(min_txt, false, state().Fixture_Min[button()][function()][fixture()]);
}

void Fixture_Prop::max_txt_Change() {
  if (showing_ > 0 || !editingPad()) return;
  valueChanged(max_txt, false, state().Fixture_Max[button()][function()][fixture()]);
}

// A cancelled choice gives the colour the editor's chooser gave last.
void Fixture_Prop::colour_bx_Click() {
  if (!editingPad()) return;
  const Colour c = CdbDialog.choose(desk().dialogs(), kColourTitle);
  colour_bx.setBackColour(c);
  state().Fixture_Colours[button()][function()][fixture()] = colourText(c);
}

// --- OK and Exit ---------------------------------------------------------------------

void Fixture_Prop::Command1_Click() {
  state().Project_Changed = kTrue16;
  showFixturesOnWing(desk());
  unload();
}

void Fixture_Prop::mnuExit_Click() {
  state().Project_Changed = kTrue16;
  unload();
}

// --- File -------------------------------------------------------------------------------

void Fixture_Prop::mnuLoad_Click() {
  state().Current_Fixture = static_cast<std::int16_t>(fixture());
  chase::loadFixtureCommand(desk());
  Fixture_List_Redraw();
  Edit_Function = 0;
  Function_List_Redraw();
  Edit_Button = 0;
  Fixture_Redraw();
}

void Fixture_Prop::mnuSave_Single_Click() {
  state().Current_Fixture = static_cast<std::int16_t>(fixture());
  chase::saveFixtureCommand(desk());
}

void Fixture_Prop::mnuSave_All_Click() { chase::saveAllFixturesCommand(desk()); }

// The function list keeps its selection while the first function is shown.
void Fixture_Prop::mnuClear_Fixture_Click() {
  state().Current_Fixture = static_cast<std::int16_t>(fixture());
  chase::confirmClearFixture(desk());
  Fixture_List_Redraw();
  Function_List_Redraw();
  Edit_Function = 0;
  Fixture_Redraw();
}

}  // namespace velorix
