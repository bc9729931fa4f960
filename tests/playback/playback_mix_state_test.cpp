// The playback mix as a computing step: on a bare desk state, from fader
// levels given to it, with no window behind it.
#include <gtest/gtest.h>

#include "base/desk_state.h"
#include "playback/playback_mix.h"

namespace velorix {
namespace {

TEST(PlaybackMixState, TakesItsFadersAsLevelsAndTheTakeFromTheState) {
  DeskState st;
  // Desk channel 4: submix 6 holds 200; screen 3 recorded the submix fader
  // down, Subs and Preset at full and channel 4 at 180.
  st.Submix_Levels[4][6] = 200;
  st.Screen_Params[3][1] = 255;
  st.Screen_Params[3][2] = 255;
  st.Screen_Levels[3][4] = 180;
  PlaybackMixFaders f;
  f.submix[6] = 255;
  f.subs = 255;
  f.preset = 255;
  f.channel[4] = 60;

  struct Case {
    const char* name;
    std::int16_t armed;
    bool active;
    double position;
    int expected;
  };
  const Case cases[] = {
      // Outside a take the channel faders are the output mixer's: only the submix.
      {"no take", 0, false, 128, 200},
      // nearest(200 x 127 / 255) = 100 from the submix, nearest((128 x 180 + 127 x 60) / 255) = 120 preset.
      {"lever take half way", -1, false, 128, 120},
      {"timed take at the start", 0, true, 0, 200},
      {"timed take at the end", 0, true, 255, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st.Crossfade_Armed = c.armed;
    st.Crossfade_Active = c.active;
    mixScreenOutput(st, f, c.position, 3);
    EXPECT_EQ(st.Screen_Output[4], c.expected);
  }

  // A target outside the screens reads as an empty screen.
  st.Crossfade_Active = true;
  mixScreenOutput(st, f, 255, 250);
  EXPECT_EQ(st.Screen_Output[4], 0);
}

}  // namespace
}  // namespace velorix
