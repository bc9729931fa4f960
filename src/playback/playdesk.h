#pragma once
// The playback wing: twelve submix faders under their masters, the screen
// frame, the run frame with its crossfade lever, the 32 chase buttons and
// the six flash buttons. The playback mix (Update_Screen_Output) turns the
// faders and the take state into Screen_Output, the wing's contribution to
// the output mixer.
#include <array>
#include <cstdint>
#include <string>

#include "base/desk_window.h"
#include "common/colour.h"
#include "controls/vr_log_slider.h"
#include "playback/chase_players.h"
#include "playback/playback_mix.h"
#include "playback/take.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace velorix {

class Playdesk : public DeskWindow {
 public:
  static constexpr const char* kName = "Playdesk";
  explicit Playdesk(Desk& desk);

  // --- Playback mix -------------------------------------------------------
  // Recomputes Screen_Output(0..31) from the faders and the take state.
  void Update_Screen_Output();
  // The levels the mix reads: the wing's submix faders and masters, the
  // main desk's channel faders.
  PlaybackMixFaders mixFaders() const;

  // --- Submix strips and masters -------------------------------------------
  toolkit::ControlArray<toolkit::TextBox, 12> Text5{*this, "Text5"};    // submix number
  toolkit::ControlArray<toolkit::TextBox, 12> Text2{*this, "Text2"};    // submix name
  toolkit::ControlArray<toolkit::Slider, 12> Slider1{*this, "Slider1"};  // submix faders
  toolkit::ControlArray<toolkit::TextBox, 12> Text6{*this, "Text6"};    // submix fader level
  toolkit::Label Label_Sub{*this, "Label_Sub"};
  toolkit::Slider Subs{*this, "Subs"};
  toolkit::Label Label_Preset{*this, "Label_Preset"};
  toolkit::Slider Preset{*this, "Preset"};
  toolkit::Label Label_Chase{*this, "Label_Chase"};
  toolkit::Slider chase{*this, "chase"};
  toolkit::Label Label_Main{*this, "Label_Main"};
  toolkit::Slider Main{*this, "Main"};
  toolkit::Button Submix_Clear{*this, "Submix_Clear"};
  toolkit::Button Clear_All{*this, "Clear_All"};

  // --- Screen frame ---------------------------------------------------------
  toolkit::Frame Scene{*this, "Scene"};
  toolkit::TextBox Screen_num{*this, "Screen_num"};
  toolkit::Slider Screen_Num_sel{*this, "Screen_Num_sel", -1, toolkit::Orientation::Horizontal,
                                 toolkit::SliderStyle::ScrollBar};
  toolkit::TextBox screen_txt{*this, "screen_txt"};
  controls::VRLogSlider Screen_Fade_Time{*this, "Screen_Fade_Time"};
  toolkit::Label Label_Fade_Max{*this, "Label_Fade_Max"};
  toolkit::Label Label_Fade_Min{*this, "Label_Fade_Min"};
  toolkit::Label Label_Fade_Time{*this, "Label_Fade_Time"};
  toolkit::TextBox screen_intxt{*this, "screen_intxt"};
  toolkit::Button Screen_Prog{*this, "Screen_Prog"};
  toolkit::Button Screen_Recall{*this, "Screen_Recall"};
  toolkit::CheckBox Auto_next{*this, "Auto_next"};
  toolkit::CheckBox Screen_instant_box{*this, "Screen_instant_box"};

  // --- Run frame ------------------------------------------------------------
  toolkit::Frame Run{*this, "Run"};
  toolkit::Button Run_Switch{*this, "Run_Switch"};
  toolkit::Button Run_Autotake{*this, "Run_Autotake"};
  toolkit::Label Label_Next_Screen{*this, "Label_Next_Screen"};
  toolkit::TextBox Run_nxtscreen{*this, "Run_nxtscreen"};
  toolkit::Slider Run_screen_sel{*this, "Run_screen_sel", -1, toolkit::Orientation::Horizontal,
                                 toolkit::SliderStyle::ScrollBar};
  toolkit::Label Label_Run_Fade{*this, "Label_Run_Fade"};
  toolkit::TextBox Run_Fade_Time{*this, "Run_Fade_Time"};
  toolkit::TextBox Run_B{*this, "Run_B"};
  toolkit::Slider Run_Crossfade{*this, "Run_Crossfade"};
  toolkit::TextBox Run_A{*this, "Run_A"};

  // --- Navigation -----------------------------------------------------------
  toolkit::Button Command20{*this, "Command20"};
  toolkit::Button Command22{*this, "Command22"};
  toolkit::Button Instant_screens{*this, "Instant_screens"};

  // --- Chase buttons and their indicators -----------------------------------
  toolkit::ControlArray<toolkit::Button, 32> Command1{*this, "Command1"};
  toolkit::ControlArray<toolkit::PictureBox, 32> Picture1{*this, "Picture1"};

  // --- Flash buttons ----------------------------------------------------------
  toolkit::ControlArray<toolkit::Button, 6> Flash{*this, "Flash"};
  toolkit::ControlArray<toolkit::PictureBox, 6> F_ind{*this, "F_ind"};

  // --- Menus ------------------------------------------------------------------
  toolkit::MenuItem flash_buttons{*this, "flash_buttons", "Flash buttons"};
  toolkit::MenuItem nameedit{*this, "nameedit", "&Edit Screens"};
  toolkit::MenuItem project_info{*this, "project_info", "&Project Info"};

  // --- Timers -----------------------------------------------------------------
  toolkit::Timer Timer1{*this, "Timer1"};  // step timer of chase player A
  toolkit::Timer Timer2{*this, "Timer2"};  // take timer
  toolkit::Timer Timer3{*this, "Timer3"};  // chase mixer, 100 ms
  toolkit::Timer Timer4{*this, "Timer4"};  // step timer of chase player B

  // --- Window state -------------------------------------------------------------
  double Fade_Position = 0;           // 0 all source .. 255 all target
  std::int16_t Fade_Source = 0;
  std::int16_t Fade_Target = 0;       // the live screen when no take runs
  bool Lever_Up = false;
  std::int16_t Last_Lever = 0;
  double Fade_Ticks = 0;
  double Fade_Step = 0;
  std::int16_t Outgoing_Chase_Fader = 0;
  bool A_Live = false;
  bool B_Live = false;
  std::int16_t B_Chase = 0;           // player A's chase is Run_Chase
  std::int16_t A_Step = 0;
  std::int16_t A_Next_Step = 0;
  std::int16_t B_Step = 0;
  std::int16_t B_Next_Step = 0;
  std::array<std::array<double, 24>, 2> Player_Levels{};      // (player, chase channel)
  std::array<std::array<double, 24>, 2> Player_Increments{};  // (player, chase channel)
  double A_Elapsed = 0;
  double B_Elapsed = 0;

  // --- Handlers of the mix ------------------------------------------------------
  void Slider1_Change(int Index);
  void Slider1_Scroll(int Index);
  void Subs_Change();
  void Preset_Change();
  void Submix_Clear_Click();
  void Clear_All_Click();
  void Command20_Click();
  void Command22_Click();        // shows the output monitor
  void Instant_screens_Click();  // shows the instant panel
  void flash_buttons_Click();    // the flash-button editor comes with the flash work
  void nameedit_Click();         // shows the screen editor
  void project_info_Click();     // files/project_info_menus.cpp

  // --- Screens (screens.cpp) -------------------------------------------------------
  void Screen_Prog_Click();
  void Screen_Recall_Click();
  void Screen_Num_sel_Change();
  void Screen_Fade_Time_ValChange(double Value);

  // --- Run mode and crossfade (run_mode.cpp, take.cpp) ----------------------------
  void Run_Switch_Click();
  void Run_Autotake_Click();
  void Run_Crossfade_Change();
  void Run_screen_sel_Change();
  void Timer2_Timer();                    // the take timer
  void Complete_Take();
  void Auto_take();
  // The interval of the main desk's output timer, which plans timed takes.
  int outputInterval() const;

  // --- Chase players (chase_players.cpp) ---------------------------------------------
  void Command1_Click(int Index);
  void Switch_Chase_Player();
  void Timer1_Timer();                    // step timer of player A
  void Timer4_Timer();                    // step timer of player B
  void Timer3_Timer();                    // the chase mixer
  // Player 0 is A, player 1 is B.
  ChasePlayerRef player(int p);
  // What the chase mixer reads of the wing besides the players.
  ChaseMixInputs chaseMixInputs() const;

  // --- Flash buttons (flash_buttons.cpp) -----------------------------------------------
  // Left: the button's level on its channels, "ON", the indicator red.
  // Right: the flash-button editor, without flashing.
  void Flash_MouseDown(int Index, toolkit::MouseButton Button, double X, double Y);
  // Left: 0 back on its channels, its name, the indicator the face colour.
  void Flash_MouseUp(int Index, toolkit::MouseButton Button, double X, double Y);
  // The second press of a quick double tap comes as a double click: it
  // flashes as a left press does, so every tap of a bump shows.
  void Flash_DblClick(int Index);

 protected:
  void Form_Load() override;
  // The close box only hides the wing: it stays loaded for the whole run.
  void Form_QueryUnload(int& Cancel, toolkit::UnloadMode mode) override;

 private:
  void wireEvents();
  void registerWindowState();
  void loadSteps();

  // Screens: "12 Name" labels, the screen selection run even where the
  // scroll bar already stands.
  std::string screenLabel(int n) const;
  void selectScreen(int n);
  void cueScreen(int n);
  void setRunLabels(Colour a, Colour b);
  void redrawInstantPanel();
  // Timed takes: the take runs, and the take timer starts on its plan.
  void showTakeRunning();
  void runTakePlan(const TakePlan& plan);

  // Chase players.
  toolkit::Timer& stepTimer(int p) { return p == 0 ? Timer1 : Timer4; }
  int liveChase() const;
  void setChaseIndicators(Colour c);
  void setChaseIndicator(int chase, Colour c);
  void runChaseMixer();
  void startChase(int p);
  void stepTick(int p);
  void liveChaseFromScreen(int screen);
  void endTakeChase();
};

}  // namespace velorix
