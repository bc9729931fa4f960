// The two procedures that show the wing's state: Step_Redraw shows the
// current step of the current chase on every control, Chase_Redraw rebuilds
// the chase list, the tool tips and the mapping boxes and goes to step 1.
#include <algorithm>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/channel_functions.h"
#include "chase/chase_runner.h"
#include "chase/chases.h"
#include "chase/showing.h"
#include "common/numbers.h"
#include "common/text_number.h"

namespace velorix {

void Chases::Step_Redraw() {
  chase::Showing showing(redrawing_);
  const DeskState& s = state();
  const int st = step(), c = chase();

  // 1. The fader channels. Setting a fader runs its change handler, which
  // stores the level again (and sends it in live mode); an "off" channel's
  // fader drops to the bottom, so level 0 is stored for it.
  for (int n = 0; n < kFaderChannels; ++n) {
    const std::int32_t level = s.Chase_Levels[n][st][c];
    Slider1[n].setValue(faderValueFor(static_cast<int>(std::clamp<std::int32_t>(level, 0, 255))));
    Picture1[n].setBackColour(chase::levelTint(level));
    const int f = s.Chase_Functions[n][st][c];
    if (f == chase::kFade || f == chase::kStep) {
      showFunction(n, f);
      enableStrip(n, true);
    } else if (f == chase::kOff) {
      showFunction(n, f);
      enableStrip(n, false);
      Slider1[n].setValue(255);
      Picture1[n].setBackColour(colours::kWhite);
    }
  }

  // 2. Fade-in time first, then the duration: their handlers run with them.
  LogSlider4.setValue(s.Step_Fade[st][c]);
  LogSlider3.setValue(s.Step_Time[st][c]);

  // 3. The moving-light channels and the pads, only while their part is shown.
  if (!Moving_Shown) return;
  showMovingChannels();
  Pad_Redraw();
  showStepOnPads();
}

void Chases::showMovingChannels() {
  const DeskState& s = state();
  const int st = step(), c = chase();
  for (int n = kFaderChannels; n < kChaseChannels; ++n) {
    const int f = s.Chase_Functions[n][st][c];
    if (f == chase::kFade || f == chase::kStep) {
      showFunction(n, f);
      Text1[n].setEnabled(true);
      Picture1[n].setBackColour(chase::levelTint(s.Chase_Levels[n][st][c]));
    } else if (f == chase::kOff) {
      showFunction(n, f);
      Text1[n].setEnabled(false);
      Picture1[n].setBackColour(colours::kWhite);
    }
  }
}

void Chases::Chase_Redraw() {
  chase::Showing showing(redrawing_);
  DeskState& s = state();

  // 1.
  move_fixture_redraw();

  // 2. Selecting entry 0 chooses chase 0 unless it is shown already.
  Chase_Sel.clear();
  for (int i = 0; i < kShownChases; ++i) Chase_Sel.addItem(s.Chase_Names[i].empty() ? " -None- " : s.Chase_Names[i]);
  Chase_Sel.setListIndex(0);

  // 3., 4. While Check1 is clear, filling the mapping boxes renumbers nothing.
  const std::string& name = s.Chase_Names[chase()];
  setCaption("Chase Desk" + name);
  Check1.setValue(0);
  Chase_Name.setText(name);

  // 5., 6. Tool tips and mapping boxes; each box's change handler then
  // names the desk channel it maps to in its tool tip.
  for (int i = 0; i < kChaseChannels; ++i) {
    const std::string n = signedText(i + 1);
    if (i < kFaderChannels) {
      Slider1[i].setToolTip(" Chase Channel " + n + " Level");
      Command1[i].setToolTip(" Chase Channel " + n + " Maximum");
      Command2[i].setToolTip(" Chase Channel " + n + " Minimum");
    }
    Picture1[i].setToolTip(" Chase Channel " + n + " Indicator");
    Text1[i].setToolTip(" Channel " + n + " " + s.Channel_Info[1][i]);
    Ch_Function[i].setToolTip(" Chase Channel  " + n + " Function Step, fade or Off");
    Text1[i].setText(plainText(s.Chase_Channel_Map[i] + 1));
  }

  // 7. The first two pads' buttons.
  for (int b = 0; b < 20; ++b) {
    move1[b].setToolTip(" Button for function A");
    move2[b].setToolTip(" Button for function B");
  }

  // 8.
  Check1.setValue(1);
  s.Chase_Running = kFalse16;
  Steps.setText(plainText(s.Chase_Steps[chase()]));
  Current_Step = 1;
  Step_Display.setText("1");

  // 9.
  move_fixture_redraw();
  Step_Redraw();
}

}  // namespace velorix
