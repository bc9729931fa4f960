/*
 * Builds the menu tree and decides whether a click on an item takes effect. The constructor links
 * an item to its parent or registers it with the window. userClick walks the parent links upwards,
 * so a hidden or disabled ancestor can block the click before onClick runs.
 */
#include "toolkit/menu.h"

#include "toolkit/window.h"

namespace velorix::toolkit {

MenuItem::MenuItem(Window& w, std::string name, std::string caption, MenuItem* parent,
                   std::string shortcut, int index)
    : Control(w, ControlKind::MenuItem, std::move(name), index),
      parent_(parent),
      shortcut_(std::move(shortcut)) {
  Control::setText(std::move(caption));
  setContainer(parent);
  if (parent) parent->children_.push_back(this);
  else w.registerMenu(*this);
}

void MenuItem::setChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  notify(Property::Checked);
}

Gate MenuItem::userClick() {
  for (MenuItem* m = this; m; m = m->parent_) {
    // The menu shown as a pop-up is usually hidden from the bar; its items work.
    const bool shownPopup = m != this && m == window().shownPopup();
    if (!m->visible() && !shownPopup) return Gate::Hidden;
    if (!m->enabled()) return Gate::Disabled;
  }
  if (!window().shown()) return Gate::WindowNotShown;
  // Closed before onClick, so a pop-up opened by the handler is not the one cleared.
  if (window().shownPopup() != nullptr) window().clearPopup();
  if (onClick) onClick();
  return Gate::Open;
}

}  // namespace velorix::toolkit
