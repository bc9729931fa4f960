// A window's design rows: where a grid puts an array's elements, the texts
// of "{n}" and "{i}", the settings of a dialog and of a label, and the
// rows that name nothing.
#include "toolkit/design.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rig.h"
#include "toolkit/button.h"
#include "toolkit/control_array.h"
#include "toolkit/label.h"

namespace velorix::toolkit::testing {
namespace {

TEST(DesignGrid, ElementsGoByRowsByColumnsOrInOneLine) {
  struct Case {
    const char* what;
    Grid grid;
    int element;
    double left, top;
  };
  const Rect first{100, 200, 50, 30};
  // Elements count from 0. In one line, element 3 is at 100 + 3 * 60 = 280. By rows with 2
  // columns, element 5 is in row 2, column 1: left 100 + 60, top 200 + 2 * 40. By columns with 2
  // rows, it is in column 2, row 1: left 100 + 2 * 60, top 200 + 40.
  const Case cases[] = {
      {"one line", {.dx = 60}, 3, 280, 200},
      {"by rows: the next row after `columns`", {.columns = 2, .dx = 60, .dy = 40}, 5, 160, 280},
      {"by columns: the next column after `rows`", {.rows = 2, .dx = 60, .dy = 40}, 5, 220, 240},
      {"by columns, down the first column", {.rows = 4, .dx = 60, .dy = 40}, 3, 100, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rect r = c.grid.place(first, c.element);
    EXPECT_EQ(r, (Rect{c.left, c.top, 50, 30}));
  }
}

// {n} counts from 1 and {i} from 0, so element 31 gives 32 and 31. Other text in braces, or a
// brace left open, stays as written.
TEST(DesignText, NumberAndIndexAreFilledIn) {
  EXPECT_EQ(designText("Chase {n}", 0), "Chase 1");
  EXPECT_EQ(designText("Flash {n} Button {i}", 31), "Flash 32 Button 31");
  EXPECT_EQ(designText("{x} {n", 4), "{x} {n") << "only {n} and {i} stand for numbers";
}

class DesignedForm : public ::testing::Test {
 protected:
  Rig rig;
  Form form{rig.env};
  Button ok{form, "OK"};
  Button cancel{form, "Cancel"};
  Label note{form, "Note"};
  // Three elements with the indexes 0 to 2, found by the design under one name.
  ControlArray<Label, 3> marks{form, "Mark"};
};

TEST_F(DesignedForm, EnterAndEscapePressTheButtonsTheDesignNames) {
  int pressed = 0, cancelled = 0;
  ok.onClick = [&] { ++pressed; };
  cancel.onClick = [&] { ++cancelled; };
  const WindowDesign window{.width = 3000, .height = 2000, .defaultButton = "OK", .cancelButton = "Cancel"};
  // The second row is for the whole array: element 1 lands at 120 + 360 = 480 with the text "2".
  // The third changes the text of element 2 alone and has to follow it, or "{n}" would overwrite
  // "Last".
  const ControlDesign rows[] = {
      {.name = "Note", .at = {120, 120, 2000, 600}, .text = "A long note", .wordWrap = true},
      {.name = "Mark", .at = {120, 900, 300, 255}, .grid = {.dx = 360}, .text = "{n}"},
      {.name = "Mark", .index = 2, .text = "Last"},
  };
  applyDesign(form, window, rows);
  form.show();

  EXPECT_TRUE(note.wordWrap);
  EXPECT_EQ(marks[1].text(), "2");
  EXPECT_EQ(marks[1].geometry(), (Rect{480, 900, 300, 255}));
  EXPECT_EQ(marks[2].text(), "Last") << "a row of one element comes after the array's row";
  form.userKey(kKeyEnter);
  form.userKey(kKeyEscape);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(DesignedForm, ARowThatNamesNoControlIsAFaultOfTheDesign) {
  // Applies a design of a single row and returns the message of the std::logic_error. If nothing
  // is thrown, the text returned matches none of the expected ones, so the comparison fails.
  const auto fault = [&](const WindowDesign& window, const ControlDesign& row) -> std::string {
    try {
      applyDesign(form, window, {&row, 1});
    } catch (const std::logic_error& e) {
      return e.what();
    }
    return "no fault reported";
  };
  EXPECT_EQ(fault({}, {.name = "Nothing"}), "design of Form1: no control Nothing");
  // The array ends at index 2, so 3 is the first index that names no element.
  EXPECT_EQ(fault({}, {.name = "Mark", .index = 3}), "design of Form1: no control Mark(3)");
  EXPECT_EQ(fault({}, {.name = "Note", .in = "Frame1"}), "design of Form1: no container Frame1");
  EXPECT_EQ(fault({.defaultButton = "Command1"}, {.name = "Note"}), "design of Form1: no button Command1");
  EXPECT_EQ(fault({.cancelButton = "Command2"}, {.name = "Note"}), "design of Form1: no button Command2");
}

}  // namespace
}  // namespace velorix::toolkit::testing
