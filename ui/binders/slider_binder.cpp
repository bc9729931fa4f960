#include "ui/binders/slider_binder.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>

#include "toolkit/slider.h"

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
  } else {
    auto* fader = new QSlider(o, parent);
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

void SliderBinder::placed() {
  auto* fader = qobject_cast<QSlider*>(slider());
  if (!fader) return;
  // A desk fader: a dark slot and a broad cap with a line across it, as
  // wide as the fader allows.
  const bool vertical = fader->orientation() == Qt::Vertical;
  const int across = vertical ? fader->width() : fader->height();
  const int cap = std::clamp(across - 6, 10, 30);
  const int slot = 4;
  const int overhang = (cap - slot) / 2;
  const QString o = vertical ? "vertical" : "horizontal";
  const QString capGradient = vertical
      ? "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfbfb, stop:0.42 #d6d6d6, stop:0.43 #3c3c3c,"
        " stop:0.57 #3c3c3c, stop:0.58 #d6d6d6, stop:1 #b4b4b4)"
      : "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #fbfbfb, stop:0.42 #d6d6d6, stop:0.43 #3c3c3c,"
        " stop:0.57 #3c3c3c, stop:0.58 #d6d6d6, stop:1 #b4b4b4)";
  const QString size = vertical ? QString("height: 13px; margin: 0 -%1px;").arg(overhang)
                                : QString("width: 13px; margin: -%1px 0;").arg(overhang);
  const QString slotSize = vertical ? QString("width: %1px; margin: 7px 0;").arg(slot)
                                    : QString("height: %1px; margin: 0 7px;").arg(slot);
  setStyleSheetOf(fader, QString("QSlider::groove:%1 { background: #4a4a4a; border: 1px solid #2e2e2e;"
                               " border-radius: 2px; %2 }"
                               "QSlider::handle:%1 { background: %3; border: 1px solid #5c5c5c;"
                               " border-radius: 2px; %4 }"
                               "QSlider::handle:%1:focus { border: 1px solid palette(highlight); }"
                               "QSlider::handle:%1:disabled { background: #e4e4e4; border: 1px solid #b0b0b0; }"
                               "QSlider::groove:%1:disabled { background: #a8a8a8; border: 1px solid #909090; }")
                           .arg(o, slotSize, capGradient, size));
}

void SliderBinder::applyColours() {
  // A fader on a coloured panel takes the panel's colour behind its track.
  const Colour back = control()->backColour();
  const bool plain = back == colours::kButtonFace;
  widget()->setAutoFillBackground(!plain);
  if (!plain) setRole(widget(), QPalette::Window, toQColor(back));
}

}  // namespace velorix::ui
