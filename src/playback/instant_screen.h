#pragma once
// The instant panel: up to 14 buttons, one per screen marked instant, that
// take their screen at once in run mode (a timed take to it), by a click or
// the keys "1".."9". Its buttons are laid out by Draw_Pannel when it loads
// and whenever run mode is entered or left.
#include <array>
#include <cstdint>

#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"

namespace velorix {

class instant_screen : public DeskWindow {
 public:
  static constexpr const char* kName = "instant_screen";
  static constexpr int kButtons = 14;

  explicit instant_screen(Desk& desk);

  // Two columns of seven: 0..6 on the left, 7..13 on the right.
  toolkit::ControlArray<toolkit::Button, kButtons> Screen_sel{*this, "Screen_sel"};
  toolkit::Shape Line1{*this, "Line1"};  // the line above Exit
  toolkit::Button Exit{*this, "Exit"};

  // The screen behind each button (0..13 used).
  std::array<std::int16_t, 15> Instant_Map{};

  void Draw_Pannel();
  void Screen_sel_Click(int Index);
  void Exit_Click();
  void Form_KeyPress(int& KeyAscii);

 protected:
  void Form_Load() override;

 private:
  void take(int k);
};

}  // namespace velorix
