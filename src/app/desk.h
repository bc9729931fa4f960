#pragma once
// The desk: its state, its windows and the platform it runs on. Windows are
// created on first use and live while they are loaded; an unloaded window is
// dropped (after the event that unloaded it has finished) and the next use
// creates it afresh from its design, as a reloaded form would be.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform.h"
#include "base/desk_state.h"
#include "toolkit/environment.h"
#include "toolkit/observer_list.h"
#include "toolkit/window.h"

namespace velorix {

class Hoofdblad;
class Playdesk;
class Realout;
class overschuif;
class Portsetup;
class frmOpenDlg;
class editpatchlist;
class Channel_Names;
class DeviceDiagnosis;

// Told when a window object comes into being or goes away (the renderer);
// it leaves the desk's list by itself when it ends.
class DeskObserver : public toolkit::Observer {
 public:
  virtual ~DeskObserver() = default;
  virtual void windowCreated(toolkit::Window& w) = 0;
  virtual void windowDestroyed(toolkit::Window&) {}
};

class Desk : private toolkit::WindowObserver {
 public:
  explicit Desk(Platform platform);
  ~Desk() override;
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  DeskState& state() { return state_; }
  Platform& platform() { return platform_; }
  toolkit::Environment& env() { return env_; }
  toolkit::Dialogs& dialogs() { return platform_.dialogs; }
  toolkit::TimerHost& timers() { return platform_.timers; }
  // The platform's output devices, or the desk's own recording stand-in.
  DmxOutput& dmxOutput();
  // The platform's file system, or the machine's disk.
  files::FileSystem& fileSystem();
  // The platform's user settings, or the desk's own in memory.
  UserSettings& userSettings();
  // The platform's OLA output, or the desk's own that is not available.
  network::OlaOutput& olaOutput();
  // The platform's log, or the desk's own in memory.
  DeskLog& log();
  // The platform's clipboard, or the desk's own in memory.
  Clipboard& clipboard();
  // Why each output device is silent, for the operator (it writes to log()).
  DeviceDiagnosis& deviceDiagnosis() { return *diagnosis_; }

  // Start-up: the main desk loads (and with it the playback wing) and shows.
  void start();

  // The windows, created on demand (not loaded until shown or loaded).
  class Hoofdblad& Hoofdblad();
  class Playdesk& Playdesk();
  class overschuif& overschuif();
  class Realout& Realout();
  class Portsetup& Portsetup();
  class frmOpenDlg& frmOpenDlg();
  class editpatchlist& editpatchlist();
  class Channel_Names& Channel_Names();
  // The output monitor while it is loaded, else nullptr: the output tick
  // asks this on every tick, so it is a pointer kept, not a lookup by name.
  class Realout* loadedRealout() const { return loadedRealout_; }

  // A window by its type (the class names it in kName), created on demand.
  template <typename W> W& window() {
    return static_cast<W&>(*window(W::kName));
  }
  // The window if it exists and is loaded ("if the window is open"), else nullptr.
  template <typename W> W* ifLoaded() const {
    return static_cast<W*>(loadedWindow(W::kName));
  }

  // A window by its name, created on demand; nullptr for an unknown name.
  toolkit::Window* window(std::string_view name);
  // The window if it exists and is loaded ("if the window is open").
  toolkit::Window* loadedWindow(std::string_view name) const;
  bool isLoaded(std::string_view name) const { return loadedWindow(name) != nullptr; }
  // Names of every window the desk knows.
  std::vector<std::string> windowNames() const;
  // The window objects that exist now.
  std::vector<toolkit::Window*> windows() const;

  // Frees windows that were unloaded. Call between events, never inside one.
  void collectGarbage();
  // The program has ended: it was started and its last window is gone.
  bool ended() const;
  std::function<void()> onEnded;

  void addObserver(DeskObserver* o);
  void removeObserver(DeskObserver* o);

 private:
  struct Slot {
    std::string name;
    std::function<std::unique_ptr<toolkit::Window>(Desk&)> make;
    std::unique_ptr<toolkit::Window> window;
  };
  void windowChanged(toolkit::Window& w, toolkit::WindowEvent what) override;
  // Tells the desk's observers that the window object is about to go.
  void tellDestroyed(toolkit::Window& w);
  Slot* slot(std::string_view name);
  const Slot* slot(std::string_view name) const;
  template <typename W> void registerWindow();

  Platform platform_;
  // Before the output, which writes to them while it lives.
  std::unique_ptr<DeskLog> ownLog_;
  std::unique_ptr<Clipboard> ownClipboard_;
  std::unique_ptr<DeviceDiagnosis> diagnosis_;
  std::unique_ptr<DmxOutput> ownOutput_;
  std::unique_ptr<files::FileSystem> ownFiles_;
  std::unique_ptr<UserSettings> ownSettings_;
  std::unique_ptr<network::OlaOutput> ownNetwork_;
  toolkit::Environment env_;
  DeskState state_;
  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<toolkit::Window>> graveyard_;
  toolkit::ObserverList<DeskObserver> observers_;
  class Realout* loadedRealout_ = nullptr;
  bool started_ = false;
  bool endedReported_ = false;
};

}  // namespace velorix
