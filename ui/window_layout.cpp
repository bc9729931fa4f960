#include "ui/window_layout.h"

#include <algorithm>
#include <tuple>

namespace velorix::ui::layout {

bool Rect::contains(const Rect& r) const {
  return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

long long Rect::overlap(const Rect& r) const {
  const long long w = std::min(right(), r.right()) - std::max(x, r.x);
  const long long h = std::min(bottom(), r.bottom()) - std::max(y, r.y);
  return w > 0 && h > 0 ? w * h : 0;
}

Point mainDeskPlace(std::span<const Screen> screens) {
  return screens.empty() ? Point{} : screens.front().available.topLeft();
}

namespace {

// What a place costs, compared in this order: the smallest wins.
struct Cost {
  long long mainDesk;   // area of the main desk covered
  long long others;     // area of the other windows covered
  std::size_t screen;   // the first screen before the others
  long long distance;   // from the screen's top left
  int y, x;             // higher, then further left
  auto tie() const { return std::tie(mainDesk, others, screen, distance, y, x); }
  bool operator<(const Cost& c) const { return tie() < c.tie(); }
};

// The lefts (or tops) worth trying on a screen from `low` to `high` for a
// window of extent `size`: the screen's edges and the places just beside
// each taken window, kept on the screen. For a given top, the area a
// window covers is a sum of trapezoids in its left, whose least is at a
// screen edge or just beside a window; the same holds for the top, so the
// least cover is always at one of these stops.
std::vector<int> stops(int low, int high, int size, std::span<const Taken> taken, bool horizontal) {
  const int last = std::max(low, high - size);
  std::vector<int> out{low, last};
  for (const Taken& t : taken) {
    const int start = horizontal ? t.frame.x : t.frame.y;
    const int end = horizontal ? t.frame.right() : t.frame.bottom();
    out.push_back(std::clamp(end, low, last));
    out.push_back(std::clamp(start - size, low, last));
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

Point firstPlace(std::span<const Screen> screens, std::span<const Taken> taken, Size frame) {
  if (screens.empty()) return {};
  Point best = screens.front().available.topLeft();
  std::optional<Cost> bestCost;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const Rect& a = screens[i].available;
    for (int y : stops(a.y, a.bottom(), frame.height, taken, false)) {
      for (int x : stops(a.x, a.right(), frame.width, taken, true)) {
        const Rect r({x, y}, frame);
        Cost c{0, 0, i, static_cast<long long>(x - a.x) + (y - a.y), y, x};
        for (const Taken& t : taken) (t.mainDesk ? c.mainDesk : c.others) += r.overlap(t.frame);
        if (!bestCost || c < *bestCost) {
          bestCost = c;
          best = {x, y};
        }
      }
    }
  }
  return best;
}

std::vector<Point> firstLayout(std::span<const Screen> screens, std::span<const Size> frames) {
  std::vector<Point> out;
  std::vector<Taken> taken;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Point p = i == 0 ? mainDeskPlace(screens) : firstPlace(screens, taken, frames[i]);
    out.push_back(p);
    taken.push_back({Rect(p, frames[i]), i == 0});
  }
  return out;
}

std::optional<Point> stillThere(const Place& place, std::span<const Screen> screens, Size frame) {
  for (const Screen& s : screens) {
    if (s.name != place.screen) continue;
    const Point at{s.geometry.x + place.at.x, s.geometry.y + place.at.y};
    if (!s.available.contains(Rect(at, frame))) return std::nullopt;
    return at;
  }
  return std::nullopt;
}

const Screen* screenOf(std::span<const Screen> screens, const Rect& frame) {
  const Screen* best = screens.empty() ? nullptr : &screens.front();
  long long most = 0;
  for (const Screen& s : screens) {
    const long long a = s.available.overlap(frame);
    if (a > most) {
      most = a;
      best = &s;
    }
  }
  return best;
}

Point keptOnScreen(std::span<const Screen> screens, const Rect& frame) {
  const Screen* s = screenOf(screens, frame);
  if (!s) return frame.topLeft();
  const Rect& a = s->available;
  return {std::clamp(frame.x, a.x, std::max(a.x, a.right() - frame.width)),
          std::clamp(frame.y, a.y, std::max(a.y, a.bottom() - frame.height))};
}

Place placeOn(const Screen& screen, const Rect& frame) {
  return {screen.name, {frame.x - screen.geometry.x, frame.y - screen.geometry.y}, std::nullopt};
}

}  // namespace velorix::ui::layout
