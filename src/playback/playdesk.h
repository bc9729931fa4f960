#pragma once
// Placeholder: the window's design and handlers come next.
#include "app/desk_window.h"

namespace velorix {

class Playdesk : public DeskWindow {
 public:
  explicit Playdesk(Desk& desk) : DeskWindow(desk, "Playdesk", "Playback desk  ") {}
};

}  // namespace velorix
