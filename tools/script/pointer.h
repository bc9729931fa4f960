#pragma once
// Pointer actions given in window coordinates (`mouse W X Y`): they go to
// the control under the pointer, as the toolkit's windows deliver them.
#include "toolkit/control.h"
#include "toolkit/window.h"

namespace velorix::script {

enum class PointerAction { Down, Move, Up };

// The topmost control under the point (twips of the client area) that takes
// mouse events: shown and enabled, neither a shape, a timer nor a menu item.
toolkit::Control* controlAt(const toolkit::Window& w, double x, double y);

// The action at the point: to the control there, in its own coordinates;
// where there is none, to the window when it handles that action itself.
// `hit` is false when nothing took it.
toolkit::Gate windowPointer(toolkit::Window& w, PointerAction a, toolkit::MouseButton b, double x, double y,
                            bool& hit);

}  // namespace velorix::script
