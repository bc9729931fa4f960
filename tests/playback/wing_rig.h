#pragma once
// A desk on virtual time with scripted dialogs, and its playback wing
// loaded and shown on its own (the main desk is created, not loaded).
#include <string>

#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::testing {

struct WingRig {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = [] { return std::string("01/02/2026"); }}};
  DeskState& st = desk.state();
  Playdesk& wing = desk.Playdesk();
  Hoofdblad& mainDesk = desk.Hoofdblad();
};

// Faders show 255 minus their level.
inline void setLevel(toolkit::Slider& fader, int level) { fader.setValue(255 - level); }
inline int levelOf(const toolkit::Slider& fader) { return 255 - fader.value(); }

}  // namespace velorix::testing
