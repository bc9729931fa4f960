#include "desk/output_mixer.h"

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "network/network_hand_over.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"

namespace velorix {

MixerFaders readMixerFaders(Desk& desk) {
  Hoofdblad& main = desk.Hoofdblad();
  Playdesk& wing = desk.Playdesk();
  MixerFaders f;
  for (int c = 0; c < Hoofdblad::kChannels; ++c) f.channel[c] = main.Slider1[c].value();
  f.channels = main.channels.value();
  f.submix = main.Submix.value();
  f.main = wing.Main.value();
  f.preset = wing.Preset.value();
  return f;
}

void mixFrame(DeskState& s, const MixerFaders& faders) {
  // The masters as real numbers, read afresh on every tick.
  const double F = isTrue16(s.Blackout) ? 0.0 : (255 - faders.channels) / 255.0;
  const double S = (255 - faders.submix) / 255.0;
  const double G = (255 - faders.main) / 255.0;
  const int P = 255 - faders.preset;
  // A submix number outside the twelve (only a damaged file could leave
  // one) selects no submix rather than reading past the table.
  const int sub = s.Current_Submix;
  const bool submixSelected = sub >= 0 && sub < static_cast<int>(s.Submix_Levels[0].size());
  const bool takeInProgress = isTrue16(s.Crossfade_Armed) || s.Crossfade_Active;

  for (int c = 0; c < 32; ++c) {
    const int level = 255 - faders.channel[c];
    long long L;
    if (!s.Run_Mode) {
      L = nearest(level * F);
      if (L < s.Chase_Output[c]) L = s.Chase_Output[c];
      if (submixSelected) {
        const double sm = S * s.Submix_Levels[c][sub];
        if (sm > L) L = nearest(sm);
      }
    } else {
      // During a take the playback mix carries the channel faders instead.
      L = takeInProgress ? 0 : nearest(level * P / 255.0);
    }
    if (L < s.Screen_Output[c]) L = s.Screen_Output[c];
    if (L < s.Run_Chase_Output[c]) L = s.Run_Chase_Output[c];
    if (L < s.Flash_Output[c]) L = s.Flash_Output[c];
    L = nearest(G * static_cast<double>(L));
    if (L > 255) L = 255;
    s.Desk_Levels[c] = static_cast<std::int16_t>(L);
  }
  s.Desk_Levels[32] = 0;

  for (int a = 0; a < 512; ++a) {
    const int p = s.Patch_Table[a];
    // 33 reaches the always-dark element 32; anything outside 1..33 drives nothing.
    s.DMX_Out[a] = p >= 1 && p <= 33 ? static_cast<std::uint8_t>(s.Desk_Levels[p - 1]) : 0;
  }
}

void updateMonitorBars(Desk& desk) {
  // Only while the output monitor is open; the desk keeps a pointer to it.
  if (Realout* monitor = desk.loadedRealout()) monitor->showLevels(desk.state());
}

void sendFrame(Desk& desk) {
  DeskState& s = desk.state();
  DmxOutput& out = desk.dmxOutput();
  out.tickStarted();
  switch (s.Output_Device) {
    case 1:
    case 4: out.parallelTransfer(s, s.Output_Device); break;
    case 2: out.okiTransfer(s); break;
    case 3: out.usbStep(desk); break;
    default: break;  // 0 sends nothing, and so does a number no device has
  }
}

void outputTick(Desk& desk) {
  Hoofdblad& main = desk.Hoofdblad();
  main.Picture2.setBackColour(colours::kGreen);
  mixFrame(desk.state(), readMixerFaders(desk));
  updateMonitorBars(desk);
  handOverToNetwork(desk, main.Timer1.interval());
  sendFrame(desk);
  main.Picture2.setBackColour(colours::kBlack);
}

void Hoofdblad::Timer1_Timer() { outputTick(desk()); }

}  // namespace velorix
