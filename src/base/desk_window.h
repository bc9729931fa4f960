#pragma once
// Base of every window of the desk: a toolkit window that knows the desk it
// lives in, so its handlers reach the desk state and the other windows.
#include <string>

#include "toolkit/window.h"

namespace velorix {

class Desk;
struct DeskState;

class DeskWindow : public toolkit::Window {
 public:
  DeskWindow(Desk& desk, std::string name, std::string caption);
  Desk& desk() const { return *desk_; }
  DeskState& state() const;
  // The window's own named state (Fade_Position...) stays reachable too.
  using toolkit::Window::state;

 private:
  Desk* desk_;
};

}  // namespace velorix
