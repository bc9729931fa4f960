#pragma once
// Fader (vertical or horizontal slider) and scroll bar: an integer value in
// min..max. Every change of the value raises onChange, whoever made it; the
// operator dragging also raises onScroll (the drag notification).
#include "toolkit/control.h"

namespace velorix::toolkit {

enum class Orientation { Vertical, Horizontal };
enum class SliderStyle { Fader, ScrollBar };

class Slider : public Control {
 public:
  Slider(Window& w, std::string name, int index = -1,
         Orientation o = Orientation::Vertical, SliderStyle s = SliderStyle::Fader);

  Orientation orientation() const { return orientation_; }
  SliderStyle style() const { return style_; }
  int min() const { return min_; }
  int max() const { return max_; }
  void setRange(int min, int max);  // clamps the value into the new range
  int value() const { return value_; }
  // Program change: clamped to the range; raises onChange when it changed.
  void setValue(int v);
  int smallChange = 1;
  int largeChange = 10;

  std::function<void()> onChange;
  std::function<void()> onScroll;

  // The operator drags the thumb to v: one drag notification, then the change.
  Gate userDrag(int v);
  // The operator sets v without dragging (keys, a click on the track).
  Gate userSet(int v);

 private:
  Orientation orientation_;
  SliderStyle style_;
  int min_ = 0, max_ = 255, value_ = 0;
};

}  // namespace velorix::toolkit
