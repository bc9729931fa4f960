#pragma once
// The device diagnostics window, opened from the main desk's Setup menu:
// for each output device the last thing it showed (not used yet, working,
// or why it is silent and what to do about it), where the desk's log is
// kept, and a Copy button that puts the report on the clipboard for a mail
// or a bug report. It follows the diagnosis while it is open.
#include "base/desk_window.h"
#include "output/device_diagnosis.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

namespace velorix {

class Device_Diagnostics : public DeskWindow, private DiagnosisObserver {
 public:
  static constexpr const char* kName = "Device_Diagnostics";
  explicit Device_Diagnostics(Desk& desk);

  toolkit::Label Intro{*this, "Intro"};
  // Index = the device (DiagnosedDevice): USB, OKI, LPT1, LPT2.
  toolkit::ControlArray<toolkit::Label, kDiagnosedDevices> Device_Name{*this, "Device_Name"};
  toolkit::ControlArray<toolkit::TextBox, kDiagnosedDevices> Device_Status{*this, "Device_Status"};
  toolkit::Label Log_Label{*this, "Log_Label"};
  toolkit::Button Copy_Button{*this, "Copy_Button"};
  toolkit::Button Close_Button{*this, "Close_Button"};

  void Copy_Button_Click();
  void Close_Button_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void wireEvents();
  void showDiagnosis();
  void diagnosisChanged() override { showDiagnosis(); }
};

}  // namespace velorix
