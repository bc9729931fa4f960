/*
 * Paints a picture box: background, optional sunken border, then the model's drawing operations in
 * order, mapped from the box's scale to pixels. Each paint records the state it drew in painted_,
 * and apply asks for a repaint only when the model no longer matches that record. innerRect is the
 * common base for painting, clipping and the mouse origin, so all three agree on where the border
 * ends.
 */
#include "ui/binders/picture_box_binder.h"

#include <qdrawutil.h>

#include <algorithm>

#include "toolkit/picture_box.h"
#include "ui/renderer/painted_widget.h"

namespace velorix::ui {

using toolkit::DrawOp;
using toolkit::Property;

namespace {
constexpr int kBorder = 2;  // pixels, on each side
}

void drawSunkenBorder(QPainter& p, const QRect& r, const QPalette& palette) {
  qDrawWinPanel(&p, r, palette, true, nullptr);
}

PictureBoxBinder::PictureBoxBinder(toolkit::PictureBox& box, WindowView& view) : Binder(box, view) {}

toolkit::PictureBox* PictureBoxBinder::model() const { return static_cast<toolkit::PictureBox*>(control()); }

QWidget* PictureBoxBinder::createWidget(QWidget* parent) {
  auto* w = new PaintedWidget(parent);
  w->setObjectName(qs(model()->fullName()));
  // The callback holds this binder's pointer, so the binder must be alive whenever the widget
  // paints.
  w->painter = [this](QPainter& p) { paint(p); };
  return w;
}

void PictureBoxBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Drawing:
    case Property::BackColour:
    case Property::ForeColour:
    case Property::Style:
    case Property::Picture:
      if (!showsModel()) widget()->update();
      break;
    default: Binder::apply(what);
  }
}

namespace {
// Compares every field that paint() uses. A field added to the drawing must be added here too, or
// a change in it alone would not cause a repaint.
bool sameOp(const DrawOp& a, const DrawOp& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour &&
         a.text == b.text;
}
}  // namespace

bool PictureBoxBinder::showsModel() const {
  // Nothing has been painted yet, so there is no record to match and apply asks for an update.
  if (!painted_) return false;
  const toolkit::PictureBox& m = *model();
  const Look& l = *painted_;
  // The four-iterator std::equal also returns false when the two drawings differ in length.
  return l.back == m.backColour() && l.fore == m.foreColour() && l.border == m.border &&
         l.scaleLeft == m.scaleLeft() && l.scaleTop == m.scaleTop() && l.scaleWidth == m.scaleWidth() &&
         l.scaleHeight == m.scaleHeight() && l.font == m.font() &&
         std::equal(l.drawing.begin(), l.drawing.end(), m.drawing().begin(), m.drawing().end(), sameOp);
}

QRect PictureBoxBinder::innerRect() const {
  const QRect r = widget()->rect();
  return control() && model()->border ? r.adjusted(kBorder, kBorder, -kBorder, -kBorder) : r;
}

QPointF PictureBoxBinder::mouseOrigin() const { return innerRect().topLeft(); }

// With a scale from 0 to 100 across an inner area 200 pixels wide starting at 2, x = 25 lands at 2
// + 25 * 200 / 100 = 52. A negative scale height turns the axis over: with top 10 and height -10,
// y = 0 lands at the bottom. A zero extent cannot be divided by and gives the top left corner.
QPointF PictureBoxBinder::toWidget(double x, double y) const {
  const toolkit::PictureBox& m = *model();
  const QRect inner = innerRect();
  const double sw = m.scaleWidth(), sh = m.scaleHeight();
  if (sw == 0 || sh == 0) return inner.topLeft();
  return {inner.left() + (x - m.scaleLeft()) * inner.width() / sw,
          inner.top() + (y - m.scaleTop()) * inner.height() / sh};
}

void PictureBoxBinder::paint(QPainter& p) {
  if (!control()) return;
  const toolkit::PictureBox& m = *model();
  // Recorded before the early return for an empty scale, so that state counts as painted too.
  painted_ = Look{m.backColour(), m.foreColour(), m.border, m.scaleLeft(), m.scaleTop(), m.scaleWidth(),
                  m.scaleHeight(), m.font(), m.drawing()};
  const QRect r = widget()->rect();
  p.fillRect(r, toQColor(m.backColour()));
  if (m.border) drawSunkenBorder(p, r, widget()->palette());
  const QRect inner = innerRect();
  // Set after the border is drawn, so that the operations cannot paint over it.
  p.setClipRect(inner);
  if (m.scaleWidth() == 0 || m.scaleHeight() == 0) return;
  const QFont font = toQFont(m.font());
  for (const DrawOp& op : m.drawing()) {
    const QColor c = toQColor(op.colour);
    const QPointF a = toWidget(op.x1, op.y1), b = toWidget(op.x2, op.y2);
    switch (op.kind) {
      case DrawOp::Kind::Line:
        p.setPen(QPen(c, 1));
        p.drawLine(a, b);
        break;
      case DrawOp::Kind::Box:
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's size. Less one, a box
        // from 10 to 20 covers pixels 10 to 19, like a filled box with the same corners.
        p.drawRect(QRectF(a, b).normalized().adjusted(0, 0, -1, -1));
        break;
      case DrawOp::Kind::FilledBox: p.fillRect(QRectF(a, b).normalized(), c); break;
      case DrawOp::Kind::Text:
        p.setPen(c);
        p.setFont(font);
        // The text starts at the first point. Its rectangle is only generous room to the right and
        // below; the painter's clip cuts the text at the inner area.
        p.drawText(QRectF(a, QSizeF(inner.width() * 4.0, inner.height() * 4.0)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, qs(op.text));
        break;
    }
  }
}

}  // namespace velorix::ui
