#pragma once
// The network output's window, opened from the main desk's Setup menu: on
// or off, the OLA universe the desk's frame goes to, and a status line of
// what the sender finds. A change takes effect at once and is kept in the
// user's settings; the universe is taken when the operator presses Enter
// or leaves its box, and a bad one is refused with a message.
#include <cstdint>
#include <optional>
#include <string>

#include "base/desk_window.h"
#include "network/ola_output.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace velorix {

class Network_Output : public DeskWindow {
 public:
  static constexpr const char* kName = "Network_Output";
  // How often the status line looks at the sender.
  static constexpr int kStatusPoll = 200;

  explicit Network_Output(Desk& desk);

  toolkit::CheckBox Enabled{*this, "Enabled"};
  toolkit::Label Universe_Label{*this, "Universe_Label"};
  toolkit::TextBox Universe{*this, "Universe"};
  toolkit::Label Status_Label{*this, "Status_Label"};
  toolkit::TextBox Status{*this, "Status"};
  toolkit::Button Close_Button{*this, "Close_Button"};
  toolkit::Timer Status_Timer{*this, "Status_Timer"};

  void Enabled_Click();
  void Universe_KeyPress(int& KeyAscii);
  void Universe_LostFocus();
  void Close_Button_Click();
  void Status_Timer_Timer();

  // The universe a box text names: a whole number 1..65535, blanks around
  // it allowed; nullopt for anything else.
  static std::optional<int> universeOf(const std::string& text);

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
  void showSettings();
  void takeUniverse();
  // Puts the settings in force, keeps them for the user, shows the outcome.
  void change(const network::NetworkSettings& wanted);
  void showStatus();

  bool showing_ = false;   // the program is setting the controls
  bool checking_ = false;  // a universe is being checked (its message is open)
  std::uint64_t shownVersion_ = 0;
};

}  // namespace velorix
