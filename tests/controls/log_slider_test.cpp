/*
 * Drives a logarithmic slider control through a test host and checks how value, thumb position,
 * tick marks and raised events agree. A fixture records both slider callbacks in one list, so the
 * tests can check their order as well as their values. Most tests clear that list after their own
 * set-up, because changing the axis, the size or the scale factor raises a value event too.
 * Positions are in twips and grow downwards, so the minimum lies at the bottom of the track and
 * the maximum at the top.
 */
#include "controls/vr_log_slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_host.h"

namespace velorix::controls {
namespace {

using toolkit::Control;
using toolkit::Gate;
using toolkit::MouseButton;

// The host's design: 800 x 2175 twips, so the track runs from 120 to 2095.
constexpr double kTop = 120;
// The track ends 80 twips above the slider's lower edge: 2175 - 80 = 2095. The resize test relies
// on the same margin, 1200 - 80 = 1120.
constexpr double kBottom = 2095;
constexpr double kMiddle = (kTop + kBottom) / 2;
// On a log scale the halfway point is the geometric mean of the bounds, sqrt(24) or about 4.899,
// not their average.
const double kGeometricMiddle = std::sqrt(0.1 * 240);

struct Event {
  std::string name;
  double value;
  friend bool operator==(const Event&, const Event&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints names and
// values instead of raw bytes.
void PrintTo(const Event& e, std::ostream* os) { *os << e.name << "(" << e.value << ")"; }

class LogSliderTest : public ::testing::Test {
 protected:
  // The callbacks are attached before the slider is sized, so the list is cleared last; each test
  // then starts with no events left over from construction.
  LogSliderTest() {
    slider.onValChange = [this](double v) { events.push_back({"ValChange", v}); };
    slider.onUserCursorMove = [this](double v) { events.push_back({"UserCursorMove", v}); };
    slider.move(0, 0, 800, VRLogSlider::kDesignHeight);
    host.window.show();
    events.clear();
  }

  // The track position the thumb's marker points at.
  double thumbMark() const {
    return slider.imgSlider.geometry().top + VRLogSlider::kThumbHeight / 2 - 5;
  }
  // A pointer action raises both events with the same value, ValChange first; setting the value
  // from code raises ValChange alone.
  std::vector<Event> pointerEvents(double v) const {
    return {{"ValChange", v}, {"UserCursorMove", v}};
  }

  // Must stay declared before the slider, which is built on its window and has to be destroyed
  // before it.
  testing::TestHost host;
  VRLogSlider slider{host.window, "Screen_Fade_Time"};
  std::vector<Event> events;
};

TEST_F(LogSliderTest, StartsOnTheDefaultsWithItsPartsLaidOut) {
  EXPECT_EQ(slider.kind(), toolkit::ControlKind::LogSlider);
  EXPECT_DOUBLE_EQ(slider.MinValue(), 0.1);
  EXPECT_DOUBLE_EQ(slider.MaxValue(), 240);
  EXPECT_TRUE(slider.logAxis());
  EXPECT_DOUBLE_EQ(slider.ScaleFactor(), 1);
  // The initial value lies below the minimum of 0.1 and is reported as it is; only the thumb is
  // held at the end of the track.
  EXPECT_DOUBLE_EQ(slider.Value(), 0);
  EXPECT_EQ(slider.lblMin.text(), "0.1");
  EXPECT_EQ(slider.lblMax.text(), "240");

  EXPECT_EQ(slider.Axis.geometry(), (toolkit::Rect{135, 120, 75, 1975}));
  EXPECT_EQ(slider.AxisHighlight.geometry(), (toolkit::Rect{120, 120, 105, 1975}));
  EXPECT_EQ(slider.picTicks.geometry(), (toolkit::Rect{240, 120, 180, 1995}));
  // Each label is centred on its end of the track: half of its height of 195 is 97.5.
  EXPECT_EQ(slider.lblMax.geometry(), (toolkit::Rect{360, 120 - 97.5, 615, 195}));
  EXPECT_EQ(slider.lblMin.geometry(), (toolkit::Rect{360, 2095 - 97.5, 615, 195}));
  EXPECT_DOUBLE_EQ(slider.imgSlider.geometry().left, 0);
  EXPECT_DOUBLE_EQ(thumbMark(), kBottom);

  // The runner reaches each part by its name, through the slider or the window.
  for (const char* name : {"Axis", "AxisHighlight", "picTicks", "imgSlider", "lblMax", "lblMin"}) {
    Control* part = slider.part(name);
    ASSERT_NE(part, nullptr) << name;
    EXPECT_EQ(part->container(), &slider) << name;
    EXPECT_EQ(host.window.find(std::string("Screen_Fade_Time.") + name), part) << name;
  }
  EXPECT_EQ(slider.part("Thumb"), nullptr);
}

TEST_F(LogSliderTest, ValuePlacesTheThumbAndReadsBackUnclamped) {
  struct Case {
    double value;
    double mark;
  };
  // Zero and negative values have no logarithm, yet they put the thumb at the bottom just as 0.05
  // does. 4.899 is the geometric middle rounded, which is why the position is compared within 0.1
  // twip.
  const Case cases[] = {
      {0.1, kBottom}, {240, kTop}, {kGeometricMiddle, kMiddle}, {4.899, kMiddle},
      {0, kBottom},   {-3, kBottom}, {0.05, kBottom}, {500, kTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    events.clear();
    slider.setValue(c.value);
    EXPECT_NEAR(thumbMark(), c.mark, 0.1);
    EXPECT_EQ(slider.Value(), c.value);
    EXPECT_EQ(events, (std::vector<Event>{{"ValChange", c.value}}));
  }
}

TEST_F(LogSliderTest, PointerOnEachPartSetsTheValue) {
  enum class Action { Down, Move };
  struct Case {
    const char* part;  // nullptr: the slider's own surface
    Action action;
    MouseButton button;
    // The tick area and the axis begin at the top of the track, so the track's middle is kMiddle -
    // kTop for them, but plain kMiddle on the slider's own surface.
    double y;           // within the part
    double value;       // < 0: nothing happens
    double mark;
  };
  const Case cases[] = {
      {nullptr, Action::Down, MouseButton::Left, 0, 240, kTop},  // above the track
      {nullptr, Action::Down, MouseButton::Right, 5000, 0.1, kBottom},
      {nullptr, Action::Move, MouseButton::Left, kMiddle, kGeometricMiddle, kMiddle},
      {nullptr, Action::Move, MouseButton::None, kMiddle, -1, 0},
      {"picTicks", Action::Down, MouseButton::Left, kMiddle - kTop, kGeometricMiddle, kMiddle},
      {"picTicks", Action::Move, MouseButton::Left, -500, 240, kTop},
      {"picTicks", Action::Move, MouseButton::None, 0, -1, 0},
      {"Axis", Action::Down, MouseButton::Left, kMiddle - kTop, kGeometricMiddle, kMiddle},
      {"imgSlider", Action::Down, MouseButton::Left, 0, -1, 0},
      {"lblMax", Action::Down, MouseButton::Left, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part ? c.part : "surface") + " y=" + std::to_string(c.y));
    // Starting from 3, which no case expects as its result, shows whether the pointer really
    // changed the value.
    slider.setValue(3);
    const double markBefore = thumbMark();
    events.clear();
    Control* target = c.part ? slider.part(c.part) : &slider;
    Gate g = c.action == Action::Down ? target->userMouseDown(c.button, 50, c.y)
                                      : target->userMouseMove(c.button, 50, c.y);
    // The gate is open even where nothing happens: the part accepted the input, and the slider
    // simply does not act on it.
    EXPECT_EQ(g, Gate::Open);
    if (c.value < 0) {
      EXPECT_TRUE(events.empty());
      EXPECT_DOUBLE_EQ(slider.Value(), 3);
      EXPECT_DOUBLE_EQ(thumbMark(), markBefore);
      continue;
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ValChange");
    EXPECT_EQ(events[1].name, "UserCursorMove");
    EXPECT_NEAR(events[0].value, c.value, 1e-9);
    EXPECT_EQ(events[1].value, events[0].value);
    EXPECT_EQ(slider.Value(), events[0].value);
    EXPECT_DOUBLE_EQ(thumbMark(), c.mark);
  }
}

TEST_F(LogSliderTest, DraggingTheThumbSetsFromItsTopPlusThePointer) {
  slider.setValue(kGeometricMiddle);
  const double thumbTop = slider.imgSlider.geometry().top;
  events.clear();
  slider.imgSlider.userMouseMove(MouseButton::Left, 10, 0);
  // The pointer at the thumb's top edge is 62.5 twips above the marked value.
  const double y = thumbTop;
  // Inverse of the log mapping: log10 of the value starts at -1 for 0.1 and gains log10(240 / 0.1)
  // over the whole track. Here y is 1107.5 - 62.5 = 1045, which gives about 6.27.
  const double expected = std::pow(10.0, -1 + std::log10(2400.0) * (kBottom - y) / (kBottom - kTop));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NEAR(events[0].value, expected, 1e-9);
  EXPECT_DOUBLE_EQ(thumbMark(), y);
}

TEST_F(LogSliderTest, LinearAxisMapsTheTrackEvenly) {
  slider.setLogAxis(false);
  EXPECT_EQ(events, (std::vector<Event>{{"ValChange", 0}}));
  slider.userMouseDown(MouseButton::Left, 0, kMiddle);
  // Halfway between the bounds: 0.1 + 239.9 / 2 = 120.05. A quarter of the way is 0.1 + 239.9 / 4
  // = 60.075.
  EXPECT_NEAR(slider.Value(), 120.05, 1e-9);
  slider.setValue(60.075);  // a quarter of the way up
  EXPECT_NEAR(thumbMark(), kBottom - (kBottom - kTop) / 4, 1e-9);
}

TEST_F(LogSliderTest, ScaleFactorChangesInternalUnitsOnly) {
  slider.setValue(3);
  events.clear();
  slider.setScaleFactor(10);
  EXPECT_DOUBLE_EQ(slider.Value(), 3);
  EXPECT_DOUBLE_EQ(slider.MinValue(), 0.1);
  EXPECT_DOUBLE_EQ(slider.MaxValue(), 240);
  // Changing the factor leaves the label texts alone; setting a bound rewrites its label, in
  // internal units: 0.5 x 10 = 5.
  EXPECT_EQ(slider.lblMin.text(), "0.1");
  EXPECT_EQ(slider.lblMax.text(), "240");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_DOUBLE_EQ(events[0].value, 3);

  slider.setMinValue(0.5);
  EXPECT_EQ(slider.lblMin.text(), "5");  // the internal minimum
  EXPECT_DOUBLE_EQ(slider.MinValue(), 0.5);

  // The pointer reports in external units.
  events.clear();
  slider.userMouseDown(MouseButton::Left, 0, 0);
  // The second event is UserCursorMove. The press above the track is held at the maximum and
  // reported as 240, not as the internal 2400.
  EXPECT_NEAR(events.at(1).value, 240, 1e-9);

  // A factor of 0 would make every reading a division by zero.
  slider.setScaleFactor(0);
  EXPECT_DOUBLE_EQ(slider.ScaleFactor(), 10);
}

TEST_F(LogSliderTest, BoundsThatGiveNoPositionLeaveTheThumbAndRaiseNothing) {
  struct Case {
    const char* what;
    bool log;
    double min, max;
    double pointerValue;  // < 0: the pointer does nothing either
  };
  const Case cases[] = {
      {"log scale, minimum 0", true, 0, 240, -1},
      {"log scale, negative maximum", true, 0.1, -4, -1},
      {"linear, equal bounds", false, 5, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    slider.setLogAxis(c.log);
    // Good bounds come back first, since the bounds of the case before would keep setValue(3) from
    // placing the thumb.
    slider.setMinValue(0.1);
    slider.setMaxValue(240);
    slider.setValue(3);
    slider.setMinValue(c.min);
    slider.setMaxValue(c.max);
    // Read only after both bounds are set, because the first of them can still give a valid range
    // and move the thumb.
    const double markBefore = thumbMark();
    events.clear();
    slider.setValue(7);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(slider.Value(), 7);
    EXPECT_DOUBLE_EQ(thumbMark(), markBefore);

    slider.userMouseDown(MouseButton::Left, 0, kMiddle);
    // Equal linear bounds fail in one direction only: finding a position divides by a range of 0,
    // while finding a value from a position just gives 5.
    if (c.pointerValue < 0) {
      EXPECT_TRUE(events.empty());
      EXPECT_DOUBLE_EQ(slider.Value(), 7);
    } else {
      EXPECT_EQ(events, pointerEvents(c.pointerValue));
    }
  }
  // No ticks either on the broken log scale.
  slider.setLogAxis(true);
  slider.setMinValue(0);
  EXPECT_TRUE(slider.picTicks.drawing().empty());
}

struct Tick {
  double y, length;
};

// Also checks that every mark is a horizontal line from the left edge. EXPECT is used because
// ASSERT cannot return from a function that has a result.
std::vector<Tick> ticksOf(const toolkit::PictureBox& box) {
  std::vector<Tick> ticks;
  for (const toolkit::DrawOp& op : box.drawing()) {
    EXPECT_EQ(op.kind, toolkit::DrawOp::Kind::Line);
    EXPECT_EQ(op.x1, 0);
    EXPECT_EQ(op.y1, op.y2);
    ticks.push_back({op.y1, op.x2});
  }
  return ticks;
}

std::vector<double> decadeLines(const std::vector<Tick>& ticks, double width) {
  std::vector<double> ys;
  for (const Tick& t : ticks)
    if (t.length == width) ys.push_back(t.y);
  return ys;
}

TEST_F(LogSliderTest, TicksMarkDecadesAndTheirStepsInsideTheArea) {
  const std::vector<Tick> ticks = ticksOf(slider.picTicks);
  // Decades 0.1, 1, 10, 100 in full width; 1000 and the steps above 240 lie
  // above the area and are clipped.
  const std::vector<double> decades = decadeLines(ticks, 180);
  ASSERT_EQ(decades.size(), 4u);
  // The lowest decade sits on the bottom edge of the area and 240 lies 15 twips below its top, so
  // one decade takes 1980 / log10(2400), about 585.76 twips.
  const double expected[] = {1995, 1409.2378, 823.4756, 237.7134};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(decades[i], expected[i], 1e-3);
  // Steps 0.1..1, 1..10, 10..100, then 100 and 200.
  std::size_t steps = 0;
  for (const Tick& t : ticks) {
    if (t.length == 90) ++steps;
    EXPECT_GE(t.y, 0);
    EXPECT_LE(t.y, 1995);
  }
  // Three decades of ten steps, both ends included, plus 100 and 200 make 32. The step at 300
  // would fall at about -42 and is clipped.
  EXPECT_EQ(steps, 32u);
  EXPECT_EQ(steps + decades.size(), ticks.size());

  // The ticks stay logarithmic on a linear axis.
  slider.setLogAxis(false);
  EXPECT_EQ(decadeLines(ticksOf(slider.picTicks), 180), decades);

  // A new height redraws them over the new area.
  slider.move(0, 0, 800, 1175);
  const std::vector<double> shorter = decadeLines(ticksOf(slider.picTicks), 180);
  ASSERT_EQ(shorter.size(), 4u);
  // The area is now 1175 - 80 - 120 + 20 = 995 high; the value 1 lies one decade above its bottom,
  // at about 705.
  EXPECT_NEAR(shorter[1], 995 - 980 / std::log10(2400.0), 1e-9);
}

TEST_F(LogSliderTest, ResizeForcesTheWidthAndPlacesTheThumbAgain) {
  slider.setValue(3);
  events.clear();
  slider.move(100, 200, 1000, 1200);
  // The requested width of 1000 is replaced by 800, while position and height are taken as given.
  EXPECT_EQ(slider.geometry(), (toolkit::Rect{100, 200, 800, 1200}));
  EXPECT_DOUBLE_EQ(slider.trackBottom(), 1120);
  EXPECT_DOUBLE_EQ(slider.lblMin.geometry().top, 1120 - 97.5);
  EXPECT_EQ(events, (std::vector<Event>{{"ValChange", 3}}));

  events.clear();
  slider.move(300, 50, 800, 1200);  // moved, not resized
  EXPECT_TRUE(events.empty());
}

TEST_F(LogSliderTest, PartsIgnoreThePointerWhileTheSliderIsDisabled) {
  slider.setEnabled(false);
  // Only the slider was disabled, so the part's refusal comes from its container.
  EXPECT_EQ(slider.picTicks.userMouseDown(MouseButton::Left, 0, 0), Gate::Disabled);
  EXPECT_EQ(slider.userMouseDown(MouseButton::Left, 0, 0), Gate::Disabled);
  EXPECT_TRUE(events.empty());
}

TEST_F(LogSliderTest, PropertiesByName) {
  ASSERT_EQ(slider.propertyNames().size(), 5u);
  for (std::string_view name : slider.propertyNames())
    EXPECT_TRUE(slider.getProperty(name).has_value()) << name;
  EXPECT_EQ(slider.getProperty("logAxis"), PropertyValue(true));
  EXPECT_TRUE(slider.setProperty("Value", std::int32_t{20}));
  EXPECT_EQ(slider.getProperty("Value"), PropertyValue(20.0));
  // Setting by name raises the event as the setter does, and the integer arrives as a double. This
  // is checked before logAxis changes, which would add another event.
  EXPECT_EQ(events, (std::vector<Event>{{"ValChange", 20}}));
  EXPECT_TRUE(slider.setProperty("logAxis", false));
  EXPECT_FALSE(slider.logAxis());
  EXPECT_FALSE(slider.setProperty("Max", 3.0));
  EXPECT_FALSE(slider.getProperty("Max").has_value());
}

}  // namespace
}  // namespace velorix::controls
