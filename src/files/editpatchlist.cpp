#include "files/editpatchlist.h"

#include <cmath>

#include "app/desk.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "files/channel_names.h"

namespace velorix {

using toolkit::Alignment;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// The design, in twips: five columns of 27 rows (the fifth holds 20), each
// row a label with its box to the right; the heading above, the buttons below.
constexpr int kRows = 27;
constexpr double kMargin = 120;
constexpr double kLabelWidth = 930, kBoxWidth = 525, kColumnGap = 225;
constexpr double kColumnWidth = kLabelWidth + kBoxWidth + kColumnGap;
constexpr double kRowPitch = 285, kBoxHeight = 270;
constexpr double kHeadingTop = kMargin, kHeadingHeight = 300;
constexpr double kGridTop = kHeadingTop + kHeadingHeight + 120;
constexpr double kButtonTop = kGridTop + kRows * kRowPitch + 150, kButtonHeight = 420;
constexpr double kClientWidth = 2 * kMargin + 5 * kColumnWidth - kColumnGap;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;

int firstAddressIndex(int page) { return 32 * page; }

}  // namespace

editpatchlist::editpatchlist(Desk& desk) : DeskWindow(desk, kName, "Edit patchlist ") {
  design();
  for (int k = 0; k < kBoxes; ++k) {
    Text1[k].onChange = [this, k] { Text1_Change(k); };
    Text1[k].onClick = [this, k] { Text1_Click(k); };
  }
  Pannel_Inc.onClick = [this] { Pannel_Inc_Click(); };
  Pannel_Dec.onClick = [this] { Pannel_Dec_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  registerState("Patch_Page", toolkit::stateRef(Patch_Page));
}

void editpatchlist::design() {
  borderStyle = toolkit::BorderStyle::Fixed;
  maxButton = false;
  setClientSize(kClientWidth, kClientHeight);
  setPosition(600, 600);

  Label4.move(kMargin, kHeadingTop, kClientWidth - 2 * kMargin, kHeadingHeight);
  Label4.setAlignment(Alignment::Center);
  Label4.setBold(true);
  for (int k = 0; k < kBoxes; ++k) {
    const double x = kMargin + (k / kRows) * kColumnWidth;
    const double y = kGridTop + (k % kRows) * kRowPitch;
    Label1[k].move(x, y + 15, kLabelWidth - 60, kBoxHeight - 15);
    Label1[k].setAlignment(Alignment::Right);
    Text1[k].move(x + kLabelWidth, y, kBoxWidth, kBoxHeight);
    Text1[k].setAlignment(Alignment::Center);
  }

  Pannel_Dec.setPicture("arrow-left");
  Pannel_Dec.setToolTip("Previous Set DMX Channels");
  Pannel_Dec.move(kMargin, kButtonTop, 600, kButtonHeight);
  Pannel_Inc.setPicture("arrow-right");
  Pannel_Inc.setToolTip("Next Set DMX Channels");
  Pannel_Inc.move(kMargin + 660, kButtonTop, 600, kButtonHeight);
  const double exitLeft = kClientWidth - kMargin - 1200;
  Command1.setText("Exit");
  Command1.setToolTip("Exit and Save Settings");
  Command1.move(exitLeft, kButtonTop, 1200, kButtonHeight);
  Command3.setText("Channel Edit");
  Command3.move(exitLeft - 120 - 1440, kButtonTop, 1440, kButtonHeight);
  Command2.setText("Clear All");
  Command2.move(exitLeft - 2 * 120 - 1440 - 1200, kButtonTop, 1200, kButtonHeight);
}

void editpatchlist::Form_Load() {
  Patch_Page = 0;
  redraw();
  setCaption("Edit patchlist " + state().Patch_File);
}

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
  Pannel_Dec.setEnabled(Patch_Page != 0);
  Pannel_Inc.setEnabled(Patch_Page != kLastPage);
  Label4.setText("DMX Lights ( " + plainText(first + 1) + " - " + plainText(first + kBoxes) + " )");
}

void editpatchlist::Save_Values() {
  DeskState& s = state();
  const int first = firstAddressIndex(Patch_Page);
  for (int k = 0; k < kBoxes; ++k) {
    const int a = first + k;
    if (a < 0 || a >= 512) continue;
    const std::string& t = Text1[k].text();
    const double v = t.empty() ? 0 : std::floor(textValue(t));
    s.Patch_Table[a] = static_cast<std::int16_t>(v >= -32768 && v <= 32767 ? v : 0);
  }
}

void editpatchlist::Text1_Change(int Index) {
  const std::string& t = Text1[Index].text();
  if (t.empty()) return;
  if (isNumeric(t)) {
    const double whole = std::floor(textValue(t));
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
  Save_Values();
  state().Project_Changed = kTrue16;
  unload();
}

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
  if (!props.loaded()) props.setPosition(left() + width() + 120, top());
  props.show();
}

}  // namespace velorix
