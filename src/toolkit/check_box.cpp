/*
 * A click that passes the gate takes the focus and then changes the value through the same
 * setValue the program calls.
 */
#include "toolkit/check_box.h"

#include "toolkit/window.h"

namespace velorix::toolkit {

CheckBox::CheckBox(Window& w, std::string name, int index)
    : Control(w, ControlKind::CheckBox, std::move(name), index) {
  setFocusable(true);
}

void CheckBox::setValue(int v) {
  if (v == value_) return;
  // Stored before onClick runs, so a handler setting the same value again returns at once.
  value_ = v;
  notify(Property::Checked);
  if (onClick) onClick();
}

Gate CheckBox::userClick() {
  Gate g = gate();
  if (g != Gate::Open) return g;
  window().setFocus(this);
  // A grey box (2) becomes checked; only 1 goes to 0.
  setValue(value_ == 1 ? 0 : 1);
  return Gate::Open;
}

OptionButton::OptionButton(Window& w, std::string name, int index)
    : Control(w, ControlKind::OptionButton, std::move(name), index) {
  setFocusable(true);
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  notify(Property::Checked);
  // Clearing an option raises no onClick and can leave its group with none chosen.
  if (!v) return;
  for (Control* c : window().controls()) {
    if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
    auto* other = static_cast<OptionButton*>(c);
    if (other->value_) {
      other->value_ = false;
      other->notify(Property::Checked);
    }
  }
  // The handler finds the rest of the group already cleared.
  if (onClick) onClick();
}

Gate OptionButton::userClick() {
  Gate g = gate();
  if (g != Gate::Open) return g;
  window().setFocus(this);
  // Clicking the chosen option raises Click again, as the toolkit does.
  if (value_) {
    if (onClick) onClick();
  } else {
    setValue(true);
  }
  return Gate::Open;
}

}  // namespace velorix::toolkit
