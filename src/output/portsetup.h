#pragma once
// The port setup window: the output device, the parallel port and the
// refresh rate of the output tick. The device and the rate take effect with
// OK; the port choice and the selection of the USB interface (which opens
// the adapter) take effect at once.
#include <cstdint>
#include <string>

#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"

namespace velorix {

class Portsetup : public DeskWindow {
 public:
  static constexpr const char* kName = "Portsetup";
  explicit Portsetup(Desk& desk);

  toolkit::Label Label5{*this, "Label5"};
  toolkit::ComboBox Combo1{*this, "Combo1"};
  toolkit::Label Adapter_Name{*this, "Adapter_Name"};
  toolkit::Label Label2{*this, "Label2"};
  toolkit::OptionButton Option1{*this, "Option1"};
  toolkit::OptionButton Option2{*this, "Option2"};
  toolkit::ControlArray<toolkit::Label, 2> Label1{*this, "Label1"};
  toolkit::Label Label3{*this, "Label3"};
  toolkit::TextBox Text1{*this, "Text1"};
  toolkit::Slider HScroll1{*this, "HScroll1", -1, toolkit::Orientation::Horizontal, toolkit::SliderStyle::ScrollBar};
  toolkit::TextBox Text2{*this, "Text2"};
  toolkit::Button Command1{*this, "Command1"};
  toolkit::Button Command2{*this, "Command2"};

  // --- Window state ------------------------------------------------------
  std::int16_t Pending_Device = 0;    // device type chosen in the list, applied by OK
  std::int16_t Pending_Interval = 0;  // tick interval in ms, applied by OK

  // --- Handlers ------------------------------------------------------------
  void Combo1_Click();
  void HScroll1_Change();
  void Option1_Click();
  void Option2_Click();
  void Command1_Click();
  void Command2_Click();

  // True when a file (not a folder) of that path exists; false otherwise,
  // also when the path cannot be examined.
  static bool CheckFile(const std::string& path);

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
  // The port controls shown and enabled or hidden and disabled.
  void showPort(bool on);
  // The refresh controls: shown and enabled, or hidden (and disabled when
  // `disable`).
  void showRefresh(bool on, bool disable);
  void portOptionFromAddress();
  void showInterval();
  void usbSteps();
};

}  // namespace velorix
