#pragma once
// A window's design as data, the way a form designer keeps it: one row per
// control or control array, applied by one call. A row names the control
// (every element of an array of that name, or one element with `index`),
// its container, its twip rectangle (of element 0 for an array, the others
// placed by `grid`), caption, tool tip, colours, font and the settings of
// its kind. Fields left out keep what the control's constructor gave it.
//
//   const ControlDesign kRows[] = {
//       {.name = "Text9", .in = "Submix_Frame", .at = {180, 570, 840, 540},
//        .tip = "Sub Num", .back = colours::kCyan, .locked = true},
//       {.name = "Slider1", .at = {240, 750, 360, 2400}, .grid = {.columns = 16, .dx = 600, .dy = 3600},
//        .range = Range{0, 255}, .value = 255, .largeChange = 16},
//   };
//   applyDesign(*this, kWindow, kRows);
//
// In `text` and `tip`, "{n}" stands for the element's index + 1 and "{i}"
// for its index ("Chase {n}" gives "Chase 1".."Chase 32").
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "toolkit/geometry.h"

namespace velorix::toolkit {

class Control;
class Window;
enum class BorderStyle;

// Where the elements of an array stand: element i in column c and row r,
// `dx` and `dy` twips from element 0. By rows (`columns` across, then the
// next row), by columns (`rows` down, then the next column), or all in one
// line when neither is given.
struct Grid {
  int columns = 0;
  int rows = 0;
  double dx = 0, dy = 0;
  Rect place(const Rect& first, int i) const;
};

struct Range {
  int min = 0, max = 0;
};

struct ControlDesign {
  std::string_view name;
  int index = -1;              // one element of the array only
  std::string_view in = {};    // the container (a frame, a custom control)
  Rect at = {};
  Grid grid = {};
  std::string_view text = {};  // caption of buttons, labels, frames; text of boxes
  std::string_view tip = {};
  std::optional<Colour> back = {};
  std::optional<Colour> fore = {};
  std::optional<Font> font = {};
  bool bold = false;
  std::optional<Alignment> align = {};
  bool hidden = false;
  bool disabled = false;
  // Settings of a kind; a kind reads those that concern it.
  bool locked = false;              // text box: read-only
  int maxLength = 0;                // text box: longest text the operator types
  bool multiLine = false;           // text box
  bool graphical = false;           // button: paints its back colour
  std::string_view picture = {};    // button: a named picture ("arrow-left")
  std::optional<Range> range = {};  // fader, scroll bar, bar indicator
  std::optional<int> value = {};    // fader, check box, bar indicator
  int largeChange = 0;              // fader, scroll bar (0: the kind's own)
  bool vertical = false;            // bar indicator
  std::optional<Colour> accent = {};  // bar indicator: the bar's colour
  bool noBorder = false;            // picture box, label
  bool wordWrap = false;            // label: the caption wraps onto more lines
  std::optional<int> interval = {};  // timer, in ms
  bool stopped = false;             // timer: not enabled until the work starts it
  bool precise = false;             // timer: the platform's high-resolution timer
};

// The window's own settings.
struct WindowDesign {
  double width = 0, height = 0;      // client area, twips
  double left = 0, top = 0;          // where it first appears, twips
  std::optional<BorderStyle> border = {};
  bool noMaxButton = false;
  bool noMinButton = false;
  bool noTaskbar = false;
  bool keyPreview = false;           // the window sees key presses first
  // The controls Enter and Escape press, by name (a dialog's OK and Cancel).
  std::string_view defaultButton = {};
  std::string_view cancelButton = {};
};

// The text of a row for element `index` ("{n}" and "{i}" filled in).
std::string designText(std::string_view pattern, int index);

// Applies every row in order (a container's row must come before the rows
// of the controls it holds). A row that names no control of the window is a
// fault of the design and throws std::logic_error with the name.
void applyDesign(Window& w, const WindowDesign& window, std::span<const ControlDesign> rows);
void applyDesign(Window& w, std::span<const ControlDesign> rows);

}  // namespace velorix::toolkit
