#pragma once
// The playback mix as a computing step: Screen_Output from the levels of the
// wing's faders, the main desk's channel faders and the take state. It reads
// no control; Playdesk::Update_Screen_Output reads the faders and calls it.
#include <array>

namespace velorix {

struct DeskState;

// The levels (0..255, not slider values) the mix reads.
struct PlaybackMixFaders {
  std::array<int, 12> submix{};   // the wing's Slider1(0..11)
  int subs = 0;                   // Subs
  int preset = 0;                 // Preset
  std::array<int, 32> channel{};  // the main desk's Slider1(0..31)
};

// Outside a take (neither Crossfade_Armed nor Crossfade_Active) each desk
// channel gets the largest submix product; during one, the submixes and the
// channel faders are interpolated toward screen `fadeTarget` by
// `fadePosition` (0 all faders .. 255 all target).
void mixScreenOutput(DeskState& state, const PlaybackMixFaders& faders, double fadePosition, int fadeTarget);

}  // namespace velorix
