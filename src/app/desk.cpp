/*
 * Keeps a table of slots, each pairing a window's name with a factory and the one live object, and
 * picks for each platform service either the supplied object or one the desk owns. A window is
 * built when its name is first asked for, and the desk then observes it. On Unloaded the object
 * moves from its slot to a graveyard, where it stays intact until collectGarbage() runs between
 * events. The desk counts as ended once start() has run and no slot holds a loaded window.
 */
#include "app/desk.h"

#include <algorithm>

#include "chase/chases.h"
#include "chase/fixture_prop.h"
#include "desk/hoofdblad.h"
#include "desk/overschuif.h"
#include "desk/realout.h"
#include "base/clipboard.h"
#include "base/desk_log.h"
#include "base/user_settings.h"
#include "files/channel_names.h"
#include "files/editpatchlist.h"
#include "files/file_system.h"
#include "files/frm_open_dlg.h"
#include "files/project_text.h"
#include "output/device_diagnosis.h"
#include "output/device_diagnostics_window.h"
#include "output/device_output.h"
#include "output/dmx_output.h"
#include "network/network_output_window.h"
#include "network/network_settings.h"
#include "network/ola_output.h"
#include "output/portsetup.h"
#include "playback/flash_buts.h"
#include "playback/instant_screen.h"
#include "playback/namedit.h"
#include "playback/playdesk.h"

namespace velorix {

// Only a pointer to the desk is kept, so the window must not outlive it; the desk's destructor
// frees its windows before its own members go.
DeskWindow::DeskWindow(Desk& desk, std::string name, std::string caption)
    : toolkit::Window(desk.env(), std::move(name), std::move(caption)), desk_(&desk) {}

DeskState& DeskWindow::state() const { return desk_->state(); }

template <typename W>
void Desk::registerWindow() {
  // Only the factory is stored here. The null pointer is what tells window(name) that the object
  // still has to be built.
  slots_.push_back({W::kName, [](Desk& d) -> std::unique_ptr<toolkit::Window> { return std::make_unique<W>(d); }, nullptr});
}

// The initialisers depend on the order in which the members are declared: log() needs platform_
// and ownLog_ before diagnosis_ can be made. DeviceOutput receives the desk while env_, state_ and
// slots_ are not yet constructed, so its constructor must not use them.
Desk::Desk(Platform platform)
    : platform_(std::move(platform)),
      ownLog_(platform_.log ? nullptr : std::make_unique<MemoryDeskLog>()),
      ownClipboard_(platform_.clipboard ? nullptr : std::make_unique<MemoryClipboard>()),
      diagnosis_(std::make_unique<DeviceDiagnosis>(log())),
      ownOutput_(platform_.output    ? nullptr
                 : platform_.devices ? std::unique_ptr<DmxOutput>(std::make_unique<DeviceOutput>(*this, *platform_.devices))
                                     : std::make_unique<RecordingDmxOutput>()),
      ownFiles_(platform_.files ? nullptr : std::make_unique<files::DiskFileSystem>()),
      ownSettings_(platform_.settings ? nullptr : std::make_unique<UserSettings>()),
      ownNetwork_(platform_.network ? nullptr : std::make_unique<network::OlaOutput>(nullptr)),
      env_{platform_.timers, platform_.dialogs} {
  // The order of registration is the order of windowNames() and windows(), and the destructor
  // walks it backwards: Project_text goes first and Hoofdblad last.
  registerWindow<class Hoofdblad>();
  registerWindow<class Playdesk>();
  registerWindow<class overschuif>();
  registerWindow<class Realout>();
  registerWindow<class Portsetup>();
  registerWindow<class frmOpenDlg>();
  registerWindow<class editpatchlist>();
  registerWindow<class Channel_Names>();
  registerWindow<class flash_buts>();
  registerWindow<class Chases>();
  registerWindow<class Fixture_Prop>();
  registerWindow<class Network_Output>();
  // The network output starts as the user left it.
  olaOutput().apply(network::readNetworkSettings(userSettings()));
  registerWindow<class namedit>();
  registerWindow<class instant_screen>();
  registerWindow<class Device_Diagnostics>();
  registerWindow<class Project_text>();
}

Desk::~Desk() {
  loadedRealout_ = nullptr;
  // Windows go first, newest first, while the state they point into lives.
  for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
    if (!it->window) continue;
    // The desk stops listening first, so an event sent during the window's destruction cannot move
    // slots into the graveyard under this loop or call onEnded.
    it->window->removeObserver(this);
    tellDestroyed(*it->window);
    it->window.reset();
  }
  // Windows unloaded earlier but not yet freed go here, while state_ and the list of observers
  // still exist.
  collectGarbage();
}

// In this and the accessors below, the owned object is null exactly when the platform supplies
// one, so one of the two pointers can be dereferenced.
DmxOutput& Desk::dmxOutput() { return platform_.output ? *platform_.output : *ownOutput_; }

files::FileSystem& Desk::fileSystem() { return platform_.files ? *platform_.files : *ownFiles_; }

UserSettings& Desk::userSettings() { return platform_.settings ? *platform_.settings : *ownSettings_; }

network::OlaOutput& Desk::olaOutput() { return platform_.network ? *platform_.network : *ownNetwork_; }

DeskLog& Desk::log() { return platform_.log ? *platform_.log : *ownLog_; }

Clipboard& Desk::clipboard() { return platform_.clipboard ? *platform_.clipboard : *ownClipboard_; }

void Desk::start() {
  // Set before the main desk shows, so that an unload during show() already counts towards the end
  // of the program.
  started_ = true;
  // The main desk's load loads and shows the playback wing.
  Hoofdblad().show();
}

// Returns nullptr for an unknown name. The pointer stays valid because slots_ grows only in the
// constructor.
Desk::Slot* Desk::slot(std::string_view name) {
  for (Slot& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

const Desk::Slot* Desk::slot(std::string_view name) const {
  for (const Slot& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

toolkit::Window* Desk::window(std::string_view name) {
  Slot* s = slot(name);
  if (!s) return nullptr;
  if (!s->window) {
    s->window = s->make(*this);
    // The desk observes the window before announcing it, so it also hears of a load that an
    // observer triggers from windowCreated().
    s->window->addObserver(this);
    toolkit::Window& created = *s->window;
    observers_.notify([&created](DeskObserver& o) { o.windowCreated(created); });
  }
  return s->window.get();
}

toolkit::Window* Desk::loadedWindow(std::string_view name) const {
  const Slot* s = slot(name);
  return s && s->window && s->window->loaded() ? s->window.get() : nullptr;
}

// Inside Desk these names find the member functions, so `class` is needed to reach the types. The
// result is dereferenced unchecked, which relies on the constructor having registered the type.
class Hoofdblad& Desk::Hoofdblad() { return window<class Hoofdblad>(); }
class Playdesk& Desk::Playdesk() { return window<class Playdesk>(); }
class overschuif& Desk::overschuif() { return window<class overschuif>(); }
class Realout& Desk::Realout() { return window<class Realout>(); }
class Portsetup& Desk::Portsetup() { return window<class Portsetup>(); }
class frmOpenDlg& Desk::frmOpenDlg() { return window<class frmOpenDlg>(); }
class editpatchlist& Desk::editpatchlist() { return window<class editpatchlist>(); }
class Channel_Names& Desk::Channel_Names() { return window<class Channel_Names>(); }

std::vector<std::string> Desk::windowNames() const {
  std::vector<std::string> names;
  for (const Slot& s : slots_) names.push_back(s.name);
  return names;
}

std::vector<toolkit::Window*> Desk::windows() const {
  std::vector<toolkit::Window*> out;
  for (const Slot& s : slots_)
    if (s.window) out.push_back(s.window.get());
  return out;
}

void Desk::windowChanged(toolkit::Window& w, toolkit::WindowEvent what) {
  if (what == toolkit::WindowEvent::Loaded && w.name() == Realout::kName) loadedRealout_ = static_cast<class Realout*>(&w);
  if (what != toolkit::WindowEvent::Unloaded) return;
  if (&w == loadedRealout_) loadedRealout_ = nullptr;
  // The windows of the additions are not in the main desk's closing order:
  // they close with the main desk.
  if (w.name() == Hoofdblad::kName)
    if (class Network_Output* net = ifLoaded<class Network_Output>()) net->unload();
  if (w.name() == Hoofdblad::kName)
    if (class Device_Diagnostics* d = ifLoaded<class Device_Diagnostics>()) d->unload();
  // The window's handlers may still be running: keep the object until the
  // event is over, but let the next use create a fresh one.
  for (Slot& s : slots_) {
    if (s.window.get() != &w) continue;
    // The desk stays an observer until the object is freed.
    graveyard_.push_back(std::move(s.window));
  }
  // The slot is empty by now, so the window being unloaded no longer counts as loaded. Closing the
  // main desk while Playdesk is still loaded reports nothing; Playdesk's own unload does. The flag
  // is set before the call, so onEnded runs at most once even if it causes further unloads.
  if (ended() && !endedReported_) {
    endedReported_ = true;
    if (onEnded) onEnded();
  }
}

void Desk::collectGarbage() {
  // Freeing a window may unload another and refill the graveyard. Swapping the list out keeps the
  // inner loop's vector unchanged, and the outer loop picks up the newcomers.
  while (!graveyard_.empty()) {
    std::vector<std::unique_ptr<toolkit::Window>> dead;
    dead.swap(graveyard_);
    for (auto& w : dead) {
      w->removeObserver(this);
      tellDestroyed(*w);
    }
    dead.clear();
  }
}

bool Desk::ended() const {
  // Without this test a desk that has not started would look ended, since none of its windows is
  // loaded yet.
  if (!started_) return false;
  return std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.window && s.window->loaded(); });
}

void Desk::addObserver(DeskObserver* o) { observers_.add(o); }

void Desk::removeObserver(DeskObserver* o) { observers_.remove(o); }

void Desk::tellDestroyed(toolkit::Window& w) {
  observers_.notify([&w](DeskObserver& o) { o.windowDestroyed(w); });
}

}  // namespace velorix
