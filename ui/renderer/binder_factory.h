#pragma once
// The binder for a control of each kind; null for kinds without a widget
// (timers run on the timer host, menu items live in the window's menus).
#include <memory>

namespace velorix::toolkit {
class Control;
}

namespace velorix::ui {

class Binder;
class WindowView;

std::unique_ptr<Binder> makeBinder(toolkit::Control& control, WindowView& view);

}  // namespace velorix::ui
