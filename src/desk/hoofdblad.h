#pragma once
// The main desk: 32 channel strips in two rows of 16, the channel and main
// masters, blackout and clear, the output indicator, the submix memory, the
// buttons and menus that open the other windows, and the output timer whose
// tick mixes everything into the DMX frame. Its load starts the program.
#include <string>

#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace velorix {

class Hoofdblad : public DeskWindow {
 public:
  static constexpr const char* kName = "Hoofdblad";
  static constexpr int kChannels = 32;
  // The output timer's interval until the port setup sets another.
  static constexpr int kOutputInterval = 70;

  explicit Hoofdblad(Desk& desk);

  // --- Channel strips (index = desk channel 0..31) ---------------------------
  toolkit::ControlArray<toolkit::TextBox, kChannels> Text3{*this, "Text3"};    // short name
  toolkit::ControlArray<toolkit::TextBox, kChannels> Text1{*this, "Text1"};    // fader level
  toolkit::ControlArray<toolkit::Slider, kChannels> Slider1{*this, "Slider1"};  // channel fader
  toolkit::ControlArray<toolkit::Button, kChannels> Command1{*this, "Command1"};  // to full
  toolkit::ControlArray<toolkit::Button, kChannels> Command2{*this, "Command2"};  // to zero

  // --- Masters ---------------------------------------------------------------
  toolkit::Label Channels_Label{*this, "Channels_Label"};
  toolkit::Slider channels{*this, "channels"};
  toolkit::Label Main_Label{*this, "Main_Label"};
  toolkit::Slider Main{*this, "Main"};

  // --- Blackout, clear, output indicators -------------------------------------
  toolkit::Button blackbutt{*this, "blackbutt"};
  toolkit::TextBox Text2{*this, "Text2"};
  toolkit::Button Clearall{*this, "Clearall"};
  toolkit::PictureBox Picture2{*this, "Picture2"};
  toolkit::Label DMX_Label{*this, "DMX_Label"};
  toolkit::TextBox Text4{*this, "Text4"};

  // --- Other windows ------------------------------------------------------------
  toolkit::Button Command21{*this, "Command21"};
  toolkit::Button Command3{*this, "Command3"};
  toolkit::Button Command22{*this, "Command22"};

  // --- Submix memory ---------------------------------------------------------
  toolkit::Frame Submix_Frame{*this, "Submix_Frame"};
  toolkit::Label SUB_Label{*this, "SUB_Label"};
  toolkit::TextBox Text9{*this, "Text9"};
  toolkit::Button Submix_Plus{*this, "Submix_Plus"};
  toolkit::Button Submix_Minus{*this, "Submix_Minus"};
  toolkit::TextBox Submix_Text{*this, "Submix_Text"};
  toolkit::Button Submix_Recal{*this, "Submix_Recal"};
  toolkit::Button Submix_Prog{*this, "Submix_Prog"};
  toolkit::Label Level_Label{*this, "Level_Label"};
  toolkit::Slider Submix{*this, "Submix"};

  // --- Output timer --------------------------------------------------------------
  toolkit::Timer Timer1{*this, "Timer1"};

  // --- Menus, in menu-bar order ------------------------------------------------------
  toolkit::MenuItem mnuFile{*this, "mnuFile", "&File"};
  toolkit::MenuItem loadproject{*this, "loadproject", "&Load Project", &mnuFile, "Ctrl+L"};
  toolkit::MenuItem Save_As_Project{*this, "Save_As_Project", "&Save As Project", &mnuFile};
  toolkit::MenuItem SaveProject{*this, "SaveProject", "&Save Project", &mnuFile, "Ctrl+S"};
  toolkit::MenuItem mnuFileSep1{*this, "mnuFileSep1", "-", &mnuFile};
  toolkit::MenuItem saveshow{*this, "saveshow", "&Save Show", &mnuFile};
  toolkit::MenuItem loadshow{*this, "loadshow", "&Load Show", &mnuFile};
  toolkit::MenuItem SaveChase{*this, "SaveChase", "&Save Chase", &mnuFile};
  toolkit::MenuItem LoadChase{*this, "LoadChase", "&Load Chase", &mnuFile};
  toolkit::MenuItem Save_Submix{*this, "Save_Submix", "&Save Submix", &mnuFile};
  toolkit::MenuItem Load_Submix{*this, "Load_Submix", "&Load Submix", &mnuFile};
  toolkit::MenuItem mnuFileSep2{*this, "mnuFileSep2", "-", &mnuFile};
  toolkit::MenuItem resetdesk{*this, "resetdesk", "&Reset Desk", &mnuFile};
  toolkit::MenuItem eruit{*this, "eruit", "&Exit", &mnuFile};
  toolkit::MenuItem mnuSetup{*this, "mnuSetup", "&Setup"};
  toolkit::MenuItem port_setup{*this, "port_setup", "&Port Setup", &mnuSetup};
  toolkit::MenuItem network_output{*this, "network_output", "Network Output...", &mnuSetup};
  toolkit::MenuItem reset_window_layout{*this, "reset_window_layout", "Reset Window Layout", &mnuSetup};
  toolkit::MenuItem device_diagnostics{*this, "device_diagnostics", "Device Diagnostics...", &mnuSetup};
  toolkit::MenuItem mnuPatch{*this, "mnuPatch", "&DMX patch"};
  toolkit::MenuItem editpatch{*this, "editpatch", "&Edit Patches", &mnuPatch};
  toolkit::MenuItem loadpatch{*this, "loadpatch", "&Load Patches", &mnuPatch};
  toolkit::MenuItem savepatch{*this, "savepatch", "&Save Patches", &mnuPatch};
  toolkit::MenuItem realoutput{*this, "realoutput", "&Show Output"};
  toolkit::MenuItem Channel_Edit{*this, "Channel_Edit", "&Channel Edit"};
  toolkit::MenuItem Chase_Screen{*this, "Chase_Screen", "&Chase"};
  toolkit::MenuItem Project_info{*this, "Project_info", "&Project Info"};
  toolkit::MenuItem mnuHelp{*this, "mnuHelp", "&?"};
  toolkit::MenuItem Aboutmenu{*this, "Aboutmenu", "&About", &mnuHelp};

  // --- Current file names the main desk keeps (files/) -----------------------------------
  std::string Submix_File;
  std::string Chase_File;
  std::string Fixture_File;  // the project commands' fixture file

  // --- Start-up and reset (init_desk.cpp, reset_desk.cpp) ------------------------------
  // Fills the desk state with its start-up values and sets the panel texts.
  void Init_Desk();
  // "&Reset Desk": asks, then the reset values, then the wing's Clear All.
  void resetdesk_Click();

  // --- Output (output_mixer.cpp does the work) -----------------------------------------
  // The output tick: mixes the faders and contributions into DMX_Out and
  // hands the frame to the selected device.
  void Timer1_Timer();
  // Text1(Index) shows the level of Slider1(Index) as signed number text.
  void outputset(int Index);

  // --- Channel strips ------------------------------------------------------------------
  void Slider1_Change(int Index);
  void Slider1_Scroll(int Index);
  void Command1_Click(int Index);
  void Command2_Click(int Index);
  void Text1_Click(int Index);
  void Text1_GotFocus(int Index);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text3_DblClick(int Index);

  // --- Masters, blackout, clear, navigation ---------------------------------------------
  void Main_Change();
  void blackbutt_Click();
  void Clearall_Click();
  void Command21_Click();
  void Command3_Click();   // shows the chase wing
  void Command22_Click();  // shows the output monitor

  // --- Submix memory (submix_memory.cpp) -----------------------------------------------
  void Submix_Plus_Click();
  void Submix_Minus_Click();
  void Submix_Recal_Click();
  void Submix_Prog_Click();
  // The playback wing's texts of submix k (0..11) for `name`: its name box
  // shows the first six characters, its fader the tool tip " Submix " + k
  // (counted from 0) + " " + name. Save writes them; the submix file's load
  // writes the same texts.
  void showSubmixOnWing(int k, const std::string& name);

  // --- Menus ------------------------------------------------------------------------------
  void loadproject_Click();      // files/main_desk_files.cpp
  void Save_As_Project_Click();  // files/main_desk_files.cpp
  void SaveProject_Click();      // files/main_desk_files.cpp
  void saveshow_Click();         // show file work
  void loadshow_Click();         // show file work
  void SaveChase_Click();        // files/chase_commands.cpp
  void LoadChase_Click();        // files/chase_commands.cpp
  void Save_Submix_Click();      // submix file work
  void Load_Submix_Click();      // submix file work
  void eruit_Click();
  void port_setup_Click();       // port setup work
  void network_output_Click();   // the network output's window (network/)
  void reset_window_layout_Click();  // asks the platform to place the windows afresh
  void device_diagnostics_Click();  // the device diagnostics window (output/)
  void editpatch_Click();        // patch editor work
  void loadpatch_Click();        // patch file work
  void savepatch_Click();        // patch file work
  void realoutput_Click();
  void Channel_Edit_Click();     // channel properties work
  void Chase_Screen_Click();     // shows the chase wing
  void Project_info_Click();     // files/project_info_menus.cpp
  void Aboutmenu_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, toolkit::UnloadMode UnloadMode) override;

 private:
  void wireEvents();
  // The channel properties window, loaded, redraws on Edit_Channel and shows.
  void showChannelProperties();
  // Asks before discarding an unsaved project; true when the operator said OK
  // (or nothing was unsaved). OK clears Project_Changed.
  bool confirmDiscardProject();
  // Unloads the other windows in the order the desk closes them.
  void unloadDeskWindows();
  // Loads (if needed) and shows the window of that name; a window whose
  // work has not landed yet is not registered with the desk, and nothing opens.
  void showWindow(const char* name);
  // The submix display and the three masters at their start-up places
  // (Init_Desk and Reset Desk).
  void resetSubmixPanel();
};

}  // namespace velorix
