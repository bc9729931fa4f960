#pragma once
// Where the desk's windows go on the screens when nothing remembers their
// place (the first layout), and whether a remembered place is still there.
// Plain arithmetic on pixel rectangles, no Qt: screens' available areas and
// window frame sizes in, frame positions out.
//
// The main desk takes the top left of the first screen (the primary). Every
// other window takes the place where it covers the least: nothing of the
// main desk if that can be had, then as little of the other windows as the
// screens allow, then the first screen before the others, then the place
// nearest the screen's top left (higher before further left). A window is
// always whole on a screen where it fits, and at the screen's top left where
// it does not. On a wide screen the wing goes below the main desk and the
// chase wing and the output monitor beside them; what does not fit on the
// first screen goes to a second one; on a screen too small for all of them
// the main desk stays whole and the rest overlap, always in the same way
// for the same windows in the same order.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velorix::ui::layout {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

// A rectangle of whole pixels; right() and bottom() are one past its last
// column and row.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;

  Rect() = default;
  Rect(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}
  Rect(Point at, Size size) : x(at.x), y(at.y), width(size.width), height(size.height) {}

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  bool contains(const Rect& r) const;
  // The area the two have in common (0 when they only touch).
  long long overlap(const Rect& r) const;
  bool operator==(const Rect&) const = default;
};

struct Screen {
  std::string name;
  Rect geometry;   // the whole screen
  Rect available;  // without the desktop's panels
};

// A window on the screens whose place a new window keeps free if it can.
struct Taken {
  Rect frame;
  bool mainDesk = false;
};

// The main desk's first place: the top left of the first screen's available
// area. {0, 0} when there is no screen.
Point mainDeskPlace(std::span<const Screen> screens);

// The first place of a window of that frame size beside the windows taken.
Point firstPlace(std::span<const Screen> screens, std::span<const Taken> taken, Size frame);

// The first layout of windows in their order, the main desk first: each
// window placed beside the ones before it.
std::vector<Point> firstLayout(std::span<const Screen> screens, std::span<const Size> frames);

// Where the operator left a window: the screen by name, the frame's top left
// from the screen's own top left, and the size where the window can be resized.
struct Place {
  std::string screen;
  Point at;
  std::optional<Size> size;
  bool operator==(const Place&) const = default;
};

// Where a remembered place puts a window of that frame size now, in the
// screens' coordinates; nullopt when the place no longer exists: its screen
// is gone, or the frame would not be whole on the screen's available area
// (another resolution, a panel in the way).
std::optional<Point> stillThere(const Place& place, std::span<const Screen> screens, Size frame);

// The screen a frame is on: the one whose available area it covers most
// (the first of equals; the first screen for a frame on none). nullptr
// when there is no screen.
const Screen* screenOf(std::span<const Screen> screens, const Rect& frame);
// The place of a window whose frame is at `frame` on that screen.
Place placeOn(const Screen& screen, const Rect& frame);
// The frame moved the least to be whole on its screen (at the screen's top
// left in a direction it does not fit).
Point keptOnScreen(std::span<const Screen> screens, const Rect& frame);

}  // namespace velorix::ui::layout
