/*
 * Turns the operator's edits into settings for the running sender and shows what the sender
 * reports back. Both edits start from the settings in force, alter one field and go through
 * change(), so the other field keeps its value. Two flags stop the window from reacting to itself:
 * showing_ while it fills its controls, checking_ while a refusal message is open. The timer
 * rewrites the status line only when the sender's status version differs from the one last shown.
 */
#include "network/network_output_window.h"

#include "app/desk.h"
#include "base/user_settings.h"
#include "network/network_settings.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

namespace {

const toolkit::WindowDesign kWindow{.width = 5760, .height = 2700, .left = 3600, .top = 2400,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true,
                                    .noMinButton = true};

// The names repeat those the controls get in the class, so a rename has to be made in both places.
// The box's maxLength of 5 is the digit count of 65535, the same limit universeOf() sets.
const toolkit::ControlDesign kDesign[] = {
    {.name = "Enabled", .at = {240, 240, 5280, 315}, .text = "Send the desk's output to OLA",
     .tip = "Network output on or off"},
    {.name = "Universe_Label", .at = {240, 780, 2760, 285}, .text = "OLA universe (1 to 65535)"},
    {.name = "Universe", .at = {3120, 735, 1200, 315}, .tip = "The OLA universe the desk's frame goes to",
     .back = colours::kWhite, .maxLength = 5},
    {.name = "Status_Label", .at = {240, 1275, 1200, 255}, .text = "Status"},
    {.name = "Status", .at = {240, 1545, 5280, 315}, .back = colours::kButtonFace, .locked = true},
    {.name = "Close_Button", .at = {4260, 2100, 1260, 420}, .text = "Close"},
    {.name = "Status_Timer", .interval = Network_Output::kStatusPoll},
};

constexpr const char* kTitle = "Network Output";

}  // namespace

Network_Output::Network_Output(Desk& desk) : DeskWindow(desk, kName, "Network Output") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  defaultButton = nullptr;
  cancelButton = &Close_Button;
  wireEvents();
}

void Network_Output::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::Timer;
  using W = Network_Output;
  on(Enabled, &Control::onClick, this, &W::Enabled_Click);
  on(Universe, &Control::onKeyPress, this, &W::Universe_KeyPress);
  on(Universe, &Control::onLostFocus, this, &W::Universe_LostFocus);
  on(Close_Button, &Control::onClick, this, &W::Close_Button_Click);
  on(Status_Timer, &Timer::onTimer, this, &W::Status_Timer_Timer);
}

void Network_Output::Form_Load() {
  showSettings();
  showStatus();
}

void Network_Output::showSettings() {
  network::OlaOutput& out = desk().olaOutput();
  const network::NetworkSettings s = out.settings();
  // While this is set, Enabled_Click() returns at once, so filling the check box cannot apply and
  // save the settings just read.
  showing_ = true;
  Enabled.setValue(s.enabled ? 1 : 0);
  Universe.setText(std::to_string(s.universe));
  showing_ = false;
  // A desk built without OLA has nothing to turn on.
  const bool available = out.available();
  Enabled.setEnabled(available);
  Universe_Label.setEnabled(available);
  Universe.setEnabled(available);
}

void Network_Output::Enabled_Click() {
  if (showing_) return;
  network::NetworkSettings s = desk().olaOutput().settings();
  s.enabled = Enabled.value() == 1;
  change(s);
}

void Network_Output::Universe_KeyPress(int& KeyAscii) {
  // Other keys pass untouched, letters too: the text is judged as a whole, when it is taken.
  if (KeyAscii != toolkit::kKeyEnter) return;
  KeyAscii = 0;
  takeUniverse();
}

void Network_Output::Universe_LostFocus() { takeUniverse(); }

void Network_Output::takeUniverse() {
  // The message below takes the focus from the box, which can bring Universe_LostFocus() back
  // here; the nested call must not open a second message.
  if (checking_) return;
  network::NetworkSettings s = desk().olaOutput().settings();
  const std::optional<int> universe = universeOf(Universe.text());
  if (!universe) {
    checking_ = true;
    // The box goes back to the universe in force before the message shows,
    // so that the focus the message takes does not refuse it again.
    Universe.setText(std::to_string(s.universe));
    desk().dialogs().message("The OLA universe must be a whole number from 1 to 65535.", toolkit::MsgIcon::Warning,
                             toolkit::MsgButtons::OK, kTitle);
    checking_ = false;
    return;
  }
  Universe.setText(std::to_string(*universe));  // "007" shows as 7
  // Leaving the box without a new universe ends here, so merely passing through it neither applies
  // nor saves anything.
  if (*universe == s.universe) return;
  s.universe = *universe;
  change(s);
}

// The sender gets the settings before they are saved, so a failed save still leaves them in force
// for this run and costs only the next start.
void Network_Output::change(const network::NetworkSettings& wanted) {
  desk().olaOutput().apply(wanted);
  UserSettings& store = desk().userSettings();
  network::writeNetworkSettings(store, wanted);
  // apply() does not move the status version, so the timer would not notice a change of settings
  // alone; the line is redrawn here, before a message can open.
  showStatus();
  const std::string problem = store.save();
  if (!problem.empty())
    desk().dialogs().message("The network output settings could not be kept for the next start: " + problem + ".",
                             toolkit::MsgIcon::Warning, toolkit::MsgButtons::OK, kTitle);
}

void Network_Output::Close_Button_Click() { unload(); }

void Network_Output::Status_Timer_Timer() {
  if (desk().olaOutput().statusVersion() != shownVersion_) showStatus();
}

void Network_Output::showStatus() {
  network::OlaOutput& out = desk().olaOutput();
  // The version is read before the status. If the sender publishes in between, the line shows the
  // newer status under the older version and the next poll just redraws it; the other way round,
  // that change could stay unshown.
  shownVersion_ = out.statusVersion();
  Status.setText(network::statusText(out.available(), out.settings(), out.status()));
}

std::optional<int> Network_Output::universeOf(const std::string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  // At most five characters remain after trimming, so n cannot pass 99999 and the sum below cannot
  // overflow an int. "000007" is refused for its length, although its value would fit.
  if (a == b || b - a > 5) return std::nullopt;
  int n = 0;
  for (std::size_t i = a; i < b; ++i) {
    // Signs, points and blanks between digits end here: "-5" and "1 2" are refused.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + (text[i] - '0');
  }
  // Catches what the length lets through: "0" and "65536" give nullopt, while " 007 " gives 7.
  if (n < network::kFirstUniverse || n > network::kLastUniverse) return std::nullopt;
  return n;
}

}  // namespace velorix
