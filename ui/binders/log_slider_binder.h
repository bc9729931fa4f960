#pragma once
// The logarithmic slider (VRLogSlider). Its parts (track, highlight, tick
// area, thumb, labels) are controls of their own with the slider as their
// container, so the generic binders draw them; this binder gives them their
// surface and passes the pointer on that surface to the slider.
#include "ui/renderer/binder.h"

namespace velorix::controls {
class VRLogSlider;
}

namespace velorix::ui {

class LogSliderBinder : public Binder {
 public:
  LogSliderBinder(controls::VRLogSlider& slider, WindowView& view);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void applyColours() override;
};

}  // namespace velorix::ui
