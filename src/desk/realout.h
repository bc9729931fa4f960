#pragma once
// The output monitor: one vertical bar per DMX address for a bank of 144
// addresses, in three rows of 48, each with its address below it and, in its
// tool tip, the desk channel patched to it. Four banks cover the 512
// addresses. The output tick moves the bars (showLevels); the window owns
// its banks, labels, tool tips and caption (redraw).
#include <cstdint>

#include "base/desk_window.h"
#include "controls/prog_bar.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"

namespace velorix {

class Realout : public DeskWindow {
 public:
  static constexpr const char* kName = "Realout";
  static constexpr int kBars = 144;
  static constexpr int kBarsPerRow = 48;
  static constexpr int kLastBank = 3;

  explicit Realout(Desk& desk);

  toolkit::ControlArray<controls::ProgBar, kBars> ProgBar1{*this, "ProgBar1"};
  toolkit::ControlArray<toolkit::Label, kBars> Label1{*this, "Label1"};
  toolkit::Button Pannel_Dec{*this, "Pannel_Dec"};
  toolkit::Button Pannel_Inc{*this, "Pannel_Inc"};
  toolkit::Button Command20{*this, "Command20"};
  toolkit::Button Command21{*this, "Command21"};
  toolkit::Button Command1{*this, "Command1"};

  // The bank shown, 0..3 (addresses 1..144, 145..288, 289..432, 433..512).
  std::int16_t Monitor_Bank = 0;

  // Bank, labels, tool tips, caption and the page buttons' enables.
  void redraw();
  // The output tick's part: bar a - Monitor_First takes DMX_Out[a] for
  // every DMX index a (0..511) from Monitor_First to Monitor_Last, and only
  // a bar whose value differs is set. Allocates nothing.
  void showLevels(const DeskState& s);

  void Pannel_Inc_Click();
  void Pannel_Dec_Click();
  void Command1_Click();
  void Command20_Click();
  void Command21_Click();

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
};

}  // namespace velorix
