/*
 * Delivers a pointer action at a point of a window to the control found there, or else to the
 * window's own handler. windowPointer asks controlAt for the target, and both use absoluteRect to
 * place nested controls.
 */
#include "pointer.h"

namespace velorix::script {
namespace {

using toolkit::Control;
using toolkit::ControlKind;
using toolkit::Gate;

// The control's rectangle in its window's client area.
toolkit::Rect absoluteRect(const Control& c) {
  toolkit::Rect r = c.geometry();
  for (const Control* p = c.container(); p; p = p->container()) {
    r.left += p->geometry().left;
    r.top += p->geometry().top;
  }
  return r;
}

}  // namespace

Control* controlAt(const toolkit::Window& w, double x, double y) {
  const auto& controls = w.controls();
  // Searched from the back, so of overlapping controls the last in the list wins. One whose gate
  // is not open is passed over, and the point falls to what lies behind it.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    Control* c = *it;
    const ControlKind k = c->kind();
    if (k == ControlKind::MenuItem || k == ControlKind::Timer || k == ControlKind::Shape) continue;
    if (c->gate() == Gate::Open && absoluteRect(*c).contains(x, y)) return c;
  }
  return nullptr;
}

Gate windowPointer(toolkit::Window& w, PointerAction a, toolkit::MouseButton b, double x, double y, bool& hit) {
  hit = true;
  if (!w.shown()) return Gate::WindowNotShown;
  if (Control* c = controlAt(w, x, y)) {
    const toolkit::Rect r = absoluteRect(*c);
    // Handlers get control coordinates: with the control's corner at (15, 25), the point (18, 30)
    // becomes (3, 5).
    x -= r.left;
    y -= r.top;
    switch (a) {
      case PointerAction::Down: return c->userMouseDown(b, x, y);
      case PointerAction::Move: return c->userMouseMove(b, x, y);
      case PointerAction::Up: return c->userMouseUp(b, x, y);
    }
  }
  switch (a) {
    case PointerAction::Down:
      if (w.onMouseDown) return w.userMouseDown(b, x, y);
      break;
    case PointerAction::Move:
      if (w.onMouseMove) return w.userMouseMove(b, x, y);
      break;
    case PointerAction::Up:
      if (w.onMouseUp) return w.userMouseUp(b, x, y);
      break;
  }
  // Nothing took the action, so Gate::Open alone does not prove delivery; callers must look at
  // hit.
  hit = false;
  return Gate::Open;
}

}  // namespace velorix::script
