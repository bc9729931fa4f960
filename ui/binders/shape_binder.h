#pragma once
// Shapes: a rectangle, square, oval, circle or rounded rectangle, filled
// with the back colour and outlined in the border colour, drawn on the
// container below windowed controls.
#include "ui/renderer/binder.h"

namespace velorix::toolkit {
class Shape;
}

namespace velorix::ui {

class ShapeBinder : public Binder {
 public:
  ShapeBinder(toolkit::Shape& shape, WindowView& view);
  bool lightweight() const override { return true; }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;

 private:
  toolkit::Shape* model() const;
  void paint(QPainter& p);
};

}  // namespace velorix::ui
