#pragma once
// Shapes: a rectangle, square, oval, circle or rounded rectangle, filled
// with the back colour and outlined in the border colour, drawn on the
// container below windowed controls. The pointer goes through a shape to
// whatever lies under it.
#include <optional>

#include "toolkit/picture_box.h"
#include "ui/renderer/binder.h"

namespace velorix::ui {

class ShapeBinder : public Binder {
 public:
  ShapeBinder(toolkit::Shape& shape, WindowView& view);
  bool lightweight() const override { return true; }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;

 private:
  // What a paint draws; the widget is repainted only when the model's
  // differs from what it last painted.
  struct Look {
    toolkit::Shape::Form form = toolkit::Shape::Form::Rectangle;
    bool filled = false;
    Colour fill = 0, border = 0;
    int borderWidth = 0;
    friend bool operator==(const Look&, const Look&) = default;
  };
  toolkit::Shape* model() const;
  Look lookOfModel() const;
  void paint(QPainter& p);

  std::optional<Look> painted_;
};

}  // namespace velorix::ui
