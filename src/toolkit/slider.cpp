/*
 * Keeps an integer value inside its range and reports changes by notify first, then by callbacks.
 * setRange and userSet go through setValue, while userDrag moves the value itself so that onScroll
 * comes before onChange. Operator calls return early when the gate is not open.
 */
#include "toolkit/slider.h"

#include <algorithm>

namespace velorix::toolkit {

Slider::Slider(Window& w, std::string name, int index, Orientation o, SliderStyle s)
    : Control(w, ControlKind::Slider, std::move(name), index), orientation_(o), style_(s) {
  setFocusable(true);
}

void Slider::setRange(int min, int max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  notify(Property::Range);
  // Clamps again: 200 in a new range of 0..100 becomes 100 and raises onChange.
  setValue(value_);
}

void Slider::setValue(int v) {
  // min may exceed max, as in 255..0, and std::clamp needs its bounds in order.
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  notify(Property::Value);
  if (onChange) onChange();
}

Gate Slider::userDrag(int v) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  const int old = value_;
  // The thumb moves first; the drag notification sees the new value.
  if (v != old) {
    value_ = v;
    notify(Property::Value);
  }
  if (onScroll) onScroll();
  // A drag to the present value raises onScroll alone.
  if (v != old && onChange) onChange();
  return Gate::Open;
}

Gate Slider::userSet(int v) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  setValue(v);
  return Gate::Open;
}

}  // namespace velorix::toolkit
