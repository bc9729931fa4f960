/*
 * Records drawing calls as a list of operations and works out the scale they are given in. line,
 * box and drawText append to ops_ in call order and notify; nothing is painted here. The scale is
 * the one given to setScale or, by default, follows the current geometry.
 */
#include "toolkit/picture_box.h"

namespace velorix::toolkit {

PictureBox::PictureBox(Window& w, std::string name, int index)
    : Control(w, ControlKind::PictureBox, std::move(name), index) {}

// A bordered box loses two pixels (30 twips at 96 DPI) to its 3-D border on each side.
static double innerSpan(double span, bool border) { return border ? span - 60 : span; }

double PictureBox::scaleWidth() const {
  // A bordered box 1500 twips wide gives 1440 by default.
  return customScale_ ? scaleWidth_ : innerSpan(geometry().width, border);
}

double PictureBox::scaleHeight() const {
  return customScale_ ? scaleHeight_ : innerSpan(geometry().height, border);
}

// Operations already stored keep their coordinates unconverted.
void PictureBox::setScale(double left, double top, double width, double height) {
  customScale_ = true;
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = width;
  scaleHeight_ = height;
  notify(Property::Drawing);
}

void PictureBox::resetScale() {
  customScale_ = false;
  // Width and height may stay stale, as they are read only under a custom scale.
  scaleLeft_ = scaleTop_ = 0;
  notify(Property::Drawing);
}

void PictureBox::cls() {
  if (ops_.empty()) return;
  // clear keeps the vector's capacity, so room made by reserveDrawing survives.
  ops_.clear();
  notify(Property::Drawing);
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour c) {
  ops_.push_back({DrawOp::Kind::Line, x1, y1, x2, y2, c, {}});
  notify(Property::Drawing);
}

void PictureBox::box(double x1, double y1, double x2, double y2, Colour c, bool filled) {
  ops_.push_back({filled ? DrawOp::Kind::FilledBox : DrawOp::Kind::Box, x1, y1, x2, y2, c, {}});
  notify(Property::Drawing);
}

void PictureBox::drawText(double x, double y, std::string text, Colour c) {
  ops_.push_back({DrawOp::Kind::Text, x, y, x, y, c, std::move(text)});
  notify(Property::Drawing);
}

Shape::Shape(Window& w, std::string name, int index)
    : Control(w, ControlKind::Shape, std::move(name), index) {}

}  // namespace velorix::toolkit
