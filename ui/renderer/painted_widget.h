#pragma once
// A widget that its binder paints (picture boxes, shapes, bar indicators).
#include <QPainter>
#include <QWidget>
#include <functional>

namespace velorix::ui {

class PaintedWidget : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QPainter&)> painter;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!painter) return;
    QPainter p(this);
    painter(p);
  }
};

}  // namespace velorix::ui
