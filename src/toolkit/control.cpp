/*
 * Setters store a new value and then tell the observers, while operator actions ask gate() first
 * and go on only when it says Open. An action that passes may move the window's focus before its
 * handler runs. Keys take the longest path: the window's dialog buttons, then its key preview,
 * then the control's own handler. The window is held by pointer, so it must outlive its controls.
 */
#include "toolkit/control.h"

#include "toolkit/window.h"

namespace velorix::toolkit {

Control::Control(Window& window, ControlKind kind, std::string name, int index)
    : window_(&window), kind_(kind), name_(std::move(name)), index_(index) {
  // Name and index are set by now, but a derived class is not yet built, so a virtual call made
  // during registration would reach Control's own version.
  window.registerControl(*this);
}

// The derived part is gone when observers are told, so controlDestroyed can rely only on what
// Control itself holds.
Control::~Control() {
  // An observer told of the end may remove itself; the rest are let go
  // with the list.
  observers_.notify([this](ControlObserver& o) { o.controlDestroyed(*this); });
  window_->unregisterControl(*this);
}

std::string Control::fullName() const {
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::setText(std::string text) {
  // An equal value ends here, so an observer that writes back the same text does not set off
  // another round.
  if (text == text_) return;
  text_ = std::move(text);
  notify(Property::Text);
}

void Control::setToolTip(std::string tip) {
  if (tip == toolTip_) return;
  toolTip_ = std::move(tip);
  notify(Property::ToolTip);
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Property::Enabled);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify(Property::Visible);
}

void Control::setBackColour(Colour c) {
  if (c == backColour_) return;
  backColour_ = c;
  notify(Property::BackColour);
}

void Control::setForeColour(Colour c) {
  if (c == foreColour_) return;
  foreColour_ = c;
  notify(Property::ForeColour);
}

void Control::setFont(Font font) {
  if (font == font_) return;
  font_ = std::move(font);
  notify(Property::Font);
}

void Control::setBold(bool bold) {
  // Works on a copy: changing font_ in place would make setFont see no difference and tell nobody.
  Font f = font_;
  f.bold = bold;
  setFont(std::move(f));
}

void Control::setGeometry(Rect r) {
  if (r == geometry_) return;
  geometry_ = r;
  notify(Property::Geometry);
}

void Control::setAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  notify(Property::Style);
}

void Control::setFocus() { window_->setFocus(this); }

// Walks outward from the control and stops at the first obstacle, so a disabled button in a hidden
// frame reports Disabled, not Hidden. The window is asked last.
Gate Control::gate() const {
  for (const Control* c = this; c; c = c->container()) {
    if (!c->visible_) return Gate::Hidden;
    if (!c->enabled_) return Gate::Disabled;
  }
  if (!window_->shown()) return Gate::WindowNotShown;
  return Gate::Open;
}

Gate Control::userClick() {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (focusable_) window_->setFocus(this);
  if (onClick) onClick();
  // Open even if onClick has just disabled the control: it says the click was taken.
  return Gate::Open;
}

Gate Control::userDblClick() {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (onDblClick) onDblClick();
  return Gate::Open;
}

// Handlers may rewrite the key: if the preview turns 97 into 65, the control's handler gets 65,
// and a 0 never reaches it.
int Control::dispatchKeyPress(int keyAscii) {
  if (window_->keyPreview && window_->onKeyPress) {
    window_->onKeyPress(keyAscii);
    if (keyAscii == 0) return 0;
  }
  if (onKeyPress) onKeyPress(keyAscii);
  return keyAscii;
}

Gate Control::userKey(int keyAscii) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (window_->pressDialogButton(keyAscii, this)) return Gate::Open;
  if (keyAscii == kKeyEnter && kind_ == ControlKind::Button) {
    // Enter on a focused button presses it.
    if (onClick) onClick();
    return Gate::Open;
  }
  dispatchKeyPress(keyAscii);
  return Gate::Open;
}

Gate Control::userMouseDown(MouseButton b, double x, double y) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (focusable_) window_->setFocus(this);
  if (onMouseDown) onMouseDown(b, x, y);
  return Gate::Open;
}

Gate Control::userMouseMove(MouseButton b, double x, double y) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (onMouseMove) onMouseMove(b, x, y);
  return Gate::Open;
}

Gate Control::userMouseUp(MouseButton b, double x, double y) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (onMouseUp) onMouseUp(b, x, y);
  return Gate::Open;
}

Gate Control::userFocus() {
  Gate g = gate();
  if (g != Gate::Open) return g;
  window_->setFocus(this);
  return Gate::Open;
}

Gate Control::userLeave() {
  Gate g = gate();
  if (g != Gate::Open) return g;
  // Clears the focus only if this control still holds it; otherwise it would take it from the
  // control that has it now.
  if (window_->focus() == this) window_->setFocus(nullptr);
  return Gate::Open;
}

void Control::addObserver(ControlObserver* o) { observers_.add(o); }

void Control::removeObserver(ControlObserver* o) { observers_.remove(o); }

void Control::notify(Property what) {
  observers_.notify([this, what](ControlObserver& o) { o.controlChanged(*this, what); });
}

const char* gateText(Gate g) {
  switch (g) {
    case Gate::Open: return "open";
    case Gate::Disabled: return "disabled";
    case Gate::Hidden: return "hidden";
    case Gate::WindowNotShown: return "window not shown";
  }
  return "";
}

}  // namespace velorix::toolkit
