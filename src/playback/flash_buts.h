#pragma once
// The flash-button editor: one row per flash button with its six channel
// boxes, its colour, name and level. Every box checks what is typed into it;
// OK stores the six rows into the flash tables and the wing's buttons, Cancel
// stores nothing.
#include "base/desk_window.h"
#include "toolkit/colour_chooser.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"

namespace velorix {

class flash_buts : public DeskWindow {
 public:
  static constexpr const char* kName = "flash_buts";
  static constexpr int kButtons = 6;
  // The colour chooser's title.
  static constexpr const char* kCdbDialogTitle = " Choose a Colour";

  explicit flash_buts(Desk& desk);

  // --- Headings and row labels -------------------------------------------------
  toolkit::Label Label_Channels{*this, "Label_Channels"};
  toolkit::Label Label_Colour{*this, "Label_Colour"};
  toolkit::Label Label_Name{*this, "Label_Name"};
  toolkit::Label Label_Level{*this, "Label_Level"};
  toolkit::ControlArray<toolkit::Label, kButtons> Label_Button{*this, "Label_Button"};

  // --- The rows: F1..F6 are the channel boxes of buttons 1..6, box s being
  // slot s; the other arrays are indexed by button ---------------------------------
  toolkit::ControlArray<toolkit::TextBox, 6> F1{*this, "F1"};
  toolkit::ControlArray<toolkit::TextBox, 6> F2{*this, "F2"};
  toolkit::ControlArray<toolkit::TextBox, 6> F3{*this, "F3"};
  toolkit::ControlArray<toolkit::TextBox, 6> F4{*this, "F4"};
  toolkit::ControlArray<toolkit::TextBox, 6> F5{*this, "F5"};
  toolkit::ControlArray<toolkit::TextBox, 6> F6{*this, "F6"};
  toolkit::ControlArray<toolkit::PictureBox, kButtons> Picture1{*this, "Picture1"};
  toolkit::ControlArray<toolkit::TextBox, kButtons> F_Name{*this, "F_Name"};
  toolkit::ControlArray<toolkit::TextBox, kButtons> Level{*this, "Level"};

  toolkit::Button OK{*this, "OK"};
  toolkit::Button Cancel{*this, "Cancel"};

  // The channel boxes of button `button` (0..5): F1 for button 0.
  toolkit::ControlArray<toolkit::TextBox, 6>& channelRow(int button);

  // --- Handlers --------------------------------------------------------------------
  void F1_Change(int Index);
  void F2_Change(int Index);
  void F3_Change(int Index);
  void F4_Change(int Index);
  void F5_Change(int Index);
  void F6_Change(int Index);
  void F1_Click(int Index);
  void F2_Click(int Index);
  void F3_Click(int Index);
  void F4_Click(int Index);
  void F5_Click(int Index);
  void F6_Click(int Index);
  void Level_Change(int Index);
  void F_Name_Change(int Index);
  void Picture1_Click(int Index);
  void OK_Click();
  void Cancel_Click();

  // The editor's colour chooser: black until its first choice after the
  // editor opens, and what it gave last when the operator cancels.
  toolkit::ColourChooser CdbDialog;

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
  // Box `slot` of the row of button `button` takes a whole channel 0..32, or
  // shows the channel stored for that slot again.
  void checkChannelBox(int button, int slot);
  // The box showing its stored channel again is no edit of the operator's.
  bool refilling_ = false;
};

}  // namespace velorix
