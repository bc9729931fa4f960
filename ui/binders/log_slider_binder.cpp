/*
 * Gives the slider a bare QWidget as its surface, filled with the back colour only when that
 * differs from the button face; otherwise the widget leaves its background unfilled and the parent
 * shows through.
 */
#include "ui/binders/log_slider_binder.h"

#include "controls/vr_log_slider.h"

namespace velorix::ui {

LogSliderBinder::LogSliderBinder(controls::VRLogSlider& slider, WindowView& view) : Binder(slider, view) {}

QWidget* LogSliderBinder::createWidget(QWidget* parent) {
  auto* w = new QWidget(parent);
  w->setObjectName(qs(control()->fullName()));
  return w;
}

void LogSliderBinder::applyColours() {
  QWidget* w = widget();
  const Colour back = control()->backColour();
  const bool plain = back == colours::kButtonFace;
  w->setAutoFillBackground(!plain);
  if (!plain) setRole(w, QPalette::Window, toQColor(back));
}

}  // namespace velorix::ui
