// The instant panel: its design, Draw_Pannel, and the clicks and keys that
// cue a screen and start a timed take to it.
#include "playback/instant_screen.h"

#include "app/desk.h"
#include "common/colour.h"
#include "common/text_number.h"
#include "playback/playdesk.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

namespace {

// --- The design, in twips ------------------------------------------------------
// Fourteen screen buttons in two columns of seven; a line, then Exit.
constexpr toolkit::Grid kColumns{.rows = 7, .dx = 2160, .dy = 540};
constexpr Colour kScreenButton = rgb(176, 216, 255);

const toolkit::WindowDesign kWindow{.width = 4560, .height = 4740, .left = 9000, .top = 1200,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true,
                                    .keyPreview = true};

const toolkit::ControlDesign kDesign[] = {
    {.name = "Screen_sel", .at = {120, 120, 2100, 450}, .grid = kColumns, .back = kScreenButton, .bold = true,
     .graphical = true},
    {.name = "Line1", .at = {120, 3960, 4320, 15}, .back = colours::kButtonShadow},
    {.name = "Exit", .at = {1680, 4140, 1200, 420}, .text = "Exit", .tip = "Exit and Close Instant Screens"},
};

}  // namespace

instant_screen::instant_screen(Desk& desk) : DeskWindow(desk, kName, "Instant Change Screens") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  using toolkit::Control;
  using toolkit::on;
  using W = instant_screen;
  on(Screen_sel, &Control::onClick, this, &W::Screen_sel_Click);
  on(Exit, &Control::onClick, this, &W::Exit_Click);
  on(*this, &toolkit::Window::onKeyPress, this, &W::Form_KeyPress);
  registerState("Instant_Map", toolkit::stateRef(Instant_Map));
}

void instant_screen::Form_Load() { Draw_Pannel(); }

void instant_screen::Draw_Pannel() {
  const DeskState& st = state();
  int k = 0;
  for (int i = 1; i < st.Screen_Count && i < 100 && k < kButtons; ++i) {
    if (!st.Screen_Instant[i]) continue;
    Instant_Map[k] = static_cast<std::int16_t>(i);
    toolkit::Button& b = Screen_sel[k];
    b.setText(st.Screen_Names[i]);
    b.setVisible(true);
    b.setToolTip(signedText(k + 1) + ", Screen " + signedText(i) + " " + st.Screen_Names[i]);
    b.setEnabled(st.Run_Mode);
    ++k;
  }
  for (; k < kButtons; ++k) {
    Screen_sel[k].setText("");
    Screen_sel[k].setToolTip("");
    Screen_sel[k].setVisible(false);
  }
}

// The screen becomes the cued one and a timed take goes to it; the wing's
// cue controls are not moved.
void instant_screen::take(int k) {
  state().Next_Screen = Instant_Map[k];
  desk().Playdesk().Auto_take();
}

void instant_screen::Screen_sel_Click(int Index) { take(Index); }

void instant_screen::Form_KeyPress(int& KeyAscii) {
  if (!state().Run_Mode || KeyAscii < '1' || KeyAscii > '9') return;
  const int k = KeyAscii - '1';
  if (Screen_sel[k].visible() && Screen_sel[k].enabled()) take(k);
}

void instant_screen::Exit_Click() { unload(); }

}  // namespace velorix
