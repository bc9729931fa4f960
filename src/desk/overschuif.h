#pragma once
// Placeholder: the window's design and handlers come next.
#include "app/desk_window.h"

namespace velorix {

class overschuif : public DeskWindow {
 public:
  explicit overschuif(Desk& desk) : DeskWindow(desk, "overschuif", "About") {}
};

}  // namespace velorix
