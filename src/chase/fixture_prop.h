#pragma once
// The fixture editor: one fixture at a time, one of its six functions, and
// for the four pads (functions 0..3) one button at a time with its
// description, colour, enable and output values. Every change the operator
// makes is stored at once; what the editor shows stores nothing. OK also
// refreshes the chase wing's pads, Exit does not.
#include <cstdint>

#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/colour_chooser.h"
#include "toolkit/check_box.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"

namespace velorix {

class Fixture_Prop : public DeskWindow {
 public:
  static constexpr const char* kName = "Fixture_Prop";
  static constexpr const char* kColourTitle = " Choose a Colour";

  explicit Fixture_Prop(Desk& desk);

  toolkit::Label Label_Fixture_Sel{*this, "Label_Fixture_Sel"};
  toolkit::ComboBox Fixture_Sel{*this, "Fixture_Sel"};
  toolkit::Label Label_Fixture_txt{*this, "Label_Fixture_txt"};
  toolkit::TextBox Fixture_txt{*this, "Fixture_txt"};
  toolkit::ComboBox Function_Sel{*this, "Function_Sel"};
  toolkit::Label Label_Function{*this, "Label_Function"};
  toolkit::TextBox Function_txt{*this, "Function_txt"};
  // The buttons of pads 0 and 1 (two columns), and of pads 2 and 3.
  toolkit::ControlArray<toolkit::Button, 20> move1{*this, "move1"};
  toolkit::ControlArray<toolkit::Button, 3> move3{*this, "move3"};
  toolkit::Label Label_Button{*this, "Label_Button"};
  toolkit::TextBox Button_Sel{*this, "Button_Sel"};
  toolkit::CheckBox Check1{*this, "Check1"};  // "Enabled"
  toolkit::Label Label_Description{*this, "Label_Description"};
  toolkit::TextBox Button{*this, "Button"};
  toolkit::Label Label_Colour{*this, "Label_Colour"};
  toolkit::PictureBox colour_bx{*this, "colour_bx"};
  toolkit::Label Label_Output{*this, "Label_Output"};
  toolkit::TextBox Output{*this, "Output"};
  toolkit::Label Label_Min{*this, "Label_Min"};
  toolkit::TextBox min_txt{*this, "min_txt"};
  toolkit::Label Label_Max{*this, "Label_Max"};
  toolkit::TextBox max_txt{*this, "max_txt"};
  toolkit::Label Label_Required{*this, "Label_Required"};
  toolkit::Button Command1{*this, "Command1"};  // OK

  toolkit::MenuItem mnuFile{*this, "mnuFile", "File"};
  toolkit::MenuItem mnuLoad{*this, "mnuLoad", "Load", &mnuFile};
  toolkit::MenuItem mnuSave_Single{*this, "mnuSave_Single", "Save Single", &mnuFile};
  toolkit::MenuItem mnuSave_All{*this, "mnuSave_All", "Save All", &mnuFile};
  toolkit::MenuItem mnuClear_Fixture{*this, "mnuClear_Fixture", "Clear Fixture", &mnuFile};
  toolkit::MenuItem mnuExit{*this, "mnuExit", "Exit", &mnuFile};

  // --- Window state: what is edited ----------------------------------------------
  std::int16_t Edit_Fixture = 0;   // 0..19
  std::int16_t Edit_Function = 0;  // 0..5; 0..3 are the pads
  std::int16_t Edit_Button = 0;    // 0..19

  // --- Procedures ---------------------------------------------------------------------
  // Shows the chase wing's Current_Fixture, Current_Move (the pad) and
  // Current_Button: the button the pads' pop-up menu was opened for.
  void remote();
  // Shows the buttons of the function edited and the values of the button
  // edited.
  void Fixture_Redraw();
  // Refills the fixture list and selects Edit_Fixture, which chooses it.
  void Fixture_List_Redraw();
  // Refills the function list and selects Edit_Function, which chooses it.
  void Function_List_Redraw();

  // --- Handlers -------------------------------------------------------------------------
  void Fixture_Sel_Click();
  void Function_Sel_Click();
  void move1_Click(int Index);
  void move3_Click(int Index);
  void Fixture_txt_Change();
  void Check1_Click();
  void Button_Change();
  void Output_Change();
  void min_txt_Change();
  void max_txt_Change();
  void colour_bx_Click();
  void Command1_Click();
  void mnuLoad_Click();
  void mnuSave_Single_Click();
  void mnuSave_All_Click();
  void mnuClear_Fixture_Click();
  void mnuExit_Click();


  // The editor's colour chooser: black until its first choice, and what it
  // gave last when the operator cancels.
  toolkit::ColourChooser CdbDialog;
 protected:
  void Form_Load() override;

 private:
  void wireEvents();
  // Choosing fixture x: its name, its functions, the first button.
  void chooseFixture(int x);
  // The fixture, function and button edited, kept inside the tables.
  int fixture() const;
  int function() const;
  int button() const;
  // The function edited is one of the four pads.
  bool editingPad() const;
  // A value box's text changed: `outputBox` for Output (0 <= v < 256), the
  // range boxes otherwise (-1 < v < 256); `cell` takes the value.
  void valueChanged(toolkit::TextBox& box, bool outputBox, std::int16_t& cell);

  int showing_ = 0;    // depth of the editor showing the tables
  int selecting_ = 0;  // depth of a list selection that chooses nothing
};

}  // namespace velorix
