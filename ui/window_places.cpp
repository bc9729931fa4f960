/*
 * Splits a window's place into separate settings entries and rebuilds it from them, giving no
 * place when the screen or position is missing or out of range. Nothing here calls save();
 * WindowArranger does that after a change.
 */
#include "ui/window_places.h"

#include <string>

namespace velorix::ui {
namespace {

// Shared by key() and forgetPlaces(), so that forgetting finds what was written.
constexpr std::string_view kPrefix = "layout.";
// Far beyond any screen: a larger number is a damaged file, not a place.
constexpr long long kFarthest = 1'000'000;

std::string key(std::string_view window, std::string_view item) {
  return std::string(kPrefix).append(window).append(".").append(item);
}

std::optional<int> coordinate(const UserSettings& s, std::string_view window, std::string_view item) {
  const std::optional<long long> v = s.number(key(window, item));
  // Checked before the cast, so the value fits an int: 1000000 passes, 1000001 counts as missing.
  if (!v || *v < -kFarthest || *v > kFarthest) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

std::optional<layout::Place> rememberedPlace(const UserSettings& settings, std::string_view window) {
  if (!UserSettings::validKey(key(window, "x"))) return std::nullopt;
  const std::optional<std::string> screen = settings.text(key(window, "screen"));
  const std::optional<int> x = coordinate(settings, window, "x"), y = coordinate(settings, window, "y");
  if (!screen || !x || !y) return std::nullopt;
  layout::Place place{*screen, {*x, *y}, std::nullopt};
  const std::optional<int> w = coordinate(settings, window, "width"), h = coordinate(settings, window, "height");
  // A missing or non-positive width or height drops only the size; the position still stands.
  if (w && h && *w > 0 && *h > 0) place.size = layout::Size{*w, *h};
  return place;
}

void rememberPlace(UserSettings& settings, std::string_view window, const layout::Place& place) {
  if (!UserSettings::validKey(key(window, "x"))) return;
  settings.setText(key(window, "screen"), place.screen);
  settings.setNumber(key(window, "x"), place.at.x);
  settings.setNumber(key(window, "y"), place.at.y);
  if (place.size) {
    settings.setNumber(key(window, "width"), place.size->width);
    settings.setNumber(key(window, "height"), place.size->height);
  } else {
    // A size left from an earlier call would be read back with the new position.
    settings.remove(key(window, "width"));
    settings.remove(key(window, "height"));
  }
}

void forgetPlaces(UserSettings& settings) {
  // Goes by prefix, not by window, so closed windows lose their places too.
  for (const std::string& k : settings.keys(kPrefix)) settings.remove(k);
}

}  // namespace velorix::ui
