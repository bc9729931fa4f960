// The wing's six flash buttons: held down with the left mouse button, a
// button sends its level to each desk channel of its slots through
// Flash_Output; let go, it puts 0 back there. The right button opens the
// flash-button editor instead.
#include "app/desk.h"
#include "base/desk_state.h"
#include "common/colour.h"
#include "playback/flash_buts.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

constexpr int kSlots = 6;

// The desk channel (1..32) in a slot, or 0 for an empty slot or a number no
// desk channel has (a show file may hold any number there).
int slotChannel(const DeskState& s, int slot, int button) {
  const int channel = s.Flash_Channels[slot][button];
  return channel >= 1 && channel <= 32 ? channel : 0;
}

}  // namespace

void Playdesk::Flash_MouseDown(int Index, toolkit::MouseButton Button, double, double) {
  if (Button == toolkit::MouseButton::Right) {
    desk().window<flash_buts>().show();
    return;
  }
  if (Button != toolkit::MouseButton::Left) return;
  DeskState& s = state();
  for (int slot = 0; slot < kSlots; ++slot)
    if (const int channel = slotChannel(s, slot, Index)) s.Flash_Output[channel - 1] = s.Flash_Levels[Index];
  Flash[Index].setText("ON");
  F_ind[Index].setBackColour(colours::kRed);
}

void Playdesk::Flash_MouseUp(int Index, toolkit::MouseButton Button, double, double) {
  if (Button != toolkit::MouseButton::Left) return;
  DeskState& s = state();
  // Nothing remembers what a channel held before: a channel that another
  // held button shares goes to 0 as well.
  for (int slot = 0; slot < kSlots; ++slot)
    if (const int channel = slotChannel(s, slot, Index)) s.Flash_Output[channel - 1] = 0;
  Flash[Index].setText(s.Flash_Buttons[0][Index]);
  F_ind[Index].setBackColour(colours::kButtonFace);
}

// The toolkit gives the second press of a double click as DblClick, not as
// a MouseDown; its release is a MouseUp as usual.
void Playdesk::Flash_DblClick(int Index) { Flash_MouseDown(Index, toolkit::MouseButton::Left, 0, 0); }

void Playdesk::flash_buttons_Click() { desk().window<flash_buts>().show(); }

}  // namespace velorix
