// The first layout and remembered places as arithmetic: screens and frame
// sizes in, places out. The frames are the desk's own windows as a window
// manager frames them at 96 DPI (a 20-pixel title bar and 1-pixel borders).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "ui/window_layout.h"

namespace velorix::ui::layout {
namespace {

constexpr Size kMainDesk{898, 528};
constexpr Size kWing{1206, 544};
constexpr Size kChaseWing{1010, 397};
constexpr Size kMonitor{882, 477};
constexpr Size kPortSetup{370, 317};
constexpr Size kAbout{384, 237};

Screen screen(const char* name, int x, int y, int w, int h) { return {name, {x, y, w, h}, {x, y, w, h}}; }

std::vector<Rect> frames(const std::vector<Point>& at, const std::vector<Size>& sizes) {
  std::vector<Rect> out;
  for (std::size_t i = 0; i < at.size(); ++i) out.push_back(Rect(at[i], sizes[i]));
  return out;
}

bool wholeOnAScreen(const Rect& r, const std::vector<Screen>& screens) {
  return std::any_of(screens.begin(), screens.end(), [&](const Screen& s) { return s.available.contains(r); });
}

// Whole on the screen where it fits, else at the screen's left or top edge.
bool onScreen(const Rect& r, const Screen& s) {
  const Rect& a = s.available;
  return r.x >= a.x && r.y >= a.y && (r.right() <= a.right() || r.x == a.x) &&
         (r.bottom() <= a.bottom() || r.y == a.y);
}

// The least of the main desk a window of that size can cover anywhere on
// the screen, tried at every pixel.
long long leastCoverOf(const Rect& mainDesk, const Screen& s, Size frame) {
  const Rect& a = s.available;
  long long least = std::numeric_limits<long long>::max();
  for (int y = a.y; y <= std::max(a.y, a.bottom() - frame.height); ++y)
    for (int x = a.x; x <= std::max(a.x, a.right() - frame.width); ++x)
      least = std::min(least, Rect({x, y}, frame).overlap(mainDesk));
  return least;
}

TEST(FirstLayout, OnAFullHdScreenTheWingGoesBelowTheMainDeskAndTheChaseWingBeside) {
  const std::vector<Screen> screens{screen("HDMI-1", 0, 0, 1920, 1080)};
  const std::vector<Size> sizes{kMainDesk, kWing, kChaseWing, kMonitor};
  const std::vector<Rect> f = frames(firstLayout(screens, sizes), sizes);
  EXPECT_EQ(f[0].topLeft(), (Point{0, 0}));
  EXPECT_EQ(f[1].topLeft(), (Point{0, kMainDesk.height}));
  EXPECT_EQ(f[2].topLeft(), (Point{kMainDesk.width, 0}));
  for (std::size_t i = 0; i < f.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(wholeOnAScreen(f[i], screens));
    if (i > 0) {
      EXPECT_EQ(f[i].overlap(f[0]), 0);
    }
  }
  EXPECT_EQ(f[1].overlap(f[2]), 0);
}

TEST(FirstLayout, WhatDoesNotFitOnTheFirstScreenGoesToTheSecond) {
  // The second screen stands left of the primary: the main desk still
  // takes the primary's top left.
  const std::vector<Screen> screens{screen("DP-1", 1920, 0, 1920, 1080), screen("DP-2", 0, 0, 1920, 1080)};
  const std::vector<Size> sizes{kMainDesk, kWing, kChaseWing, kMonitor};
  const std::vector<Rect> f = frames(firstLayout(screens, sizes), sizes);
  EXPECT_EQ(f[0].topLeft(), (Point{1920, 0}));
  EXPECT_TRUE(screens[0].available.contains(f[1]));
  EXPECT_TRUE(screens[0].available.contains(f[2]));
  EXPECT_EQ(f[3].topLeft(), (Point{0, 0}));
  for (std::size_t i = 0; i < f.size(); ++i)
    for (std::size_t j = i + 1; j < f.size(); ++j) EXPECT_EQ(f[i].overlap(f[j]), 0) << i << " " << j;
}

TEST(FirstLayout, OnASmallScreenTheMainDeskStaysWholeAndTheRestCoverItAsLittleAsTheyCan) {
  for (const Screen& s : {screen("eDP-1", 0, 0, 1280, 720), screen("eDP-1", 0, 0, 1024, 600)}) {
    SCOPED_TRACE(s.available.width);
    const std::vector<Screen> screens{s};
    const std::vector<Size> sizes{kMainDesk, kWing, kChaseWing, kMonitor, kPortSetup, kAbout};
    const std::vector<Rect> f = frames(firstLayout(screens, sizes), sizes);
    EXPECT_EQ(f[0], Rect({0, 0}, kMainDesk));
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_TRUE(onScreen(f[i], s)) << i;
    for (std::size_t i = 1; i < f.size(); ++i)
      EXPECT_EQ(f[i].overlap(f[0]), leastCoverOf(f[0], s, sizes[i])) << i;
    // The same windows in the same order overlap the same way every time.
    EXPECT_EQ(firstLayout(screens, sizes), firstLayout(screens, sizes));
  }
}

TEST(FirstLayout, AmongTheOtherWindowsANewOneTakesThePlaceThatCoversLeast) {
  // The main desk moved to the middle; two windows beside it leave one
  // corner that covers nothing.
  const std::vector<Screen> screens{screen("HDMI-1", 0, 0, 1920, 1080)};
  const std::vector<Taken> taken{{Rect(500, 300, 898, 528), true},
                                 {Rect(0, 0, 1920, 300), false},
                                 {Rect(1398, 300, 522, 780), false}};
  const Point p = firstPlace(screens, taken, kAbout);
  const Rect r(p, kAbout);
  EXPECT_TRUE(screens[0].available.contains(r));
  for (const Taken& t : taken) EXPECT_EQ(r.overlap(t.frame), 0);
  EXPECT_EQ(p, (Point{0, 300}));  // nearest the top left of what is free
}

// What a place costs: the main desk covered, then the others covered.
std::pair<long long, long long> coverAt(const Rect& r, const std::vector<Taken>& taken) {
  std::pair<long long, long long> c{0, 0};
  for (const Taken& t : taken) (t.mainDesk ? c.first : c.second) += r.overlap(t.frame);
  return c;
}

TEST(FirstLayout, NoPlaceOnTheScreenCoversLessThanTheOneChosen) {
  // Crowded small screens, every pixel tried: the main desk first, then the others.
  const Screen s = screen("VGA-1", 0, 0, 320, 240);
  struct Case {
    std::vector<Taken> taken;
    Size frame;
  };
  const Case cases[] = {
      {{{Rect(100, 60, 120, 100), true}}, Size{250, 150}},
      {{{Rect(100, 60, 120, 100), true}, {Rect(0, 0, 90, 240), false}, {Rect(230, 0, 90, 240), false}}, Size{150, 90}},
      {{{Rect(40, 40, 200, 120), true}, {Rect(0, 150, 320, 90), false}, {Rect(250, 0, 70, 150), false}}, Size{120, 110}},
      {{{Rect(60, 20, 180, 180), true}, {Rect(10, 30, 80, 60), false}, {Rect(200, 150, 100, 80), false}}, Size{300, 60}},
      // Only just left of the main desk and below a window does it cover little.
      {{{Rect(150, 0, 170, 240), true}, {Rect(0, 0, 100, 240), false}, {Rect(100, 0, 50, 120), false}}, Size{100, 100}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    std::pair<long long, long long> least{std::numeric_limits<long long>::max(), 0};
    for (int y = 0; y + c.frame.height <= 240; ++y)
      for (int x = 0; x + c.frame.width <= 320; ++x) least = std::min(least, coverAt(Rect({x, y}, c.frame), c.taken));
    const Rect chosen(firstPlace(std::vector<Screen>{s}, c.taken, c.frame), c.frame);
    EXPECT_TRUE(s.available.contains(chosen)) << i;
    EXPECT_EQ(coverAt(chosen, c.taken), least) << i;
  }
}

TEST(FirstLayout, NeverOffTheScreen) {
  // Panels at the top and on the left: the main desk starts below and beside them.
  const Screen panelled{"HDMI-1", {0, 0, 1920, 1080}, {48, 32, 1872, 1048}};
  EXPECT_EQ(mainDeskPlace(std::vector<Screen>{panelled}), (Point{48, 32}));
  // A window larger than the screen keeps its top left (and title bar) on it.
  const std::vector<Screen> tiny{screen("VGA-1", 0, 0, 800, 600)};
  const std::vector<Taken> taken{{Rect(0, 0, 800, 600), true}};
  EXPECT_EQ(firstPlace(tiny, taken, kWing), (Point{0, 0}));
  EXPECT_TRUE(onScreen(Rect(firstPlace(tiny, {}, Size{300, 900}), Size{300, 900}), tiny[0]));
  EXPECT_TRUE(onScreen(Rect(firstPlace(tiny, taken, Size{900, 300}), Size{900, 300}), tiny[0]));
  // No screen at all (the platform reports none): the origin.
  EXPECT_EQ(firstPlace({}, taken, kAbout), (Point{0, 0}));
}

TEST(RememberedPlace, IsUsedWhileItsScreenIsThereAndTheWindowFitsWhole) {
  const Place wingPlace{"HDMI-2", {100, 400}, std::nullopt};
  struct Case {
    const char* what;
    std::vector<Screen> screens;
    std::optional<Point> at;
  };
  const Case cases[] = {
      {"the same screen", {screen("HDMI-1", 0, 0, 1920, 1080), screen("HDMI-2", 1920, 0, 1920, 1080)},
       Point{2020, 400}},
      {"the screen moved in the desktop",
       {screen("HDMI-1", 0, 0, 1920, 1080), screen("HDMI-2", -1920, 0, 1920, 1080)},
       Point{-1820, 400}},
      {"a larger resolution", {screen("HDMI-1", 0, 0, 1920, 1080), screen("HDMI-2", 1920, 0, 2560, 1440)},
       Point{2020, 400}},
      {"the screen unplugged", {screen("HDMI-1", 0, 0, 1920, 1080)}, std::nullopt},
      {"a resolution too small for it", {screen("HDMI-2", 0, 0, 1280, 720)}, std::nullopt},
      {"a panel where the window was",
       {Screen{"HDMI-2", {0, 0, 1920, 1080}, {0, 0, 1920, 900}}},
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(stillThere(wingPlace, c.screens, kWing), c.at) << c.what;
}

TEST(RememberedPlace, AFrameIsRememberedOnTheScreenItCoversMost) {
  const std::vector<Screen> screens{screen("HDMI-1", 0, 0, 1920, 1080), screen("HDMI-2", 1920, 0, 1920, 1080)};
  const Rect astride(1500, 200, 898, 528);  // 420 pixels on the first, 478 on the second
  const Screen* s = screenOf(screens, astride);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "HDMI-2");
  EXPECT_EQ(placeOn(*s, astride), (Place{"HDMI-2", {-420, 200}, std::nullopt}));
  // Back on its screen whole, a frame is where it was.
  const Rect whole(2000, 200, 898, 528);
  EXPECT_EQ(stillThere(placeOn(*screenOf(screens, whole), whole), screens, kMainDesk), whole.topLeft());
}

TEST(RememberedPlace, AWindowThatGrewIsMovedTheLeastToStayWhole) {
  const std::vector<Screen> screens{screen("HDMI-1", 0, 0, 1920, 1080)};
  EXPECT_EQ(keptOnScreen(screens, Rect(898, 600, 1010, 700)), (Point{898, 380}));
  EXPECT_EQ(keptOnScreen(screens, Rect(898, 0, 1010, 700)), (Point{898, 0}));
  EXPECT_EQ(keptOnScreen(screens, Rect(-50, 0, 300, 1200)), (Point{0, 0}));
}

}  // namespace
}  // namespace velorix::ui::layout
