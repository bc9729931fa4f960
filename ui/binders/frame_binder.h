#pragma once
// Frames: a captioned group box that holds controls; their rectangles are
// relative to the frame's top left.
#include "ui/renderer/binder.h"

class QGroupBox;

namespace velorix::toolkit {
class Frame;
}

namespace velorix::ui {

class FrameBinder : public Binder {
 public:
  FrameBinder(toolkit::Frame& frame, WindowView& view);
  QGroupBox* box() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void applyText() override;
  void applyColours() override;
  void groundChanged() override { applyColours(); }
  bool clickOnRelease() const override { return true; }
};

}  // namespace velorix::ui
