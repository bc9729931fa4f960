// The screen editor: its design, its load and the handlers of its list,
// next-screen choice, instant flag and Exit.
#include "playback/namedit.h"

#include <algorithm>

#include "app/desk.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "playback/screen_table.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;

namespace {

// --- The design, in twips ------------------------------------------------------
// The list of screens on the left; the selected screen's fields on the right,
// each under its label; Exit at the bottom right.
constexpr double kFields = 3240, kFieldWidth = 3120;

const toolkit::WindowDesign kWindow{.width = 6600, .height = 4680, .left = 3000, .top = 2400,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true};

// Each .name here matches the name its control is given in namedit.h. The left position of
// Command1 is worked out so that its right edge lines up with the fields: 3240 + 3120 - 1440 =
// 4920, and 4920 + 1440 = 6360.
const toolkit::ControlDesign kDesign[] = {
    {.name = "List1", .at = {120, 120, 2880, 4440}, .tip = "List Of Screens select One with Mouse"},
    {.name = "Label_Present", .at = {kFields, 120, kFieldWidth, 255}, .text = "Present Screen"},
    {.name = "Text1", .at = {kFields, 390, kFieldWidth, 315}, .tip = "Screen Selected"},
    {.name = "Label_Next", .at = {kFields, 840, kFieldWidth, 255}, .text = "Next Screen"},
    {.name = "Next_Scn", .at = {kFields, 1110, kFieldWidth, 315}, .tip = "Next Screen to go to in run mode"},
    {.name = "Label_Fade", .at = {kFields, 1560, kFieldWidth, 255}, .text = "Fade In Time"},
    {.name = "Text2", .at = {kFields, 1830, 1500, 315}, .tip = "Fade In time for selected screen",
     .align = Alignment::Right, .locked = true},
    {.name = "Label_Chase", .at = {kFields, 2280, kFieldWidth, 255}, .text = "Chase Selected"},
    {.name = "Text3", .at = {kFields, 2550, kFieldWidth, 315}, .tip = "Chase used in current screen ", .locked = true},
    {.name = "Check1", .at = {kFields, 3060, kFieldWidth, 300}, .text = "On Instant Selection",
     .tip = "Dose selected screen appear on instant Pannel"},
    {.name = "Command1", .at = {kFields + kFieldWidth - 1440, 4140, 1440, 420}, .text = "Exit",
     .tip = "Save and Exit"},
};

}  // namespace

namedit::namedit(Desk& desk) : DeskWindow(desk, kName, "Edit Screens") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  using toolkit::Control;
  using toolkit::on;
  using W = namedit;
  on(List1, &Control::onClick, this, &W::List1_Click);
  on(Next_Scn, &Control::onClick, this, &W::Next_Scn_Click);
  on(Check1, &Control::onClick, this, &W::Check1_Click);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  registerState("Edit_Screen", toolkit::stateRef(Edit_Screen));
}

// Rebuilds both lists so that a row's index is its screen number, which the click handlers rely
// on. With a Screen_Count of 5, List1 gets rows 0..5 and Next_Scn the same rows plus the empty one
// at 6.
void namedit::Form_Load() {
  const DeskState& st = state();
  Edit_Screen = 0;
  List1.clear();
  Next_Scn.clear();
  // Screens 0..Screen_Count; there are no screens past 99 to list.
  const int last = std::clamp<int>(st.Screen_Count, 0, kLastScreen);
  for (int k = 0; k <= last; ++k) {
    const std::string line = signedText(k) + " " + st.Screen_Names[k];
    List1.addItem(line);
    Next_Scn.addItem(line);
  }
  // The empty line stands for "past the last screen".
  Next_Scn.addItem("");
  // Row 0 exists even for a Screen_Count of 0 or less, since the clamp above leaves at least
  // screen 0.
  List1.setListIndex(0);
}

void namedit::List1_Click() {
  // Without a selection Edit_Screen keeps its last value, so it never becomes a negative array
  // index.
  if (List1.listIndex() < 0) return;
  Edit_Screen = static_cast<std::int16_t>(List1.listIndex());
  showScreen();
}

void namedit::showScreen() {
  const DeskState& st = state();
  const int e = Edit_Screen;
  // Set before the first control is touched, so that a click raised by filling Next_Scn or Check1
  // does not write to the desk state or mark the project changed.
  filling_ = true;
  // A link past the list selects no line.
  Next_Scn.setListIndex(st.Screen_Next[e] < Next_Scn.count() ? st.Screen_Next[e] : -1);
  Text1.setText(st.Screen_Names[e]);
  Text2.setText(plainText(st.Screen_Params[e][3]) + " s");
  const int h = screenChase(st, e);
  // Chases are numbered 0..31, so 32 means none and must be caught before it indexes Chase_Names.
  Text3.setText(h == 32 ? " -None-" : st.Chase_Names[h]);
  Check1.setValue(st.Screen_Instant[e] ? 1 : 0);
  filling_ = false;
}

void namedit::Next_Scn_Click() {
  if (filling_ || Next_Scn.listIndex() < 0) return;
  DeskState& st = state();
  // The row index is stored as the link, so the empty line stores the number after the last listed
  // screen.
  st.Screen_Next[Edit_Screen] = static_cast<std::int16_t>(Next_Scn.listIndex());
  st.Project_Changed = kTrue16;
}

void namedit::Check1_Click() {
  if (filling_) return;
  DeskState& st = state();
  // An instant panel already open is not redrawn here; it shows the change when Draw_Pannel next
  // runs.
  st.Screen_Instant[Edit_Screen] = Check1.checked();
  st.Project_Changed = kTrue16;
}

// Nothing is left to save or undo: each choice went into the desk state when it was clicked.
void namedit::Command1_Click() { unload(); }

}  // namespace velorix
