// The mapping boxes: the desk channel (1..32) that each chase channel
// drives. With "Auto Inc Channel" ticked, a number entered in one box
// numbers the following boxes on upwards.
#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chase_runner.h"
#include "chase/chases.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "toolkit/dialogs.h"

namespace velorix {

namespace {

void sayChannelError(Desk& desk) {
  desk.dialogs().message(" Channel Values must be between 1 - 32", toolkit::MsgIcon::Warning, toolkit::MsgButtons::OK,
                         " Channel Error");
}

}  // namespace

void Chases::Text1_Click(int Index) { Text1[Index].selectAll(); }

void Chases::Text1_Change(int Index) {
  DeskState& s = state();
  const int i = Index;
  const std::string text = Text1[i].text();
  if (!isNumeric(text)) {
    // Not a number: said unless the box was emptied; the mapping comes back.
    if (!text.empty()) sayChannelError(desk());
    Text1[i].setText(plainText(s.Chase_Channel_Map[i] + 1));
    return;
  }
  const double v = textValue(text);
  const long long d = v > 0 && v < 33 ? nearest(v - 1) : -1;
  if (d < 0 || d > 31) {
    // A number out of range: the box (through this handler) maps desk channel 32.
    sayChannelError(desk());
    Text1[i].setText("32");
    return;
  }
  // The old desk channel stops hearing this chase channel's live level.
  const int old = s.Chase_Channel_Map[i];
  if (Live_Output && old >= 0 && old < chase::kDeskChannels) s.Chase_Output[old] = 0;
  s.Chase_Channel_Map[i] = static_cast<std::int16_t>(d);
  if (Check1.checked() && i < kChaseChannels - 1 && v < 32) Text1[i + 1].setText(realText(v + 1 > 32 ? v : v + 1));
  Text1[i].setToolTip(" Channel " + signedText(i + 1) + " " + s.Channel_Info[1][d]);
  edited();
}

}  // namespace velorix
