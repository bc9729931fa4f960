// Pointer actions given in window coordinates reach what the operator's
// pointer is over: a control before the window, the window only where the
// pointer is over no control that takes mouse events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pointer.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "virtual_environment.h"

namespace velorix::script {
namespace {

using toolkit::Gate;
using toolkit::MouseButton;

TEST(ScriptPointer, ControlsUnderThePointerComeBeforeTheWindow) {
  testing::VirtualEnvironment platform;
  toolkit::Window form(platform.env, "Form1", "Form One");
  toolkit::Frame frame(form, "Frame1");
  toolkit::Button inFrame(form, "Command1");
  toolkit::Button disabled(form, "Command2");
  toolkit::Shape pad(form, "Shape1");
  frame.move(1000, 1000, 2000, 2000);
  inFrame.setContainer(&frame);
  inFrame.move(100, 100, 500, 500);
  disabled.move(4000, 0, 500, 500);
  disabled.setEnabled(false);
  pad.move(6000, 0, 1000, 1000);

  std::vector<std::string> log;
  const auto record = [&log](const std::string& who) {
    return [&log, who](MouseButton, double x, double y) {
      log.push_back(who + " " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    };
  };
  form.onMouseDown = record("form");
  form.onMouseUp = record("form up");
  inFrame.onMouseDown = record("button");
  frame.onMouseDown = record("frame");
  disabled.onMouseDown = record("disabled");
  form.show();

  struct Case {
    PointerAction action;
    double x, y;
    bool hit;
    const char* logged;  // "" for nothing
  };
  const Case cases[] = {
      {PointerAction::Down, 1150, 1200, true, "button 50,100"},  // inside the frame's button
      {PointerAction::Down, 2500, 2500, true, "frame 1500,1500"},
      {PointerAction::Down, 4100, 100, true, "form 4100,100"},   // a disabled control passes it on
      {PointerAction::Down, 6500, 500, true, "form 6500,500"},   // a shape takes no mouse events
      {PointerAction::Up, 1150, 1200, true, ""},                 // the button has no handler for it
      {PointerAction::Move, 8000, 8000, false, ""},              // nothing takes a move there
  };
  for (const Case& c : cases) {
    log.clear();
    bool hit = false;
    EXPECT_EQ(windowPointer(form, c.action, MouseButton::Left, c.x, c.y, hit), Gate::Open) << c.x << "," << c.y;
    EXPECT_EQ(hit, c.hit) << c.x << "," << c.y;
    EXPECT_EQ(log, std::string(c.logged).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged})
        << c.x << "," << c.y;
  }

  form.hide();
  bool hit = false;
  EXPECT_EQ(windowPointer(form, PointerAction::Down, MouseButton::Left, 2500, 2500, hit), Gate::WindowNotShown);
}

}  // namespace
}  // namespace velorix::script
