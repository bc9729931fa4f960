#pragma once
// What a name in a script line stands for.
#include <string>

#include "toolkit/control.h"
#include "toolkit/state_ref.h"
#include "toolkit/window.h"

namespace velorix::script {

enum class Reading {
  Dmx, Messages, LastMessage, LastTitle, LastIcon, LastButtons, LastDefault, LastDialog,
  LastColourTitle, Ended, Frames, PortWrites, PortLog, UsbFrame, UsbCalls, OkiCalls,
  NetFrames, NetFrame, NetUniverse, NetConnects, NetDropped,  // net_commands.cpp
  DeviceLog, ClipboardText,
};

struct Target {
  enum class Kind {
    Window,   // a window, or a property of it when `property` is set
    Control,  // a control or a part of a custom control, or its property
    Menu,     // a menu item by its captions, or its property
    Cell,     // a table cell or a window state cell
    Reading,  // a device or desk reading
  };
  Kind kind = Kind::Window;
  std::string written;  // the name as the script wrote it (for messages)
  toolkit::Window* window = nullptr;
  toolkit::Control* control = nullptr;  // Control, Menu
  std::string property;                 // empty: the thing itself
  toolkit::StateRef ref;                // Cell
  long offset = 0;                      // Cell
  Reading reading = Reading::Dmx;       // Reading
  bool ranged = false;                  // Reading with A..B
  long long from = 0, to = 0;
};

}  // namespace velorix::script
