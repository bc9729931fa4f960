#pragma once
// The channel properties window: the description, short name and colour of
// desk channel Edit_Channel (Channel_Info rows 1..3), the DMX addresses
// patched to it, and a test fader that moves the channel's desk fader.
// Every edit goes into Channel_Info at once.
#include "base/desk_window.h"
#include "toolkit/colour_chooser.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"

namespace velorix {

class Channel_Names : public DeskWindow {
 public:
  static constexpr const char* kName = "Channel_Names";
  explicit Channel_Names(Desk& desk);

  toolkit::Label Label_Channel{*this, "Label_Channel"};
  toolkit::TextBox Show_Channel{*this, "Show_Channel"};
  toolkit::Label Label_Name{*this, "Label_Name"};
  toolkit::TextBox Channel_Description{*this, "Channel_Description"};
  toolkit::Label Label_Short{*this, "Label_Short"};
  toolkit::TextBox Show_Name{*this, "Show_Name"};
  toolkit::Button Colour_button{*this, "Colour_button"};
  toolkit::PictureBox colour_bx{*this, "colour_bx"};
  toolkit::Frame DMX_Frame{*this, "DMX_Frame"};
  toolkit::ControlArray<toolkit::TextBox, 6> Show_DMX{*this, "Show_DMX"};
  toolkit::Slider Slider1{*this, "Slider1"};
  toolkit::Button Pannel_Dec{*this, "Pannel_Dec"};
  toolkit::Button Pannel_Inc{*this, "Pannel_Inc"};
  toolkit::Button OK{*this, "OK"};

  // Shows Edit_Channel: its texts, its first six DMX addresses, its colour.
  void redraw();

  void Channel_Description_Change();
  void Channel_Description_Click();
  void Channel_Description_LostFocus();
  void Show_Name_Change();
  void Colour_button_Click();
  void colour_bx_Click();
  void Slider1_Change();
  void Pannel_Dec_Click();
  void Pannel_Inc_Click();
  void OK_Click();

  // The window's colour chooser: black until its first choice, and what it
  // gave last when the operator cancels.
  toolkit::ColourChooser CdbDialog;

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
  // Edit_Channel, kept inside 0..31 so that no poke makes a handler reach
  // past the tables.
  int channel() const;
  void chooseColour();
};

}  // namespace velorix
