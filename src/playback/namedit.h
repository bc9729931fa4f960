#pragma once
// The screen editor: the list of recorded screens, and for the screen
// selected in it the screen run mode goes to next and its instant flag,
// written to the desk state as they are chosen; its name, fade time and
// chase are shown.
#include <cstdint>

#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/text_box.h"

namespace velorix {

class namedit : public DeskWindow {
 public:
  static constexpr const char* kName = "namedit";
  explicit namedit(Desk& desk);

  toolkit::ListBox List1{*this, "List1"};
  toolkit::Label Label_Present{*this, "Label_Present"};
  toolkit::TextBox Text1{*this, "Text1"};
  toolkit::Label Label_Next{*this, "Label_Next"};
  toolkit::ComboBox Next_Scn{*this, "Next_Scn"};
  toolkit::Label Label_Fade{*this, "Label_Fade"};
  toolkit::TextBox Text2{*this, "Text2"};
  toolkit::Label Label_Chase{*this, "Label_Chase"};
  toolkit::TextBox Text3{*this, "Text3"};
  toolkit::CheckBox Check1{*this, "Check1"};
  toolkit::Button Command1{*this, "Command1"};

  // The screen selected in the list.
  std::int16_t Edit_Screen = 0;

  void List1_Click();
  void Next_Scn_Click();
  void Check1_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;

 private:
  // The fields show Edit_Screen.
  void showScreen();
  // While the editor fills its own fields, their events are not edits.
  bool filling_ = false;
};

}  // namespace velorix
