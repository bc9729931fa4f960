/*
 * Runs a window that edits one of 32 desk channels in place and carries the changes over to the
 * main desk's controls. The shared Edit_Channel picks the channel: the edit handlers read it
 * through channel(), while the page handlers move it and then call redraw(), which fills the
 * window from Channel_Info and Patch_Table. The text and colour handlers write back to
 * Channel_Info as they run, so closing the window has no values left to collect.
 */
#include "files/channel_names.h"

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "base/page_buttons.h"
#include "desk/hoofdblad.h"
#include "files/windows1252.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// The design, in twips: the three texts on the left with their labels, the
// colour below them, the addresses in a frame, the test fader on the right,
// the page buttons and OK along the bottom.
constexpr double kMargin = 120;
constexpr double kLabelWidth = 1080, kRowPitch = 420, kBoxHeight = 300;
constexpr double kBoxLeft = kMargin + kLabelWidth + 60;
constexpr double kTextWidth = 2400;
// Four row pitches put the frame below the three text rows and the colour row: 120 + 4 * 420 + 60
// = 1860. The button row, the fader height and the window height follow from it, so another row
// here moves them too.
constexpr double kFrameTop = kMargin + 4 * kRowPitch + 60, kFrameHeight = 720;
constexpr double kButtonTop = kFrameTop + kFrameHeight + 240, kButtonHeight = 420;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;
// The test fader stands right of the boxes, from the top to above OK.
constexpr double kFaderLeft = kBoxLeft + kTextWidth + 600, kFaderWidth = 360;
// Ends 180 above the button row: 2820 - 180 - 120 gives a height of 2520.
constexpr double kFaderTop = kMargin, kFaderHeight = kButtonTop - 180 - kFaderTop;
constexpr double kClientWidth = kFaderLeft + kFaderWidth + 420 + kMargin;
constexpr double kColourTop = kMargin + 3 * kRowPitch;
// The six address boxes share the frame's width, 60 apart, 120 from its sides.
constexpr double kFrameWidth = kBoxLeft + kTextWidth - kMargin;
// Takes the two side margins and the five gaps off the frame before dividing: (3540 - 240 - 300) /
// 6 = 500 for each box.
constexpr double kAddressWidth = (kFrameWidth - 2 * 120 - 5 * 60) / 6;

// A label of a text row (0..2), right-aligned against its box.
constexpr toolkit::Rect rowLabel(int row) {
  // The label starts 45 below its box and is 45 shorter, so both end at the same height: for row 1
  // the label runs from 585 to 840 and the box from 540 to 840.
  return {kMargin, kMargin + row * kRowPitch + 45, kLabelWidth, kBoxHeight - 45};
}

const toolkit::WindowDesign kWindow{.width = kClientWidth, .height = kClientHeight, .left = 1200, .top = 1200,
                                    .border = toolkit::BorderStyle::FixedTool, .noMaxButton = true,
                                    .noMinButton = true};

// The page buttons have no row here; the constructor adds theirs from pageButtonRows. Positions
// inside DMX_Frame count from the frame: the address boxes step by 560 from 120, so the sixth
// starts at 2920 and ends at 3420, 120 short of the frame's right side.
const toolkit::ControlDesign kDesign[] = {
    {.name = "Label_Channel", .at = rowLabel(0), .text = "Channel", .align = Alignment::Right},
    {.name = "Show_Channel", .at = {kBoxLeft, kMargin, 600, kBoxHeight}, .tip = "Current selected Desk Channel",
     .align = Alignment::Center, .disabled = true, .locked = true},
    {.name = "Label_Name", .at = rowLabel(1), .text = "Name", .align = Alignment::Right},
    {.name = "Channel_Description", .at = {kBoxLeft, kMargin + kRowPitch, kTextWidth, kBoxHeight},
     .tip = "Full length description of desk Channel"},
    {.name = "Label_Short", .at = rowLabel(2), .text = "Short Name", .align = Alignment::Right},
    {.name = "Show_Name", .at = {kBoxLeft, kMargin + 2 * kRowPitch, 900, kBoxHeight},
     .tip = "Short description for display on Desk"},

    {.name = "Colour_button", .at = {kBoxLeft, kColourTop, 1500, kBoxHeight + 60}, .text = "Choose Colour"},
    {.name = "colour_bx", .at = {kBoxLeft + 1620, kColourTop, 600, kBoxHeight + 60}, .tip = "Choose Colour"},

    {.name = "DMX_Frame", .at = {kMargin, kFrameTop, kFrameWidth, kFrameHeight}, .text = "DMX Addresses"},
    {.name = "Show_DMX", .in = "DMX_Frame", .at = {120, 300, kAddressWidth, kBoxHeight},
     .grid = {.dx = kAddressWidth + 60}, .tip = "DMX Channel asigned to desk on this Channel",
     .align = Alignment::Center, .locked = true},

    {.name = "Slider1", .at = {kFaderLeft, kFaderTop, kFaderWidth, kFaderHeight}, .tip = "Test Channel Function",
     .range = toolkit::Range{0, 255}, .value = 255, .largeChange = 16},

    {.name = "OK", .at = {kClientWidth - kMargin - 1200, kButtonTop, 1200, kButtonHeight}, .text = "OK"},
};

}  // namespace

// The events are wired last, so that no handler of this window is connected while the design sets
// its starting values; Slider1 starts at 255, which Slider1_Change would pass on to a desk fader.
Channel_Names::Channel_Names(Desk& desk) : DeskWindow(desk, kName, "Channel Properties") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  toolkit::applyDesign(*this, pageButtonRows({.previous = "Previous Channels", .next = "Next Channels"}, kButtonTop));
  wireEvents();
}

void Channel_Names::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::Slider;
  using toolkit::TextBox;
  using W = Channel_Names;
  on(Channel_Description, &TextBox::onChange, this, &W::Channel_Description_Change);
  on(Channel_Description, &Control::onClick, this, &W::Channel_Description_Click);
  on(Channel_Description, &Control::onLostFocus, this, &W::Channel_Description_LostFocus);
  on(Show_Name, &TextBox::onChange, this, &W::Show_Name_Change);
  on(Colour_button, &Control::onClick, this, &W::Colour_button_Click);
  on(colour_bx, &Control::onClick, this, &W::colour_bx_Click);
  // The test fader follows a drag as well as a change.
  on(Slider1, &Slider::onChange, this, &W::Slider1_Change);
  on(Slider1, &Slider::onScroll, this, &W::Slider1_Change);
  onPageButtons(*this);
  on(OK, &Control::onClick, this, &W::OK_Click);
}

// Clamps on reading and leaves Edit_Channel itself alone: -3 gives 0 and 40 gives 31. The result
// is a zero-based index; texts and Patch_Table use the number one higher.
int Channel_Names::channel() const {
  const int ch = state().Edit_Channel;
  return ch < 0 ? 0 : ch > 31 ? 31 : ch;
}

void Channel_Names::Form_Load() { redraw(); }

void Channel_Names::redraw() {
  const DeskState& s = state();
  const int ch = channel();
  // Cleared first because a channel with fewer than six addresses fills only some of the boxes,
  // and the rest would still show the previous channel's.
  for (toolkit::TextBox& b : Show_DMX) b.setText("");
  Show_Channel.setText(plainText(ch + 1));
  Show_Name.setText(s.Channel_Info[2][ch]);
  Channel_Description.setText(s.Channel_Info[1][ch]);
  int shown = 0;
  // Patch_Table is indexed by address from 0 and holds channel numbers from 1. With ch = 4 the
  // loop looks for 5, and a match at index 9 is shown as address 10. It stops at the sixth match,
  // so further addresses of the channel do not appear.
  for (int a = 0; a < 512 && shown < 6; ++a)
    if (s.Patch_Table[a] == ch + 1) Show_DMX[shown++].setText(plainText(a + 1));
  bool ok = false;
  const Colour colour = colourFromText(s.Channel_Info[3][ch], &ok);
  // A colour text that does not convert is shown as black; the stored text stays as it is.
  colour_bx.setBackColour(ok ? colour : colours::kBlack);
  enablePageButtons(*this, ch, 31);
}

// The description is stored before the early return, so one that is just the channel's own number
// is still kept; it only leaves the two tooltips on the main desk unchanged.
void Channel_Names::Channel_Description_Change() {
  DeskState& s = state();
  const int ch = channel();
  const std::string& text = Channel_Description.text();
  s.Channel_Info[1][ch] = text;
  if (text == plainText(ch + 1)) return;
  Hoofdblad& main = desk().Hoofdblad();
  main.Text3[ch].setToolTip(" Ch " + signedText(ch + 1) + " " + text);
  main.Slider1[ch].setToolTip(" Channel " + signedText(ch + 1) + " " + text);
}

void Channel_Names::Channel_Description_Click() { Channel_Description.selectAll(); }

// Proposes a short name from the description, but only while the stored one is still the bare
// channel number. For channel 5, "5" with the description "Front wash" puts "Fron" in the box; a
// name the operator has given is not replaced.
void Channel_Names::Channel_Description_LostFocus() {
  const int ch = channel();
  if (state().Channel_Info[2][ch] == plainText(ch + 1))
    Show_Name.setText(files::leftChars(Channel_Description.text(), 4));
}

void Channel_Names::Show_Name_Change() {
  if (files::charCount(Show_Name.text()) > 4) {
    desk().dialogs().message(" Text must be 4 Chars max", MsgIcon::Warning, MsgButtons::OK, " Text too long");
    Show_Name.setText(files::leftChars(Show_Name.text(), 4));
  }
  DeskState& s = state();
  const int ch = channel();
  // Read from the box again after the cut above, so the table and the main desk get the shortened
  // name and not the text that was too long.
  const std::string& name = Show_Name.text();
  s.Channel_Info[2][ch] = name;
  Hoofdblad& main = desk().Hoofdblad();
  main.Text3[ch].setText(name);
  // The description has precedence in the tooltips; the short name stands in for it only while the
  // description is empty.
  if (s.Channel_Info[1][ch].empty()) {
    main.Text3[ch].setToolTip(" Ch " + signedText(ch + 1) + " " + name);
    main.Slider1[ch].setToolTip(" Channel " + signedText(ch + 1) + " " + name);
  }
}

void Channel_Names::chooseColour() {
  // The chooser is not preset with the channel's colour; a cancelled one
  // gives back the colour it gave last.
  const Colour c = CdbDialog.choose(desk().dialogs(), " Choose a Colour");
  const int ch = channel();
  colour_bx.setBackColour(c);
  Hoofdblad& main = desk().Hoofdblad();
  main.Text1[ch].setBackColour(c);
  main.Text3[ch].setBackColour(c);
  // Kept as text, which redraw() turns back into a colour with colourFromText.
  state().Channel_Info[3][ch] = colourText(c);
}

void Channel_Names::Colour_button_Click() { chooseColour(); }
void Channel_Names::colour_bx_Click() { chooseColour(); }

// Passes the fader's value, 0 to 255, straight to the desk fader and stores nothing itself.
// redraw() leaves Slider1 where it stands, so after paging the desk fader of the new channel
// follows only from the next movement.
void Channel_Names::Slider1_Change() { desk().Hoofdblad().Slider1[channel()].setValue(Slider1.value()); }

// Stops at channel index 0 without wrapping round. The index must move before redraw(), which
// reads it to choose what to show.
void Channel_Names::Pannel_Dec_Click() {
  DeskState& s = state();
  if (s.Edit_Channel > 0) --s.Edit_Channel;
  redraw();
}

void Channel_Names::Pannel_Inc_Click() {
  DeskState& s = state();
  if (s.Edit_Channel < 31) ++s.Edit_Channel;
  redraw();
}

// Only marks the project as changed and closes; the edits are already in Channel_Info.
void Channel_Names::OK_Click() {
  state().Project_Changed = kTrue16;
  unload();
}

}  // namespace velorix
