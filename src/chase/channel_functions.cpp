// The function of each chase channel in a step: its codes, the 24 function
// buttons that cycle it, the button that gives all channels the next
// function, and the Global Lock that writes a change into every step.
#include "chase/channel_functions.h"

#include "base/desk_state.h"
#include "chase/chase_steps.h"
#include "chase/chases.h"

namespace velorix {

namespace chase {

std::optional<FunctionLook> functionLook(int code) {
  switch (code) {
    case kOff: return FunctionLook{"off", colours::kButtonFace};
    case kFade: return FunctionLook{"F", colours::kGreen};
    case kStep: return FunctionLook{"S", colours::kYellow};
    default: return std::nullopt;
  }
}

std::optional<std::int16_t> nextFunction(int code) {
  switch (code) {
    case kOff: return kFade;
    case kFade: return kStep;
    case kStep: return kOff;
    default: return std::nullopt;
  }
}

void giveFunction(DeskState& s, int chase, int step, int channel, std::int16_t f, bool globalLock) {
  if (!inTables(chase, step) || channel < 0 || channel >= kChannels) return;
  s.Chase_Functions[channel][step][chase] = f;
  if (!globalLock) return;
  // Slot 0 too: it is no step of the chase, but the lock writes it.
  const int last = stepCount(s, chase);
  for (int k = 0; k <= last; ++k) s.Chase_Functions[channel][k][chase] = f;
}

}  // namespace chase

// A click cycles the channel's function in the current step, also while a
// chase runs (the runner takes it at the next step set-up). The fader and
// the stored level stay as they are.
void Chases::Ch_Function_Click(int Index) {
  DeskState& s = state();
  const int n = Index;
  const std::optional<std::int16_t> next = chase::nextFunction(s.Chase_Functions[n][step()][chase()]);
  if (next) {
    chase::giveFunction(s, chase(), step(), n, *next, Global_fade_sw.checked());
    showFunction(n, *next);
    if (*next == chase::kFade) enableStrip(n, true);
    if (*next == chase::kOff) {
      enableStrip(n, false);
      Picture1[n].setBackColour(colours::kWhite);
    }
    edited();
  }
  // A moving-light channel's pad follows its function, whatever it is.
  if (n >= kFaderChannels) Pad_Redraw();
}

// Gives every channel the function after the one it gave last; the
// moving-light channels only while their part is shown.
void Chases::Ch_Function_All_Click() {
  DeskState& s = state();
  const std::optional<std::int16_t> next = chase::nextFunction(All_Function);
  if (!next) return;
  const bool lock = Global_fade_sw.checked();
  const auto give = [&](int n) {
    chase::giveFunction(s, chase(), step(), n, *next, lock);
    showFunction(n, *next);
    if (*next == chase::kFade) enableStrip(n, true);
    if (*next == chase::kOff) {
      enableStrip(n, false);
      Picture1[n].setBackColour(colours::kWhite);
    }
  };
  for (int n = 0; n < kFaderChannels; ++n) give(n);
  if (Moving_Shown) {
    for (int n = kFaderChannels; n < kChaseChannels; ++n) give(n);
    Pad_Redraw();
  }
  Ch_Function_All.setText(chase::functionLook(*next)->caption);
  All_Function = *next;
  edited();
}

}  // namespace velorix
