// The playback wing: its design (positions in twips), the wiring of its
// events, its load and its navigation. The behaviour of its frames is in
// playback_mix.cpp, screens.cpp, run_mode.cpp, take.cpp and chase_players.cpp.
#include "playback/playdesk.h"

#include <exception>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "playback/instant_screen.h"
#include "playback/namedit.h"
#include "toolkit/design.h"
#include "toolkit/dialogs.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;

namespace {

// --- The design, in twips (15 twips per pixel at 96 DPI) ----------------------
// Twelve submix strips on the left, the four masters beside them, the screen
// and run frames on the right above the window buttons; below them the 32
// chase buttons in four rows of eight, each with its indicator, and the six
// flash buttons in two columns.
constexpr toolkit::Grid kSubmixStrips{.dx = 630};
constexpr toolkit::Grid kChaseButtons{.columns = 8, .dx = 1710, .dy = 480};
constexpr toolkit::Grid kFlashButtons{.columns = 2, .dx = 1890, .dy = 540};
constexpr toolkit::Range kLevels{0, 255};
constexpr double kFaderTop = 840, kFaderHeight = 3540;
constexpr double kButtonRowTop = 4860;

const toolkit::WindowDesign kWindow{.width = 18060, .height = 7560, .left = 600, .top = 600,
                                    .noMaxButton = true, .keyPreview = true};

const toolkit::ControlDesign kDesign[] = {
    // Submix strips: number, name, fader, level.
    {.name = "Text5", .at = {120, 120, 555, 315}, .grid = kSubmixStrips, .text = "{n}", .align = Alignment::Center,
     .locked = true},
    {.name = "Text2", .at = {120, 480, 555, 315}, .grid = kSubmixStrips, .align = Alignment::Center, .locked = true},
    {.name = "Slider1", .at = {165, kFaderTop, 465, kFaderHeight}, .grid = kSubmixStrips, .range = kLevels,
     .value = 255, .largeChange = 25},
    {.name = "Text6", .at = {120, 4440, 555, 315}, .grid = kSubmixStrips, .text = "0", .back = colours::kGreen,
     .align = Alignment::Center, .locked = true},

    // Masters, each with its label above the fader; they stand at full in the design.
    {.name = "Label_Sub", .at = {7800, 480, 675, 315}, .text = "Sub", .bold = true, .align = Alignment::Center},
    {.name = "Subs", .at = {7905, kFaderTop, 465, kFaderHeight}, .tip = "Sub Mixes Main Level", .range = kLevels,
     .value = 0, .largeChange = 25},
    {.name = "Label_Preset", .at = {8490, 480, 675, 315}, .text = "Preset", .bold = true, .align = Alignment::Center},
    {.name = "Preset", .at = {8595, kFaderTop, 465, kFaderHeight}, .tip = "Preset Channels Main level",
     .range = kLevels, .value = 0, .largeChange = 25},
    {.name = "Label_Chase", .at = {9180, 480, 675, 315}, .text = "Chase", .bold = true, .align = Alignment::Center},
    {.name = "chase", .at = {9285, kFaderTop, 465, kFaderHeight}, .tip = "Chase Main Level", .range = kLevels,
     .value = 0, .largeChange = 25},
    {.name = "Label_Main", .at = {9870, 480, 675, 315}, .text = "Main", .bold = true, .align = Alignment::Center},
    {.name = "Main", .at = {9975, kFaderTop, 465, kFaderHeight}, .tip = "Main Fader", .range = kLevels, .value = 0,
     .largeChange = 25},

    {.name = "Submix_Clear", .at = {120, kButtonRowTop, 1200, 420}, .text = "Clear", .tip = "Clear Sub Mixes Faders"},
    {.name = "Clear_All", .at = {1440, kButtonRowTop, 1200, 420}, .text = "Clear All",
     .tip = "Clear all Buttons on Desk"},

    // Screen frame.
    {.name = "Scene", .at = {10860, 60, 3480, 4560}, .text = "Screen"},
    {.name = "Screen_num", .in = "Scene", .at = {240, 360, 735, 375}, .tip = "Current Selected Screen", .bold = true,
     .align = Alignment::Center, .locked = true},
    {.name = "Screen_Num_sel", .in = "Scene", .at = {1080, 405, 2160, 285}, .range = toolkit::Range{0, 99},
     .value = 1},
    {.name = "screen_txt", .in = "Scene", .at = {240, 855, 3000, 375}, .tip = "Screen Description", .maxLength = 20},
    {.name = "Screen_Fade_Time", .in = "Scene", .at = {120, 1410, 800, 2175}},
    {.name = "Label_Fade_Max", .in = "Scene", .at = {1140, 1455, 660, 255}, .text = "25.5s"},
    {.name = "Label_Fade_Min", .in = "Scene", .at = {1140, 3240, 660, 255}, .text = "0"},
    {.name = "Label_Fade_Time", .in = "Scene", .at = {120, 3660, 1500, 255}, .text = "Fade Time",
     .align = Alignment::Center},
    {.name = "screen_intxt", .in = "Scene", .at = {1140, 2310, 840, 375}, .tip = "Fade In Time", .bold = true,
     .align = Alignment::Center, .locked = true},
    {.name = "Screen_Prog", .in = "Scene", .at = {2160, 1410, 1080, 420}, .text = "Record", .tip = "Record Screen"},
    {.name = "Screen_Recall", .in = "Scene", .at = {2160, 1950, 1080, 420}, .text = "Recall", .tip = "Recall Screen"},
    {.name = "Auto_next", .in = "Scene", .at = {2040, 2760, 1320, 300}, .text = "Auto Next"},
    {.name = "Screen_instant_box", .in = "Scene", .at = {2040, 3180, 1320, 300}, .text = "Instant?",
     .tip = "Add Screen to Instant Pannel"},

    // Run frame.
    {.name = "Run", .at = {14460, 60, 3480, 4560}, .text = "Run", .tip = "Next Screen in Run Mode"},
    {.name = "Run_Switch", .in = "Run", .at = {240, 360, 1320, 420}, .text = "Run", .tip = "Select Run Mode",
     .graphical = true},
    {.name = "Run_Autotake", .in = "Run", .at = {240, 900, 1320, 420}, .text = "Auto Take",
     .tip = "Auto Screen Change in Run Mode", .graphical = true},
    {.name = "Label_Next_Screen", .in = "Run", .at = {240, 1560, 1320, 255}, .text = "Next Screen"},
    {.name = "Run_nxtscreen", .in = "Run", .at = {240, 1830, 1320, 375}, .tip = "Next Screen in Run Mode",
     .bold = true, .align = Alignment::Center, .locked = true},
    {.name = "Run_screen_sel", .in = "Run", .at = {240, 2280, 1320, 285}, .range = toolkit::Range{1, 99},
     .value = 1},
    {.name = "Label_Run_Fade", .in = "Run", .at = {240, 2760, 1320, 255}, .text = "Fade time"},
    {.name = "Run_Fade_Time", .in = "Run", .at = {240, 3030, 1320, 375}, .tip = "Fade Time of Nect Screen",
     .bold = true, .align = Alignment::Center, .locked = true},
    {.name = "Run_B", .in = "Run", .at = {1800, 360, 1500, 375}, .tip = "Screen", .back = colours::kButtonFace,
     .align = Alignment::Left, .locked = true},
    {.name = "Run_Crossfade", .in = "Run", .at = {2280, 840, 420, 3120}, .tip = "CrossFader", .range = kLevels,
     .value = 255, .largeChange = 25},
    {.name = "Run_A", .in = "Run", .at = {1800, 4020, 1500, 375}, .tip = "Screen", .back = colours::kButtonFace,
     .align = Alignment::Left, .locked = true},

    // Navigation.
    {.name = "Command20", .at = {10860, kButtonRowTop, 2220, 420}, .text = "Main Desk", .tip = "Select Main Pannel"},
    {.name = "Command22", .at = {13260, kButtonRowTop, 2220, 420}, .text = "Output Monitor",
     .tip = "Select Output Monitor Pannel"},
    {.name = "Instant_screens", .at = {15660, kButtonRowTop, 2220, 420}, .text = "Instant Screens",
     .tip = "Select Instant Screen Pannel"},

    // Chase buttons, each with its indicator to the right.
    {.name = "Command1", .at = {120, 5520, 1365, 375}, .grid = kChaseButtons, .text = "Chaser {n}"},
    {.name = "Picture1", .at = {1515, 5520, 195, 375}, .grid = kChaseButtons, .back = colours::kRed},

    // Flash buttons, each with its indicator.
    {.name = "Flash", .at = {14160, 5520, 1560, 420}, .grid = kFlashButtons, .text = "Flash {n}",
     .tip = "Flash {n} Button", .graphical = true},
    {.name = "F_ind", .at = {15750, 5580, 195, 300}, .grid = kFlashButtons},

    // Timers: the take timer has no interval until a timed take sets one; the
    // step timers get theirs at each step; the chase mixer ticks every 100 ms.
    // All of them stand still until their work starts them, and all keep
    // their period as closely as the output timer does.
    {.name = "Timer1", .stopped = true, .precise = true},
    {.name = "Timer2", .stopped = true, .precise = true},
    {.name = "Timer3", .interval = 100, .stopped = true, .precise = true},
    {.name = "Timer4", .stopped = true, .precise = true},
};

}  // namespace

Playdesk::Playdesk(Desk& desk) : DeskWindow(desk, kName, "Velorix Playback Wing") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  wireEvents();
  registerWindowState();
}

void Playdesk::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::Slider;
  using toolkit::Timer;
  using W = Playdesk;
  on(Slider1, &Slider::onChange, this, &W::Slider1_Change);
  on(Slider1, &Slider::onScroll, this, &W::Slider1_Scroll);
  on(Subs, &Slider::onChange, this, &W::Subs_Change);
  on(Preset, &Slider::onChange, this, &W::Preset_Change);
  on(Submix_Clear, &Control::onClick, this, &W::Submix_Clear_Click);
  on(Clear_All, &Control::onClick, this, &W::Clear_All_Click);
  on(Command20, &Control::onClick, this, &W::Command20_Click);
  on(Command22, &Control::onClick, this, &W::Command22_Click);
  on(Instant_screens, &Control::onClick, this, &W::Instant_screens_Click);
  on(flash_buttons, &Control::onClick, this, &W::flash_buttons_Click);
  on(nameedit, &Control::onClick, this, &W::nameedit_Click);
  on(project_info, &Control::onClick, this, &W::project_info_Click);

  on(Screen_Prog, &Control::onClick, this, &W::Screen_Prog_Click);
  on(Screen_Recall, &Control::onClick, this, &W::Screen_Recall_Click);
  on(Screen_Num_sel, &Slider::onChange, this, &W::Screen_Num_sel_Change);
  on(Screen_Fade_Time, &controls::VRLogSlider::onValChange, this, &W::Screen_Fade_Time_ValChange);

  on(Run_Switch, &Control::onClick, this, &W::Run_Switch_Click);
  on(Run_Autotake, &Control::onClick, this, &W::Run_Autotake_Click);
  on(Run_Crossfade, &Slider::onChange, this, &W::Run_Crossfade_Change);
  on(Run_screen_sel, &Slider::onChange, this, &W::Run_screen_sel_Change);
  on(Timer2, &Timer::onTimer, this, &W::Timer2_Timer);

  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(Timer1, &Timer::onTimer, this, &W::Timer1_Timer);
  on(Timer3, &Timer::onTimer, this, &W::Timer3_Timer);
  on(Timer4, &Timer::onTimer, this, &W::Timer4_Timer);

  on(Flash, &Control::onMouseDown, this, &W::Flash_MouseDown);
  on(Flash, &Control::onMouseUp, this, &W::Flash_MouseUp);
  on(Flash, &Control::onDblClick, this, &W::Flash_DblClick);
}

void Playdesk::registerWindowState() {
  using toolkit::stateRef;
  registerState("Fade_Position", stateRef(Fade_Position));
  registerState("Fade_Source", stateRef(Fade_Source));
  registerState("Fade_Target", stateRef(Fade_Target));
  registerState("Lever_Up", stateRef(Lever_Up));
  registerState("Last_Lever", stateRef(Last_Lever));
  registerState("Fade_Ticks", stateRef(Fade_Ticks));
  registerState("Fade_Step", stateRef(Fade_Step));
  registerState("Outgoing_Chase_Fader", stateRef(Outgoing_Chase_Fader));
  registerState("A_Live", stateRef(A_Live));
  registerState("B_Live", stateRef(B_Live));
  registerState("B_Chase", stateRef(B_Chase));
  registerState("A_Step", stateRef(A_Step));
  registerState("A_Next_Step", stateRef(A_Next_Step));
  registerState("B_Step", stateRef(B_Step));
  registerState("B_Next_Step", stateRef(B_Next_Step));
  registerState("Player_Levels", stateRef(Player_Levels));
  registerState("Player_Increments", stateRef(Player_Increments));
  registerState("A_Elapsed", stateRef(A_Elapsed));
  registerState("B_Elapsed", stateRef(B_Elapsed));
}

// --- Load ------------------------------------------------------------------

void Playdesk::Form_Load() {
  // A failure in any step is reported with its own description; the steps
  // after it are not run.
  try {
    loadSteps();
  } catch (const std::exception& e) {
    desk().dialogs().message(e.what(), toolkit::MsgIcon::Critical, toolkit::MsgButtons::OK);
  }
}

void Playdesk::loadSteps() {
  DeskState& st = state();

  for (int k = 0; k < 32; ++k) {
    Picture1[k].setBackColour(colours::kRed);
    Command1[k].setToolTip(" Chase Select " + signedText(k + 1));
  }

  for (int k = 0; k < 12; ++k) {
    const std::string n = signedText(k + 1);
    Slider1[k].setValue(255);
    Text2[k].setText(st.Submix_Names[k]);
    Slider1[k].setToolTip(" Submix " + n + " Level Select ");
    Text5[k].setToolTip(" Submix Number " + n);
    Text2[k].setToolTip(" Submix " + n + " Name ");
    Text6[k].setToolTip(" Submix " + n + " Output");
  }

  st.Current_Screen = 1;
  st.Screen_Count = 1;
  Screen_num.setText(signedText(st.Current_Screen));

  Screen_Fade_Time.setValue(20.0);
  screen_intxt.setText(realText(Screen_Fade_Time.Value()));
  screen_txt.setText("");

  for (int n = 0; n <= 98; ++n) st.Screen_Next[n] = static_cast<std::int16_t>(n + 1);

  st.Run_Chase = 32;
  A_Live = true;
  B_Live = false;
  A_Step = 1;
  A_Next_Step = 1;

  Run_A.setText("");
  Run_B.setText("");
  Run_Fade_Time.setText("");
  Run_nxtscreen.setText("1");
}

// The wing is loaded once, at start-up; its load sets the screen numbering,
// the screens' successors and the chase players. Reloading it after a close
// would throw away a loaded show's Screen_Count and Screen_Next links, so the
// close box hides the window and everything on it carries on. The program's
// own unload (the main desk's Exit) still unloads it.
void Playdesk::Form_QueryUnload(int& Cancel, toolkit::UnloadMode mode) {
  if (mode != toolkit::UnloadMode::CloseBox) return;
  Cancel = 1;
  hide();
}

// --- Navigation ----------------------------------------------------------------

void Playdesk::Command20_Click() { desk().Hoofdblad().show(); }
void Playdesk::Command22_Click() { desk().Realout().show(); }

void Playdesk::Instant_screens_Click() { desk().window<instant_screen>().show(); }
void Playdesk::nameedit_Click() { desk().window<namedit>().show(); }

// project_info_Click is in files/project_info_menus.cpp.

// The flash buttons and their menu are in flash_buttons.cpp.

}  // namespace velorix
