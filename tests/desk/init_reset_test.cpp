// The desk state and panel texts after start-up and after Reset Desk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desk_rig.h"

namespace velorix::testing {
namespace {

using Reader = std::function<std::string(DeskRig&)>;

// One check: a label, a way to read a value as text, and the text expected. The read is a function
// so that it runs when the list is checked, not when it is built.
struct Spot {
  const char* what;
  Reader read;
  std::string expected;
};

// Gives values of different types one comparable form. bool is caught before the last branch,
// which would print 1 or 0. Doubles get six decimals, so text(1.0) is "1.000000", and expected
// doubles go through text as well. The cast to long long lets integers of each width share one
// to_string overload.
template <typename T>
std::string text(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) return v;
  else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
  else if constexpr (std::is_floating_point_v<T>) return std::to_string(v);
  else return std::to_string(static_cast<long long>(v));
}

// The expression serves both as the label, through #, and as the code run on r, so it has to start
// with a member of DeskRig such as st or main().
#define SPOT(expr, expected) Spot{#expr, [](DeskRig& r) { return text(r.expr); }, expected}

// EXPECT rather than ASSERT, so one run lists each mismatch.
void checkSpots(DeskRig& rig, const std::vector<Spot>& spots) {
  for (const Spot& s : spots) EXPECT_EQ(s.read(rig), s.expected) << s.what;
}

TEST(StartUp, TablesAndPanelTexts) {
  DeskRig rig;
  // Indexes count from 0, so Patch_Table[31] holds 32 and Screen_Next[99] holds 100. Cells at
  // index 32 show where the first 32 entries end: Chase_Steps goes from 1 to 15 there and
  // Patch_Table from 32 to 0. Slider1 stands at 255 because a fader's level is 255 minus its
  // value.
  checkSpots(rig, {
      SPOT(st.Patch_Table[0], "1"), SPOT(st.Patch_Table[31], "32"), SPOT(st.Patch_Table[32], "0"),
      SPOT(st.Patch_Table[511], "0"),
      SPOT(st.Channel_Info[1][0], "1"), SPOT(st.Channel_Info[2][31], "32"),
      SPOT(st.Channel_Info[3][5], "16776960"),
      SPOT(st.Chase_Steps[0], "1"), SPOT(st.Chase_Steps[31], "1"), SPOT(st.Chase_Steps[32], "15"),
      SPOT(st.Chase_Loop[31], "true"), SPOT(st.Chase_Loop[32], "false"),
      SPOT(st.Step_Time[16][31], text(1.0)), SPOT(st.Step_Fade[0][0], text(1.0)),
      SPOT(st.Step_Time[0][32], text(0.0)),
      SPOT(st.Chase_Functions[24][16][31], "2"), SPOT(st.Chase_Functions[0][0][32], "0"),
      SPOT(st.Chase_Channel_Map[24], "24"), SPOT(st.Chase_Channel_Map[7], "7"),
      SPOT(st.Run_Chase, "32"), SPOT(st.Chase_Running, "0"),
      SPOT(st.Screen_Params[99][3], "1"), SPOT(st.Screen_Params[99][4], "0"),
      SPOT(st.Screen_Chase[50], "32"), SPOT(st.Screen_Next[0], "1"), SPOT(st.Screen_Next[99], "100"),
      SPOT(st.Screen_Instant[0], "true"), SPOT(st.Screen_Count, "1"), SPOT(st.Current_Screen, "1"),
      SPOT(st.Flash_Buttons[0][0], "Flash 1"), SPOT(st.Flash_Buttons[0][6], "Flash 7"),
      SPOT(st.Flash_Buttons[1][3], "-2147483633"), SPOT(st.Flash_Channels[0][6], "7"),
      SPOT(st.Flash_Channels[1][0], "0"), SPOT(st.Flash_Levels[6], "255"),
      SPOT(st.Fixture_Names[0], "-none-  0"), SPOT(st.Fixture_Names[20], "-none-  20"),
      SPOT(st.Fixture_Colours[20][3][20], "-2147483633"), SPOT(st.Fixture_Max[1][1][1], "0"),
      SPOT(st.Show_File, "untitled"), SPOT(st.Project_Info, ""),
      SPOT(st.USB_Connected, "1"), SPOT(st.USB_Retry, "1"), SPOT(st.Port_Address, "888"),
      SPOT(st.Output_Device, "0"), SPOT(st.Blackout, "0"), SPOT(st.Project_Changed, "0"),
      SPOT(st.Current_Submix, "0"), SPOT(st.Monitor_Last, "0"),
      SPOT(main().Slider1[0].toolTip(), "level on channel 1"),
      SPOT(main().Slider1[31].toolTip(), "level on channel 32"),
      SPOT(main().Command1[0].toolTip(), "Max on channel 1"),
      SPOT(main().Command2[16].toolTip(), "Min on channel 17"),
      SPOT(main().Text1[9].toolTip(), "Channel level 10"), SPOT(main().Text1[9].text(), "0"),
      SPOT(main().Text3[4].text(), "5"), SPOT(main().Text3[4].toolTip(), " Ch  5 5"),
      SPOT(main().Text3[19].toolTip(), " Ch  20 20"),
      SPOT(main().Text9.text(), "1"), SPOT(main().Submix_Text.text(), " "),
      SPOT(main().Main.value(), "0"), SPOT(main().Submix.value(), "255"),
      SPOT(main().channels.value(), "0"), SPOT(main().Slider1[7].value(), "255"),
  });
}

// Moves everything Reset Desk touches or must keep away from its start-up value.
void dirty(DeskRig& r) {
  DeskState& s = r.st;
  s.Show_File = "show.sld";
  s.Patch_File = "p.pat";
  s.Project_File = "x.prd";
  s.Project_Info = "notes";
  s.Project_Author = "me";
  // -1 is the value of an unsaved project; a reset must bring it back to 0.
  s.Project_Changed = -1;
  s.Output_Device = 2;
  s.Port_Address = 632;
  s.USB_Connected = 0;
  s.Current_Screen = 7;
  s.Next_Screen = 3;
  s.Screen_Count = 9;
  s.Screen_Chase[4] = 5;
  // Index 32 is reset here along with index 0, whereas the chase tables below keep theirs.
  s.Screen_Levels[3][32] = 8;
  s.Screen_Levels[3][0] = 80;
  s.Screen_Submix_Levels[3][2] = 81;
  s.Screen_Params[3][3] = 40;
  s.Screen_Names[3] = "intro";
  s.Screen_Instant[3] = false;
  s.Screen_Next[3] = 9;
  // Entry 0 is reset and entry 32 kept, so a reset loop running one too far would show.
  s.Chase_Names[0] = "first";
  s.Chase_Names[32] = "last";
  s.Chase_Steps[0] = 6;
  s.Chase_Steps[32] = 9;
  // Start-up gives true, but a reset does not restore it, so this false has to survive.
  s.Chase_Loop[0] = false;
  s.Step_Time[0][32] = 3.5;
  s.Step_Fade[2][4] = 0.5;
  // A reset covers the first index through 18 and leaves 19 and up, so values go on both sides:
  // Chase_Levels[18] must become 0 while [20] stays 77, and Chase_Channel_Map[18] must return to
  // 18 while [19] stays 3.
  s.Chase_Levels[18][3][5] = 55;
  s.Chase_Levels[20][3][5] = 77;
  s.Chase_Levels[0][0][32] = 66;
  s.Chase_Functions[19][0][0] = 1;
  s.Chase_Functions[0][0][0] = 1;
  s.Chase_Channel_Map[18] = 7;
  s.Chase_Channel_Map[19] = 3;
  s.Step_Moves[1][1][1] = 12;
  s.Fixture_Names[3] = "Spot";
  // The label at index 6 survives a reset, while the one at index 1 is rewritten.
  s.Flash_Buttons[0][6] = "Extra";
  s.Flash_Buttons[0][1] = "Strobe";
  s.Flash_Levels[2] = 100;
  s.Flash_Channels[1][2] = 9;
  s.Submix_Levels[5][2] = 180;
  s.Submix_Names[2] = "warm";
  // Counted from 0, whereas the panel shows one more: 5 goes with the "6" put in Text9 below, and
  // a reset returns them to 0 and "1".
  s.Current_Submix = 5;
  s.Run_Chase = 5;
  // Index 512 lies past the addresses 0 to 511 and is kept; cells 40 and 0 go back to 0 and 1.
  s.Patch_Table[512] = 9;
  s.Patch_Table[40] = 3;
  s.Patch_Table[0] = 4;
  s.Channel_Info[2][0] = "Front";
  s.Edit_Channel = 6;
  r.main().blackbutt.userClick();
  // Main and channels rest at 0, Submix and the channel faders at 255, so each is moved off its
  // rest value; 0 on Slider1[3] is level 255.
  r.main().Main.setValue(100);
  r.main().Submix.setValue(0);
  r.main().channels.setValue(50);
  r.main().Slider1[3].setValue(0);
  r.main().Text9.setText("6");
  r.main().Text3[0].setText("Front");
  r.main().Text3[0].setBackColour(colours::kRed);
  r.wing().Slider1[2].setValue(0);
  r.wing().Text2[2].setText("warm");
  r.wing().Command1[0].setText("Intro chase");
  r.wing().Flash[0].setText("Strobe");
  r.wing().Flash[0].setBackColour(colours::kYellow);
  r.wing().screen_txt.setText("intro");
  r.wing().setCaption("Playback desk  show.sld");
}

TEST(ResetDesk, AsksFirst) {
  DeskRig rig;
  // Queued before the click, because the question is put and answered while the click is being
  // handled.
  rig.dialogs.queueAnswer(toolkit::MsgAnswer::OK);
  rig.main().resetdesk.userClick();
  ASSERT_EQ(rig.dialogs.messages().size(), 1u);
  const toolkit::MessageBoxRequest& q = rig.dialogs.messages()[0].request;
  EXPECT_EQ(q.text, "All Current Information will Be Lost Are You Sure ");
  EXPECT_EQ(q.title, " Reset Desk");
  EXPECT_EQ(q.icon, toolkit::MsgIcon::Question);
  EXPECT_EQ(q.buttons, toolkit::MsgButtons::OKCancel);
  EXPECT_EQ(q.defaultButton, toolkit::MsgAnswer::Cancel);
}

// A reset is not a return to start-up, so some expected values differ from the test above: step
// times become 100 instead of 1, Screen_Chase 0 instead of 32, and a fader's tooltip " Channel  1"
// instead of "level on channel 1". The values under "kept" are those written by dirty, except
// Chase_Functions[19][5][5], which still has its start-up 2.
TEST(ResetDesk, ResetValuesAndWhatItKeeps) {
  DeskRig rig;
  dirty(rig);
  rig.dialogs.queueAnswer(toolkit::MsgAnswer::OK);
  rig.main().resetdesk.userClick();
  checkSpots(rig, {
      // reset
      SPOT(st.Show_File, "untitled"), SPOT(st.Project_File, ""), SPOT(st.Project_Info, ""),
      SPOT(st.Project_Changed, "0"), SPOT(st.Blackout, "0"), SPOT(st.Run_Chase, "32"),
      SPOT(st.Screen_Count, "1"), SPOT(st.Screen_Chase[4], "0"), SPOT(st.Screen_Chase[0], "0"),
      SPOT(st.Screen_Levels[3][32], "0"), SPOT(st.Screen_Levels[3][0], "0"),
      SPOT(st.Screen_Submix_Levels[3][2], "0"), SPOT(st.Screen_Params[3][3], "1"),
      SPOT(st.Screen_Names[3], ""), SPOT(st.Screen_Instant[3], "true"), SPOT(st.Screen_Next[3], "4"),
      SPOT(st.Chase_Names[0], ""), SPOT(st.Chase_Steps[0], "1"),
      SPOT(st.Step_Time[16][31], text(100.0)), SPOT(st.Step_Fade[2][4], text(100.0)),
      SPOT(st.Chase_Levels[18][3][5], "0"), SPOT(st.Chase_Functions[0][0][0], "0"),
      SPOT(st.Chase_Functions[18][16][31], "0"), SPOT(st.Chase_Channel_Map[18], "18"),
      SPOT(st.Submix_Levels[5][2], "0"), SPOT(st.Submix_Names[2], ""), SPOT(st.Current_Submix, "0"),
      SPOT(st.Patch_Table[0], "1"), SPOT(st.Patch_Table[40], "0"), SPOT(st.Channel_Info[2][0], "1"),
      SPOT(st.Flash_Buttons[0][1], "Flash  2"), SPOT(st.Flash_Buttons[1][1], "-2147483633"),
      // kept
      SPOT(st.Chase_Names[32], "last"), SPOT(st.Chase_Steps[32], "9"), SPOT(st.Chase_Loop[0], "false"),
      SPOT(st.Step_Time[0][32], text(3.5)), SPOT(st.Chase_Levels[20][3][5], "77"),
      SPOT(st.Chase_Levels[0][0][32], "66"), SPOT(st.Chase_Functions[19][0][0], "1"),
      SPOT(st.Chase_Functions[19][5][5], "2"), SPOT(st.Chase_Channel_Map[19], "3"),
      SPOT(st.Step_Moves[1][1][1], "12"), SPOT(st.Fixture_Names[3], "Spot"),
      SPOT(st.Flash_Buttons[0][6], "Extra"), SPOT(st.Flash_Levels[2], "100"),
      SPOT(st.Flash_Channels[1][2], "9"), SPOT(st.Patch_Table[512], "9"), SPOT(st.Patch_File, "p.pat"),
      SPOT(st.Project_Author, "me"), SPOT(st.Output_Device, "2"), SPOT(st.Port_Address, "632"),
      SPOT(st.USB_Connected, "0"), SPOT(st.Current_Screen, "7"), SPOT(st.Next_Screen, "3"),
      SPOT(st.Edit_Channel, "6"),
      // main desk
      SPOT(main().caption(), " Velorix   "), SPOT(main().Text2.text(), " ON"),
      SPOT(main().Text9.text(), "1"), SPOT(main().Submix_Text.text(), " "),
      SPOT(main().Main.value(), "0"), SPOT(main().Submix.value(), "255"),
      SPOT(main().channels.value(), "0"), SPOT(main().Slider1[3].value(), "255"),
      SPOT(main().Text1[3].text(), " 0"), SPOT(main().Slider1[0].toolTip(), " Channel  1"),
      SPOT(main().Slider1[31].toolTip(), " Channel  32"), SPOT(main().Command1[0].toolTip(), "Max on channel 1"),
      SPOT(main().Text3[0].text(), " 1"), SPOT(main().Text3[0].toolTip(), " Ch  1"),
      SPOT(main().Text3[0].backColour(), text(colours::kCyan)),
      // playback wing
      SPOT(wing().caption(), "Playback desk  "), SPOT(wing().screen_txt.text(), ""),
      SPOT(wing().Main.value(), "0"), SPOT(wing().Slider1[2].value(), "255"),
      SPOT(wing().Text2[2].text(), ""), SPOT(wing().Command1[0].text(), "Chase 1"),
      SPOT(wing().Command1[31].text(), "Chase 32"),
      SPOT(wing().Flash[0].text(), "Flash  1"), SPOT(wing().Flash[0].toolTip(), "Flash  1"),
      SPOT(wing().Flash[0].backColour(), text(colours::kButtonFace)),
  });
}

// Every table cell and every control property of the two windows, as text.
std::vector<std::string> snapshot(DeskRig& rig) {
  std::vector<std::string> out;
  for (const auto& [name, ref] : rig.st.tables()) {
    // Cells lie one after another whatever the rank, so the product of the sizes is the number to
    // walk: 2 by 3 gives 6 cells, i from 0 to 5.
    long count = 1;
    for (int i = 0; i < ref.rank; ++i) count *= ref.sizes[i];
    for (long i = 0; i < count; ++i) {
      std::string v;
      // The pointer is untyped, so the tag must match the real element or the cast would step
      // through memory at the wrong width. There is no default branch: a new CellType needs a case
      // here, or its cells would compare as empty text.
      switch (ref.type) {
        case toolkit::CellType::UInt8: v = text(static_cast<std::uint8_t*>(ref.data)[i]); break;
        case toolkit::CellType::Int16:
        case toolkit::CellType::Flag16: v = text(static_cast<std::int16_t*>(ref.data)[i]); break;
        case toolkit::CellType::Int32: v = text(static_cast<std::int32_t*>(ref.data)[i]); break;
        case toolkit::CellType::Int64: v = text(static_cast<std::int64_t*>(ref.data)[i]); break;
        case toolkit::CellType::Double: v = text(static_cast<double*>(ref.data)[i]); break;
        case toolkit::CellType::Bool: v = text(static_cast<bool*>(ref.data)[i]); break;
        case toolkit::CellType::Text: v = static_cast<std::string*>(ref.data)[i]; break;
        case toolkit::CellType::Colour: v = text(static_cast<Colour*>(ref.data)[i]); break;
      }
      out.push_back(name + "[" + std::to_string(i) + "]=" + v);
    }
  }
  // The casts give the braced list the single element type it needs.
  for (toolkit::Window* w : {static_cast<toolkit::Window*>(&rig.main()), static_cast<toolkit::Window*>(&rig.wing())}) {
    out.push_back(w->name() + ".caption=" + w->caption());
    for (toolkit::Control* c : w->controls()) {
      std::string v = c->text() + "|" + c->toolTip() + "|" + text(c->backColour());
      // The kind is tested first because the cast is valid only for a Slider.
      if (c->kind() == toolkit::ControlKind::Slider) v += "|" + text(static_cast<toolkit::Slider*>(c)->value());
      out.push_back(w->name() + "." + c->fullName() + "=" + v);
    }
  }
  return out;
}

TEST(ResetDesk, AnythingButOkChangesNothing) {
  DeskRig rig;
  dirty(rig);
  // Taken after dirty, so that a reset slipping through would turn cells back and show up.
  const std::vector<std::string> before = snapshot(rig);
  rig.dialogs.queueAnswer(toolkit::MsgAnswer::Cancel);
  rig.main().resetdesk.userClick();
  const std::vector<std::string> after = snapshot(rig);
  // Sizes come first, since the loop uses one index for both lists. ASSERT inside the loop stops
  // at the first difference instead of printing each changed cell.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i], before[i]);
}

}  // namespace
}  // namespace velorix::testing
