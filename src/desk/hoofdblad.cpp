#include "desk/hoofdblad.h"

#include <array>

#include "app/desk.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/overschuif.h"
#include "desk/realout.h"
#include "files/channel_names.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;
using toolkit::Font;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// The windows the desk closes when it stops, in this order.
constexpr std::array<const char*, 14> kUnloadOrder{
    "frmOpenDlg",  "namedit",       "overschuif", "Hoofdblad", "Portsetup",
    "Playdesk",    "Realout",       "Fixture_Prop", "editpatchlist", "flash_buts",
    "Chases",      "instant_screen", "Project_text", "Channel_Names"};

// --- The design, in twips ----------------------------------------------------
// 32 channel strips, 600 wide, in two rows of 16 that are 3600 high (the
// fader 2400 of it); right of them the masters, then the panel of blackout,
// indicators and window buttons; the submix memory under the masters.
constexpr double kStripWidth = 600, kRowHeight = 3600;
constexpr toolkit::Grid kStrips{.columns = 16, .dx = kStripWidth, .dy = kRowHeight};
constexpr double kMastersLeft = 9840;  // right of the strips
constexpr double kPanelLeft = 11400, kPanelWidth = 1920;

const toolkit::Font kSmallFont{"Small Fonts", 6.75, false, false};
const toolkit::Font kSubmixNumberFont{"MS Sans Serif", 18, true, false};
constexpr toolkit::Range kLevels{0, 255};

const toolkit::WindowDesign kWindow{.width = 13440, .height = 7320, .left = 300, .top = 300,
                                    .border = toolkit::BorderStyle::Fixed, .noMaxButton = true};

const toolkit::ControlDesign kDesign[] = {
    // Channel strips: short name, level, fader, to full, to zero.
    {.name = "Text3", .at = {150, 120, 540, 285}, .grid = kStrips, .back = colours::kCyan,
     .font = kSmallFont, .align = Alignment::Right},
    {.name = "Text1", .at = {150, 435, 540, 285}, .grid = kStrips, .back = colours::kGreen,
     .font = kSmallFont, .align = Alignment::Center, .locked = true},
    {.name = "Slider1", .at = {240, 750, 360, 2400}, .grid = kStrips, .range = kLevels, .value = 255,
     .largeChange = 16},
    {.name = "Command1", .at = {270, 3195, 300, 165}, .grid = kStrips},
    {.name = "Command2", .at = {270, 3390, 300, 165}, .grid = kStrips},

    // Masters, on the line of the top row's faders.
    {.name = "Channels_Label", .at = {kMastersLeft, 435, 720, 285}, .text = "Channels",
     .align = Alignment::Center},
    {.name = "channels", .at = {kMastersLeft + 180, 750, 360, 2400}, .tip = "Channels Main", .value = 0,
     .largeChange = 16},
    {.name = "Main_Label", .at = {kMastersLeft + 780, 435, 720, 285}, .text = "Main", .align = Alignment::Center},
    {.name = "Main", .at = {kMastersLeft + 960, 750, 360, 2400}, .tip = "Main Level", .value = 0,
     .largeChange = 16},

    // Blackout, clear, the output indicator and the device status.
    {.name = "blackbutt", .at = {kPanelLeft, 120, kPanelWidth, 450}, .text = "Black Out", .back = colours::kRed,
     .bold = true, .graphical = true},
    {.name = "Text2", .at = {kPanelLeft, 630, kPanelWidth, 315}, .back = colours::kCyan, .bold = true,
     .align = Alignment::Center, .locked = true},
    {.name = "Clearall", .at = {kPanelLeft, 1065, kPanelWidth, 450}, .text = "CLEAR"},
    {.name = "Picture2", .at = {kPanelLeft, 1665, 240, 240}, .tip = "DMX Output", .back = colours::kBlack},
    {.name = "DMX_Label", .at = {kPanelLeft + 300, 1680, 480, 240}, .text = "DMX"},
    // The device status ("USB Driver not Found" the longest) on a row of its own.
    {.name = "Text4", .at = {kPanelLeft, 1980, kPanelWidth, 285}, .hidden = true, .locked = true},

    // The other windows.
    {.name = "Command21", .at = {kPanelLeft, 2385, kPanelWidth, 390}, .text = "Playback Desk"},
    {.name = "Command3", .at = {kPanelLeft, 2850, kPanelWidth, 390}, .text = "Chase Desk"},
    {.name = "Command22", .at = {kPanelLeft, 3315, kPanelWidth, 390}, .text = "Output Monitor"},

    // Submix memory, beside the bottom row of strips.
    {.name = "Submix_Frame", .at = {kMastersLeft, 120 + kRowHeight, kPanelLeft + kPanelWidth - kMastersLeft, 3450},
     .text = "Sub Mix Levels"},
    {.name = "SUB_Label", .in = "Submix_Frame", .at = {180, 300, 840, 255}, .text = "SUB",
     .align = Alignment::Center},
    {.name = "Text9", .in = "Submix_Frame", .at = {180, 570, 840, 540}, .tip = "Sub Num", .back = colours::kCyan,
     .font = kSubmixNumberFont, .align = Alignment::Center, .locked = true},
    {.name = "Submix_Plus", .in = "Submix_Frame", .at = {1140, 570, 480, 255}, .text = "+",
     .tip = "Inc Sub Selected"},
    {.name = "Submix_Minus", .in = "Submix_Frame", .at = {1140, 855, 480, 255}, .text = "-",
     .tip = "Dec Sub Selected"},
    {.name = "Submix_Text", .in = "Submix_Frame", .at = {180, 1320, 2160, 285}, .tip = "Sub Text",
     .back = colours::kWhite, .maxLength = 20},
    {.name = "Submix_Recal", .in = "Submix_Frame", .at = {180, 1800, 1020, 390}, .text = "Recal",
     .tip = "Recal Selected Sub"},
    {.name = "Submix_Prog", .in = "Submix_Frame", .at = {1320, 1800, 1020, 390}, .text = "Save",
     .tip = "Save Selected Sub"},
    {.name = "Level_Label", .in = "Submix_Frame", .at = {2520, 300, 720, 255}, .text = "Level",
     .align = Alignment::Center},
    {.name = "Submix", .in = "Submix_Frame", .at = {2700, 570, 360, 2400}, .tip = "Sub Main", .value = 255,
     .largeChange = 16},

    // The output timer.
    {.name = "Timer1", .interval = Hoofdblad::kOutputInterval, .precise = true},
};

}  // namespace

Hoofdblad::Hoofdblad(Desk& desk) : DeskWindow(desk, kName, "DMX 512 Main Desk") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  wireEvents();
  registerState("Submix_File", toolkit::stateRef(Submix_File));
  registerState("Chase_File", toolkit::stateRef(Chase_File));
  registerState("Fixture_File", toolkit::stateRef(Fixture_File));
}

void Hoofdblad::wireEvents() {
  using toolkit::Button;
  using toolkit::Control;
  using toolkit::on;
  using toolkit::Slider;
  using toolkit::TextBox;
  using toolkit::Timer;
  using W = Hoofdblad;
  on(Slider1, &Slider::onChange, this, &W::Slider1_Change);
  on(Slider1, &Slider::onScroll, this, &W::Slider1_Scroll);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(Command2, &Control::onClick, this, &W::Command2_Click);
  on(Text1, &Control::onClick, this, &W::Text1_Click);
  on(Text1, &Control::onGotFocus, this, &W::Text1_GotFocus);
  on(Text1, &Control::onKeyPress, this, &W::Text1_KeyPress);
  on(Text3, &Control::onDblClick, this, &W::Text3_DblClick);
  on(Main, &Slider::onChange, this, &W::Main_Change);
  on(blackbutt, &Control::onClick, this, &W::blackbutt_Click);
  on(Clearall, &Control::onClick, this, &W::Clearall_Click);
  on(Command21, &Control::onClick, this, &W::Command21_Click);
  on(Command3, &Control::onClick, this, &W::Command3_Click);
  on(Command22, &Control::onClick, this, &W::Command22_Click);
  on(Submix_Plus, &Control::onClick, this, &W::Submix_Plus_Click);
  on(Submix_Minus, &Control::onClick, this, &W::Submix_Minus_Click);
  on(Submix_Recal, &Control::onClick, this, &W::Submix_Recal_Click);
  on(Submix_Prog, &Control::onClick, this, &W::Submix_Prog_Click);
  on(Timer1, &Timer::onTimer, this, &W::Timer1_Timer);

  on(loadproject, &Control::onClick, this, &W::loadproject_Click);
  on(Save_As_Project, &Control::onClick, this, &W::Save_As_Project_Click);
  on(SaveProject, &Control::onClick, this, &W::SaveProject_Click);
  on(saveshow, &Control::onClick, this, &W::saveshow_Click);
  on(loadshow, &Control::onClick, this, &W::loadshow_Click);
  on(SaveChase, &Control::onClick, this, &W::SaveChase_Click);
  on(LoadChase, &Control::onClick, this, &W::LoadChase_Click);
  on(Save_Submix, &Control::onClick, this, &W::Save_Submix_Click);
  on(Load_Submix, &Control::onClick, this, &W::Load_Submix_Click);
  on(resetdesk, &Control::onClick, this, &W::resetdesk_Click);
  on(eruit, &Control::onClick, this, &W::eruit_Click);
  on(port_setup, &Control::onClick, this, &W::port_setup_Click);
  on(network_output, &Control::onClick, this, &W::network_output_Click);
  on(reset_window_layout, &Control::onClick, this, &W::reset_window_layout_Click);
  on(device_diagnostics, &Control::onClick, this, &W::device_diagnostics_Click);
  on(editpatch, &Control::onClick, this, &W::editpatch_Click);
  on(loadpatch, &Control::onClick, this, &W::loadpatch_Click);
  on(savepatch, &Control::onClick, this, &W::savepatch_Click);
  on(realoutput, &Control::onClick, this, &W::realoutput_Click);
  on(Channel_Edit, &Control::onClick, this, &W::Channel_Edit_Click);
  on(Chase_Screen, &Control::onClick, this, &W::Chase_Screen_Click);
  on(Project_info, &Control::onClick, this, &W::Project_info_Click);
  on(Aboutmenu, &Control::onClick, this, &W::Aboutmenu_Click);
}

// The start-up of the program.
void Hoofdblad::Form_Load() {
  // No file is open yet at start-up; the file work closes its files here.
  DeskState& s = state();
  s.Port_Address = 888;
  s.Blackout = kFalse16;
  Text2.setText(" ON");
  Text2.setBackColour(colours::kGreen);
  s.Project_Changed = kFalse16;
  Init_Desk();
  desk().Playdesk().load();
  desk().Playdesk().show();
}

// --- Channel strips -----------------------------------------------------------

void Hoofdblad::outputset(int Index) {
  // The value box shows the fader's own level, not the mixed one.
  Text1[Index].setText(signedText(levelOf(Slider1[Index].value())));
}

void Hoofdblad::Slider1_Change(int Index) { outputset(Index); }
void Hoofdblad::Slider1_Scroll(int Index) { outputset(Index); }
void Hoofdblad::Command1_Click(int Index) { Slider1[Index].setValue(0); }
void Hoofdblad::Command2_Click(int Index) { Slider1[Index].setValue(255); }
void Hoofdblad::Text1_Click(int Index) { Text1[Index].selectAll(); }
void Hoofdblad::Text1_GotFocus(int Index) { Text1[Index].selectAll(); }

void Hoofdblad::Text1_KeyPress(int Index, int& KeyAscii) {
  const double v = textValue(Text1[Index].text());
  if (KeyAscii == toolkit::kKeyEnter && v > -1 && v < 256) {
    // The box is read-only and shows the fader's level, so Enter walks the
    // focus from channel to channel without moving the fader.
    Slider1[Index].setValue(static_cast<int>(nearest(255 - v)));
    Text1[(Index + 1) % kChannels].setFocus();
  }
  if (v < 0 || v > 255) {
    Text1[Index].setFocus();
    Text1[Index].selectAll();
  }
}

void Hoofdblad::Text3_DblClick(int Index) {
  // The channel is chosen before the window loads: a first load shows the
  // channel in Edit_Channel, and loading it on a channel that was not asked
  // for could cut that channel's over-long short name.
  state().Edit_Channel = static_cast<std::int16_t>(Index);
  desk().Channel_Names().load();
  showChannelProperties();
}

void Hoofdblad::showChannelProperties() {
  class Channel_Names& props = desk().Channel_Names();
  props.redraw();
  props.show();
}

// --- Masters, blackout, clear -----------------------------------------------------

void Hoofdblad::Main_Change() {
  // One way only: moving the wing's Main leaves this fader where it is.
  desk().Playdesk().Main.setValue(Main.value());
}

void Hoofdblad::blackbutt_Click() {
  DeskState& s = state();
  if (isTrue16(s.Blackout)) {
    s.Blackout = kFalse16;
    Text2.setText(" ON");
    Text2.setBackColour(colours::kGreen);
  } else {
    s.Blackout = kTrue16;
    Text2.setText(" OFF");
    Text2.setBackColour(colours::kRed);
  }
}

void Hoofdblad::Clearall_Click() {
  // Only the channel faders: masters, submix, blackout and the wings' tables stay.
  for (int c = 0; c < kChannels; ++c) Slider1[c].setValue(255);
}

// --- Other windows ------------------------------------------------------------------

void Hoofdblad::showWindow(const char* name) {
  if (toolkit::Window* w = desk().window(name)) w->show();
}

void Hoofdblad::Command21_Click() { desk().Playdesk().show(); }
void Hoofdblad::Command3_Click() { showWindow("Chases"); }
void Hoofdblad::Command22_Click() { desk().Realout().show(); }
void Hoofdblad::port_setup_Click() { showWindow("Portsetup"); }
void Hoofdblad::editpatch_Click() { showWindow("editpatchlist"); }
void Hoofdblad::realoutput_Click() { desk().Realout().show(); }
// On whatever channel the properties window showed last (Edit_Channel is kept).
void Hoofdblad::Channel_Edit_Click() { desk().Channel_Names().show(); }
void Hoofdblad::Chase_Screen_Click() { showWindow("Chases"); }
void Hoofdblad::Aboutmenu_Click() { desk().overschuif().show(); }
// Where windows go on the screen is the platform's business: the desk only asks.
void Hoofdblad::reset_window_layout_Click() {
  if (const auto& reset = desk().platform().resetWindowLayout) reset();
}

// The submix memory's handlers (+, -, Save, Recal) are in submix_memory.cpp.

// --- File commands ------------------------------------------------------------------------

// The file commands (project, patch, submix, show, chase) are in
// files/main_desk_files.cpp, the "&Project Info" menu in files/project_info_menus.cpp.

// --- Stopping -----------------------------------------------------------------------------

bool Hoofdblad::confirmDiscardProject() {
  DeskState& s = state();
  if (!isTrue16(s.Project_Changed)) return true;
  const MsgAnswer a = desk().dialogs().message("Current Project is not saved Are You Sure ", MsgIcon::Question,
                                        MsgButtons::OKCancel, " Reset Desk", MsgAnswer::Cancel);
  if (a != MsgAnswer::OK) return false;
  s.Project_Changed = kFalse16;
  return true;
}

void Hoofdblad::unloadDeskWindows() {
  for (const char* name : kUnloadOrder)
    if (toolkit::Window* w = desk().loadedWindow(name)) w->unload();
}

void Hoofdblad::eruit_Click() {
  if (!confirmDiscardProject()) return;
  // The main desk's own unload comes fourth in this order; it does not ask again.
  unloadDeskWindows();
}

void Hoofdblad::Form_QueryUnload(int& Cancel, toolkit::UnloadMode) {
  if (!confirmDiscardProject()) {
    Cancel = 1;
    return;
  }
  desk().dmxOutput().USB_Close_If_Open();
  // This window is already on its way out; the others follow in order.
  unloadDeskWindows();
}

}  // namespace velorix
