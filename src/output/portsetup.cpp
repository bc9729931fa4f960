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

namespace velorix {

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

constexpr int kOkiInterval = 70;
constexpr int kUsbInterval = 40;

const toolkit::Font kLargeBold{"MS Sans Serif", 12, true, false};

}  // namespace

Portsetup::Portsetup(Desk& desk) : DeskWindow(desk, kName, "Set DMX Output Device") {
  design();
  registerState("Pending_Device", toolkit::stateRef(Pending_Device));
  registerState("Pending_Interval", toolkit::stateRef(Pending_Interval));
  Combo1.onClick = [this] { Combo1_Click(); };
  HScroll1.onChange = [this] { HScroll1_Change(); };
  Option1.onClick = [this] { Option1_Click(); };
  Option2.onClick = [this] { Option2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Portsetup::design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  setClientSize(5520, 4440);
  setPosition(3000, 2400);

  Label5.setText("Adapter Type");
  Label5.setFont(kLargeBold);
  Label5.move(240, 180, 3000, 360);
  Combo1.setToolTip("Select DMX Adatper");
  Combo1.move(240, 600, 3480, 315);
  Adapter_Name.setFont(kLargeBold);
  Adapter_Name.setAlignment(toolkit::Alignment::Center);
  Adapter_Name.move(240, 1140, 5040, 420);

  Label2.setText("Port");
  Label2.move(240, 1800, 1800, 255);
  Option1.move(240, 2130, 255, 255);
  Label1[0].setText("LPT1  378h");
  Label1[0].move(540, 2130, 1500, 255);
  Option2.move(240, 2490, 255, 255);
  Label1[1].setText("LPT2  278h");
  Label1[1].move(540, 2490, 1500, 255);

  Label3.setText("Refresh Rate");
  Label3.move(2520, 1800, 2760, 255);
  Text1.move(2520, 2100, 1200, 300);
  Text1.setAlignment(toolkit::Alignment::Center);
  HScroll1.move(2520, 2490, 2760, 255);
  HScroll1.setRange(10, 750);
  HScroll1.setValue(75);
  HScroll1.largeChange = 10;

  // Shown only when the port and the rate are not, in their place.
  Text2.move(240, 1980, 5040, 300);
  Text2.setAlignment(toolkit::Alignment::Center);

  Command1.setText("OK");
  Command1.setToolTip("Save and Exit");
  Command1.move(2520, 3720, 1260, 420);
  Command2.setText("Cancel");
  Command2.move(4020, 3720, 1260, 420);
}

void Portsetup::Form_Load() {
  Pending_Device = state().Output_Device;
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
  if (on || disable) Label3.setEnabled(on);
  Text1.setEnabled(on);
  HScroll1.setEnabled(on);
}

void Portsetup::portOptionFromAddress() {
  const std::int16_t address = state().Port_Address;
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
  if (index < 0 || index >= static_cast<int>(kDevices.size())) return;
  Pending_Device = static_cast<std::int16_t>(index);
  Adapter_Name.setText(kDevices[static_cast<std::size_t>(index)].caption);
  toolkit::TextBox& status = desk().Hoofdblad().Text4;
  switch (index) {
    case 0:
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
    s.USB_Connected = 1;
    Text2.setText("Driver Found");
    // Quiet before the first open: nothing is shown when the adapter is chosen here.
    usb->USB_Get_Status(1);
    usb->USB_Init();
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
  Pending_Interval = static_cast<std::int16_t>(HScroll1.value());
  showInterval();
}

void Portsetup::Option1_Click() {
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
  desk().Hoofdblad().Timer1.setInterval(Pending_Interval);
  s.Project_Changed = kTrue16;
  unload();
}

void Portsetup::Command2_Click() {
  // The port and a USB selection already made stay in force.
  unload();
}

bool Portsetup::CheckFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && !ec;
}

}  // namespace velorix
