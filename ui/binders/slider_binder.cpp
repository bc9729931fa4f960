#include "ui/binders/slider_binder.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>

#include "toolkit/slider.h"
#include "ui/renderer/desk_style.h"

namespace velorix::ui {

using toolkit::Orientation;
using toolkit::Property;
using toolkit::Slider;
using toolkit::SliderStyle;

SliderBinder::SliderBinder(Slider& slider, WindowView& view) : Binder(slider, view) {}

Slider* SliderBinder::model() const { return static_cast<Slider*>(control()); }

QAbstractSlider* SliderBinder::slider() const { return static_cast<QAbstractSlider*>(widget()); }

QWidget* SliderBinder::createWidget(QWidget* parent) {
  Slider& m = *model();
  const Qt::Orientation o = m.orientation() == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal;
  QAbstractSlider* s = nullptr;
  if (m.style() == SliderStyle::ScrollBar) {
    // A vertical scroll bar already has its minimum at the top.
    s = new QScrollBar(o, parent);
    s->setStyle(DeskStyle::instance());  // drawn from pictures
  } else {
    auto* fader = new QSlider(o, parent);
    // A desk fader's slot and cap, painted by the desk's style.
    fader->setStyle(DeskStyle::instance());
    if (o == Qt::Vertical) {
      fader->setInvertedAppearance(true);
      fader->setInvertedControls(true);
    }
    s = fader;
  }
  s->setObjectName(qs(m.fullName()));
  s->setTracking(true);
  connect(s, &QAbstractSlider::valueChanged, this, [this](int v) { fromWidget(v); });
  // A released fader shows what the model holds now.
  connect(s, &QAbstractSlider::sliderReleased, this, [this] {
    if (!control() || writing()) return;
    Writing w(this);
    resync();
  });
  return s;
}

void SliderBinder::fromWidget(int value) {
  if (writing()) return;
  QAbstractSlider* s = slider();
  if (s->isSliderDown()) user([value](toolkit::Control& c) { static_cast<Slider&>(c).userDrag(value); });
  else user([value](toolkit::Control& c) { static_cast<Slider&>(c).userSet(value); });
}

bool SliderBinder::keyPress(QKeyEvent* e) {
  // Qt's scroll bars leave the arrow keys alone; the desk's step by them.
  if (qobject_cast<QScrollBar*>(slider()) && e->modifiers() == Qt::NoModifier) {
    const bool vertical = slider()->orientation() == Qt::Vertical;
    QAbstractSlider::SliderAction step = QAbstractSlider::SliderNoAction;
    switch (e->key()) {
      case Qt::Key_Left: step = vertical ? step : QAbstractSlider::SliderSingleStepSub; break;
      case Qt::Key_Right: step = vertical ? step : QAbstractSlider::SliderSingleStepAdd; break;
      case Qt::Key_Up: step = vertical ? QAbstractSlider::SliderSingleStepSub : step; break;
      case Qt::Key_Down: step = vertical ? QAbstractSlider::SliderSingleStepAdd : step; break;
      default: break;
    }
    if (step != QAbstractSlider::SliderNoAction) {
      slider()->triggerAction(step);
      return true;
    }
  }
  return Binder::keyPress(e);
}

void SliderBinder::windowBlocked() {
  if (slider() && slider()->isSliderDown()) slider()->setSliderDown(false);  // released: shows the model
}

bool SliderBinder::holding() const { return slider() && slider()->isSliderDown(); }

void SliderBinder::showRange() {
  Slider& m = *model();
  QAbstractSlider* s = slider();
  s->setRange(std::min(m.min(), m.max()), std::max(m.min(), m.max()));
  s->setSingleStep(std::max(1, m.smallChange));
  s->setPageStep(std::max(1, m.largeChange));
}

void SliderBinder::resync() {
  if (!control() || !widget()) return;
  showRange();
  slider()->setValue(model()->value());
}

void SliderBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Range:
      showRange();
      if (!holding()) slider()->setValue(model()->value());
      break;
    case Property::Value: resync(); break;
    default: Binder::apply(what);
  }
}

void SliderBinder::applyColours() {
  // A fader on a coloured panel takes the panel's colour behind its track.
  const Colour back = control()->backColour();
  const bool plain = back == colours::kButtonFace;
  if (!plain) setRole(widget(), QPalette::Window, toQColor(back));
  // One on the plain client area fills it in, the same colour: opaque, so
  // that moving it paints the fader alone.
  const bool fill = !plain || onPlainGround();
  if (widget()->autoFillBackground() != fill) widget()->setAutoFillBackground(fill);
}

}  // namespace velorix::ui
