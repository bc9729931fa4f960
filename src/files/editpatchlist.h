#pragma once
// The patch editor: one entry box per DMX address, 128 addresses at a time
// (Patch_Page 0..12 moves the window by 32 addresses), with the desk channel
// 1..32 that drives each, 0 or empty for none. Patch_Table changes only
// when the shown values are stored: by the page buttons and Exit.
#include <cstdint>

#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

namespace velorix {

class editpatchlist : public DeskWindow {
 public:
  static constexpr const char* kName = "editpatchlist";
  static constexpr int kBoxes = 128;
  static constexpr int kLastPage = 12;

  explicit editpatchlist(Desk& desk);

  toolkit::ControlArray<toolkit::TextBox, kBoxes> Text1{*this, "Text1"};
  toolkit::ControlArray<toolkit::Label, kBoxes> Label1{*this, "Label1"};
  toolkit::Label Label4{*this, "Label4"};
  toolkit::Button Pannel_Dec{*this, "Pannel_Dec"};
  toolkit::Button Pannel_Inc{*this, "Pannel_Inc"};
  toolkit::Button Command2{*this, "Command2"};  // Clear All
  toolkit::Button Command3{*this, "Command3"};  // Channel Edit
  toolkit::Button Command1{*this, "Command1"};  // Exit

  std::int16_t Patch_Page = 0;

  // Labels, boxes, heading and page buttons from Patch_Table and Patch_Page.
  void redraw();
  // The 128 boxes into Patch_Table: an empty box unpatches, a number is cut
  // down to the whole number at or below it.
  void Save_Values();

  void Text1_Change(int Index);
  void Text1_Click(int Index);
  void Pannel_Inc_Click();
  void Pannel_Dec_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
};

}  // namespace velorix
