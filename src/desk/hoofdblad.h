#pragma once
// Placeholder: the window's design and handlers come next.
#include "app/desk_window.h"

namespace velorix {

class Hoofdblad : public DeskWindow {
 public:
  explicit Hoofdblad(Desk& desk) : DeskWindow(desk, "Hoofdblad", "DMX 512 Main Desk") {}
};

}  // namespace velorix
