#pragma once
// Picture boxes: a colour box, or a drawing surface that shows the box's
// drawing (lines, boxes, filled boxes, text) mapped from the box's scale
// onto its inner area. The pointer reaches MouseDown/Move/Up in twips from
// the inner area's top left, and Click and DblClick.
#include <optional>
#include <vector>

#include "toolkit/picture_box.h"
#include "ui/renderer/binder.h"

namespace velorix::ui {

class PaintedWidget;

class PictureBoxBinder : public Binder {
 public:
  PictureBoxBinder(toolkit::PictureBox& box, WindowView& view);
  // The inner area of the widget (inside the 3-D border, if any).
  QRect innerRect() const;
  // Where a point of the box's drawing scale lands on the widget.
  QPointF toWidget(double x, double y) const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  bool clickOnRelease() const override { return true; }
  QPointF mouseOrigin() const override;

 private:
  // What a paint draws; the widget is repainted only when the model's
  // differs from what it last painted.
  struct Look {
    Colour back = 0, fore = 0;
    bool border = false;
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    toolkit::Font font;
    std::vector<toolkit::DrawOp> drawing;
  };
  toolkit::PictureBox* model() const;
  bool showsModel() const;
  void paint(QPainter& p);

  std::optional<Look> painted_;
};

// The classic sunken 3-D border of boxes, two pixels wide.
void drawSunkenBorder(QPainter& p, const QRect& r, const QPalette& palette);

}  // namespace velorix::ui
