#pragma once
// The chase wing: 32 chases of up to 16 steps over 24 chase channels. Its
// editing part shows one step of one chase on 18 channel strips (fader,
// maximum and minimum buttons, tint, function button, mapping box), with
// the chase and step controls above them and the time sliders, the master,
// the Go button and the progress bars beside them. Its moving-light part
// (chase channels 18..23, four pads and an XY pad) lies below and is shown
// on demand.
//
// The computing steps of the runner live in chase_runner.h, the step edits
// in chase_steps.h, the function codes in channel_functions.h; the handlers
// here read the controls, call them and show the result.
#include <array>
#include <cstdint>

#include "base/desk_window.h"
#include "chase/chase_runner.h"
#include "chase/chase_steps.h"
#include "chase/pads.h"
#include "controls/prog_bar.h"
#include "controls/vr_log_slider.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace velorix {

class Chases : public DeskWindow {
 public:
  static constexpr const char* kName = "Chases";
  static constexpr int kFaderChannels = 18;   // chase channels 0..17 have faders
  static constexpr int kChaseChannels = 24;   // 18..23 are the moving-light channels
  static constexpr int kShownChases = 32;     // chase 32 is never shown
  // The two heights of the window, in twips.
  static constexpr double kEditingHeight = 5355;
  static constexpr double kMovingHeight = 10125;

  explicit Chases(Desk& desk);

  // --- Chase and step ------------------------------------------------------
  toolkit::ComboBox Chase_Sel{*this, "Chase_Sel"};
  toolkit::Label Label_Chase_Name{*this, "Label_Chase_Name"};
  toolkit::TextBox Chase_Name{*this, "Chase_Name"};
  toolkit::Label Label_Steps{*this, "Label_Steps"};
  toolkit::TextBox Steps{*this, "Steps"};
  toolkit::Button Steps_Add{*this, "Steps_Add"};
  toolkit::Button Steps_subtract{*this, "Steps_subtract"};
  toolkit::Label Label_Step{*this, "Label_Step"};
  toolkit::TextBox Step_Display{*this, "Step_Display"};
  toolkit::Button Chase_Plus{*this, "Chase_Plus"};
  toolkit::Button Chase_Minus{*this, "Chase_Minus"};
  toolkit::CheckBox Loop_Box{*this, "Loop_Box"};
  toolkit::CheckBox Live_Mode_Sel{*this, "Live_Mode_Sel"};
  toolkit::Button Insert{*this, "Insert"};
  toolkit::Button Remove_Step{*this, "Remove_Step"};
  toolkit::Button Command_Copy{*this, "Command_Copy"};
  toolkit::Button Command_Paste{*this, "Command_Paste"};
  toolkit::Button Command3{*this, "Command3"};  // Clear
  toolkit::Button Show_Moving{*this, "Show_Moving"};

  // --- Channel strips (index = chase channel) ----------------------------------
  toolkit::ControlArray<toolkit::Button, kFaderChannels> Command1{*this, "Command1"};  // to full
  toolkit::ControlArray<toolkit::Slider, kFaderChannels> Slider1{*this, "Slider1"};
  toolkit::ControlArray<toolkit::Button, kFaderChannels> Command2{*this, "Command2"};  // to zero
  toolkit::ControlArray<toolkit::PictureBox, kChaseChannels> Picture1{*this, "Picture1"};  // level tint
  toolkit::ControlArray<toolkit::Button, kChaseChannels> Ch_Function{*this, "Ch_Function"};
  toolkit::ControlArray<toolkit::TextBox, kChaseChannels> Text1{*this, "Text1"};  // desk channel 1..32
  toolkit::Button Ch_Function_All{*this, "Ch_Function_All"};
  toolkit::CheckBox Global_fade_sw{*this, "Global_fade_sw"};
  toolkit::CheckBox Check1{*this, "Check1"};  // auto increment of the mapping boxes
  toolkit::Label Label_Auto{*this, "Label_Auto"};
  toolkit::Label Label_Inc{*this, "Label_Inc"};

  // --- Runner -------------------------------------------------------------------
  toolkit::Button Chase_Go_Button{*this, "Chase_Go_Button"};
  toolkit::Label Label_Speed{*this, "Label_Speed"};
  controls::VRLogSlider LogSlider3{*this, "LogSlider3"};  // step duration
  toolkit::TextBox Text7{*this, "Text7"};
  toolkit::Label Label_Fade{*this, "Label_Fade"};
  controls::VRLogSlider LogSlider4{*this, "LogSlider4"};  // fade-in time
  toolkit::TextBox Text2{*this, "Text2"};
  toolkit::Label Label_Level{*this, "Label_Level"};
  toolkit::Slider Slider2{*this, "Slider2"};  // master of the wing's output
  toolkit::Label Label_Step_Bar{*this, "Label_Step_Bar"};
  controls::ProgBar Step_Bar{*this, "Step_Bar"};
  toolkit::Label Label_Fade_Bar{*this, "Label_Fade_Bar"};
  controls::ProgBar Fade_Bar{*this, "Fade_Bar"};
  toolkit::Label Label_Global{*this, "Label_Global"};
  toolkit::CheckBox Global_Speed{*this, "Global_Speed"};
  toolkit::CheckBox Global_fade{*this, "Global_fade"};
  toolkit::CheckBox Speed_Fade_Lock{*this, "Speed_Fade_Lock"};
  toolkit::Timer Timer1{*this, "Timer1"};  // step timer
  toolkit::Timer Timer2{*this, "Timer2"};  // fade tick, 100 ms

  // --- Moving-light part ----------------------------------------------------------
  toolkit::Label Label_Fixture{*this, "Label_Fixture"};
  toolkit::ComboBox Fixture_Sel{*this, "Fixture_Sel"};
  toolkit::ControlArray<toolkit::TextBox, 5> Function_txt{*this, "Function_txt"};
  toolkit::ControlArray<toolkit::Button, 20> move1{*this, "move1"};
  toolkit::ControlArray<toolkit::PictureBox, 20> ind1{*this, "ind1"};
  toolkit::ControlArray<toolkit::Button, 20> move2{*this, "move2"};
  toolkit::ControlArray<toolkit::PictureBox, 20> ind2{*this, "ind2"};
  toolkit::ControlArray<toolkit::Button, 3> move3{*this, "move3"};
  toolkit::ControlArray<toolkit::PictureBox, 3> ind3{*this, "ind3"};
  toolkit::Slider Slider5{*this, "Slider5"};
  toolkit::ControlArray<toolkit::Button, 3> move4{*this, "move4"};
  toolkit::ControlArray<toolkit::PictureBox, 3> ind4{*this, "ind4"};
  toolkit::Slider Slider6{*this, "Slider6"};
  // The XY pad: a filled rectangle, a circle, two cross lines and the dot.
  toolkit::Shape Shape1{*this, "Shape1"};
  toolkit::Shape Shape2{*this, "Shape2"};
  toolkit::Shape Line1{*this, "Line1"};
  toolkit::Shape Line2{*this, "Line2"};
  toolkit::Shape Shape3{*this, "Shape3"};
  toolkit::Slider Slider7{*this, "Slider7"};
  toolkit::Slider Slider8{*this, "Slider8", -1, toolkit::Orientation::Horizontal};
  toolkit::Label Label_X{*this, "Label_X"};
  toolkit::TextBox X_text{*this, "X_text"};
  toolkit::Label Label_Y{*this, "Label_Y"};
  toolkit::TextBox Y_text{*this, "Y_text"};

  // --- Menus, in menu-bar order -----------------------------------------------------
  toolkit::MenuItem mnuFile{*this, "mnuFile", "&File"};
  toolkit::MenuItem Load_File{*this, "Load_File", "&Load", &mnuFile};
  toolkit::MenuItem Single_Save{*this, "Single_Save", "Save Single", &mnuFile};
  toolkit::MenuItem Save_all{*this, "Save_all", "Save Chases", &mnuFile};
  toolkit::MenuItem Exit{*this, "Exit", "Exit", &mnuFile};
  toolkit::MenuItem mnuMoving{*this, "mnuMoving", "&Moving"};
  toolkit::MenuItem Show_Moving_Menu{*this, "Show_Moving_Menu", "Show Moving", &mnuMoving};
  toolkit::MenuItem mnuFixture{*this, "mnuFixture", "&Fixture"};
  toolkit::MenuItem Fixture_Properties{*this, "Fixture_Properties", "Properties", &mnuFixture};
  toolkit::MenuItem Load_Fixture{*this, "Load_Fixture", "&Load Fixture", &mnuFixture};
  toolkit::MenuItem Save_Fixtures{*this, "Save_Fixtures", "&Save Fixture's", &mnuFixture};
  toolkit::MenuItem Save_Fixture{*this, "Save_Fixture", "&Save Fixture", &mnuFixture};
  toolkit::MenuItem Clear_Fixture{*this, "Clear_Fixture", "&Clear Fixture", &mnuFixture};
  // The pads' pop-up menu; never in the menu bar.
  toolkit::MenuItem mnuPopup{*this, "mnuPopup", "Popup"};
  toolkit::MenuItem Popup_Properties{*this, "Popup_Properties", "Properties", &mnuPopup};

  // --- Window state ----------------------------------------------------------------------
  std::int16_t Current_Chase = 0;
  std::int32_t Current_Step = 1;
  std::int16_t Previous_Step = 1;
  chase::CopiedStep Copied;       // Copied_Levels, Copied_Functions, Copied_Fade, Copied_Time
  bool Live_Output = false;
  bool Moving_Shown = false;
  chase::RunState Run;            // Fade_Level, Fade_Increment, Fade_Elapsed, Step_Elapsed
  int Saved_Global_Speed = 0;
  int Saved_Global_Fade = 0;
  std::int16_t All_Function = 0;
  std::int32_t Pad_Left = 0, Pad_Right = 0, Pad_Top = 0, Pad_Bottom = 0;

  // --- Procedures other windows call --------------------------------------------------
  // Shows Current_Step of Current_Chase on every control.
  void Step_Redraw();
  // Rebuilds the chase list, the tool tips and the mapping boxes, goes to
  // step 1 and shows it.
  void Chase_Redraw();
  // Stops the chase at the end of a chase that does not loop.
  void Chase_Stop();
  // Refills the fixture list and selects Current_Fixture (assigns nothing).
  void move_fixture_redraw();
  // The pads show Current_Fixture's buttons (those enabled, with their
  // captions and colours), the indicators of the buttons chosen in the step
  // shown, the fixture selected and its function names.
  void Move_Redraw();
  // The pads' enables and indicators for the step shown: a pad and its
  // fader work while its chase channel is not off.
  void Pad_Redraw();

  // --- Editor (chase_editor.cpp) --------------------------------------------------------
  void Chase_Sel_Click();
  void Chase_Name_Change();
  void Steps_Add_Click();
  void Steps_subtract_Click();
  void Chase_Plus_Click();
  void Chase_Minus_Click();
  void Insert_Click();
  void Remove_Step_Click();
  void Command_Copy_Click();
  void Command_Paste_Click();
  void Command3_Click();
  void Slider1_Change(int Index);
  void Command1_Click(int Index);
  void Command2_Click(int Index);
  void Loop_Box_Click();
  void Live_Mode_Sel_Click();

  // --- Mapping boxes (chase_mapping.cpp) --------------------------------------------------
  void Text1_Change(int Index);
  void Text1_Click(int Index);

  // --- Channel functions (channel_functions.cpp) -------------------------------------------
  void Ch_Function_Click(int Index);
  void Ch_Function_All_Click();

  // --- Runner (chase_run.cpp, chase_times.cpp) ----------------------------------------------
  void Chase_Go_Button_Click();
  void Timer1_Timer();  // step tick
  void Timer2_Timer();  // fade tick
  void LogSlider3_ValChange(double Value);
  void LogSlider4_ValChange(double Value);
  void Speed_Fade_Lock_Click();

  // --- Menus (chase_files_menu.cpp, chases.cpp) ----------------------------------------------
  void Load_File_Click();
  void Single_Save_Click();
  void Save_all_Click();
  void Exit_Click();
  void Show_Moving_Click();
  void Show_Moving_Menu_Click();

  // --- The fixture menu and the pads' pop-up menu (fixture_menu.cpp) -----------------------
  void Fixture_Properties_Click();
  void Load_Fixture_Click();
  void Save_Fixtures_Click();
  void Save_Fixture_Click();
  void Clear_Fixture_Click();
  void Popup_Properties_Click();

  // --- Moving-light pads (moving_pads.cpp, xy_pad.cpp) -----------------------------------------
  // The operator's choice of a fixture for the chase shown; the program's
  // selections in the list assign nothing.
  void Fixture_Sel_Click();
  void move1_Click(int Index);
  void move2_Click(int Index);
  void move3_Click(int Index);
  void move4_Click(int Index);
  // A right press opens the pop-up menu for the button.
  void move1_MouseDown(int Index, toolkit::MouseButton Button, double X, double Y);
  void move2_MouseDown(int Index, toolkit::MouseButton Button, double X, double Y);
  void move3_MouseDown(int Index, toolkit::MouseButton Button, double X, double Y);
  void move4_MouseDown(int Index, toolkit::MouseButton Button, double X, double Y);
  void Slider5_Change();
  void Slider6_Change();
  void Slider7_Change();
  void Slider8_Change();
  void Slider7_Click();
  void Slider8_Click();
  // The XY pad: a press strictly inside its rectangle sets Slider7 and
  // Slider8; while the button stays down the pad follows the pointer, as a
  // drag does, until it is released.
  void Form_MouseDown(toolkit::MouseButton Button, double X, double Y);
  void Form_MouseMove(toolkit::MouseButton Button, double X, double Y);
  void Form_MouseUp(toolkit::MouseButton Button, double X, double Y);

 protected:
  void Form_Load() override;
  // The close box hides the wing like the playback wing's: a running chase
  // goes on, and the wing keeps its chase and step. Exit unloads it.
  void Form_QueryUnload(int& Cancel, toolkit::UnloadMode mode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void wireEvents();
  void registerWindowState();

  // The chase and step shown, kept inside the tables whatever was poked.
  int chase() const;
  int step() const;
  bool running() const;
  // Marks the project changed, unless the wing is only showing what the
  // tables hold (a redraw re-stores levels and mappings it read).
  void edited();
  // Chase channel n's stored level in the current step, sent to the
  // output through the master (live mode).
  void sendLive(int n);
  // The function button of chase channel n shows code f (nothing for a
  // code that is no function).
  void showFunction(int n, int f);
  // The fader channel's controls (fader, its two buttons, mapping box)
  // enabled or not.
  void enableStrip(int n, bool on);
  // Steps through the chase by one (the + and - of the step display).
  void moveStep(bool forward);
  // The step set-up of the running chase with its function buttons, the
  // bars at their start and the step timer for the new step.
  void beginStep();
  // What Stop and the end of a chase do after the timers stop.
  void stopped();
  // The pads' faders placed for the step shown (their change handlers then
  // store the step's levels again, the range pads' to within one).
  void showStepOnPads();
  // The fixture whose buttons the pads show, kept inside the tables.
  int fixture() const;
  chase::PadRect padRect() const;
  // The list selects fixture x as the program's selection.
  void selectFixture(int x);
  // The indicators of the buttons chosen in the step shown turn green.
  void showChosenMoves();
  // Stores a moving-light channel's level in the step shown and tints its
  // indicator.
  void storeMovingLevel(int n, long long level);
  // Button `button` of pad `pad` chosen in the step shown, sending `level`.
  void chooseMove(int pad, int button, std::int32_t level);
  // The level of range button `button` of pad `pad` at `faderValue`.
  std::int32_t rangeLevelOf(int pad, int button, int faderValue) const;
  // A range pad's fader moved: its channel takes the level of the button
  // chosen in the step shown.
  void rangeFaderMoved(int pad, int faderValue);
  void showPadPopup(int pad, int button, toolkit::MouseButton pressed);
  // A press or a held move of the pointer at (x, y) on the XY pad; false
  // when the point is not inside it.
  bool pointAtPad(double x, double y);
  // The XY pad's dot where Slider7 and Slider8 put it.
  void placeDot();
  // The function buttons, mapping boxes and tints of chase channels 18..23
  // for the step shown (stores nothing).
  void showMovingChannels();
  void setMovingShown(bool shown);

  int redrawing_ = 0;  // depth of Step_Redraw / Chase_Redraw
  int selectingFixture_ = 0;  // depth of the program's selections in Fixture_Sel
  bool padHeld_ = false;      // a press on the XY pad is held
};

}  // namespace velorix
