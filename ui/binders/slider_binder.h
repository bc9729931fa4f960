#pragma once
// Faders and scroll bars. A vertical fader runs from its minimum at the top
// to its maximum at the bottom (a desk fader's level is 255 minus its value),
// so the QSlider shows and steers its range upside down: dragging down,
// Down, Page Down and the wheel turned towards the operator all raise the
// value. Dragging is userDrag (drag notification, then the change); keys,
// the wheel and clicks on the track are userSet. Pressed and released on
// the fader (after a drag too), the pointer clicks it.
#include "ui/renderer/binder.h"

class QAbstractSlider;

namespace velorix::toolkit {
class Slider;
}

namespace velorix::ui {

class SliderBinder : public Binder {
 public:
  SliderBinder(toolkit::Slider& slider, WindowView& view);
  QAbstractSlider* slider() const;
  // A modal box opened during a drag takes the mouse: the drag ends there.
  void windowBlocked() override;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  void applyColours() override;
  void groundChanged() override { applyColours(); }
  bool echoes(toolkit::Property p) const override { return p == toolkit::Property::Value; }
  void resync() override;
  bool holding() const override;
  bool keyPress(QKeyEvent* e) override;
  bool clickOnRelease() const override { return true; }

 private:
  toolkit::Slider* model() const;
  void showRange();

  void fromWidget(int value);
};

}  // namespace velorix::ui
