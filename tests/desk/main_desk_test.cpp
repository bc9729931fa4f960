// The main desk's strips, masters and buttons as the operator uses them.
#include <algorithm>
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

#include "desk/overschuif.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

// Drives a freshly built desk through its controls and checks which faders, boxes, flags and
// windows change in answer. Each test makes its own DeskRig, so nothing carries over between
// tests. The faders run upside down: value 0 is full and 255 is dark, so a level is 255 minus the
// value; setLevel takes the level, while setValue and userDrag take the raw value. Moving a
// channel fader rewrites its value box, and Enter in the box sends the number back to the fader.
TEST(MainDeskStart, ShowsItselfAndTheWingWithTheOutputTimerRunning) {
  DeskRig rig;
  EXPECT_TRUE(rig.main().shown());
  EXPECT_TRUE(rig.wing().shown());
  EXPECT_EQ(rig.main().caption(), "DMX 512 Main Desk");
  EXPECT_FALSE(rig.main().maxButton);
  EXPECT_TRUE(rig.timers.isRunning(rig.main().Timer1));
  EXPECT_EQ(rig.main().Timer1.interval(), 70);
  EXPECT_EQ(rig.main().Text2.text(), " ON");
  EXPECT_EQ(rig.main().Text2.backColour(), colours::kGreen);
  EXPECT_FALSE(rig.main().Text4.visible());
  EXPECT_EQ(rig.main().Picture2.backColour(), colours::kBlack);
  EXPECT_FALSE(rig.desk.isLoaded("overschuif"));
}

TEST(ChannelStrip, ValueBoxFollowsTheFaderWhoeverMovesIt) {
  DeskRig rig;
  Hoofdblad& m = rig.main();
  // Value 55 is level 255 - 55 = 200. The program writes a space before the number, so the
  // comparison needs it too.
  m.Slider1[4].userDrag(55);
  EXPECT_EQ(m.Text1[4].text(), " 200");
  m.Command1[4].userClick();
  EXPECT_EQ(m.Slider1[4].value(), 0);
  EXPECT_EQ(m.Text1[4].text(), " 255");
  m.Command2[4].userClick();
  EXPECT_EQ(m.Slider1[4].value(), 255);
  EXPECT_EQ(m.Text1[4].text(), " 0");
  EXPECT_EQ(m.Text1[3].text(), "0");  // untouched strips keep the start-up text
}

TEST(ChannelStrip, ValueBoxSelectsAllOnClickAndFocus) {
  DeskRig rig;
  Hoofdblad& m = rig.main();
  m.Slider1[2].setValue(0);  // " 255"
  m.Text1[2].userClick();
  EXPECT_EQ(m.Text1[2].selStart(), 0);
  EXPECT_EQ(m.Text1[2].selLength(), 4);
  // Clears the selection left by the click and moves the focus away, so the four selected
  // characters at the end must come from the focus handling.
  m.Text1[2].setSelLength(0);
  m.Text1[3].userFocus();
  m.Text1[2].userFocus();
  EXPECT_EQ(m.Text1[2].selLength(), 4);
}

struct KeyCase {
  const char* name;
  int box;
  std::optional<std::string> text;  // what the program wrote into the box first
  int key;
  int focusAfter;
  // Raw fader value, not a level: level 100 stands at 155, a typed 50 at 205.
  int faderValueAfter;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ValueBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ValueBoxKeys, FocusAndFader) {
  const KeyCase& c = GetParam();
  DeskRig rig;
  Hoofdblad& m = rig.main();
  setLevel(m.Slider1[c.box], 100);
  // Written after the fader is set, as moving the fader would overwrite it. Without a text the box
  // holds " 100", and Enter writes that same level back, leaving the fader at 155.
  if (c.text) m.Text1[c.box].setText(*c.text);
  m.Text1[c.box].userFocus();
  m.Text1[c.box].userKey(c.key);
  EXPECT_EQ(m.focus(), &m.Text1[c.focusAfter]);
  EXPECT_EQ(m.Text1[c.focusAfter].selLength(), static_cast<int>(m.Text1[c.focusAfter].text().size()));
  EXPECT_EQ(m.Slider1[c.box].value(), c.faderValueAfter);
}

// Enter on index 31 wraps to 0. A bad number holds the focus and leaves the fader alone: 300 is
// tried with Enter, -3 with an ordinary key.
const KeyCase kKeyCases[] = {
    {"EnterWalksToTheNextChannel", 4, std::nullopt, 13, 5, 155},
    {"EnterOnChannel32WalksToChannel1", 31, std::nullopt, 13, 0, 155},
    {"OtherKeysStay", 4, std::nullopt, 'a', 4, 155},
    {"EnterSetsTheFaderFromTheBox", 4, std::string("50"), 13, 5, 205},
    {"OutOfRangeKeepsTheFocusAndSelects", 4, std::string("300"), 13, 4, 155},
    {"NegativeKeepsTheFocusOnAnyKey", 4, std::string("-3"), 'x', 4, 155},
};

INSTANTIATE_TEST_SUITE_P(MainDesk, ValueBoxKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelStrip, EnterWalksAllTheWayRound) {
  DeskRig rig;
  Hoofdblad& m = rig.main();
  m.Text1[0].userFocus();
  // Each box still holds its start-up "0", so Enter sets level 0, which is value 255; the last
  // press wraps from index 31 to 0.
  for (int i = 0; i < 32; ++i) m.Text1[i].userKey(13);
  EXPECT_EQ(m.focus(), &m.Text1[0]);
  for (auto& f : m.Slider1) EXPECT_EQ(f.value(), 255);
}

TEST(ChannelStrip, NameBoxDoubleClickPicksTheChannelToEdit) {
  DeskRig rig;
  rig.main().Text3[4].userDblClick();
  EXPECT_EQ(rig.st.Edit_Channel, 4);
  rig.main().Channel_Edit.userClick();
  EXPECT_EQ(rig.st.Edit_Channel, 4);
}

TEST(Blackout, TogglesTheFlagAndTheIndicator) {
  DeskRig rig;
  Hoofdblad& m = rig.main();
  m.blackbutt.userClick();
  // Blackout on is stored as -1, not 1. The indicator tells the state of the output, so it reads "
  // OFF" in red meanwhile.
  EXPECT_EQ(rig.st.Blackout, -1);
  EXPECT_EQ(m.Text2.text(), " OFF");
  EXPECT_EQ(m.Text2.backColour(), colours::kRed);
  m.blackbutt.userClick();
  EXPECT_EQ(rig.st.Blackout, 0);
  EXPECT_EQ(m.Text2.text(), " ON");
  EXPECT_EQ(m.Text2.backColour(), colours::kGreen);
}

TEST(Clear, OnlyTheChannelFadersGoToZero) {
  DeskRig rig;
  Hoofdblad& m = rig.main();
  for (auto& f : m.Slider1) f.setValue(10);
  m.channels.setValue(30);
  m.Submix.setValue(40);
  // Blackout and a chase level are set along with the two masters to show that Clearall leaves
  // them as they are.
  m.blackbutt.userClick();
  rig.st.Chase_Output[0] = 9;
  m.Clearall.userClick();
  for (int c = 0; c < 32; ++c) {
    EXPECT_EQ(m.Slider1[c].value(), 255);
    EXPECT_EQ(m.Text1[c].text(), " 0");
  }
  EXPECT_EQ(m.channels.value(), 30);
  EXPECT_EQ(m.Submix.value(), 40);
  EXPECT_EQ(rig.st.Blackout, -1);
  EXPECT_EQ(rig.st.Chase_Output[0], 9);
}

TEST(Masters, MainDeskMainDrivesTheWingsMainOneWay) {
  DeskRig rig;
  rig.main().Main.userDrag(100);
  EXPECT_EQ(rig.wing().Main.value(), 100);
  rig.wing().Main.userDrag(20);
  EXPECT_EQ(rig.main().Main.value(), 100);
}

TEST(Navigation, PlaybackDeskAndAboutOpen) {
  DeskRig rig;
  // Hidden first, because the wing is already shown at start and the check would pass without the
  // click.
  rig.wing().hide();
  rig.main().Command21.userClick();
  EXPECT_TRUE(rig.wing().shown());
  rig.main().Aboutmenu.userClick();
  EXPECT_TRUE(rig.desk.overschuif().shown());
}

TEST(Navigation, WindowsThatDoNotExistYetOpenNothing) {
  DeskRig rig;
  for (toolkit::Control* c : {static_cast<toolkit::Control*>(&rig.main().Command3),
                              static_cast<toolkit::Control*>(&rig.main().Command22),
                              static_cast<toolkit::Control*>(&rig.main().realoutput),
                              static_cast<toolkit::Control*>(&rig.main().port_setup)})
    EXPECT_EQ(c->userClick(), toolkit::Gate::Open) << c->fullName();
  EXPECT_TRUE(rig.main().shown());
  EXPECT_TRUE(rig.dialogs.messages().empty());
}

// Window places are the platform's: the item after "Network Output..." in
// the Setup menu only asks it, and changes nothing of the desk.
TEST(Navigation, ResetWindowLayoutAsksThePlatformOnly) {
  // Declared before the rig, so the counter that the hook captures by reference outlives the desk.
  int resets = 0;
  DeskRig rig{{.resetWindowLayout = [&] { ++resets; }}};
  const std::vector<toolkit::MenuItem*>& setup = rig.main().mnuSetup.children();
  const auto at = std::find(setup.begin(), setup.end(), &rig.main().reset_window_layout);
  // Stops the test if the item is not in the menu; std::prev would otherwise step back from the
  // end to the menu's last item.
  ASSERT_NE(at, setup.end());
  EXPECT_EQ(*std::prev(at), &rig.main().network_output);
  EXPECT_EQ(rig.main().reset_window_layout.text(), "Reset Window Layout");
  const double left = rig.main().left(), top = rig.main().top();
  EXPECT_EQ(rig.main().reset_window_layout.userClick(), toolkit::Gate::Open);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(rig.main().left(), left);
  EXPECT_EQ(rig.main().top(), top);
  EXPECT_TRUE(rig.dialogs.messages().empty());

  DeskRig bare;  // a platform without the hook: the item does nothing
  EXPECT_EQ(bare.main().reset_window_layout.userClick(), toolkit::Gate::Open);
  EXPECT_TRUE(bare.main().shown());
  EXPECT_TRUE(bare.dialogs.messages().empty());
}

}  // namespace
}  // namespace velorix::testing
