#include "output/device_diagnostics_window.h"

#include "app/desk.h"
#include "base/clipboard.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

namespace {

// The design, in twips: a line of what the window is for, a row per device
// (its name, and what it showed in a box of four lines), where the log is
// kept, and Copy and Close at the bottom right.
constexpr double kRowTop = 780, kRowPitch = 1020;
constexpr double kBottom = kRowTop + 4 * kRowPitch;

const toolkit::WindowDesign kWindow{.width = 8400, .height = kBottom + 1320, .left = 3600, .top = 2400,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true,
                                    .noMinButton = true};

const toolkit::ControlDesign kDesign[] = {
    {.name = "Intro", .at = {240, 180, 7920, 480},
     .text = "What each output device last showed, and what to do when it is silent. Copy puts this report on the "
             "clipboard.",
     .wordWrap = true},
    {.name = "Device_Name", .at = {240, kRowTop + 60, 2280, 285}, .grid = {.columns = 1, .dy = kRowPitch}, .bold = true},
    {.name = "Device_Status", .at = {2640, kRowTop, 5520, 900}, .grid = {.columns = 1, .dy = kRowPitch},
     .back = colours::kButtonFace, .locked = true, .multiLine = true},
    {.name = "Log_Label", .at = {240, kBottom, 7920, 480}, .wordWrap = true},
    {.name = "Copy_Button", .at = {5400, kBottom + 660, 1260, 420}, .text = "Copy",
     .tip = "Put this report on the clipboard"},
    {.name = "Close_Button", .at = {6900, kBottom + 660, 1260, 420}, .text = "Close"},
};

}  // namespace

Device_Diagnostics::Device_Diagnostics(Desk& desk) : DeskWindow(desk, kName, "Device Diagnostics") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  // The names the diagnosis gives the devices, in its order.
  for (int d = 0; d < kDiagnosedDevices; ++d) Device_Name[d].setText(DeviceDiagnosis::deviceName(static_cast<DiagnosedDevice>(d)));
  defaultButton = nullptr;
  cancelButton = &Close_Button;
  wireEvents();
}

void Device_Diagnostics::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using W = Device_Diagnostics;
  on(Copy_Button, &Control::onClick, this, &W::Copy_Button_Click);
  on(Close_Button, &Control::onClick, this, &W::Close_Button_Click);
}

void Device_Diagnostics::Form_Load() {
  desk().deviceDiagnosis().addObserver(this);
  showDiagnosis();
}

void Device_Diagnostics::Form_Unload(int&) { desk().deviceDiagnosis().removeObserver(this); }

void Device_Diagnostics::showDiagnosis() {
  const DeviceDiagnosis& diagnosis = desk().deviceDiagnosis();
  for (int d = 0; d < kDiagnosedDevices; ++d)
    Device_Status[d].setText(diagnosis.entry(static_cast<DiagnosedDevice>(d)).text);
  Log_Label.setText("The desk's log: " + diagnosis.logPlace());
}

void Device_Diagnostics::Copy_Button_Click() { desk().clipboard().setText(desk().deviceDiagnosis().report()); }

void Device_Diagnostics::Close_Button_Click() { unload(); }

}  // namespace velorix
