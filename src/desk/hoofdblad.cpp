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

namespace velorix {

using toolkit::Alignment;
using toolkit::Font;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// The design, in twips. Each channel strip is 600 wide; a row of 16 strips
// is 3600 high, with the fader 2400 of it.
constexpr double kMargin = 120;
constexpr double kStripWidth = 600;
constexpr double kRowHeight = 3600;
constexpr double kBoxTop = 0, kBoxHeight = 285;        // Text3
constexpr double kLevelTop = 315;                      // Text1
constexpr double kFaderTop = 630, kFaderHeight = 2400;  // Slider1
constexpr double kFaderWidth = 360;
constexpr double kButtonTop = 3075, kButtonGap = 195, kButtonWidth = 300, kButtonHeight = 165;
constexpr double kMastersLeft = kMargin + 16 * kStripWidth + 120;  // right of the strips
constexpr double kPanelLeft = kMastersLeft + 1560;                  // blackout, indicators, buttons
constexpr double kPanelWidth = 1920;

const Font kSmallFont{"Small Fonts", 6.75, false, false};

// The windows the desk closes when it stops, in this order.
constexpr std::array<const char*, 14> kUnloadOrder{
    "frmOpenDlg",  "namedit",       "overschuif", "Hoofdblad", "Portsetup",
    "Playdesk",    "Realout",       "Fixture_Prop", "editpatchlist", "flash_buts",
    "Chases",      "instant_screen", "Project_text", "Channel_Names"};

}  // namespace

Hoofdblad::Hoofdblad(Desk& desk) : DeskWindow(desk, "Hoofdblad", "DMX 512 Main Desk") {
  design();
  wireEvents();
  registerState("Submix_File", toolkit::stateRef(Submix_File));
}

void Hoofdblad::design() {
  borderStyle = toolkit::BorderStyle::Fixed;
  maxButton = false;
  setClientSize(kPanelLeft + kPanelWidth + kMargin, kMargin + 2 * kRowHeight);
  setPosition(300, 300);

  for (int c = 0; c < kChannels; ++c) {
    const double x = kMargin + (c % 16) * kStripWidth;
    const double y = kMargin + (c / 16) * kRowHeight;
    toolkit::TextBox& name = Text3[c];
    name.move(x + 30, y + kBoxTop, kStripWidth - 60, kBoxHeight);
    name.setBackColour(colours::kCyan);
    name.setFont(kSmallFont);
    name.setAlignment(Alignment::Right);

    toolkit::TextBox& level = Text1[c];
    level.move(x + 30, y + kLevelTop, kStripWidth - 60, kBoxHeight);
    level.setBackColour(colours::kGreen);
    level.setFont(kSmallFont);
    level.setAlignment(Alignment::Center);
    level.setLocked(true);

    toolkit::Slider& fader = Slider1[c];
    fader.move(x + (kStripWidth - kFaderWidth) / 2, y + kFaderTop, kFaderWidth, kFaderHeight);
    fader.setRange(0, 255);
    fader.setValue(255);
    fader.largeChange = 16;

    const double bx = x + (kStripWidth - kButtonWidth) / 2;
    Command1[c].move(bx, y + kButtonTop, kButtonWidth, kButtonHeight);
    Command2[c].move(bx, y + kButtonTop + kButtonGap, kButtonWidth, kButtonHeight);
  }

  // Masters: the same height and line as the channel faders of the top row.
  const double faderY = kMargin + kFaderTop;
  Channels_Label.setText("Channels");
  Channels_Label.move(kMastersLeft, kMargin + kLevelTop, 720, kBoxHeight);
  Channels_Label.setAlignment(Alignment::Center);
  channels.move(kMastersLeft + 180, faderY, kFaderWidth, kFaderHeight);
  channels.setToolTip("Channels Main");
  channels.setValue(0);
  channels.largeChange = 16;
  Main_Label.setText("Main");
  Main_Label.move(kMastersLeft + 780, kMargin + kLevelTop, 720, kBoxHeight);
  Main_Label.setAlignment(Alignment::Center);
  Main.move(kMastersLeft + 960, faderY, kFaderWidth, kFaderHeight);
  Main.setToolTip("Main Level");
  Main.setValue(0);
  Main.largeChange = 16;

  blackbutt.setText("Black Out");
  blackbutt.setGraphical(true);
  blackbutt.setBackColour(colours::kRed);
  blackbutt.setBold(true);
  blackbutt.move(kPanelLeft, kMargin, kPanelWidth, 450);
  Text2.move(kPanelLeft, kMargin + 510, kPanelWidth, 315);
  Text2.setLocked(true);
  Text2.setBold(true);
  Text2.setBackColour(colours::kCyan);
  Text2.setAlignment(Alignment::Center);
  Clearall.setText("CLEAR");
  Clearall.move(kPanelLeft, kMargin + 945, kPanelWidth, 450);

  Picture2.move(kPanelLeft, kMargin + 1545, 240, 240);
  Picture2.setToolTip("DMX Output");
  Picture2.setBackColour(colours::kBlack);
  DMX_Label.setText("DMX");
  DMX_Label.move(kPanelLeft + 300, kMargin + 1560, 480, 240);
  // The device status ("USB Driver not Found" the longest) on a row of its own.
  Text4.move(kPanelLeft, kMargin + 1860, kPanelWidth, kBoxHeight);
  Text4.setLocked(true);
  Text4.setVisible(false);

  Command21.setText("Playback Desk");
  Command21.move(kPanelLeft, kMargin + 2265, kPanelWidth, 390);
  Command3.setText("Chase Desk");
  Command3.move(kPanelLeft, kMargin + 2730, kPanelWidth, 390);
  Command22.setText("Output Monitor");
  Command22.move(kPanelLeft, kMargin + 3195, kPanelWidth, 390);

  // Submix memory, beside the bottom row of strips.
  Submix_Frame.setText("Sub Mix Levels");
  Submix_Frame.move(kMastersLeft, kMargin + kRowHeight, kPanelLeft + kPanelWidth - kMastersLeft,
                    kRowHeight - 150);
  for (toolkit::Control* c : std::array<toolkit::Control*, 9>{&SUB_Label, &Text9, &Submix_Plus,
                                                             &Submix_Minus, &Submix_Text, &Submix_Recal,
                                                             &Submix_Prog, &Level_Label, &Submix})
    c->setContainer(&Submix_Frame);
  SUB_Label.setText("SUB");
  SUB_Label.move(180, 300, 840, 255);
  SUB_Label.setAlignment(Alignment::Center);
  Text9.move(180, 570, 840, 540);
  Text9.setBackColour(colours::kCyan);
  Text9.setLocked(true);
  Text9.setFont(Font{"MS Sans Serif", 18, true, false});
  Text9.setAlignment(Alignment::Center);
  Text9.setToolTip("Sub Num");
  Submix_Plus.setText("+");
  Submix_Plus.setToolTip("Inc Sub Selected");
  Submix_Plus.move(1140, 570, 480, 255);
  Submix_Minus.setText("-");
  Submix_Minus.setToolTip("Dec Sub Selected");
  Submix_Minus.move(1140, 855, 480, 255);
  Submix_Text.move(180, 1320, 2160, kBoxHeight);
  Submix_Text.setBackColour(colours::kWhite);
  Submix_Text.setMaxLength(20);
  Submix_Text.setToolTip("Sub Text");
  Submix_Recal.setText("Recal");
  Submix_Recal.setToolTip("Recal Selected Sub");
  Submix_Recal.move(180, 1800, 1020, 390);
  Submix_Prog.setText("Save");
  Submix_Prog.setToolTip("Save Selected Sub");
  Submix_Prog.move(1320, 1800, 1020, 390);
  Level_Label.setText("Level");
  Level_Label.move(2520, 300, 720, 255);
  Level_Label.setAlignment(Alignment::Center);
  Submix.move(2700, 570, kFaderWidth, kFaderHeight);
  Submix.setToolTip("Sub Main");
  Submix.setValue(255);
  Submix.largeChange = 16;

  Timer1.precise = true;
  Timer1.setInterval(kOutputInterval);
}

void Hoofdblad::wireEvents() {
  for (int c = 0; c < kChannels; ++c) {
    Slider1[c].onChange = [this, c] { Slider1_Change(c); };
    Slider1[c].onScroll = [this, c] { Slider1_Scroll(c); };
    Command1[c].onClick = [this, c] { Command1_Click(c); };
    Command2[c].onClick = [this, c] { Command2_Click(c); };
    Text1[c].onClick = [this, c] { Text1_Click(c); };
    Text1[c].onGotFocus = [this, c] { Text1_GotFocus(c); };
    Text1[c].onKeyPress = [this, c](int& key) { Text1_KeyPress(c, key); };
    Text3[c].onDblClick = [this, c] { Text3_DblClick(c); };
  }
  Main.onChange = [this] { Main_Change(); };
  blackbutt.onClick = [this] { blackbutt_Click(); };
  Clearall.onClick = [this] { Clearall_Click(); };
  Command21.onClick = [this] { Command21_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command22.onClick = [this] { Command22_Click(); };
  Submix_Plus.onClick = [this] { Submix_Plus_Click(); };
  Submix_Minus.onClick = [this] { Submix_Minus_Click(); };
  Submix_Recal.onClick = [this] { Submix_Recal_Click(); };
  Submix_Prog.onClick = [this] { Submix_Prog_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };

  loadproject.onClick = [this] { loadproject_Click(); };
  Save_As_Project.onClick = [this] { Save_As_Project_Click(); };
  SaveProject.onClick = [this] { SaveProject_Click(); };
  saveshow.onClick = [this] { saveshow_Click(); };
  loadshow.onClick = [this] { loadshow_Click(); };
  SaveChase.onClick = [this] { SaveChase_Click(); };
  LoadChase.onClick = [this] { LoadChase_Click(); };
  Save_Submix.onClick = [this] { Save_Submix_Click(); };
  Load_Submix.onClick = [this] { Load_Submix_Click(); };
  resetdesk.onClick = [this] { resetdesk_Click(); };
  eruit.onClick = [this] { eruit_Click(); };
  port_setup.onClick = [this] { port_setup_Click(); };
  editpatch.onClick = [this] { editpatch_Click(); };
  loadpatch.onClick = [this] { loadpatch_Click(); };
  savepatch.onClick = [this] { savepatch_Click(); };
  realoutput.onClick = [this] { realoutput_Click(); };
  Channel_Edit.onClick = [this] { Channel_Edit_Click(); };
  Chase_Screen.onClick = [this] { Chase_Screen_Click(); };
  Project_info.onClick = [this] { Project_info_Click(); };
  Aboutmenu.onClick = [this] { Aboutmenu_Click(); };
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
void Hoofdblad::Project_info_Click() { showWindow("Project_text"); }
void Hoofdblad::Aboutmenu_Click() { desk().overschuif().show(); }

// The submix memory's handlers (+, -, Save, Recal) are in submix_memory.cpp.

// --- File commands: each comes with the work on its file ------------------------------

void Hoofdblad::loadproject_Click() {}
void Hoofdblad::Save_As_Project_Click() {}
void Hoofdblad::SaveProject_Click() {}
void Hoofdblad::saveshow_Click() {}
void Hoofdblad::loadshow_Click() {}
void Hoofdblad::SaveChase_Click() {}
void Hoofdblad::LoadChase_Click() {}
// The patch and submix file commands are in files/main_desk_files.cpp.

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
