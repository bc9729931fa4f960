#pragma once
// The bar indicator (ProgBar): the model says what to paint (a background
// box and a bar box in its Max - Min drawing scale); the binder maps that
// onto the widget inside its border and paints it. A click is userClick.
#include "ui/renderer/binder.h"

namespace velorix::controls {
class ProgBar;
}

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
  controls::ProgBar* model() const;
  void paint(QPainter& p);
};

}  // namespace velorix::ui
