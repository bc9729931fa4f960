#pragma once
// A small window with virtual time and scripted dialogs, and an event log
// that handlers write to, so a test can compare what happened in order.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/window.h"
#include "virtual_environment.h"

namespace velorix::toolkit::testing {

// Virtual time and scripted dialogs (tests/support).
using Rig = velorix::testing::VirtualEnvironment;

class Form : public Window {
 public:
  explicit Form(Environment& env) : Window(env, "Form1", "Form One") {}

  std::function<void()> onLoad;
  std::function<void(int& cancel, UnloadMode mode)> onQueryUnload;
  std::function<void(int& cancel)> onUnload;

 protected:
  void Form_Load() override {
    if (onLoad) onLoad();
  }
  void Form_QueryUnload(int& cancel, UnloadMode mode) override {
    if (onQueryUnload) onQueryUnload(cancel, mode);
  }
  void Form_Unload(int& cancel) override {
    if (onUnload) onUnload(cancel);
  }
};

using Log = std::vector<std::string>;

}  // namespace velorix::toolkit::testing
