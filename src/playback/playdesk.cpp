// The playback wing: its design (positions in twips), the wiring of its
// events, its load and the handlers of later work that are still empty.
#include "playback/playdesk.h"

#include <exception>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "toolkit/dialogs.h"

namespace velorix {

using toolkit::Alignment;
using toolkit::Control;
using toolkit::Rect;

namespace {

// Layout of the wing, in twips (15 twips per pixel at 96 DPI).
constexpr double kMargin = 120;
constexpr double kStripLeft = 120, kStripStep = 630, kStripWidth = 555;
constexpr double kBoxHeight = 315;
constexpr double kNameTop = 480;
constexpr double kFaderTop = 840, kFaderHeight = 3540;
constexpr double kMasterLeft = 7860, kMasterStep = 690;
constexpr double kFrameTop = 60, kFrameWidth = 3480, kFrameHeight = 4560;
constexpr double kSceneLeft = 10860, kRunLeft = 14460;
constexpr double kButtonRowTop = 4860, kButtonHeight = 420;
constexpr double kChaseTop = 5520, kChaseRowStep = 480, kChaseColStep = 1710;
constexpr double kChaseButtonWidth = 1365, kChaseButtonHeight = 375, kIndicatorWidth = 195;
constexpr double kFlashLeft = 14160, kFlashColStep = 1890, kFlashRowStep = 540;
constexpr double kFlashWidth = 1560;
constexpr double kClientWidth = 18060, kClientHeight = 7560;

void place(Control& c, double left, double top, double width, double height) {
  c.setGeometry(Rect{left, top, width, height});
}

void lockedBox(toolkit::TextBox& t, Alignment a = Alignment::Center) {
  t.setLocked(true);
  t.setAlignment(a);
}

}  // namespace

Playdesk::Playdesk(Desk& desk) : DeskWindow(desk, "Playdesk", "Velorix Playback Wing") {
  maxButton = false;
  keyPreview = true;
  design();
  wireEvents();
  registerWindowState();
}

void Playdesk::design() {
  setClientSize(kClientWidth, kClientHeight);
  setPosition(600, 600);

  // Submix strips: number, name, fader, level.
  for (int k = 0; k < 12; ++k) {
    const double x = kStripLeft + k * kStripStep;
    place(Text5[k], x, kMargin, kStripWidth, kBoxHeight);
    lockedBox(Text5[k]);
    Text5[k].setText(plainText(k + 1));
    place(Text2[k], x, kNameTop, kStripWidth, kBoxHeight);
    lockedBox(Text2[k]);
    place(Slider1[k], x + 45, kFaderTop, kStripWidth - 90, kFaderHeight);
    Slider1[k].setRange(0, 255);
    Slider1[k].setValue(255);
    Slider1[k].largeChange = 25;
    place(Text6[k], x, kFaderTop + kFaderHeight + 60, kStripWidth, kBoxHeight);
    lockedBox(Text6[k]);
    Text6[k].setBackColour(colours::kGreen);
    Text6[k].setText("0");
  }

  // Masters, each with its label above the fader.
  struct Master {
    toolkit::Label& label;
    toolkit::Slider& fader;
    const char* caption;
    const char* tip;
  };
  Master masters[] = {
      {Label_Sub, Subs, "Sub", "Sub Mixes Main Level"},
      {Label_Preset, Preset, "Preset", "Preset Channels Main level"},
      {Label_Chase, chase, "Chase", "Chase Main Level"},
      {Label_Main, Main, "Main", "Main Fader"},
  };
  for (int j = 0; j < 4; ++j) {
    const double x = kMasterLeft + j * kMasterStep;
    Master& m = masters[j];
    place(m.label, x - 60, kNameTop, kStripWidth + 120, kBoxHeight);
    m.label.setText(m.caption);
    m.label.setAlignment(Alignment::Center);
    m.label.setBold(true);
    place(m.fader, x + 45, kFaderTop, kStripWidth - 90, kFaderHeight);
    m.fader.setRange(0, 255);
    m.fader.largeChange = 25;
    m.fader.setToolTip(m.tip);
    // The masters stand at full in the design.
    m.fader.setValue(0);
  }

  place(Submix_Clear, kStripLeft, kButtonRowTop, 1200, kButtonHeight);
  Submix_Clear.setText("Clear");
  Submix_Clear.setToolTip("Clear Sub Mixes Faders");
  place(Clear_All, kStripLeft + 1320, kButtonRowTop, 1200, kButtonHeight);
  Clear_All.setText("Clear All");
  Clear_All.setToolTip("Clear all Buttons on Desk");

  // Screen frame.
  place(Scene, kSceneLeft, kFrameTop, kFrameWidth, kFrameHeight);
  Scene.setText("Screen");
  for (Control* c : std::initializer_list<Control*>{
           &Screen_num, &Screen_Num_sel, &screen_txt, &Screen_Fade_Time, &Label_Fade_Max,
           &Label_Fade_Min, &Label_Fade_Time, &screen_intxt, &Screen_Prog, &Screen_Recall,
           &Auto_next, &Screen_instant_box})
    c->setContainer(&Scene);
  place(Screen_num, 240, 360, 735, 375);
  lockedBox(Screen_num);
  Screen_num.setBold(true);
  Screen_num.setToolTip("Current Selected Screen");
  place(Screen_Num_sel, 1080, 405, 2160, 285);
  Screen_Num_sel.setRange(0, 99);
  Screen_Num_sel.setValue(1);
  place(screen_txt, 240, 855, 3000, 375);
  screen_txt.setMaxLength(20);
  screen_txt.setToolTip("Screen Description");
  place(Screen_Fade_Time, 120, 1410, 800, 2175);
  place(Label_Fade_Max, 1140, 1455, 660, 255);
  Label_Fade_Max.setText("25.5s");
  place(Label_Fade_Min, 1140, 3240, 660, 255);
  Label_Fade_Min.setText("0");
  place(Label_Fade_Time, 120, 3660, 1500, 255);
  Label_Fade_Time.setText("Fade Time");
  Label_Fade_Time.setAlignment(Alignment::Center);
  place(screen_intxt, 1140, 2310, 840, 375);
  lockedBox(screen_intxt);
  screen_intxt.setBold(true);
  screen_intxt.setToolTip("Fade In Time");
  place(Screen_Prog, 2160, 1410, 1080, kButtonHeight);
  Screen_Prog.setText("Record");
  Screen_Prog.setToolTip("Record Screen");
  place(Screen_Recall, 2160, 1950, 1080, kButtonHeight);
  Screen_Recall.setText("Recall");
  Screen_Recall.setToolTip("Recall Screen");
  place(Auto_next, 2040, 2760, 1320, 300);
  Auto_next.setText("Auto Next");
  place(Screen_instant_box, 2040, 3180, 1320, 300);
  Screen_instant_box.setText("Instant?");
  Screen_instant_box.setToolTip("Add Screen to Instant Pannel");

  // Run frame.
  place(Run, kRunLeft, kFrameTop, kFrameWidth, kFrameHeight);
  Run.setText("Run");
  Run.setToolTip("Next Screen in Run Mode");
  for (Control* c : std::initializer_list<Control*>{
           &Run_Switch, &Run_Autotake, &Label_Next_Screen, &Run_nxtscreen, &Run_screen_sel,
           &Label_Run_Fade, &Run_Fade_Time, &Run_B, &Run_Crossfade, &Run_A})
    c->setContainer(&Run);
  place(Run_Switch, 240, 360, 1320, kButtonHeight);
  Run_Switch.setGraphical(true);
  Run_Switch.setText("Run");
  Run_Switch.setToolTip("Select Run Mode");
  place(Run_Autotake, 240, 900, 1320, kButtonHeight);
  Run_Autotake.setGraphical(true);
  Run_Autotake.setText("Auto Take");
  Run_Autotake.setToolTip("Auto Screen Change in Run Mode");
  place(Label_Next_Screen, 240, 1560, 1320, 255);
  Label_Next_Screen.setText("Next Screen");
  place(Run_nxtscreen, 240, 1830, 1320, 375);
  lockedBox(Run_nxtscreen);
  Run_nxtscreen.setBold(true);
  Run_nxtscreen.setToolTip("Next Screen in Run Mode");
  place(Run_screen_sel, 240, 2280, 1320, 285);
  Run_screen_sel.setRange(1, 99);
  Run_screen_sel.setValue(1);
  place(Label_Run_Fade, 240, 2760, 1320, 255);
  Label_Run_Fade.setText("Fade time");
  place(Run_Fade_Time, 240, 3030, 1320, 375);
  lockedBox(Run_Fade_Time);
  Run_Fade_Time.setBold(true);
  Run_Fade_Time.setToolTip("Fade Time of Nect Screen");
  place(Run_B, 1800, 360, 1500, 375);
  lockedBox(Run_B, Alignment::Left);
  Run_B.setBackColour(colours::kButtonFace);
  Run_B.setToolTip("Screen");
  place(Run_Crossfade, 2280, 840, 420, 3120);
  Run_Crossfade.setRange(0, 255);
  Run_Crossfade.setValue(255);
  Run_Crossfade.largeChange = 25;
  Run_Crossfade.setToolTip("CrossFader");
  place(Run_A, 1800, 4020, 1500, 375);
  lockedBox(Run_A, Alignment::Left);
  Run_A.setBackColour(colours::kButtonFace);
  Run_A.setToolTip("Screen");

  // Navigation.
  place(Command20, kSceneLeft, kButtonRowTop, 2220, kButtonHeight);
  Command20.setText("Main Desk");
  Command20.setToolTip("Select Main Pannel");
  place(Command22, kSceneLeft + 2400, kButtonRowTop, 2220, kButtonHeight);
  Command22.setText("Output Monitor");
  Command22.setToolTip("Select Output Monitor Pannel");
  place(Instant_screens, kSceneLeft + 4800, kButtonRowTop, 2220, kButtonHeight);
  Instant_screens.setText("Instant Screens");
  Instant_screens.setToolTip("Select Instant Screen Pannel");

  // Chase buttons, four rows of eight, each with its indicator to the right.
  for (int k = 0; k < 32; ++k) {
    const double x = kMargin + (k % 8) * kChaseColStep;
    const double y = kChaseTop + (k / 8) * kChaseRowStep;
    place(Command1[k], x, y, kChaseButtonWidth, kChaseButtonHeight);
    Command1[k].setText("Chaser " + plainText(k + 1));
    place(Picture1[k], x + kChaseButtonWidth + 30, y, kIndicatorWidth, kChaseButtonHeight);
    Picture1[k].setBackColour(colours::kRed);
  }

  // Flash buttons, two columns of three, each with its indicator.
  for (int b = 0; b < 6; ++b) {
    const double x = kFlashLeft + (b % 2) * kFlashColStep;
    const double y = kChaseTop + (b / 2) * kFlashRowStep;
    place(Flash[b], x, y, kFlashWidth, kButtonHeight);
    Flash[b].setGraphical(true);
    Flash[b].setText("Flash " + plainText(b + 1));
    Flash[b].setToolTip("Flash " + plainText(b + 1) + " Button");
    place(F_ind[b], x + kFlashWidth + 30, y + 60, kIndicatorWidth, kButtonHeight - 120);
  }

  // Timers: the take timer has no interval until a timed take sets one; the
  // step timers get theirs at each step; the chase mixer ticks every 100 ms.
  // All of them stand still until their work starts them.
  Timer1.setTimerEnabled(false);
  Timer2.setTimerEnabled(false);
  Timer3.setTimerEnabled(false);
  Timer3.setInterval(100);
  Timer4.setTimerEnabled(false);
}

void Playdesk::wireEvents() {
  for (int k = 0; k < 12; ++k) {
    Slider1[k].onChange = [this, k] { Slider1_Change(k); };
    Slider1[k].onScroll = [this, k] { Slider1_Scroll(k); };
  }
  Subs.onChange = [this] { Subs_Change(); };
  Preset.onChange = [this] { Preset_Change(); };
  Submix_Clear.onClick = [this] { Submix_Clear_Click(); };
  Clear_All.onClick = [this] { Clear_All_Click(); };
  Command20.onClick = [this] { Command20_Click(); };
  Command22.onClick = [this] { Command22_Click(); };
  Instant_screens.onClick = [this] { Instant_screens_Click(); };
  flash_buttons.onClick = [this] { flash_buttons_Click(); };
  nameedit.onClick = [this] { nameedit_Click(); };
  project_info.onClick = [this] { project_info_Click(); };

  Screen_Prog.onClick = [this] { Screen_Prog_Click(); };
  Screen_Recall.onClick = [this] { Screen_Recall_Click(); };
  Screen_Num_sel.onChange = [this] { Screen_Num_sel_Change(); };
  Screen_Fade_Time.onValChange = [this](double v) { Screen_Fade_Time_ValChange(v); };

  Run_Switch.onClick = [this] { Run_Switch_Click(); };
  Run_Autotake.onClick = [this] { Run_Autotake_Click(); };
  Run_Crossfade.onChange = [this] { Run_Crossfade_Change(); };
  Run_screen_sel.onChange = [this] { Run_screen_sel_Change(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };

  for (int k = 0; k < 32; ++k) Command1[k].onClick = [this, k] { Command1_Click(k); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
  Timer4.onTimer = [this] { Timer4_Timer(); };

  for (int b = 0; b < 6; ++b) {
    Flash[b].onMouseDown = [this, b](toolkit::MouseButton m, double x, double y) { Flash_MouseDown(b, m, x, y); };
    Flash[b].onMouseUp = [this, b](toolkit::MouseButton m, double x, double y) { Flash_MouseUp(b, m, x, y); };
  }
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

// The windows these open are built with their own work; until then the
// buttons and menus do nothing.
void Playdesk::Instant_screens_Click() {}
void Playdesk::flash_buttons_Click() {}
void Playdesk::nameedit_Click() {}
void Playdesk::project_info_Click() {}

// --- Screens -----------------------------------------------------------------------

void Playdesk::Screen_Prog_Click() {}      // comes with the screens work
void Playdesk::Screen_Recall_Click() {}    // comes with the screens work
void Playdesk::Screen_Num_sel_Change() {}  // comes with the screens work

void Playdesk::Screen_Fade_Time_ValChange(double Value) { screen_intxt.setText(realText(Value)); }

// --- Run mode and crossfade -----------------------------------------------------

void Playdesk::Run_Switch_Click() {}       // comes with the run-mode work
void Playdesk::Run_Autotake_Click() {}     // comes with the run-mode work
void Playdesk::Run_Crossfade_Change() {}   // comes with the run-mode work
void Playdesk::Run_screen_sel_Change() {}  // comes with the run-mode work
void Playdesk::Timer2_Timer() {}           // comes with the run-mode work
void Playdesk::Complete_Take() {}          // comes with the run-mode work
void Playdesk::Auto_take() {}              // comes with the run-mode work

// --- Chase players -----------------------------------------------------------------

void Playdesk::Command1_Click(int) {}      // comes with the chase-player work
void Playdesk::Switch_Chase_Player() {}    // comes with the chase-player work
void Playdesk::Timer1_Timer() {}           // comes with the chase-player work
void Playdesk::Timer4_Timer() {}           // comes with the chase-player work
void Playdesk::Timer3_Timer() {}           // comes with the chase-player work

// --- Flash buttons -----------------------------------------------------------------

void Playdesk::Flash_MouseDown(int, toolkit::MouseButton, double, double) {}  // comes with the flash work
void Playdesk::Flash_MouseUp(int, toolkit::MouseButton, double, double) {}    // comes with the flash work

}  // namespace velorix
