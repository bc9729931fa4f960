// The start-up values of the desk state and of the main desk's panel texts.
#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"

namespace velorix {

// Gives the desk state and the main desk's controls their starting values. Init_Desk fills the
// state tables first and then sets the controls, taking some strip texts back out of those tables.
// The submix panel part is shared with the desk reset; both callers set Current_Submix to 0 just
// before, so the "1" shown matches the selected index.
void Hoofdblad::resetSubmixPanel() {
  Text9.setText("1");
  // One blank, not an empty text: Save stores the box as it stands, so this blank can become a
  // submix name.
  Submix_Text.setText(" ");
  Main.setValue(0);
  // Faders run upside down: the mixer gets (255 - 255) / 255 = 0 here, so the submix adds nothing,
  // while channels at 0 gives a factor of 1.
  Submix.setValue(255);
  channels.setValue(0);
}

void Hoofdblad::Init_Desk() {
  DeskState& s = state();
  const std::string cyan = colourText(colours::kCyan);
  const std::string buttonFace = colourText(colours::kButtonFace);

  // 1. Desk channels 1..32 on the first 32 addresses, the rest unpatched.
  for (int a = 0; a < 32; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a + 1);
  // Patch entries are one-based channel numbers, so 0 is free to mean unpatched; the mixer outputs
  // 0 there.
  for (int a = 32; a < 512; ++a) s.Patch_Table[a] = 0;

  // 2.
  s.Show_File = "untitled";
  s.Run_Mode = false;
  s.Blackout = kFalse16;
  s.Project_Info.clear();
  s.USB_Retry = 1;
  s.USB_Connected = 1;

  // 3.
  for (int i = 0; i <= 24; ++i) s.Chase_Channel_Map[i] = static_cast<std::int16_t>(i);

  // 4. Channel texts, and chases 0..31 in step mode with steps of 1.
  for (int c = 0; c < 32; ++c) {
    s.Channel_Info[1][c] = plainText(c + 1);
    s.Channel_Info[2][c] = plainText(c + 1);
    s.Channel_Info[3][c] = cyan;
    s.Chase_Steps[c] = 1;
    s.Chase_Fixture[c] = 0;
    s.Chase_Loop[c] = true;
    for (int step = 0; step <= 16; ++step) {
      s.Step_Time[step][c] = 1;
      s.Step_Fade[step][c] = 1;
      for (int m = 0; m < 6; ++m) s.Step_Moves[m][step][c] = 0;
      for (int ch = 0; ch <= 24; ++ch) {
        s.Chase_Levels[ch][step][c] = 0;
        s.Chase_Functions[ch][step][c] = 2;
      }
    }
  }

  // 5.
  s.Chase_Steps[32] = 15;
  s.Current_Submix = 0;

  // 6. Submix display and masters.
  resetSubmixPanel();

  // 7. Screens.
  s.clearScreens(32);

  // 8. Flash buttons 1..7 on channels 1..7 at full.
  for (int b = 0; b <= 6; ++b) {
    s.Flash_Channels[0][b] = static_cast<std::int16_t>(b + 1);
    s.Flash_Buttons[0][b] = "Flash " + plainText(b + 1);
    s.Flash_Buttons[1][b] = buttonFace;
    s.Flash_Levels[b] = 255;
  }

  // 9. The channel strips' texts.
  for (int c = 0; c < kChannels; ++c) {
    const std::string n = plainText(c + 1);
    Slider1[c].setToolTip("level on channel " + n);
    Command1[c].setToolTip("Max on channel " + n);
    Command2[c].setToolTip("Min on channel " + n);
    Text1[c].setToolTip("Channel level " + n);
    Text1[c].setText("0");
    // Needs the channel texts from step 4, so this loop must stay after it.
    Text3[c].setText(s.Channel_Info[2][c]);
    Text3[c].setToolTip(" Ch " + signedText(c + 1) + " " + s.Channel_Info[2][c]);
  }

  // 10. Fixtures.
  for (int f = 0; f <= 20; ++f) {
    // signedText brings its own leading blank, so fixture 1 reads "-none-  1" with two blanks.
    s.Fixture_Names[f] = "-none- " + signedText(f);
    for (int fn = 0; fn < 6; ++fn) s.Fixture_Functions[fn][f].clear();
    for (int pad = 0; pad < 4; ++pad) {
      for (int b = 0; b <= 20; ++b) {
        s.Fixture_Buttons[b][pad][f].clear();
        s.Fixture_Min[b][pad][f] = 0;
        s.Fixture_Max[b][pad][f] = 0;
        s.Fixture_Colours[b][pad][f] = buttonFace;
      }
    }
  }
}

}  // namespace velorix
