#pragma once
// What the desk needs of the machine it runs on. The Qt program passes real
// timers and dialogs; tests and the scenario runner pass virtual time,
// scripted dialogs and fake devices.
#include <functional>
#include <string>

#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix {

class SystemInfoTool;
class DmxOutput;
struct DeviceBackends;
class UserSettings;
class DeskLog;
class Clipboard;
namespace files {
class FileSystem;
}
namespace network {
class OlaOutput;
}

struct Platform {
  toolkit::TimerHost& timers;
  toolkit::Dialogs& dialogs;
  // Today's date as the short date text of the machine ("22/12/2026").
  std::function<std::string()> today;
  // Finds and starts the system information program of the About window;
  // nullptr: there is none.
  SystemInfoTool* systemInfo = nullptr;
  // The output devices the tick sends the frame to; nullptr: the desk keeps
  // a RecordingDmxOutput of its own that only counts frames.
  DmxOutput* output = nullptr;
  // The device backends (ports, libraries, drivers) the desk's own device
  // layers drive when `output` is nullptr.
  DeviceBackends* devices = nullptr;
  // The files the desk reads and writes; nullptr: the desk uses the
  // machine's own disk.
  files::FileSystem* files = nullptr;
  // The user's settings of the desk's additions (read at start-up);
  // nullptr: the desk keeps settings of its own in memory only.
  UserSettings* settings = nullptr;
  // The OLA output the tick hands each frame to, beside the device;
  // nullptr: the desk keeps one of its own that is not available.
  network::OlaOutput* network = nullptr;
  // The desk's log (standard error and the user's state folder in the
  // program); nullptr: the desk keeps the lines in memory.
  DeskLog* log = nullptr;
  // The clipboard the Copy buttons of the additions put their text on;
  // nullptr: the desk keeps one of its own in memory.
  Clipboard* clipboard = nullptr;
  // Puts every window back where the program first places them and forgets
  // the places the operator gave them (the main desk's Setup menu); empty:
  // windows keep their design positions and there is nothing to reset.
  std::function<void()> resetWindowLayout = nullptr;
};

}  // namespace velorix
