#include "desk/realout.h"

#include <string>

#include "app/desk.h"
#include "common/colour.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "base/page_buttons.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

namespace {

// The design, in twips: 48 columns of 270 (18 pixels at 96 DPI), each a
// bar 180 wide with its address label below; three rows; the page and
// navigation buttons along the bottom, Exit at the right.
constexpr double kMargin = 120;
constexpr double kColumn = 270;
constexpr double kBarWidth = 180;
constexpr double kBarHeight = 1650;
constexpr double kLabelGap = 30, kLabelHeight = 195;
constexpr double kRowPitch = 2040;
constexpr toolkit::Grid kColumns{.columns = Realout::kBarsPerRow, .dx = kColumn, .dy = kRowPitch};
constexpr double kButtonTop = kMargin + 3 * kRowPitch + 60, kButtonHeight = 420;
constexpr double kClientWidth = 2 * kMargin + Realout::kBarsPerRow * kColumn;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;
constexpr double kExitLeft = kClientWidth - kMargin - 1320;
constexpr double kPlaybackLeft = kExitLeft - 120 - 1560;
constexpr double kMainLeft = kPlaybackLeft - 120 - 1320;

constexpr int kFirstUnsentIndex = 512;  // DMX indexes run 0..511

const toolkit::Font kLabelFont{"Small Fonts", 6.75, false, false};

const toolkit::WindowDesign kWindow{.width = kClientWidth, .height = kClientHeight, .left = 600, .top = 900,
                                    .border = toolkit::BorderStyle::Fixed, .noMaxButton = true};

const toolkit::ControlDesign kDesign[] = {
    // Dark until the first tick, not the bar's half-full default.
    {.name = "ProgBar1", .at = {kMargin + (kColumn - kBarWidth) / 2, kMargin, kBarWidth, kBarHeight},
     .grid = kColumns, .range = toolkit::Range{0, 255}, .value = 0, .vertical = true, .accent = colours::kGreen},
    {.name = "Label1", .at = {kMargin, kMargin + kBarHeight + kLabelGap, kColumn, kLabelHeight}, .grid = kColumns,
     .font = kLabelFont, .align = toolkit::Alignment::Center},

    {.name = "Command20", .at = {kMainLeft, kButtonTop, 1320, kButtonHeight}, .text = "Main Desk",
     .tip = "Select Main Desk"},
    {.name = "Command21", .at = {kPlaybackLeft, kButtonTop, 1560, kButtonHeight}, .text = "Playback Desk",
     .tip = "Seloect Palyback Desk"},
    {.name = "Command1", .at = {kExitLeft, kButtonTop, 1320, kButtonHeight}, .text = "Exit",
     .tip = "Exit Output Pannel"},
};

// The last three characters of the signed number text: " 1", " 99", "100".
std::string addressLabel(int address) {
  std::string t = signedText(address);
  return t.size() > 3 ? t.substr(t.size() - 3) : t;
}

}  // namespace

Realout::Realout(Desk& desk) : DeskWindow(desk, kName, "Real DMX Output  Ch1   -  Ch144") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  toolkit::applyDesign(*this, pageButtonRows({.previous = "Previous Bank", .next = "Next Bank"}, kButtonTop));
  wireEvents();
  registerState("Monitor_Bank", toolkit::stateRef(Monitor_Bank));
}

void Realout::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using W = Realout;
  onPageButtons(*this);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(Command20, &Control::onClick, this, &W::Command20_Click);
  on(Command21, &Control::onClick, this, &W::Command21_Click);
}

void Realout::Form_Load() {
  DeskState& s = state();
  s.Monitor_First = 0;
  s.Monitor_Last = kBars - 1;
  Monitor_Bank = 0;
  redraw();
}

void Realout::redraw() {
  DeskState& s = state();
  // 1. The bank's addresses.
  s.Monitor_First = static_cast<std::int16_t>(kBars * Monitor_Bank);
  s.Monitor_Last = static_cast<std::int16_t>(s.Monitor_First + kBars - 1);

  // 2. Labels and tool tips; bars past address 512 are hidden.
  for (int i = 0; i < kBars; ++i) {
    const int a = s.Monitor_First + i;
    if (a >= 0 && a < kFirstUnsentIndex) {
      Label1[i].setText(addressLabel(a + 1));
      ProgBar1[i].setVisible(true);
      ProgBar1[i].setToolTip(" Output " + signedText(a + 1) + " From Desk Channel " + signedText(s.Patch_Table[a]));
    } else {
      ProgBar1[i].setVisible(false);
      Label1[i].setText("");
      ProgBar1[i].setToolTip("");
    }
  }

  // 3. The caption names the bank's first and last address.
  setCaption(" Real DMX Output  Ch" + plainText(s.Monitor_First + 1) + "   -  Ch" + plainText(s.Monitor_Last + 1));

  // 4. The page buttons stop at the first and the last bank.
  enablePageButtons(*this, Monitor_Bank, kLastBank);
}

void Realout::showLevels(const DeskState& s) {
  // Only the addresses the tick computes (0..511) and only bars that exist;
  // a bank past the end simply leaves its hidden bars alone.
  int first = s.Monitor_First, last = s.Monitor_Last;
  if (first < 0) first = 0;
  if (last > kFirstUnsentIndex - 1) last = kFirstUnsentIndex - 1;
  if (last > s.Monitor_First + kBars - 1) last = s.Monitor_First + kBars - 1;
  for (int a = first; a <= last; ++a) {
    controls::ProgBar& bar = ProgBar1[static_cast<std::size_t>(a - s.Monitor_First)];
    // Only a bar whose value differs is set (and so repainted).
    if (bar.Value() != s.DMX_Out[a]) bar.setValue(s.DMX_Out[a]);
  }
}

void Realout::Pannel_Inc_Click() {
  if (Monitor_Bank < kLastBank) ++Monitor_Bank;
  redraw();
}

void Realout::Pannel_Dec_Click() {
  if (Monitor_Bank > 0) --Monitor_Bank;
  redraw();
}

// The next opening starts again at bank 0.
void Realout::Command1_Click() { unload(); }
void Realout::Command20_Click() { desk().Hoofdblad().show(); }
void Realout::Command21_Click() { desk().Playdesk().show(); }

}  // namespace velorix
