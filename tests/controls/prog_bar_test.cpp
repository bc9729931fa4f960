/*
 * Checks how the bar keeps Min, Max and Value consistent, what it paints, and how its properties
 * are read and set by setter, by name and from design data. The tests place a bar in a shown
 * window and read back its properties and the boxes from paint(), so no pixels are compared. Order
 * matters throughout: a new Min, Max or Value is adjusted against the others as they stand at that
 * moment, so cases apply their steps in sequence.
 */
#include "controls/prog_bar.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_host.h"
#include "toolkit/design.h"

namespace velorix::controls {

// gtest finds this by argument-dependent lookup, so it must stay outside the unnamed namespace.
void PrintTo(const ProgBar::Box& b, std::ostream* os) {
  *os << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ") colour " << b.colour;
}

namespace {

using Box = ProgBar::Box;

class ProgBarTest : public ::testing::Test {
 protected:
  // Declared before bar, whose initialiser uses host.window.
  testing::TestHost host;
  ProgBar bar{host.window, "ProgBar1", 0};
};

TEST_F(ProgBarTest, NewBarIsHalfFilledHorizontallyInASingleBorder) {
  EXPECT_EQ(bar.kind(), toolkit::ControlKind::ProgBar);
  EXPECT_EQ(bar.BackColor(), colours::kButtonFace);
  EXPECT_EQ(bar.BarColor(), colours::kHighlight);
  EXPECT_FALSE(bar.Vertical());
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Value(), 50);
  EXPECT_EQ(bar.BorderStyle(), 1);

  const ProgBar::Paint p = bar.paint();
  EXPECT_EQ(p.scaleWidth, 100);
  EXPECT_EQ(p.scaleHeight, 100);
  EXPECT_EQ(p.back, (Box{50, 0, 100, 100, colours::kButtonFace}));
  ASSERT_TRUE(p.hasBar);
  EXPECT_EQ(p.bar, (Box{0, 0, 50, 100, colours::kHighlight}));
}

// Each case starts from 0..100 at 50. Max is held at least one above Min, Min at least one below
// Max and never under 0, and Value is pulled into the range. Min 10 leaves Value at 50; Max 3 is
// then raised to 11 and Value drops to 11.
TEST_F(ProgBarTest, RangeAndValueRules) {
  struct Case {
    std::vector<std::pair<const char*, std::int32_t>> steps;
    std::int32_t max, min, value;
  };
  const Case cases[] = {
      {{{"Max", 0}}, 1, 0, 1},
      {{{"Max", -7}}, 1, 0, 1},
      {{{"Min", 100}}, 100, 99, 99},
      {{{"Min", -5}}, 100, 0, 50},
      {{{"Min", 60}}, 100, 60, 60},
      {{{"Min", 10}, {"Max", 3}}, 11, 10, 11},
      {{{"Max", 255}, {"Value", 300}}, 255, 0, 255},
      {{{"Max", 255}, {"Value", 300}, {"Max", 200}}, 200, 0, 200},
      {{{"Value", -3}}, 100, 0, 0},
      {{{"Max", 101}, {"Min", 1}, {"Value", 0}}, 101, 1, 1},
  };
  for (const Case& c : cases) {
    ProgBar b{host.window, "Bar"};
    std::string trace;
    for (const auto& [name, v] : c.steps) {
      trace += std::string(name) + "=" + std::to_string(v) + " ";
      // True even when the value is adjusted: Max=0 is accepted and stored as 1.
      ASSERT_TRUE(b.setProperty(name, v));
    }
    SCOPED_TRACE(trace);
    EXPECT_EQ(b.Max(), c.max);
    EXPECT_EQ(b.Min(), c.min);
    EXPECT_EQ(b.Value(), c.value);
  }

  // Styles outside 0 to 1 go to the nearer end.
  for (auto [set, got] : {std::pair{5, 1}, std::pair{-2, 0}, std::pair{0, 0}}) {
    bar.setBorderStyle(set);
    EXPECT_EQ(bar.BorderStyle(), got) << set;
  }
}

// Boxes are in units of the range, with y growing downwards. In 0..100 at 30 a vertical bar runs
// from y 100 up to 100 - 30 = 70; in 1..101 at 51 a horizontal bar ends at x 51 - 1 = 50. At Min
// there is no bar and the background covers everything.
TEST_F(ProgBarTest, PaintFillsTheBarFromTheBottomOrTheLeft) {
  constexpr Colour kBack = colours::kButtonFace;
  constexpr Colour kGreen = colours::kGreen;
  struct Case {
    bool vertical;
    std::int32_t min, max, value;
    Box back;
    bool hasBar;
    Box bar;
  };
  const Case cases[] = {
      {true, 0, 255, 255, {0, 0, 255, 0, kBack}, true, {0, 255, 255, 0, kGreen}},
      {true, 0, 100, 30, {0, 0, 100, 70, kBack}, true, {0, 100, 100, 70, kGreen}},
      {true, 0, 255, 0, {0, 0, 255, 255, kBack}, false, {}},
      {false, 1, 101, 51, {50, 0, 100, 100, kBack}, true, {0, 0, 50, 100, kGreen}},
      {false, 1, 101, 1, {0, 0, 100, 100, kBack}, false, {}},
  };
  bar.setBarColor(kGreen);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " at " +
                 std::to_string(c.value) + (c.vertical ? " vertical" : " horizontal"));
    bar.setVertical(c.vertical);
    // The bar is reused, so Min drops to 0 first; an old Min could hold up a smaller new Max.
    // Value comes last because it is clamped to the range in force: 255 set while Max is 100 would
    // become 100.
    bar.setMin(0);
    bar.setMax(c.max);
    bar.setMin(c.min);
    bar.setValue(c.value);
    const ProgBar::Paint p = bar.paint();
    EXPECT_EQ(p.scaleWidth, c.max - c.min);
    EXPECT_EQ(p.scaleHeight, c.max - c.min);
    EXPECT_EQ(p.back, c.back);
    ASSERT_EQ(p.hasBar, c.hasBar);
    if (c.hasBar) {
      EXPECT_EQ(p.bar, c.bar);
    }
  }
}

TEST_F(ProgBarTest, BackColorIsTheControlsBackColour) {
  bar.setBackColour(colours::kRed);
  EXPECT_EQ(bar.BackColor(), colours::kRed);
  EXPECT_EQ(bar.paint().back.colour, colours::kRed);
  // The same 32 bits as a signed number: 2147483663 - 2^32 = -2147483633.
  EXPECT_TRUE(bar.setProperty("BackColor", std::int32_t{-2147483633}));
  EXPECT_EQ(bar.backColour(), colours::kButtonFace);
}

TEST_F(ProgBarTest, DesignIsReadInOrderThroughTheRules) {
  struct Stored {
    PropertyValue value;
    bool readable = true;
  };
  struct Case {
    const char* what;
    std::map<std::string, Stored> design;
    std::int32_t max, min, value;
    Colour barColour;
    bool vertical;
  };
  const Case cases[] = {
      {"output monitor bar",
       {{"Vertical", {true}}, {"BarColor", {Colour{65280}}}, {"Max", {std::int32_t{255}}}},
       255, 0, 50, 65280, true},
      // Max comes before Min, so Min is held below the Max just read.
      {"min above max", {{"Max", {std::int32_t{5}}}, {"Min", {std::int32_t{10}}}, {"Value", {std::int32_t{7}}}},
       5, 4, 5, colours::kHighlight, false},
      // Unreadable entries keep what the bar had; missing ones take their default.
      {"unreadable", {{"Max", {std::int32_t{255}, false}}, {"Vertical", {true, false}}},
       200, 0, 50, colours::kHighlight, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgBar b{host.window, "Bar"};
    // Unlike the defaults, false and 100, so a kept property can be told from one set to its
    // default.
    b.setVertical(true);
    b.setMax(200);
    std::vector<std::string> asked;
    // Returning false makes the bar keep its own value; returning true without touching v accepts
    // the default.
    b.readProperties([&](std::string_view key, PropertyValue& v) {
      asked.emplace_back(key);
      auto it = c.design.find(std::string(key));
      if (it == c.design.end()) return true;
      if (!it->second.readable) return false;
      v = it->second.value;
      return true;
    });
    // Value follows both ends, so the second case's 7 is clamped into the final 4..5 and gives 5.
    EXPECT_EQ(asked, (std::vector<std::string>{"BackColor", "BarColor", "Vertical", "Max", "Min",
                                               "Value", "BorderStyle"}));
    EXPECT_EQ(b.Max(), c.max);
    EXPECT_EQ(b.Min(), c.min);
    EXPECT_EQ(b.Value(), c.value);
    EXPECT_EQ(b.BarColor(), c.barColour);
    EXPECT_EQ(b.Vertical(), c.vertical);
  }
}

TEST_F(ProgBarTest, DesignRowSetsDirectionColourRangeAndValue) {
  struct Case {
    const char* what;
    std::int32_t fromMin, fromMax;
    toolkit::Range range;
    std::int32_t value;
    std::int32_t min, max;
  };
  // Min stays below Max on the way: a range wholly above or below the bar's
  // present one must not be held by the present ends.
  const Case cases[] = {
      {"output monitor bar", 0, 100, {0, 255}, 0, 0, 255},
      {"wholly above", 0, 100, {150, 300}, 200, 150, 300},
      {"wholly below", 50, 100, {0, 20}, 10, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgBar b{host.window, "Bar"};
    b.setMax(c.fromMax);
    b.setMin(c.fromMin);
    const toolkit::ControlDesign row{.name = "Bar", .range = c.range, .value = c.value, .vertical = true,
                                     .accent = colours::kGreen};
    // From 0..100 to 150..300 Max has to move first, or Min 150 would be held at 99; from 50..100
    // to 0..20 Min has to move first, or Max 20 would be held at 51.
    toolkit::applyDesign(host.window, {&row, 1});
    EXPECT_EQ(b.Min(), c.min);
    EXPECT_EQ(b.Max(), c.max);
    EXPECT_EQ(b.Value(), c.value);
    EXPECT_TRUE(b.Vertical());
    EXPECT_EQ(b.BarColor(), colours::kGreen);
  }
}

TEST_F(ProgBarTest, DesignIsWrittenWithEveryKeyAndDefault) {
  bar.setMax(255);
  bar.setValue(7);
  std::vector<std::string> written;
  // Entries equal to their default are handed over too. realOf brings flags, numbers and colours
  // into one form, so false shows as 0.000000.
  bar.writeProperties([&](std::string_view key, const PropertyValue& v, const PropertyValue& def) {
    written.push_back(std::string(key) + "=" + std::to_string(realOf(v)) + "/" +
                      std::to_string(realOf(def)));
  });
  EXPECT_EQ(written, (std::vector<std::string>{
                         "BackColor=2147483663.000000/2147483663.000000",
                         "BarColor=2147483661.000000/2147483661.000000",
                         "Vertical=0.000000/0.000000", "Max=255.000000/100.000000",
                         "Min=0.000000/0.000000", "Value=7.000000/50.000000",
                         "BorderStyle=1.000000/1.000000"}));
}

TEST_F(ProgBarTest, PropertiesByNameConvertTheirValues) {
  EXPECT_EQ(bar.getProperty("Vertical"), PropertyValue(false));
  EXPECT_EQ(bar.getProperty("BarColor"), PropertyValue(colours::kHighlight));
  EXPECT_EQ(bar.getProperty("Max"), PropertyValue(std::int32_t{100}));
  EXPECT_TRUE(bar.setProperty("Value", 20.5));  // halves go to the even neighbour
  EXPECT_EQ(bar.Value(), 20);
  EXPECT_TRUE(bar.setProperty("BarColor", 65535.0));
  EXPECT_EQ(bar.BarColor(), colours::kYellow);
  // 1e12 does not fit in 32 bits, so it is refused and Max stays as it was, instead of being
  // adjusted like a small out-of-range number.
  EXPECT_FALSE(bar.setProperty("Max", 1e12));
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_FALSE(bar.setProperty("MinValue", 1.0));
  EXPECT_EQ(bar.part("Axis"), nullptr);
}

}  // namespace
}  // namespace velorix::controls
