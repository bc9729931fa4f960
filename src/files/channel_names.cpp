#include "files/channel_names.h"

#include <array>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "files/windows1252.h"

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
constexpr double kFrameTop = kMargin + 4 * kRowPitch + 60, kFrameHeight = 720;
constexpr double kButtonTop = kFrameTop + kFrameHeight + 240, kButtonHeight = 420;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;
// The test fader stands right of the boxes, from the top to above OK.
constexpr double kFaderLeft = kBoxLeft + kTextWidth + 600, kFaderWidth = 360;
constexpr double kFaderTop = kMargin, kFaderHeight = kButtonTop - 180 - kFaderTop;
constexpr double kClientWidth = kFaderLeft + kFaderWidth + 420 + kMargin;

}  // namespace

Channel_Names::Channel_Names(Desk& desk) : DeskWindow(desk, kName, "Channel Properties") {
  design();
  Channel_Description.onChange = [this] { Channel_Description_Change(); };
  Channel_Description.onClick = [this] { Channel_Description_Click(); };
  Channel_Description.onLostFocus = [this] { Channel_Description_LostFocus(); };
  Show_Name.onChange = [this] { Show_Name_Change(); };
  Colour_button.onClick = [this] { Colour_button_Click(); };
  colour_bx.onClick = [this] { colour_bx_Click(); };
  Slider1.onChange = [this] { Slider1_Change(); };
  Slider1.onScroll = [this] { Slider1_Change(); };
  Pannel_Dec.onClick = [this] { Pannel_Dec_Click(); };
  Pannel_Inc.onClick = [this] { Pannel_Inc_Click(); };
  OK.onClick = [this] { OK_Click(); };
}

void Channel_Names::design() {
  borderStyle = toolkit::BorderStyle::FixedTool;
  maxButton = false;
  minButton = false;
  setClientSize(kClientWidth, kClientHeight);
  setPosition(1200, 1200);

  const std::array<toolkit::Label*, 3> labels{&Label_Channel, &Label_Name, &Label_Short};
  const std::array<const char*, 3> captions{"Channel", "Name", "Short Name"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i]->setText(captions[i]);
    labels[i]->setAlignment(Alignment::Right);
    labels[i]->move(kMargin, kMargin + static_cast<double>(i) * kRowPitch + 45, kLabelWidth, kBoxHeight - 45);
  }
  Show_Channel.move(kBoxLeft, kMargin, 600, kBoxHeight);
  Show_Channel.setEnabled(false);
  Show_Channel.setLocked(true);
  Show_Channel.setAlignment(Alignment::Center);
  Show_Channel.setToolTip("Current selected Desk Channel");
  Channel_Description.move(kBoxLeft, kMargin + kRowPitch, kTextWidth, kBoxHeight);
  Channel_Description.setToolTip("Full length description of desk Channel");
  Show_Name.move(kBoxLeft, kMargin + 2 * kRowPitch, 900, kBoxHeight);
  Show_Name.setToolTip("Short description for display on Desk");

  const double colourTop = kMargin + 3 * kRowPitch;
  Colour_button.setText("Choose Colour");
  Colour_button.move(kBoxLeft, colourTop, 1500, kBoxHeight + 60);
  colour_bx.move(kBoxLeft + 1620, colourTop, 600, kBoxHeight + 60);
  colour_bx.setToolTip("Choose Colour");

  DMX_Frame.setText("DMX Addresses");
  DMX_Frame.move(kMargin, kFrameTop, kBoxLeft + kTextWidth - kMargin, kFrameHeight);
  const double boxWidth = (kBoxLeft + kTextWidth - kMargin - 2 * 120 - 5 * 60) / 6;
  for (int i = 0; i < 6; ++i) {
    toolkit::TextBox& b = Show_DMX[i];
    b.setContainer(&DMX_Frame);
    b.move(120 + i * (boxWidth + 60), 300, boxWidth, kBoxHeight);
    b.setLocked(true);
    b.setAlignment(Alignment::Center);
    b.setToolTip("DMX Channel asigned to desk on this Channel");
  }

  Slider1.move(kFaderLeft, kFaderTop, kFaderWidth, kFaderHeight);
  Slider1.setRange(0, 255);
  Slider1.setValue(255);
  Slider1.largeChange = 16;
  Slider1.setToolTip("Test Channel Function");

  Pannel_Dec.setPicture("arrow-left");
  Pannel_Dec.setToolTip("Previous Channels");
  Pannel_Dec.move(kMargin, kButtonTop, 600, kButtonHeight);
  Pannel_Inc.setPicture("arrow-right");
  Pannel_Inc.setToolTip("Next Channels");
  Pannel_Inc.move(kMargin + 660, kButtonTop, 600, kButtonHeight);
  OK.setText("OK");
  OK.move(kClientWidth - kMargin - 1200, kButtonTop, 1200, kButtonHeight);
}

int Channel_Names::channel() const {
  const int ch = state().Edit_Channel;
  return ch < 0 ? 0 : ch > 31 ? 31 : ch;
}

void Channel_Names::Form_Load() { redraw(); }

void Channel_Names::redraw() {
  const DeskState& s = state();
  const int ch = channel();
  for (toolkit::TextBox& b : Show_DMX) b.setText("");
  Show_Channel.setText(plainText(ch + 1));
  Show_Name.setText(s.Channel_Info[2][ch]);
  Channel_Description.setText(s.Channel_Info[1][ch]);
  int shown = 0;
  for (int a = 0; a < 512 && shown < 6; ++a)
    if (s.Patch_Table[a] == ch + 1) Show_DMX[shown++].setText(plainText(a + 1));
  bool ok = false;
  const Colour colour = colourFromText(s.Channel_Info[3][ch], &ok);
  colour_bx.setBackColour(ok ? colour : colours::kBlack);
  Pannel_Dec.setEnabled(ch != 0);
  Pannel_Inc.setEnabled(ch != 31);
}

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
  const std::string& name = Show_Name.text();
  s.Channel_Info[2][ch] = name;
  Hoofdblad& main = desk().Hoofdblad();
  main.Text3[ch].setText(name);
  if (s.Channel_Info[1][ch].empty()) {
    main.Text3[ch].setToolTip(" Ch " + signedText(ch + 1) + " " + name);
    main.Slider1[ch].setToolTip(" Channel " + signedText(ch + 1) + " " + name);
  }
}

void Channel_Names::chooseColour() {
  // The chooser is not preset with the channel's colour; a cancelled one
  // gives back the colour it gave last.
  const Colour c = desk().dialogs().chooseColour(" Choose a Colour");
  const int ch = channel();
  colour_bx.setBackColour(c);
  Hoofdblad& main = desk().Hoofdblad();
  main.Text1[ch].setBackColour(c);
  main.Text3[ch].setBackColour(c);
  state().Channel_Info[3][ch] = colourText(c);
}

void Channel_Names::Colour_button_Click() { chooseColour(); }
void Channel_Names::colour_bx_Click() { chooseColour(); }

void Channel_Names::Slider1_Change() { desk().Hoofdblad().Slider1[channel()].setValue(Slider1.value()); }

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

void Channel_Names::OK_Click() {
  state().Project_Changed = kTrue16;
  unload();
}

}  // namespace velorix
