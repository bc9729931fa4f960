// The flash-button editor: its design, the checks of its boxes, the colour
// chooser and OK / Cancel.
#include "playback/flash_buts.h"

#include <cmath>
#include <cstdint>

#include "app/desk.h"
#include "base/desk_state.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "files/windows1252.h"
#include "playback/playdesk.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

constexpr int kHighestChannel = 32;
// Counted by files::charCount and cut by files::leftChars, so the limit is in characters, not in
// bytes of the std::string.
constexpr std::size_t kNameChars = 9;

// --- The design, in twips ----------------------------------------------------
// The column headings along the top; below them one row per button: its
// label, its six channel boxes, its colour, name and level; OK and Cancel
// at the bottom right.
constexpr double kMargin = 120;
// Row 0 spans 480 to 795 and the last row, 5, starts at 480 + 5 * 420 = 2580; pitch less height
// leaves a gap of 105 between rows.
constexpr double kRowTop = 480, kRowPitch = 420, kBoxHeight = 315;
constexpr double kLabelWidth = 1380;
constexpr double kChannelsLeft = kMargin + kLabelWidth + 120, kChannelWidth = 540, kChannelPitch = 600;
// Six boxes need five pitches and one box width: 5 * 600 + 540 = 3540. The Channels heading is
// centred over this width.
constexpr double kChannelsWidth = 5 * kChannelPitch + kChannelWidth;
constexpr double kColourLeft = kChannelsLeft + kChannelsWidth + 240, kColourWidth = 600;
constexpr double kNameLeft = kColourLeft + kColourWidth + 180, kNameWidth = 1500;
constexpr double kLevelLeft = kNameLeft + kNameWidth + 120, kLevelWidth = 720;
// Each column starts from the one to its left, so a changed width moves everything after it:
// channels at 1620, colour at 5400, name at 6180, level at 7800, which makes the window 8640 wide.
constexpr double kClientWidth = kLevelLeft + kLevelWidth + kMargin;
constexpr double kButtonTop = kRowTop + 6 * kRowPitch + 180, kButtonWidth = 1200, kButtonHeight = 420;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;
constexpr double kHeadingTop = 150, kHeadingHeight = 255;

// kRows steps an array downwards, one element per button; kSlots steps it to the right, one
// element per channel slot.
constexpr toolkit::Grid kRows{.columns = 1, .dy = kRowPitch};
constexpr toolkit::Grid kSlots{.dx = kChannelPitch};

// Takes the button counted from 0. F1 to F6 are separate arrays that each run sideways, so each
// needs its own top, while the one-per-button arrays start at kRowTop and step by kRows.
constexpr double rowTop(int button) { return kRowTop + button * kRowPitch; }

const toolkit::WindowDesign kWindow{.width = kClientWidth, .height = kClientHeight, .left = 1500, .top = 1500,
                                    .border = toolkit::BorderStyle::Fixed, .noMaxButton = true};

// The names are those the header gives its controls; rename both together.
const toolkit::ControlDesign kDesign[] = {
    {.name = "Label_Channels", .at = {kChannelsLeft, kHeadingTop, kChannelsWidth, kHeadingHeight},
     .text = "Channels Activated by each Flash Button", .align = Alignment::Center},
    {.name = "Label_Colour", .at = {kColourLeft - 60, kHeadingTop, kColourWidth + 120, kHeadingHeight},
     .text = "Colour", .align = Alignment::Center},
    {.name = "Label_Name", .at = {kNameLeft, kHeadingTop, kNameWidth, kHeadingHeight}, .text = "Name",
     .align = Alignment::Center},
    {.name = "Label_Level", .at = {kLevelLeft, kHeadingTop, kLevelWidth, kHeadingHeight}, .text = "Level",
     .align = Alignment::Center},
    {.name = "Label_Button", .at = {kMargin, kRowTop + 45, kLabelWidth, kBoxHeight - 45}, .grid = kRows,
     .text = "Flash Button {n}"},

    {.name = "F1", .at = {kChannelsLeft, rowTop(0), kChannelWidth, kBoxHeight}, .grid = kSlots,
     .tip = "Flash 1 Selected Channel", .align = Alignment::Center},
    {.name = "F2", .at = {kChannelsLeft, rowTop(1), kChannelWidth, kBoxHeight}, .grid = kSlots,
     .tip = "Flash 2 Selected Channel", .align = Alignment::Center},
    {.name = "F3", .at = {kChannelsLeft, rowTop(2), kChannelWidth, kBoxHeight}, .grid = kSlots,
     .tip = "Flash 3 Selected Channel", .align = Alignment::Center},
    {.name = "F4", .at = {kChannelsLeft, rowTop(3), kChannelWidth, kBoxHeight}, .grid = kSlots,
     .tip = "Flash 4 Selected Channel", .align = Alignment::Center},
    {.name = "F5", .at = {kChannelsLeft, rowTop(4), kChannelWidth, kBoxHeight}, .grid = kSlots,
     .tip = "Flash 5 Selected Channel", .align = Alignment::Center},
    {.name = "F6", .at = {kChannelsLeft, rowTop(5), kChannelWidth, kBoxHeight}, .grid = kSlots,
     .tip = "Flash 6 Selected Channel", .align = Alignment::Center},
    {.name = "Picture1", .at = {kColourLeft, kRowTop, kColourWidth, kBoxHeight}, .grid = kRows},
    {.name = "F_Name", .at = {kNameLeft, kRowTop, kNameWidth, kBoxHeight}, .grid = kRows},
    {.name = "Level", .at = {kLevelLeft, kRowTop, kLevelWidth, kBoxHeight}, .grid = kRows,
     .tip = "Flash Level (0 - 255)", .align = Alignment::Center},

    {.name = "OK", .at = {kClientWidth - kMargin - 2 * kButtonWidth - 120, kButtonTop, kButtonWidth, kButtonHeight},
     .text = "OK", .tip = "Save Flash Button Changes"},
    {.name = "Cancel", .at = {kClientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight},
     .text = "Cancel", .tip = "Cancel Flash Button Changes"},
};

// The colour a table holds as text; the button face for a text that is no
// number (a show file may leave it empty).
Colour colourOrFace(const std::string& text) {
  bool ok = false;
  const Colour c = colourFromText(text, &ok);
  return ok && isNumeric(text) ? c : colours::kButtonFace;
}

// nearest() of a box's number. The boxes' checks keep their numbers small;
// a value beyond any 16-bit number stops at that bound rather than overflow.
long long wholeOfBox(const std::string& text) {
  // The bounds are tested before rounding, so the result always fits the 16-bit casts in OK_Click:
  // 40000 gives 32767.
  const double v = textValue(text);
  // Written as a negated comparison so that a NaN, which fails every comparison, also ends here
  // instead of reaching nearest().
  if (!(v > -32768)) return -32768;
  if (!(v < 32767)) return 32767;
  return nearest(v);
}

}  // namespace

flash_buts::flash_buts(Desk& desk) : DeskWindow(desk, kName, "Edit Flash Buttons") {
  // The design is applied while no handler is connected yet; the boxes get their contents later,
  // in Form_Load.
  toolkit::applyDesign(*this, kWindow, kDesign);
  wireEvents();
}

void flash_buts::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::TextBox;
  using W = flash_buts;
  // Each array shares one handler, which receives the index of the box: the slot for F1 to F6, the
  // button for the other arrays.
  on(F1, &TextBox::onChange, this, &W::F1_Change);
  on(F2, &TextBox::onChange, this, &W::F2_Change);
  on(F3, &TextBox::onChange, this, &W::F3_Change);
  on(F4, &TextBox::onChange, this, &W::F4_Change);
  on(F5, &TextBox::onChange, this, &W::F5_Change);
  on(F6, &TextBox::onChange, this, &W::F6_Change);
  on(F1, &Control::onClick, this, &W::F1_Click);
  on(F2, &Control::onClick, this, &W::F2_Click);
  on(F3, &Control::onClick, this, &W::F3_Click);
  on(F4, &Control::onClick, this, &W::F4_Click);
  on(F5, &Control::onClick, this, &W::F5_Click);
  on(F6, &Control::onClick, this, &W::F6_Click);
  on(Level, &TextBox::onChange, this, &W::Level_Change);
  on(F_Name, &TextBox::onChange, this, &W::F_Name_Change);
  on(Picture1, &Control::onClick, this, &W::Picture1_Click);
  on(OK, &Control::onClick, this, &W::OK_Click);
  on(Cancel, &Control::onClick, this, &W::Cancel_Click);
}

// Lets loops and the shared check address the six separately named arrays by number. The caller
// keeps button within 0..5; any number outside 0..4 gives F6.
toolkit::ControlArray<toolkit::TextBox, 6>& flash_buts::channelRow(int button) {
  switch (button) {
    case 0: return F1;
    case 1: return F2;
    case 2: return F3;
    case 3: return F4;
    case 4: return F5;
    default: return F6;
  }
}

// --- Load ----------------------------------------------------------------------

void flash_buts::Form_Load() {
  const DeskState& s = state();
  // One index serves two roles: i is the button for level, name and colour, but the slot for the
  // channel boxes. That works because there are six of each.
  for (int i = 0; i < kButtons; ++i) {
    Level[i].setText(plainText(s.Flash_Levels[i]));
    F_Name[i].setText(s.Flash_Buttons[0][i]);
    // Box i of every row: slot i of each button.
    for (int button = 0; button < kButtons; ++button)
      channelRow(button)[i].setText(plainText(s.Flash_Channels[i][button]));
    F_Name[i].setToolTip("Flash " + signedText(i + 1) + " Button Name");
    Picture1[i].setBackColour(colourOrFace(s.Flash_Buttons[1][i]));
  }
}

// --- Channel boxes -------------------------------------------------------------

void flash_buts::checkChannelBox(int button, int slot) {
  // Refilling the box below changes its text again. Without this return, a stored channel that
  // itself fails the check would be refused and refilled without end.
  if (refilling_) return;
  toolkit::TextBox& box = channelRow(button)[slot];
  const std::string& text = box.text();
  if (isNumeric(text)) {
    // The fraction is dropped downwards before the range test, so -0.5 becomes -1 and is refused.
    const double whole = std::floor(textValue(text));
    if (whole >= 0 && whole <= kHighestChannel) return;
  }
  // An emptied box gets its stored channel back without a message.
  if (!text.empty())
    desk().dialogs().message(" Not a valid Channel Number must be between 0 - 32", MsgIcon::Warning, MsgButtons::OK,
                             " Channel Error");
  refilling_ = true;
  // The value comes from the flash table, which this editor writes only on OK, not from the last
  // accepted entry: with 5 stored, typing 12 and then 123 brings back 5.
  box.setText(plainText(state().Flash_Channels[slot][button]));
  refilling_ = false;
}

// The handlers count buttons from 1 in their names, while checkChannelBox counts from 0.
void flash_buts::F1_Change(int Index) { checkChannelBox(0, Index); }
void flash_buts::F2_Change(int Index) { checkChannelBox(1, Index); }
void flash_buts::F3_Change(int Index) { checkChannelBox(2, Index); }
void flash_buts::F4_Change(int Index) { checkChannelBox(3, Index); }
void flash_buts::F5_Change(int Index) { checkChannelBox(4, Index); }
void flash_buts::F6_Change(int Index) { checkChannelBox(5, Index); }

// A click selects the whole channel, so the next digit replaces it.
void flash_buts::F1_Click(int Index) { F1[Index].selectAll(); }
void flash_buts::F2_Click(int Index) { F2[Index].selectAll(); }
void flash_buts::F3_Click(int Index) { F3[Index].selectAll(); }
void flash_buts::F4_Click(int Index) { F4[Index].selectAll(); }
void flash_buts::F5_Click(int Index) { F5[Index].selectAll(); }
void flash_buts::F6_Click(int Index) { F6[Index].selectAll(); }

// --- Level, name and colour -----------------------------------------------------

void flash_buts::Level_Change(int Index) {
  const std::string& text = Level[Index].text();
  if (isNumeric(text)) {
    // The value is tested with its fraction: 255.5 is refused, while 254.6 passes and is rounded
    // to 255 by OK.
    const double v = textValue(text);
    if (v >= 0 && v <= 255) return;
  }
  // Unlike a channel box, an emptied level box is not exempt from the message.
  desk().dialogs().message(" Not a valid Level must be between 0 - 255", MsgIcon::Warning, MsgButtons::OK,
                           " Level Error");
  // The replacement is the fixed upper limit, not the stored level. It passes the check above, so
  // the change it causes ends there and needs no guard like refilling_.
  Level[Index].setText("255");
}

void flash_buts::F_Name_Change(int Index) {
  const std::string& text = F_Name[Index].text();
  if (files::charCount(text) <= kNameChars) return;
  desk().dialogs().message(" Text must be 9 Chars max", MsgIcon::Warning, MsgButtons::OK, " Text too long");
  // Keeps the first nine characters of what was typed instead of going back to the stored name.
  // The shortened text passes the length test, so this change is not refused again.
  F_Name[Index].setText(files::leftChars(text, kNameChars));
}

void flash_buts::Picture1_Click(int Index) {
  // The chooser is not told the box's colour and reports no cancel: a
  // cancelled choice gives the colour it gave last.
  Picture1[Index].setBackColour(CdbDialog.choose(desk().dialogs(), kCdbDialogTitle));
}

// --- OK and Cancel ------------------------------------------------------------------

void flash_buts::OK_Click() {
  // The boxes are the only place edits are held until now; this copies all of them into the
  // tables, whether changed or not.
  DeskState& s = state();
  Playdesk& wing = desk().Playdesk();
  // As in Form_Load, p is the button for level, name and colour and the slot for channels, so the
  // inner loop fills slot p of every button.
  for (int p = 0; p < kButtons; ++p) {
    s.Flash_Levels[p] = static_cast<std::int16_t>(wholeOfBox(Level[p].text()));
    s.Flash_Buttons[0][p] = F_Name[p].text();
    // The colour is stored as text. A button whose stored text was unreadable was shown in the
    // button face colour, and unless another was chosen, that colour is stored now.
    s.Flash_Buttons[1][p] = colourText(Picture1[p].backColour());
    for (int button = 0; button < kButtons; ++button) {
      const long long channel = wholeOfBox(channelRow(button)[p].text());
      // Range is tested again because a box can show a stored channel that never passed the check:
      // a 40 from the table is put back by the refill, and is stored here as 0.
      s.Flash_Channels[p][button] = static_cast<std::int16_t>(channel < 0 || channel > kHighestChannel ? 0 : channel);
    }
    wing.Flash[p].setText(F_Name[p].text());
    // Goes through the stored text just written, so the wing's button gets its colour by the same
    // conversion the editor uses when it loads.
    wing.Flash[p].setBackColour(colourOrFace(s.Flash_Buttons[1][p]));
  }
  // Set on every OK, since nothing compares the new values with the old ones.
  s.Project_Changed = kTrue16;
  unload();
}

// The tables and the wing's buttons are written only in OK_Click, so closing the window is enough
// to drop the edits.
void flash_buts::Cancel_Click() { unload(); }

}  // namespace velorix
