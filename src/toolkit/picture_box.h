#pragma once
// Picture box: a colour box (its back colour is all it shows) or a drawing
// surface that keeps what was drawn on it (lines, filled boxes, text) in its
// own coordinate scale. Also a plain shape (rectangle, oval).
#include <vector>

#include "toolkit/control.h"

namespace velorix::toolkit {

struct DrawOp {
  enum class Kind { Line, Box, FilledBox, Text } kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // in the box's scale
  Colour colour = 0;
  std::string text;
};

class PictureBox : public Control {
 public:
  PictureBox(Window& w, std::string name, int index = -1);

  bool border = true;
  // The drawing scale: the box's inner area spans scaleWidth x scaleHeight
  // user units from (scaleLeft, scaleTop). Default: twips of the inner area.
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }
  double scaleWidth() const;
  double scaleHeight() const;
  void setScale(double left, double top, double width, double height);
  void resetScale();  // back to twips

  // Drawing: Cls clears; Line draws a line, an outline box or a filled box.
  void cls();
  void line(double x1, double y1, double x2, double y2, Colour c);
  void box(double x1, double y1, double x2, double y2, Colour c, bool filled);
  void drawText(double x, double y, std::string text, Colour c);
  const std::vector<DrawOp>& drawing() const { return ops_; }
  // Reserve room so drawing never allocates on a hot path.
  void reserveDrawing(std::size_t n) { ops_.reserve(n); }

 private:
  bool customScale_ = false;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  std::vector<DrawOp> ops_;
};

class Shape : public Control {
 public:
  enum class Form { Rectangle, Square, Oval, Circle, RoundedRectangle };
  Shape(Window& w, std::string name, int index = -1);
  Form form = Form::Rectangle;
  bool filled = true;
  Colour fillColour() const { return backColour(); }
  Colour borderColour = colours::kBlack;
  int borderWidth = 1;
};

}  // namespace velorix::toolkit
