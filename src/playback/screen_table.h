#pragma once
// Reading the screen tables by a screen number that came from a scroll bar,
// a link or a file: a number outside 0..99 names no screen and reads as an
// empty one.
#include "base/desk_state.h"

namespace velorix {

constexpr int kScreens = 100;
constexpr int kLastScreen = kScreens - 1;

constexpr bool isScreen(int n) { return n >= 0 && n < kScreens; }

// Screen_Params(n, k): 0 chase level, 1 Subs, 2 Preset, 3 fade time, 4 auto next.
inline int screenParam(const DeskState& st, int n, int k) { return isScreen(n) ? st.Screen_Params[n][k] : 0; }

// The screen run mode goes to after n.
inline int screenNext(const DeskState& st, int n) { return isScreen(n) ? st.Screen_Next[n] : n + 1; }

// The chase linked to screen n, 32 (none) for anything but a chase 0..31.
inline int screenChase(const DeskState& st, int n) {
  const int h = isScreen(n) ? st.Screen_Chase[n] : 32;
  return h >= 0 && h < 32 ? h : 32;
}

}  // namespace velorix
