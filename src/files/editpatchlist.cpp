/*
 * Edits the table that assigns DMX addresses to desk channels, one page of boxes at a time.
 * redraw() copies a stretch of Patch_Table into the boxes and Save_Values() copies the boxes back,
 * both finding their place from Patch_Page. Typed numbers stay in the boxes until then, so the
 * page handlers and the Exit button save before they move on or close. Text1_Change checks the
 * numbers as they are entered, and Command3 opens the channel properties window beside this one.
 */
#include "files/editpatchlist.h"

#include <cmath>

#include "app/desk.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "base/page_buttons.h"
#include "files/channel_names.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// The design, in twips: five columns of 27 rows (the fifth holds 20), each
// row a label with its box to the right; the heading above, the buttons
// below (the page buttons at the left, Exit at the right).
constexpr int kRows = 27;
constexpr double kMargin = 120;
constexpr double kLabelWidth = 930, kBoxWidth = 525, kColumnGap = 225;
// The gap is counted into each column's width, 930 + 525 + 225 = 1680, so it also serves as the
// step from column to column. The client width takes the last gap off again: 240 + 5 * 1680 - 225
// = 8415.
constexpr double kColumnWidth = kLabelWidth + kBoxWidth + kColumnGap;
constexpr double kRowPitch = 285, kBoxHeight = 270;
constexpr double kHeadingTop = kMargin, kHeadingHeight = 300;
constexpr double kGridTop = kHeadingTop + kHeadingHeight + 120;
constexpr double kButtonTop = kGridTop + kRows * kRowPitch + 150, kButtonHeight = 420;
constexpr double kClientWidth = 2 * kMargin + 5 * kColumnWidth - kColumnGap;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;
constexpr toolkit::Grid kColumns{.rows = kRows, .dx = kColumnWidth, .dy = kRowPitch};
// The three buttons are placed from the right edge inwards, 120 apart: Exit at 7095, Channel Edit
// at 5535 and Clear All at 4215.
constexpr double kExitLeft = kClientWidth - kMargin - 1200;
constexpr double kChannelEditLeft = kExitLeft - 120 - 1440;
constexpr double kClearLeft = kChannelEditLeft - 120 - 1200;

const toolkit::WindowDesign kWindow{.width = kClientWidth, .height = kClientHeight, .left = 600, .top = 600,
                                    .border = toolkit::BorderStyle::Fixed, .noMaxButton = true};

const toolkit::ControlDesign kDesign[] = {
    {.name = "Label4", .at = {kMargin, kHeadingTop, kClientWidth - 2 * kMargin, kHeadingHeight}, .bold = true,
     .align = Alignment::Center},
    {.name = "Label1", .at = {kMargin, kGridTop + 15, kLabelWidth - 60, kBoxHeight - 15}, .grid = kColumns,
     .align = Alignment::Right},
    {.name = "Text1", .at = {kMargin + kLabelWidth, kGridTop, kBoxWidth, kBoxHeight}, .grid = kColumns,
     .align = Alignment::Center},

    {.name = "Command1", .at = {kExitLeft, kButtonTop, 1200, kButtonHeight}, .text = "Exit",
     .tip = "Exit and Save Settings"},
    {.name = "Command3", .at = {kChannelEditLeft, kButtonTop, 1440, kButtonHeight}, .text = "Channel Edit"},
    {.name = "Command2", .at = {kClearLeft, kButtonTop, 1200, kButtonHeight}, .text = "Clear All"},
};

// Pages advance by 32 addresses although one shows 4 * 27 + 20 = 128, so neighbouring pages
// overlap by 96. Page 12 starts at index 384 and ends at 511, the last entry of the table.
int firstAddressIndex(int page) { return 32 * page; }

}  // namespace

editpatchlist::editpatchlist(Desk& desk) : DeskWindow(desk, kName, "Edit patchlist ") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  toolkit::applyDesign(
      *this, pageButtonRows({.previous = "Previous Set DMX Channels", .next = "Next Set DMX Channels"}, kButtonTop));
  wireEvents();
  // Registered by reference, so the page can change without going through the page handlers; the
  // table accesses below therefore check their index themselves.
  registerState("Patch_Page", toolkit::stateRef(Patch_Page));
}

void editpatchlist::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::TextBox;
  using W = editpatchlist;
  on(Text1, &TextBox::onChange, this, &W::Text1_Change);
  on(Text1, &Control::onClick, this, &W::Text1_Click);
  onPageButtons(*this);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(Command2, &Control::onClick, this, &W::Command2_Click);
  on(Command3, &Control::onClick, this, &W::Command3_Click);
}

void editpatchlist::Form_Load() {
  Patch_Page = 0;
  redraw();
  setCaption("Edit patchlist " + state().Patch_File);
}

// Overwrites every box from the table, so numbers typed since the last Save_Values() are lost
// unless that runs first.
void editpatchlist::redraw() {
  const DeskState& s = state();
  const int first = firstAddressIndex(Patch_Page);
  for (int k = 0; k < kBoxes; ++k) {
    const int a = first + k;
    Label1[k].setText("DMX ch " + signedText(a + 1));
    Text1[k].setToolTip(" Select Desh Channel for DMX ch" + signedText(a + 1));
    // A page outside 0..12 (only a poke can make one) shows its addresses
    // past 512 as unpatched rather than reading past the table.
    Text1[k].setText(signedText(a >= 0 && a < 512 ? s.Patch_Table[a] : 0));
  }
  enablePageButtons(*this, Patch_Page, kLastPage);
  Label4.setText("DMX Lights ( " + plainText(first + 1) + " - " + plainText(first + kBoxes) + " )");
}

// Writes the boxes to the addresses of the current Patch_Page, so it must run before the page
// changes. The limit of 32 is not applied here but in Text1_Change.
void editpatchlist::Save_Values() {
  DeskState& s = state();
  const int first = firstAddressIndex(Patch_Page);
  for (int k = 0; k < kBoxes; ++k) {
    const int a = first + k;
    if (a < 0 || a >= 512) continue;
    const std::string& t = Text1[k].text();
    // An empty box counts as 0, unpatched, and a fraction is rounded down: "2.7" stores 2.
    const double v = t.empty() ? 0 : std::floor(textValue(t));
    // The range is tested before the cast because converting a double that does not fit into 16
    // bits is undefined; such a value is stored as 0.
    s.Patch_Table[a] = static_cast<std::int16_t>(v >= -32768 && v <= 32767 ? v : 0);
  }
}

void editpatchlist::Text1_Change(int Index) {
  const std::string& t = Text1[Index].text();
  // An empty box is let through so that the operator can delete the old number before typing a new
  // one.
  if (t.empty()) return;
  if (isNumeric(t)) {
    const double whole = std::floor(textValue(t));
    // Zero is accepted as well, since it marks an unpatched address. The test is on the
    // rounded-down value: 32.9 passes as 32, while -0.5 becomes -1 and is rejected.
    if (whole >= 0 && whole <= 32) return;
  }
  desk().dialogs().message(" Not a valid Patch Number must be 1 - 32", MsgIcon::Warning, MsgButtons::OK,
                           " Patch Error");
  Text1[Index].setText("0");
}

void editpatchlist::Text1_Click(int Index) {
  // The number behind the leading blank.
  Text1[Index].setSelStart(1);
  Text1[Index].setSelLength(3);
}

void editpatchlist::Pannel_Inc_Click() {
  // Saved under the old page number: box 0 stands for index 0 on page 0 but for index 32 on page
  // 1, so saving after the step would shift the whole page. It also lets the overlapping addresses
  // reappear with their new numbers.
  Save_Values();
  if (Patch_Page < kLastPage) ++Patch_Page;
  redraw();
}

void editpatchlist::Pannel_Dec_Click() {
  Save_Values();
  if (Patch_Page > 0) --Patch_Page;
  redraw();
}

void editpatchlist::Command1_Click() {
  // Only the page on show needs saving, as the others were saved when they were left. It comes
  // before unload() because the numbers are still in the boxes.
  Save_Values();
  state().Project_Changed = kTrue16;
  unload();
}

// Clears the addresses of the page on show, on page 0 the indices 0 to 127, and leaves the rest of
// the table alone. Nothing is saved first, since redraw() replaces the typed numbers with the
// zeros.
void editpatchlist::Command2_Click() {
  DeskState& s = state();
  const int first = firstAddressIndex(Patch_Page);
  for (int k = 0; k < kBoxes; ++k)
    if (first + k >= 0 && first + k < 512) s.Patch_Table[first + k] = 0;
  redraw();
}

void editpatchlist::Command3_Click() {
  // Beside the editor, on the channel it showed last.
  Channel_Names& props = desk().Channel_Names();
  // Placed only when it is not loaded yet, so a window that is already open stays where it is.
  if (!props.loaded()) props.setPosition(left() + width() + 120, top());
  props.show();
}

}  // namespace velorix
