#include "desk/realout.h"

#include <string>

#include "app/desk.h"
#include "common/colour.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

// The design, in twips: 48 columns of 270 (18 pixels at 96 DPI), each a
// bar 180 wide with its address label below; three rows; the page and
// navigation buttons along the bottom.
constexpr double kMargin = 120;
constexpr double kColumn = 270;
constexpr double kBarWidth = 180;
constexpr double kBarHeight = 1650;
constexpr double kLabelGap = 30, kLabelHeight = 195;
constexpr double kRowPitch = 2040;
constexpr double kButtonTop = kMargin + 3 * kRowPitch + 60, kButtonHeight = 420;
constexpr double kClientWidth = 2 * kMargin + Realout::kBarsPerRow * kColumn;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;

constexpr int kFirstUnsentIndex = 512;  // DMX indexes run 0..511

const toolkit::Font kLabelFont{"Small Fonts", 6.75, false, false};

// The last three characters of the signed number text: " 1", " 99", "100".
std::string addressLabel(int address) {
  std::string t = signedText(address);
  return t.size() > 3 ? t.substr(t.size() - 3) : t;
}

}  // namespace

Realout::Realout(Desk& desk) : DeskWindow(desk, kName, "Real DMX Output  Ch1   -  Ch144") {
  borderStyle = toolkit::BorderStyle::Fixed;
  maxButton = false;
  setClientSize(kClientWidth, kClientHeight);
  setPosition(600, 900);

  for (int i = 0; i < kBars; ++i) {
    const double x = kMargin + (i % kBarsPerRow) * kColumn;
    const double y = kMargin + (i / kBarsPerRow) * kRowPitch;
    controls::ProgBar& bar = ProgBar1[i];
    bar.move(x + (kColumn - kBarWidth) / 2, y, kBarWidth, kBarHeight);
    bar.setVertical(true);
    bar.setBarColor(colours::kGreen);
    bar.setMax(255);
    // Dark until the first tick, not the control's half-full default.
    bar.setValue(0);

    toolkit::Label& label = Label1[i];
    label.move(x, y + kBarHeight + kLabelGap, kColumn, kLabelHeight);
    label.setFont(kLabelFont);
    label.setAlignment(toolkit::Alignment::Center);
  }

  Pannel_Dec.setPicture("arrow-left");
  Pannel_Dec.setToolTip("Previous Bank");
  Pannel_Dec.move(kMargin, kButtonTop, 600, kButtonHeight);
  Pannel_Inc.setPicture("arrow-right");
  Pannel_Inc.setToolTip("Next Bank");
  Pannel_Inc.move(kMargin + 660, kButtonTop, 600, kButtonHeight);

  const double exitLeft = kClientWidth - kMargin - 1320;
  const double playbackLeft = exitLeft - 120 - 1560;
  const double mainLeft = playbackLeft - 120 - 1320;
  Command20.setText("Main Desk");
  Command20.setToolTip("Select Main Desk");
  Command20.move(mainLeft, kButtonTop, 1320, kButtonHeight);
  Command21.setText("Playback Desk");
  Command21.setToolTip("Seloect Palyback Desk");
  Command21.move(playbackLeft, kButtonTop, 1560, kButtonHeight);
  Command1.setText("Exit");
  Command1.setToolTip("Exit Output Pannel");
  Command1.move(exitLeft, kButtonTop, 1320, kButtonHeight);

  Pannel_Inc.onClick = [this] { Pannel_Inc_Click(); };
  Pannel_Dec.onClick = [this] { Pannel_Dec_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command20.onClick = [this] { Command20_Click(); };
  Command21.onClick = [this] { Command21_Click(); };

  registerState("Monitor_Bank", toolkit::stateRef(Monitor_Bank));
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
  Pannel_Dec.setEnabled(Monitor_Bank != 0);
  Pannel_Inc.setEnabled(Monitor_Bank != kLastBank);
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
