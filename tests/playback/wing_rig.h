#pragma once
// The desk rig with the playback wing loaded and shown on its own (the main
// desk is created, not loaded), its two windows as members.
#include "desk_rig.h"

namespace velorix::testing {

struct WingRig : DeskRig {
  WingRig() : DeskRig({.start = false}) {}
  // These tests name the wing as a member; the rig's wing() is the same window.
  Playdesk& wing = desk.Playdesk();
  Hoofdblad& mainDesk = desk.Hoofdblad();
};

}  // namespace velorix::testing
