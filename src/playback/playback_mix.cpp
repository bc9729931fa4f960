// The playback mix: the wing's submix faders under Subs outside a take, and
// during a take the interpolation from the faders to the target screen, for
// the submixes and the main desk's channel faders. Also the handlers of the
// wing's faders and its two clear buttons.
#include "playback/playback_mix.h"

#include <algorithm>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

constexpr double k255Squared = 65025.0;     // 255^2
constexpr double k255Cubed = 16581375.0;    // 255^3

// Screen_Output holds levels; a table filled with values beyond the level
// range (a hand-edited file) must not wrap the 16-bit entry.
std::int16_t toLevel(long long v) { return static_cast<std::int16_t>(std::clamp<long long>(v, 0, 255)); }

}  // namespace

void mixScreenOutput(DeskState& st, const PlaybackMixFaders& f, double fadePosition, int fadeTarget) {
  // Products reach 255^4: the arithmetic is in double precision.
  const double subs = f.subs;

  if (!isTrue16(st.Crossfade_Armed) && !st.Crossfade_Active) {
    for (int i = 0; i < 32; ++i) {
      long long best = 0;
      for (int k = 0; k < 12; ++k) {
        const long long v = nearest(static_cast<double>(st.Submix_Levels[i][k]) * f.submix[k] * subs / k255Squared);
        if (k == 0 || v > best) best = v;
      }
      st.Screen_Output[i] = toLevel(best);
    }
    return;
  }

  // A take is armed or running: fade from the faders to the target screen.
  const double p = fadePosition;
  const double q = 255.0 - p;
  const int t = fadeTarget;
  // A target outside the screens has nothing recorded: it reads as an empty screen.
  const bool known = t >= 0 && t < static_cast<int>(st.Screen_Levels.size());
  const int ts = known ? t : 0;
  const double onTarget = known ? 1.0 : 0.0;
  const double targetSubs = onTarget * st.Screen_Params[ts][1];
  const double targetPreset = onTarget * st.Screen_Params[ts][2];
  const double preset = f.preset;

  for (int i = 0; i < 32; ++i) {
    long long best = 0;
    for (int k = 0; k < 12; ++k) {
      const double stored = st.Submix_Levels[i][k];
      const long long v = nearest((targetSubs * p * stored * st.Screen_Submix_Levels[ts][k] +
                                   subs * q * stored * f.submix[k]) /
                                  k255Cubed);
      if (k == 0 || v > best) best = v;
    }
    const long long w = nearest((targetPreset * p * st.Screen_Levels[ts][i] + preset * q * f.channel[i]) / k255Squared);
    st.Screen_Output[i] = toLevel(std::max(best, w));
  }
}

PlaybackMixFaders Playdesk::mixFaders() const {
  PlaybackMixFaders f;
  for (int k = 0; k < 12; ++k) f.submix[k] = levelOf(Slider1[k].value());
  f.subs = levelOf(Subs.value());
  f.preset = levelOf(Preset.value());
  const Hoofdblad& mainDesk = desk().Hoofdblad();
  for (int i = 0; i < 32; ++i) f.channel[i] = levelOf(mainDesk.Slider1[i].value());
  return f;
}

void Playdesk::Update_Screen_Output() { mixScreenOutput(state(), mixFaders(), Fade_Position, Fade_Target); }

void Playdesk::Slider1_Change(int Index) {
  Text6[Index].setText(plainText(levelOf(Slider1[Index].value())));
  Update_Screen_Output();
}

void Playdesk::Slider1_Scroll(int) { Update_Screen_Output(); }

void Playdesk::Subs_Change() { Update_Screen_Output(); }

// One direction only: the main desk's channel master follows Preset.
void Playdesk::Preset_Change() { desk().Hoofdblad().channels.setValue(Preset.value()); }

void Playdesk::Submix_Clear_Click() {
  for (auto& fader : Slider1) fader.setValue(255);
  setChaseIndicators(colours::kRed);
}

void Playdesk::Clear_All_Click() {
  for (auto& fader : Slider1) fader.setValue(255);
  setChaseIndicators(colours::kRed);
  // Both chase players stop.
  DeskState& st = state();
  st.Run_Chase = kNoChase;
  B_Chase = kNoChase;
  Timer1.setTimerEnabled(false);
  Timer4.setTimerEnabled(false);
  Timer3.setTimerEnabled(false);
  st.Run_Chase_Output.fill(0);
  for (auto& fader : desk().Hoofdblad().Slider1) fader.setValue(255);
}

}  // namespace velorix
