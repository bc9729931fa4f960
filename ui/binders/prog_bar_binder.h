#pragma once
// The bar indicator (ProgBar): the model says what to paint (a background
// box and a bar box in its Max - Min drawing scale); the binder maps that
// onto the widget inside its border and paints it. A click is userClick.
#include <optional>

#include "controls/prog_bar.h"
#include "ui/renderer/binder.h"

namespace velorix::ui {

class ProgBarBinder : public Binder {
 public:
  ProgBarBinder(controls::ProgBar& bar, WindowView& view);
  // The area the drawing scale spans (inside the border, if any).
  QRect innerRect() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  bool clickOnRelease() const override { return true; }
  QPointF mouseOrigin() const override { return innerRect().topLeft(); }

 private:
  // What a paint draws; the widget is repainted only when the model's
  // differs from what it last painted.
  struct Look {
    std::int32_t borderStyle = 0;
    Colour back = 0;
    controls::ProgBar::Paint paint;
  };
  controls::ProgBar* model() const;
  bool showsModel() const;
  void paint(QPainter& p);

  std::optional<Look> painted_;
};

}  // namespace velorix::ui
