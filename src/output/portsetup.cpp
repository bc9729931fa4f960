/*
 * Lets the operator choose the DMX output device, its port and the refresh interval. Combo1_Click
 * is the centre: it shows the controls that suit the chosen device and updates the status box
 * Text4 of Hoofdblad. Device and interval wait in Pending_Device and Pending_Interval until
 * Command1_Click writes them to the desk state and Timer1. The port options write Port_Address at
 * once, and choosing device 3 runs usbSteps, which tries to open the adapter and sets
 * Output_Device without waiting for OK.
 */
#include "output/portsetup.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "app/desk.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "output/dmx_output.h"
#include "output/opendmx.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;

namespace {

struct DeviceEntry {
  const char* entry;    // the line of the device list
  const char* caption;  // Adapter_Name
};

// List index = device type.
constexpr std::array<DeviceEntry, 5> kDevices{{
    {"None", " None "},
    {"Veltrin's Adapter", " Veltrin DMX Adapter "},
    {"DMX 3-1 Adapter", " OKI DMX 3-1 Adapter "},
    {"Open DMX USB Adapter", " Open DMX USB Adapter "},
    {"Manolator DMX Interface", " Manolator DMX Interface "},
}};

// Fixed intervals in milliseconds for devices 2 and 3, whose rate controls are hidden.
// Combo1_Click puts them in Pending_Interval; 40 gives 25 timer ticks a second, 70 about 14.
constexpr int kOkiInterval = 70;
constexpr int kUsbInterval = 40;

const toolkit::Font kLargeBold{"MS Sans Serif", 12, true, false};

// The design, in twips: the device list and its name at the top, the port
// on the left and the refresh rate on the right below them, OK and Cancel
// at the bottom right.
const toolkit::WindowDesign kWindow{.width = 5520, .height = 4440, .left = 3000, .top = 2400,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true,
                                    .noMinButton = true};

// The two Label1 entries differ by index; showPort reaches them as Label1[0] and Label1[1].
const toolkit::ControlDesign kDesign[] = {
    {.name = "Label5", .at = {240, 180, 3000, 360}, .text = "Adapter Type", .font = kLargeBold},
    {.name = "Combo1", .at = {240, 600, 3480, 315}, .tip = "Select DMX Adatper"},
    {.name = "Adapter_Name", .at = {240, 1140, 5040, 420}, .font = kLargeBold, .align = Alignment::Center},

    {.name = "Label2", .at = {240, 1800, 1800, 255}, .text = "Port"},
    {.name = "Option1", .at = {240, 2130, 255, 255}},
    {.name = "Label1", .index = 0, .at = {540, 2130, 1500, 255}, .text = "LPT1  378h"},
    {.name = "Option2", .at = {240, 2490, 255, 255}},
    {.name = "Label1", .index = 1, .at = {540, 2490, 1500, 255}, .text = "LPT2  278h"},

    {.name = "Label3", .at = {2520, 1800, 2760, 255}, .text = "Refresh Rate"},
    {.name = "Text1", .at = {2520, 2100, 1200, 300}, .align = Alignment::Center},
    {.name = "HScroll1", .at = {2520, 2490, 2760, 255}, .range = toolkit::Range{10, 750}, .value = 75,
     .largeChange = 10},

    // Shown only when the port and the rate are not, in their place.
    {.name = "Text2", .at = {240, 1980, 5040, 300}, .align = Alignment::Center},

    {.name = "Command1", .at = {2520, 3720, 1260, 420}, .text = "OK", .tip = "Save and Exit"},
    {.name = "Command2", .at = {4020, 3720, 1260, 420}, .text = "Cancel"},
};

}  // namespace

Portsetup::Portsetup(Desk& desk) : DeskWindow(desk, kName, "Set DMX Output Device") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  // Wired after the design is applied, so giving the slider its initial 75 cannot run
  // HScroll1_Change and overwrite Pending_Interval.
  wireEvents();
  registerState("Pending_Device", toolkit::stateRef(Pending_Device));
  registerState("Pending_Interval", toolkit::stateRef(Pending_Interval));
}

void Portsetup::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::Slider;
  using W = Portsetup;
  on(Combo1, &Control::onClick, this, &W::Combo1_Click);
  on(HScroll1, &Slider::onChange, this, &W::HScroll1_Change);
  on(Option1, &Control::onClick, this, &W::Option1_Click);
  on(Option2, &Control::onClick, this, &W::Option2_Click);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(Command2, &Control::onClick, this, &W::Command2_Click);
}

void Portsetup::Form_Load() {
  Pending_Device = state().Output_Device;
  // Starts from the running timer's interval, so OK without a change of device or rate keeps it.
  Pending_Interval = static_cast<std::int16_t>(desk().Hoofdblad().Timer1.interval());
  for (const DeviceEntry& d : kDevices) Combo1.addItem(d.entry);
  // A device number no entry has selects nothing.
  Combo1.setListIndex(Pending_Device);
}

void Portsetup::showPort(bool on) {
  for (toolkit::Control* c : std::array<toolkit::Control*, 5>{&Label2, &Option1, &Option2, &Label1[0], &Label1[1]})
    c->setVisible(on);
  Option1.setEnabled(on);
  Option2.setEnabled(on);
}

void Portsetup::showRefresh(bool on, bool disable) {
  for (toolkit::Control* c : std::array<toolkit::Control*, 3>{&Label3, &Text1, &HScroll1}) c->setVisible(on);
  // Device 2 passes false for both arguments: Label3 is hidden but keeps its enabled state.
  // Devices 0 and 3 pass disable as true, which turns the label off as well.
  if (on || disable) Label3.setEnabled(on);
  Text1.setEnabled(on);
  HScroll1.setEnabled(on);
}

void Portsetup::portOptionFromAddress() {
  const std::int16_t address = state().Port_Address;
  // An address other than 888 or 632 leaves both options as they were.
  if (address == 888) {
    Option1.setValue(true);
    Option2.setValue(false);
  } else if (address == 632) {
    Option1.setValue(false);
    Option2.setValue(true);
  }
}

void Portsetup::showInterval() { Text1.setText(signedText(Pending_Interval) + " mS"); }

void Portsetup::Combo1_Click() {
  const int index = Combo1.listIndex();
  // With no entry selected nothing changes, and the check keeps the index within kDevices for the
  // caption lookup below.
  if (index < 0 || index >= static_cast<int>(kDevices.size())) return;
  Pending_Device = static_cast<std::int16_t>(index);
  Adapter_Name.setText(kDevices[static_cast<std::size_t>(index)].caption);
  toolkit::TextBox& status = desk().Hoofdblad().Text4;
  switch (index) {
    case 0:
      // Pending_Interval is not touched for this device: going from device 2 to this one leaves 70
      // pending, and OK then sets the timer to 70.
      showPort(false);
      showRefresh(false, true);
      Text2.setVisible(false);
      status.setVisible(true);
      status.setText(" NO DMX OUT");
      break;
    case 1:
    case 4:
      showPort(true);
      portOptionFromAddress();
      showRefresh(true, false);
      showInterval();
      // Brings the slider to the interval shown in Text1, which may have come from another device,
      // such as 70 after device 2.
      HScroll1.setValue(Pending_Interval);
      Text2.setVisible(false);
      status.setVisible(false);
      break;
    case 2:
      showPort(true);
      portOptionFromAddress();
      showRefresh(false, false);
      Text2.setVisible(false);
      status.setVisible(false);
      Pending_Interval = kOkiInterval;
      break;
    case 3:
      showPort(false);
      showRefresh(false, true);
      Text2.setVisible(true);
      // The box only becomes visible here; usbSteps below fills in its text.
      status.setVisible(true);
      Pending_Interval = kUsbInterval;
      usbSteps();
      break;
    default: break;
  }
}

void Portsetup::usbSteps() {
  DeskState& s = state();
  toolkit::TextBox& status = desk().Hoofdblad().Text4;
  DmxOutput& out = desk().dmxOutput();
  opendmx* usb = out.usbLayer();
  if (usb && out.usbDriverFound()) {
    // Records that the USB layer and its driver are present, not that an adapter answered: it
    // stays 1 when the open below fails.
    s.USB_Connected = 1;
    Text2.setText("Driver Found");
    // Quiet before the first open: nothing is shown when the adapter is chosen here.
    usb->USB_Get_Status(1);
    usb->USB_Init();
    // USB_Init leaves the code of the first failing step in USB_Status, or 0 when they all passed.
    // A failed open gives 1 and so reads as still searching. The argument 1 keeps quiet mode on
    // for later attempts.
    const char* link = usb->USB_Get_Status(1) == 0 ? "Connected" : "Searching...";
    Text2.setText(link);
    status.setText(link);
  } else {
    Text2.setText("USB Driver not Found");
    status.setText("USB Driver not Found");
    s.USB_Connected = 0;
    // The tick's reconnection attempts fail quietly until the driver is there.
    if (usb) usb->USB_Get_Status(1);
  }
  // At once, before OK. USB_Retry stays: when it is 1 the next tick reopens.
  s.Output_Device = 3;
}

void Portsetup::HScroll1_Change() {
  // The slider's design range of 10 to 750 fits in 16 bits.
  Pending_Interval = static_cast<std::int16_t>(HScroll1.value());
  showInterval();
}

void Portsetup::Option1_Click() {
  // Takes effect in the desk state immediately; the other option is cleared by hand here and in
  // Option2_Click.
  state().Port_Address = 888;
  Option2.setValue(false);
}

void Portsetup::Option2_Click() {
  state().Port_Address = 632;
  Option1.setValue(false);
}

void Portsetup::Command1_Click() {
  DeskState& s = state();
  s.Output_Device = Pending_Device;
  // Applied for every device, so a fixed interval of device 2 or 3 reaches the timer the same way
  // as one set with the slider.
  desk().Hoofdblad().Timer1.setInterval(Pending_Interval);
  // Set on each OK, even when the values are the same as before.
  s.Project_Changed = kTrue16;
  unload();
}

void Portsetup::Command2_Click() {
  // The port and a USB selection already made stay in force.
  unload();
}

bool Portsetup::CheckFile(const std::string& path) {
  if (path.empty()) return false;
  // The error_code overload reports failures instead of throwing, so a missing path, a folder or
  // an unreadable location all give false.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && !ec;
}

}  // namespace velorix
