#pragma once
// The places the operator gave the desk's windows, kept for the user in the
// settings of the additions (never in a project): for window W the keys
// layout.W.screen (the screen's name), layout.W.x and layout.W.y (the
// frame's top left from the screen's top left, in pixels) and, for a window
// that can be resized, layout.W.width and layout.W.height.
#include <optional>
#include <string_view>

#include "base/user_settings.h"
#include "ui/window_layout.h"

namespace velorix::ui {

// The window's remembered place; nullopt when none is kept or the keys are
// damaged (a missing or non-numeric value, a size that is no size).
std::optional<layout::Place> rememberedPlace(const UserSettings& settings, std::string_view window);
// Keeps the window's place (its size only when the place has one).
void rememberPlace(UserSettings& settings, std::string_view window, const layout::Place& place);
// Forgets the places of every window.
void forgetPlaces(UserSettings& settings);

}  // namespace velorix::ui
