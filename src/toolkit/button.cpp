/*
 * Setters for a button's graphical flag and picture name store a new value and then notify;
 * setting the value already held returns early and notifies nothing.
 */
#include "toolkit/button.h"

namespace velorix::toolkit {

Button::Button(Window& w, std::string name, int index)
    : Control(w, ControlKind::Button, std::move(name), index) {
  setFocusable(true);
}

void Button::setGraphical(bool g) {
  if (g == graphical_) return;
  graphical_ = g;
  notify(Property::Style);
}

void Button::setPicture(std::string name) {
  if (name == picture_) return;
  picture_ = std::move(name);
  notify(Property::Picture);
}

void Button::setBackColour(Colour c) { Control::setBackColour(c); }

}  // namespace velorix::toolkit
