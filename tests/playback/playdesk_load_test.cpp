// The wing's load: texts, tool tips, colours and the state it sets, and the
// names the scenario runner reaches.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/colour.h"
#include "wing_rig.h"

namespace velorix::testing {
namespace {

// Loads the wing by showing it, or by starting the whole desk, and checks the controls and desk
// state that result. Values the load must replace are written beforehand, so a passing check shows
// that the load wrote them and not that they happened to be right. One test makes a control throw
// half way to find where the load stops, and another reaches the wing's variables by name through
// the base window type.
class LoadTest : public ::testing::Test, protected WingRig {};

TEST_F(LoadTest, SetsTextsAndToolTips) {
  // Set before show, because the load copies these names into the Text2 boxes.
  st.Submix_Names[0] = "Front";
  st.Submix_Names[11] = "Back wash";
  wing.show();

  struct Expect {
    toolkit::Control& control;
    std::string text, tip;
  };
  // Texts are compared exactly, spaces included: most numbered tips carry an extra space before
  // the number, and Screen_num shows " 1" where Run_nxtscreen shows "1".
  const Expect expected[] = {
      {wing.Command1[0], "Chaser 1", " Chase Select  1"},
      {wing.Command1[31], "Chaser 32", " Chase Select  32"},
      {wing.Slider1[0], "", " Submix  1 Level Select "},
      {wing.Text5[11], "12", " Submix Number  12"},
      {wing.Text2[0], "Front", " Submix  1 Name "},
      {wing.Text2[11], "Back wash", " Submix  12 Name "},
      {wing.Text6[9], "0", " Submix  10 Output"},
      {wing.Screen_num, " 1", "Current Selected Screen"},
      {wing.screen_intxt, "20", "Fade In Time"},
      {wing.screen_txt, "", "Screen Description"},
      {wing.Run_nxtscreen, "1", "Next Screen in Run Mode"},
      {wing.Run_A, "", "Screen"},
      {wing.Run_B, "", "Screen"},
      {wing.Run_Fade_Time, "", "Fade Time of Nect Screen"},
      {wing.Flash[5], "Flash 6", "Flash 6 Button"},
      {wing.Clear_All, "Clear All", "Clear all Buttons on Desk"},
      {wing.Preset, "", "Preset Channels Main level"},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.control.fullName());
    EXPECT_EQ(e.control.text(), e.text);
    EXPECT_EQ(e.control.toolTip(), e.tip);
  }
  for (int k = 0; k < 32; ++k) EXPECT_EQ(wing.Picture1[k].backColour(), colours::kRed);
  // Value 255 is the bottom of a submix fader, which is why its output box reads "0" in the table
  // above.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(wing.Slider1[k].value(), 255);
  EXPECT_DOUBLE_EQ(wing.Screen_Fade_Time.Value(), 20.0);
  EXPECT_EQ(wing.caption(), "Velorix Playback Wing");
  EXPECT_FALSE(wing.maxButton);
  EXPECT_TRUE(wing.keyPreview);
}

TEST_F(LoadTest, SetsScreenNumberingAndStopsTheChasePlayers) {
  // None of these is a value the load leaves behind, except the last entry of Screen_Next, which
  // it does not touch.
  st.Current_Screen = 40;
  st.Screen_Count = 60;
  st.Screen_Next.fill(7);
  st.Run_Chase = 3;
  wing.show();

  EXPECT_EQ(st.Current_Screen, 1);
  EXPECT_EQ(st.Screen_Count, 1);
  EXPECT_EQ(st.Screen_Next[0], 1);
  // Entry i names screen i + 1 for i from 0 to 98.
  EXPECT_EQ(st.Screen_Next[98], 99);
  EXPECT_EQ(st.Screen_Next[99], 7);  // the last screen's successor is not the load's
  // One past the last chase index, 31: no chase is selected.
  EXPECT_EQ(st.Run_Chase, 32);
  EXPECT_TRUE(wing.A_Live);
  EXPECT_FALSE(wing.B_Live);
  EXPECT_EQ(wing.A_Step, 1);
  EXPECT_EQ(wing.A_Next_Step, 1);
  for (toolkit::Timer* t : {&wing.Timer1, &wing.Timer2, &wing.Timer3, &wing.Timer4})
    EXPECT_FALSE(timers.isRunning(*t)) << t->name();
  // The interval is set although the timer is stopped, so enabling it later is enough to start it.
  EXPECT_EQ(wing.Timer3.interval(), 100);
  EXPECT_TRUE(dialogs.messages().empty());
}

// A control that fails while the load sets it.
struct FailingObserver : toolkit::ControlObserver {
  void controlChanged(toolkit::Control&, toolkit::Property what) override {
    if (what == toolkit::Property::Text) throw std::runtime_error("Submix box refused its name");
  }
};

TEST_F(LoadTest, AFailureIsReportedAndStopsTheLoad) {
  FailingObserver failing;
  st.Submix_Names[3] = "Side";
  st.Screen_Count = 60;
  wing.Text2[3].addObserver(&failing);
  wing.show();
  // The observer is a local that dies before the wing does, so it must be detached or the wing
  // would keep a dangling pointer.
  wing.Text2[3].removeObserver(&failing);

  ASSERT_EQ(dialogs.messages().size(), 1u);
  const auto& shown = dialogs.messages()[0].request;
  // The user sees the exception's own message, with nothing added.
  EXPECT_EQ(shown.text, "Submix box refused its name");
  EXPECT_EQ(shown.buttons, toolkit::MsgButtons::OK);
  // Steps before the failure ran; the rest did not.
  EXPECT_EQ(wing.Command1[31].toolTip(), " Chase Select  32");
  EXPECT_EQ(wing.Text2[2].toolTip(), " Submix  3 Name ");
  // The box's text is set before its tool tip, so the tip of the failing box is still empty while
  // box 2 is finished.
  EXPECT_EQ(wing.Text2[3].toolTip(), "");
  // Screen numbering comes later in the load, so the count stays at 60 instead of becoming 1.
  EXPECT_EQ(st.Screen_Count, 60);
  // The exception does not leave show, and the window still counts as loaded.
  EXPECT_TRUE(wing.loaded());
}

// The runner reads and pokes these by name.
TEST_F(LoadTest, WindowStateIsReachableByName) {
  const toolkit::Window& w = wing;  // as the runner sees every window
  const char* names[] = {"Fade_Position", "Fade_Source",  "Fade_Target",      "Lever_Up",
                         "Last_Lever",    "Fade_Ticks",   "Fade_Step",        "Outgoing_Chase_Fader",
                         "A_Live",        "B_Live",       "B_Chase",          "A_Step",
                         "A_Next_Step",   "B_Step",       "B_Next_Step",      "Player_Levels",
                         "Player_Increments", "A_Elapsed", "B_Elapsed"};
  for (const char* n : names) EXPECT_NE(w.state(n), nullptr) << n;

  const toolkit::StateRef* levels = w.state("Player_Levels");
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->type, toolkit::CellType::Double);
  EXPECT_EQ(levels->rank, 2);
  // Player 1, channel 23: two different indices, neither of them zero, so mixing up their order
  // would not go unnoticed.
  const int idx[] = {1, 23};
  const long off = levels->offset(idx, 2);
  ASSERT_GE(off, 0);
  // Writes through the looked-up pointer and reads the member back, which proves that the name
  // leads to the wing's own storage and not to a copy.
  static_cast<double*>(levels->data)[off] = 12.5;
  EXPECT_DOUBLE_EQ(wing.Player_Levels[1][23], 12.5);

  EXPECT_EQ(w.state("Fade_Position")->type, toolkit::CellType::Double);
  EXPECT_EQ(w.state("Lever_Up")->type, toolkit::CellType::Bool);
}

TEST_F(LoadTest, MainDeskButtonShowsTheMainDesk) {
  wing.show();
  wing.Command20.userClick();
  EXPECT_TRUE(mainDesk.shown());
}

// The real start-up: the main desk's load initialises the tables, then
// loads and shows the wing.
TEST_F(LoadTest, StartUpLoadsAndShowsTheWing) {
  // No call to show here: the wing must appear through the main desk's load alone.
  desk.start();
  EXPECT_TRUE(wing.shown());
  EXPECT_EQ(st.Run_Chase, 32);
  EXPECT_EQ(st.Screen_Count, 1);
  // The wing's load stops at entry 98, so this value comes from the main desk's table set-up.
  EXPECT_EQ(st.Screen_Next[99], 100);
  EXPECT_EQ(wing.Command1[4].toolTip(), " Chase Select  5");
  EXPECT_EQ(wing.Main.value(), mainDesk.Main.value());
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace velorix::testing
