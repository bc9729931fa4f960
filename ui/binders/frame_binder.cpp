#include "ui/binders/frame_binder.h"

#include <QGroupBox>

#include "toolkit/label.h"
#include "ui/renderer/desk_style.h"

namespace velorix::ui {

FrameBinder::FrameBinder(toolkit::Frame& frame, WindowView& view) : Binder(frame, view) {}

QGroupBox* FrameBinder::box() const { return static_cast<QGroupBox*>(widget()); }

QWidget* FrameBinder::createWidget(QWidget* parent) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(qs(control()->fullName()));
  g->setFlat(false);
  g->setStyle(DeskStyle::instance());  // frame and caption from a picture
  return g;
}

void FrameBinder::applyText() { box()->setTitle(qs(control()->text())); }

void FrameBinder::applyColours() {
  QGroupBox* g = box();
  const Colour back = control()->backColour();
  const bool plain = back == colours::kButtonFace;
  if (!plain) setRole(g, QPalette::Window, toQColor(back));
  // One on the plain client area fills it in under its frame, the same
  // colour: opaque, so that what changes inside it does not paint the
  // client behind it again.
  const bool fill = !plain || onPlainGround();
  if (g->autoFillBackground() != fill) g->setAutoFillBackground(fill);
  if (control()->foreColour() != colours::kButtonText)
    setRole(g, QPalette::WindowText, toQColor(control()->foreColour()));
}

}  // namespace velorix::ui
