#pragma once
// Labels: a caption drawn on the container (below windowed controls),
// see-through unless the design makes it opaque; the mouse reaches the
// label's MouseDown/MouseUp/Click/DblClick.
#include "ui/renderer/binder.h"

class QLabel;

namespace velorix::toolkit {
class Label;
}

namespace velorix::ui {

class LabelBinder : public Binder {
 public:
  LabelBinder(toolkit::Label& label, WindowView& view);
  QLabel* label() const;
  bool lightweight() const override { return true; }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  void applyText() override;
  void applyColours() override;
  void applyFont() override;
  void placed() override { applyFont(); }
  bool clickOnRelease() const override { return true; }

 private:
  toolkit::Label* model() const;
  void applyStyle();
};

}  // namespace velorix::ui
