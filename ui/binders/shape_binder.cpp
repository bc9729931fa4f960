/*
 * Paints a rectangle, square, oval, circle or rounded rectangle with an optional outline and fill.
 * lookOfModel gathers what the drawing depends on; paint stores it in painted_, and apply updates
 * the widget only when the model's current look differs from it.
 */
#include "ui/binders/shape_binder.h"

#include <algorithm>

#include "toolkit/picture_box.h"
#include "ui/renderer/painted_widget.h"

namespace velorix::ui {

using toolkit::Property;
using Form = toolkit::Shape::Form;

ShapeBinder::ShapeBinder(toolkit::Shape& shape, WindowView& view) : Binder(shape, view) {}

toolkit::Shape* ShapeBinder::model() const { return static_cast<toolkit::Shape*>(control()); }

QWidget* ShapeBinder::createWidget(QWidget* parent) {
  auto* w = new PaintedWidget(parent);
  w->setObjectName(qs(model()->fullName()));
  w->painter = [this](QPainter& p) { paint(p); };
  // A shape takes no pointer events: they go to what lies under it, the
  // window itself where no control does (the chase wing's XY pad).
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  return w;
}

void ShapeBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::BackColour:
    case Property::ForeColour:
    case Property::Style:
    case Property::Drawing:
      // An empty painted_ compares unequal to any look, so a shape not painted yet is updated.
      if (painted_ != lookOfModel()) widget()->update();
      break;
    default: Binder::apply(what);
  }
}

// Anything paint() newly reads from the model belongs in this look as well, or its changes would
// not be repainted.
ShapeBinder::Look ShapeBinder::lookOfModel() const {
  const toolkit::Shape& m = *model();
  return {m.form, m.filled, m.fillColour(), m.borderColour, m.borderWidth};
}

void ShapeBinder::paint(QPainter& p) {
  if (!control()) return;
  const toolkit::Shape& m = *model();
  painted_ = lookOfModel();
  QRectF r = widget()->rect();
  if (m.form == Form::Square || m.form == Form::Circle) {
    // The shorter side counts, centred in the widget: 30 by 20 gives a side of 20 that starts at x
    // = 5, y = 0.
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  // A negative width counts as no outline.
  const int pen = std::max(0, m.borderWidth);
  // The outline lies inside the shape's rectangle.
  const QRectF body = r.adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  p.setPen(pen > 0 ? QPen(toQColor(m.borderColour), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
  p.setBrush(m.filled ? QBrush(toQColor(m.fillColour())) : QBrush(Qt::NoBrush));
  switch (m.form) {
    case Form::Rectangle:
    case Form::Square:
      // Without an outline the body equals the full rectangle and a plain fill is enough; an
      // unfilled shape has no brush and paints nothing here.
      if (pen == 0) p.fillRect(r, p.brush());
      else p.drawRect(body);
      break;
    case Form::Oval:
    case Form::Circle:
      p.setRenderHint(QPainter::Antialiasing);
      p.drawEllipse(body);
      break;
    case Form::RoundedRectangle: {
      p.setRenderHint(QPainter::Antialiasing);
      // A sixth of the shorter side: a body of 60 by 30 gets corners of radius 5.
      const double radius = std::min(body.width(), body.height()) / 6;
      p.drawRoundedRect(body, radius, radius);
      break;
    }
  }
}

}  // namespace velorix::ui
