// "&Reset Desk": back to an empty show, keeping the fixtures, the output
// device and chase 32.
#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"

namespace velorix {

using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

void Hoofdblad::resetdesk_Click() {
  // 1. Anything but OK leaves every table and caption as it was.
  if (desk().dialogs().message("All Current Information will Be Lost Are You Sure ", MsgIcon::Question,
                               MsgButtons::OKCancel, " Reset Desk", MsgAnswer::Cancel) != MsgAnswer::OK)
    return;

  DeskState& s = state();
  Playdesk& wing = desk().Playdesk();
  const std::string cyan = colourText(colours::kCyan);
  const std::string buttonFace = colourText(colours::kButtonFace);

  // 2. The blackout indicator follows, so it never reads " OFF" while the
  // channel faders are live.
  s.Show_File = "untitled";
  s.Blackout = kFalse16;
  Text2.setText(" ON");
  Text2.setBackColour(colours::kGreen);
  s.Run_Chase = 32;

  // 3. Chases 0..31: one step of 100, the fader channels off and dark; the
  // moving-light channels 19..24 and chase 32 are kept.
  for (int c = 0; c < 32; ++c) {
    s.Chase_Names[c].clear();
    s.Chase_Steps[c] = 1;
    wing.Command1[c].setText("Chase " + plainText(c + 1));
    for (int step = 0; step <= 16; ++step) {
      s.Step_Time[step][c] = 100;
      s.Step_Fade[step][c] = 100;
      for (int ch = 0; ch <= 18; ++ch) {
        s.Chase_Levels[ch][step][c] = 0;
        s.Chase_Functions[ch][step][c] = 0;
      }
    }
  }

  // 4.
  for (int i = 0; i <= 18; ++i) s.Chase_Channel_Map[i] = static_cast<std::int16_t>(i);

  // 5. Submixes.
  for (int k = 0; k < 12; ++k) {
    for (int c = 0; c < 32; ++c) s.Submix_Levels[c][k] = 0;
    s.Submix_Names[k].clear();
    wing.Text2[k].setText("");
  }

  // 6. Channel texts.
  for (int c = 0; c < kChannels; ++c) {
    s.Channel_Info[1][c] = plainText(c + 1);
    s.Channel_Info[2][c] = plainText(c + 1);
    s.Channel_Info[3][c] = cyan;
    Slider1[c].setToolTip(" Channel " + signedText(c + 1));
    Text3[c].setText(signedText(c + 1));
    Text3[c].setToolTip(" Ch " + signedText(c + 1));
    Text3[c].setBackColour(colours::kCyan);
  }

  // 7. Screens; the linked chase becomes 0 here, not "none".
  s.clearScreens(0);

  // 8.
  s.Screen_Count = 1;
  s.Current_Submix = 0;
  resetSubmixPanel();
  s.Project_Info.clear();

  // 9. Both captions keep their trailing blanks.
  wing.setCaption("Playback desk  ");
  setCaption(" Velorix   ");
  wing.screen_txt.setText("");

  // 10. The start-up patch; the spare element 512 is kept.
  for (int a = 0; a < 32; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a + 1);
  for (int a = 32; a < 512; ++a) s.Patch_Table[a] = 0;

  // 11. Flash buttons 1..6 (two blanks before the digit); button 7 is kept.
  for (int b = 0; b <= 5; ++b) {
    const std::string name = "Flash " + signedText(b + 1);
    wing.Flash[b].setToolTip(name);
    wing.Flash[b].setText(name);
    wing.Flash[b].setBackColour(colours::kButtonFace);
    s.Flash_Buttons[0][b] = name;
    s.Flash_Buttons[1][b] = buttonFace;
  }

  // 12.
  s.Project_File.clear();
  s.Project_Changed = kFalse16;

  // 13. The wing's faders to zero, its chase stopped, the channel faders to zero.
  wing.Clear_All_Click();
}

}  // namespace velorix
