// The output tick moves the bars and a take moves the fade-time slider;
// neither may allocate once the controls exist.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "controls/prog_bar.h"
#include "controls/vr_log_slider.h"
#include "test_host.h"

namespace velorix::controls {
namespace {

// Stands in for the renderer: it repaints on every notification.
struct CountingObserver : toolkit::ControlObserver {
  int changes = 0;
  void controlChanged(toolkit::Control&, toolkit::Property) override { ++changes; }
};

TEST(ControlsAllocation, ValueChangesDoNotAllocate) {
  testing::TestHost host;
  ProgBar bar{host.window, "ProgBar1", 0};
  bar.setMax(255);
  VRLogSlider slider{host.window, "Screen_Fade_Time"};
  slider.move(0, 0, 800, VRLogSlider::kDesignHeight);
  double last = 0;
  slider.onValChange = [&last](double v) { last = v; };
  slider.onUserCursorMove = [&last](double v) { last = v; };
  CountingObserver observer;
  bar.addObserver(&observer);
  slider.imgSlider.addObserver(&observer);
  host.window.show();

  const long before = velorix::testing::allocationCount();
  for (int i = 0; i < 1000; ++i) {
    bar.setValue(i % 256);
    slider.setValue(0.1 + i);
    slider.userMouseMove(toolkit::MouseButton::Left, 0, i * 2.0);
  }
  EXPECT_EQ(velorix::testing::allocationCount(), before);
  EXPECT_GT(observer.changes, 1000);
  EXPECT_GT(last, 0);
  bar.removeObserver(&observer);
  slider.imgSlider.removeObserver(&observer);
}

}  // namespace
}  // namespace velorix::controls
