#pragma once
// Positions and sizes in twips (1/1440 inch), fonts by name and points.
#include <string>

namespace velorix::toolkit {

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool contains(double x, double y) const {
    return x >= left && x < right() && y >= top && y < bottom();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Center };

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// Key codes the desk looks at (a key press carries the character code).
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEscape = 27;

}  // namespace velorix::toolkit
