#pragma once
// The desk program's parts, shared by the program and the programs that
// measure it: the application's look, and the desk on the machine's timers,
// dialogs, devices and date, shown through the generic renderer.
#include "app/desk.h"
#include "app/linux_system_info_tool.h"
#include "base/file_desk_log.h"
#include "base/user_settings.h"
#include "network/ola_output.h"
#include "output/system_devices.h"
#include "ui/desk_follower.h"
#include "ui/qt_clipboard.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_timer_host.h"
#include "ui/renderer/renderer.h"
#include "ui/window_arranger.h"

namespace velorix::ui {

// The program's name, version, style, palette and icon; the desk, not the
// last window closing, ends the program. Call once the QApplication exists.
void setUpDeskApplication();

// The desk as the program runs it. Nothing starts until desk().start().
class DeskProgram {
 public:
  DeskProgram();
  DeskProgram(const DeskProgram&) = delete;
  DeskProgram& operator=(const DeskProgram&) = delete;

  Desk& desk() { return desk_; }
  Renderer& renderer() { return renderer_; }
  QtTimerHost& timers() { return timers_; }
  UserSettings& settings() { return settings_; }
  WindowArranger& arranger() { return arranger_; }

 private:
  QtTimerHost timers_;
  QtDialogs dialogs_;
  LinuxSystemInfoTool systemInfo_;
  SystemDevices devices_;
  DeviceBackends backends_;
  // The user's settings of the additions, and the OLA output with its sender thread.
  UserSettings settings_;
  network::OlaOutput network_;
  // The desk's log: standard error and the user's state folder.
  FileDeskLog log_;
  QtClipboard clipboard_;
  Desk desk_;
  Renderer renderer_;
  DeskFollower follow_;
  // Where the windows go on the screens, and where the operator put them.
  WindowArranger arranger_;
};

}  // namespace velorix::ui
