/*
 * Paints a bar indicator from the boxes the model's paint() returns, scaled to the area inside the
 * border. Each paint keeps what it used in painted_; apply compares that with a fresh paint()
 * result and skips the update when nothing visible has changed, so frequent value changes need not
 * cost a repaint.
 */
#include "ui/binders/prog_bar_binder.h"

#include "controls/prog_bar.h"
#include "ui/renderer/painted_widget.h"

namespace velorix::ui {

using toolkit::Property;

ProgBarBinder::ProgBarBinder(controls::ProgBar& bar, WindowView& view) : Binder(bar, view) {}

controls::ProgBar* ProgBarBinder::model() const { return static_cast<controls::ProgBar*>(control()); }

QWidget* ProgBarBinder::createWidget(QWidget* parent) {
  auto* w = new PaintedWidget(parent);
  w->setObjectName(qs(control()->fullName()));
  // Qt does not clear the background of such a widget before a paint, so paint() has to supply the
  // pixels itself.
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->painter = [this](QPainter& p) { paint(p); };
  return w;
}

void ProgBarBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Value:
    case Property::Range:
    case Property::Style:
    case Property::Drawing:
    case Property::BackColour:
    case Property::ForeColour:
      if (!showsModel()) widget()->update();
      break;
    default: Binder::apply(what);
  }
}

bool ProgBarBinder::showsModel() const {
  if (!painted_) return false;
  const controls::ProgBar& m = *model();
  const controls::ProgBar::Paint now = m.paint();
  const Look& l = *painted_;
  // The bar box is compared only when there is a bar; without one its contents are not drawn and
  // must not cause a repaint.
  return l.borderStyle == m.BorderStyle() && l.back == m.BackColor() && l.paint.scaleWidth == now.scaleWidth &&
         l.paint.scaleHeight == now.scaleHeight && l.paint.back == now.back && l.paint.hasBar == now.hasBar &&
         (!now.hasBar || l.paint.bar == now.bar);
}

QRect ProgBarBinder::innerRect() const {
  const QRect r = widget()->rect();
  return control() && model()->BorderStyle() == 1 ? r.adjusted(1, 1, -1, -1) : r;
}

void ProgBarBinder::paint(QPainter& p) {
  if (!control()) return;
  const controls::ProgBar& m = *model();
  const controls::ProgBar::Paint paint = m.paint();
  painted_ = Look{m.BorderStyle(), m.BackColor(), paint};
  const QRect r = widget()->rect();
  const QRect inner = innerRect();
  if (m.BorderStyle() == 1) {
    // A fixed single border: one line in the shadow colour, as four filled
    // edges (integer fills take the raster engine's fast path; an outlined
    // rectangle is stroked, which costs more than the whole bar).
    const QColor shadow = toQColor(colours::kButtonShadow);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), shadow);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shadow);
    // The side edges leave out the corners, which the top and bottom lines have filled: a height
    // of 20 gives sides of 18.
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), shadow);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), shadow);
  }
  // Without a positive scale there is nothing to divide by, so the inner area gets the plain back
  // colour.
  if (paint.scaleWidth <= 0 || paint.scaleHeight <= 0) {
    p.fillRect(inner, toQColor(m.BackColor()));
    return;
  }
  // Pixels per scale unit: an inner width of 200 over a scale width of 50 gives 4, so a box edge
  // at 25 lies 100 pixels from the inner left.
  const double kx = inner.width() / paint.scaleWidth, ky = inner.height() / paint.scaleHeight;
  auto box = [&](const controls::ProgBar::Box& b) {
    const QRectF area(QPointF(inner.left() + b.x1 * kx, inner.top() + b.y1 * ky),
                      QPointF(inner.left() + b.x2 * kx, inner.top() + b.y2 * ky));
    // Corners may come in either order, hence normalized(); the intersection keeps a box that
    // exceeds the scale off the border.
    p.fillRect(area.normalized().intersected(QRectF(inner)), toQColor(b.colour));
  };
  // The background goes first, as the bar is painted over it.
  box(paint.back);
  if (paint.hasBar) box(paint.bar);
}

}  // namespace velorix::ui
