// The playback mix: the wing's submix faders under Subs outside a take, and
// during a take the interpolation from the faders to the target screen, for
// the submixes and the main desk's channel faders. Also the handlers of the
// wing's faders and its two clear buttons.
#include <algorithm>
#include <array>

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

void Playdesk::Update_Screen_Output() {
  DeskState& st = state();

  std::array<double, 12> sub{};  // L(Slider1(k))
  for (int k = 0; k < 12; ++k) sub[k] = levelOf(Slider1[k].value());
  const double subs = levelOf(Subs.value());

  if (!isTrue16(st.Crossfade_Armed) && !st.Crossfade_Active) {
    for (int i = 0; i < 32; ++i) {
      long long best = 0;
      for (int k = 0; k < 12; ++k) {
        const long long v = nearest(st.Submix_Levels[i][k] * sub[k] * subs / k255Squared);
        if (k == 0 || v > best) best = v;
      }
      st.Screen_Output[i] = toLevel(best);
    }
    return;
  }

  // A take is armed or running: fade from the faders to the target screen.
  const double p = Fade_Position;
  const double q = 255.0 - p;
  const int t = Fade_Target;
  // A target outside the screens has nothing recorded: it reads as an empty screen.
  const bool known = t >= 0 && t < static_cast<int>(st.Screen_Levels.size());
  const int ts = known ? t : 0;
  const double onTarget = known ? 1.0 : 0.0;
  const double targetSubs = onTarget * st.Screen_Params[ts][1];
  const double targetPreset = onTarget * st.Screen_Params[ts][2];
  const double preset = levelOf(Preset.value());
  auto& mainDesk = desk().Hoofdblad();

  for (int i = 0; i < 32; ++i) {
    long long best = 0;
    for (int k = 0; k < 12; ++k) {
      const double stored = st.Submix_Levels[i][k];
      const long long v = nearest((targetSubs * p * stored * st.Screen_Submix_Levels[ts][k] +
                                   subs * q * stored * sub[k]) /
                                  k255Cubed);
      if (k == 0 || v > best) best = v;
    }
    const long long w = nearest((targetPreset * p * st.Screen_Levels[ts][i] +
                                 preset * q * levelOf(mainDesk.Slider1[i].value())) /
                                k255Squared);
    st.Screen_Output[i] = toLevel(std::max(best, w));
  }
}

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
  for (auto& indicator : Picture1) indicator.setBackColour(colours::kRed);
}

void Playdesk::Clear_All_Click() {
  for (auto& fader : Slider1) fader.setValue(255);
  for (auto& indicator : Picture1) indicator.setBackColour(colours::kRed);
  // Both chase players stop.
  DeskState& st = state();
  st.Run_Chase = 32;
  B_Chase = 32;
  Timer1.setTimerEnabled(false);
  Timer4.setTimerEnabled(false);
  Timer3.setTimerEnabled(false);
  st.Run_Chase_Output.fill(0);
  for (auto& fader : desk().Hoofdblad().Slider1) fader.setValue(255);
}

}  // namespace velorix
