/*
 * Connects the desk's windows to the renderer: existing ones in the constructor, later ones
 * through the observer calls, until the destructor undoes both.
 */
#include "ui/desk_follower.h"

#include <QTimer>

namespace velorix::ui {

DeskFollower::DeskFollower(Desk& desk, Renderer& renderer, Options options)
    : desk_(desk), renderer_(renderer), freesWindows_(options.freeUnloadedWindows) {
  for (toolkit::Window* w : desk_.windows()) renderer_.watch(*w);
  desk_.addObserver(this);
  if (freesWindows_)
    renderer_.onUnloaded = [this](toolkit::Window&) {
      // The zero timer waits for the event loop, so no window is freed inside its own unload. With
      // context_ as receiver, a pending shot is dropped when the follower goes.
      QTimer::singleShot(0, &context_, [this] { desk_.collectGarbage(); });
    };
}

DeskFollower::~DeskFollower() {
  if (freesWindows_) renderer_.onUnloaded = nullptr;
  desk_.removeObserver(this);
  for (toolkit::Window* w : desk_.windows()) renderer_.forget(*w);
}

}  // namespace velorix::ui
