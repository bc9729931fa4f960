// The output tick: how faders, masters and the wings' tables become the
// DMX frame, and how the frame reaches the device.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <utility>
#include <vector>

#include "desk/output_mixer.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

// Checks the path from the faders and the wings' tables to the DMX frame and on to the device
// step. A tick merges the sources of each of the 32 channels by highest level, applies the
// masters, keeps the result in Desk_Levels, and fills DMX_Out by looking up each address in
// Patch_Table. Mixing rules are rows of kMixCases: setup changes a fresh desk, and dmx lists the
// addresses to check after a single tick. Timing, the spare elements and the choice of device have
// tests of their own. Channels in Patch_Table and addresses in dmx count from 1, array indexes
// from 0.
struct MixCase {
  const char* name;
  std::function<void(DeskRig&)> setup;
  std::vector<std::pair<int, int>> dmx;  // (DMX address from 1, level)
};
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class MixTable : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixTable, FrameAfterOneTick) {
  const MixCase& c = GetParam();
  DeskRig rig;
  c.setup(rig);
  rig.main().Timer1_Timer();
  for (auto [address, level] : c.dmx)
    EXPECT_EQ(rig.st.DMX_Out[address - 1], level) << "DMX address " << address;
}

// Every source at its strongest, for the cases where a master must win.
void everythingUp(DeskRig& r) {
  for (auto& f : r.main().Slider1) f.setValue(0);
  r.st.Chase_Output.fill(255);
  r.st.Screen_Output.fill(255);
  r.st.Run_Chase_Output.fill(255);
  r.st.Flash_Output.fill(255);
  for (auto& row : r.st.Submix_Levels) row.fill(255);
  r.main().Submix.setValue(0);
}

const MixCase kMixCases[] = {
    {"NothingUpEverythingDark", [](DeskRig&) {}, {{1, 0}, {32, 0}, {33, 0}, {512, 0}}},
    {"FaderScaledByChannels",
     [](DeskRig& r) {
       setLevel(r.main().Slider1[0], 200);
       setLevel(r.main().channels, 128);
     },
     {{1, 100}, {2, 0}}},  // nearest(200 * 128 / 255)
    {"BlackoutTakesTheFaderOut",
     [](DeskRig& r) {
       setLevel(r.main().Slider1[0], 200);
       setLevel(r.main().channels, 128);
       r.main().blackbutt.userClick();
     },
     {{1, 0}}},
    {"BlackoutLeavesTheChaseWing",
     [](DeskRig& r) {
       setLevel(r.main().Slider1[0], 200);
       r.main().blackbutt.userClick();
       r.st.Chase_Output[0] = 90;
     },
     {{1, 90}}},
    {"SelectedSubmixUnderItsMaster",
     [](DeskRig& r) {
       // Index 2 is the third submix. With its master full it gives 180 against the fader's 120,
       // and the higher one wins; a sum would be cut at 255.
       r.st.Current_Submix = 2;
       r.st.Submix_Levels[5][2] = 180;
       r.st.Submix_Levels[5][3] = 250;  // not selected
       r.main().Submix.setValue(0);
       setLevel(r.main().Slider1[5], 120);
     },
     {{6, 180}}},
    {"SubmixMasterScalesTheSubmix",
     [](DeskRig& r) {
       r.st.Submix_Levels[0][0] = 200;
       setLevel(r.main().Submix, 51);  // 200 * 51 / 255 = 40
     },
     {{1, 40}}},
    {"SubmixAtZeroMasterAddsNothing", [](DeskRig& r) { r.st.Submix_Levels[0][0] = 200; }, {{1, 0}}},
    {"ClearLeavesTheSubmix",
     [](DeskRig& r) {
       setLevel(r.main().Slider1[0], 250);
       r.st.Submix_Levels[0][0] = 150;
       r.main().Submix.setValue(0);
       r.main().Clearall.userClick();
     },
     {{1, 150}}},
    {"RunModeFaderUnderPreset",
     [](DeskRig& r) {
       r.st.Run_Mode = true;
       setLevel(r.main().Slider1[0], 255);
       // Under a Preset of 51, level 255 gives 255 * 51 / 255 = 51 and level 200 gives 40.
       setLevel(r.main().Slider1[1], 200);
       setLevel(r.wing().Preset, 51);
       setLevel(r.main().channels, 255);  // Preset follows into channels; put it back
     },
     {{1, 51}, {2, 40}}},
    {"RunModeIgnoresBlackoutChaseWingAndSubmix",
     [](DeskRig& r) {
       r.st.Run_Mode = true;
       setLevel(r.main().Slider1[0], 255);
       // In run mode the fader still comes through at 255 with blackout on, while the chase and
       // submix levels stay out.
       r.main().blackbutt.userClick();
       r.st.Chase_Output[1] = 200;
       r.st.Submix_Levels[2][0] = 200;
       r.main().Submix.setValue(0);
     },
     {{1, 255}, {2, 0}, {3, 0}}},
    {"RunModeTakeRunningLeavesTheFaderOut",
     [](DeskRig& r) {
       r.st.Run_Mode = true;
       // A running take drops the faders from the mix, but Screen_Output still gets through:
       // address 2 shows 70, not 255.
       r.st.Crossfade_Active = true;
       setLevel(r.main().Slider1[0], 255);
       setLevel(r.main().Slider1[1], 255);
       r.st.Screen_Output[1] = 70;
     },
     {{1, 0}, {2, 70}}},
    {"RunModeLeverTakeLeavesTheFaderOut",
     [](DeskRig& r) {
       r.st.Run_Mode = true;
       // Being armed is enough to leave the faders out, even with Crossfade_Active not set.
       r.st.Crossfade_Armed = -1;
       setLevel(r.main().Slider1[0], 255);
     },
     {{1, 0}}},
    {"WingSourcesMergedHighestWins",
     [](DeskRig& r) {
       // Channel 1 has 10, 30, 20 and 25 and comes out at 30, the highest, not at the sum of 85.
       setLevel(r.main().Slider1[0], 10);
       r.st.Screen_Output[0] = 30;
       r.st.Run_Chase_Output[0] = 20;
       r.st.Flash_Output[0] = 25;
       r.st.Run_Chase_Output[1] = 60;
       r.st.Flash_Output[2] = 61;
     },
     {{1, 30}, {2, 60}, {3, 61}}},
    {"GrandMasterAtZeroTakesEverythingOut",
     [](DeskRig& r) {
       everythingUp(r);
       setLevel(r.wing().Main, 0);
     },
     {{1, 0}, {16, 0}, {32, 0}}},
    {"GrandMasterScalesTheFlash",
     [](DeskRig& r) {
       r.st.Flash_Output[3] = 255;
       setLevel(r.wing().Main, 128);
     },
     {{4, 128}, {3, 0}}},
    {"MainDeskMainDrivesTheGrandMaster",
     [](DeskRig& r) {
       r.st.Flash_Output[0] = 255;
       setLevel(r.main().Main, 0);
     },
     {{1, 0}}},
    {"LevelsAboveFullAreCut",
     [](DeskRig& r) { r.st.Chase_Output[0] = 100000; },
     {{1, 255}}},
    {"PatchSpreadsAndUnpatchedIsDark",
     [](DeskRig& r) {
       setLevel(r.main().Slider1[2], 99);
       r.st.Patch_Table[99] = 3;   // address 100 also driven by channel 3
       r.st.Patch_Table[2] = 0;    // address 3 unpatched
       r.st.Patch_Table[511] = 3;  // the last address
     },
     {{3, 0}, {100, 99}, {512, 99}}},
    {"PatchOutsideTheChannelsIsDark",
     [](DeskRig& r) {
       // With the sources full, a dark address can only be due to its patch; address 5 keeps its
       // start-up patch and shows 255.
       everythingUp(r);
       r.st.Patch_Table[0] = 33;  // the always-dark element
       r.st.Patch_Table[1] = 34;
       r.st.Patch_Table[2] = -1;
       r.st.Patch_Table[3] = 32767;
     },
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 255}}},
    {"SubmixNumberOutsideTheTwelveSelectsNone",
     [](DeskRig& r) {
       for (auto& row : r.st.Submix_Levels) row.fill(200);
       r.main().Submix.setValue(0);
       // Valid numbers are 0 to 11, so 12 is one past the end; it must add no submix and leave the
       // flash level of 5 alone.
       r.st.Current_Submix = 12;
       r.st.Flash_Output[1] = 5;
     },
     {{1, 0}, {2, 5}}},
};

INSTANTIATE_TEST_SUITE_P(OutputTick, MixTable, ::testing::ValuesIn(kMixCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutputTick, ValueBoxShowsTheFaderNotTheMix) {
  DeskRig rig;
  setLevel(rig.main().Slider1[0], 200);
  // Raw value 255 puts the channels master at level 0, so the frame is dark while the box still
  // shows the fader's 200.
  rig.main().channels.setValue(255);
  rig.main().Timer1_Timer();
  EXPECT_EQ(rig.st.DMX_Out[0], 0);
  EXPECT_EQ(rig.main().Text1[0].text(), " 200");
}

TEST(OutputTick, SpareElementsStayOutOfTheFrame) {
  DeskRig rig;
  // Desk_Levels[32] is the element that patch number 33 reads, so the tick resets it to 0.
  // DMX_Out[512] lies past the 512 addresses and is not written.
  rig.st.Desk_Levels[32] = 77;
  rig.st.DMX_Out[512] = 66;
  rig.main().Timer1_Timer();
  EXPECT_EQ(rig.st.Desk_Levels[32], 0);
  EXPECT_EQ(rig.st.DMX_Out[512], 66);
}

// Sees the desk as the device step is called.
class ProbeOutput final : public DmxOutput {
 public:
  // Not owned. It must be set before the first device call, since record reads the indicator
  // through it.
  Desk* desk = nullptr;
  std::vector<int> calls;  // device type of each call
  Colour indicatorDuringSend = 0;
  int firstLevelDuringSend = -1;

  // Serves device types 1 and 4, so the type is passed in; the other two steps record a fixed
  // number.
  void parallelTransfer(DeskState& s, int deviceType) override { record(s, deviceType); }
  void okiTransfer(DeskState& s) override { record(s, 2); }
  void usbStep(Desk& d) override { record(d.state(), 3); }
  void USB_Close_If_Open() override {}

 private:
  void record(DeskState& s, int type) {
    calls.push_back(type);
    indicatorDuringSend = desk->Hoofdblad().Picture2.backColour();
    firstLevelDuringSend = s.DMX_Out[0];
  }
};

TEST(OutputTick, DeviceGetsTheFinishedFrameWhileTheIndicatorIsGreen) {
  ProbeOutput probe;
  // The rig needs the probe to be built, and the probe needs the rig's desk, so the start waits
  // until the pointer is set.
  DeskRig rig({.start = false, .today = nullptr, .output = &probe, .systemInfo = false});
  Desk& desk = rig.desk;
  probe.desk = &desk;
  desk.start();
  setLevel(desk.Hoofdblad().Slider1[0], 42);

  // Types 0, 5 and -1 call no device step, yet the indicator must still end black after their
  // ticks.
  const struct {
    int device;
    std::vector<int> calls;
  } cases[] = {{0, {}}, {1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {}}, {-1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    probe.calls.clear();
    desk.state().Output_Device = static_cast<std::int16_t>(c.device);
    desk.Hoofdblad().Timer1_Timer();
    EXPECT_EQ(probe.calls, c.calls);
    if (!c.calls.empty()) {
      EXPECT_EQ(probe.indicatorDuringSend, colours::kGreen);
      EXPECT_EQ(probe.firstLevelDuringSend, 42);
    }
    EXPECT_EQ(desk.Hoofdblad().Picture2.backColour(), colours::kBlack);
  }
}

TEST(OutputTimer, TicksEvery70msFromTheLoadOn) {
  DeskRig rig;
  rig.st.Output_Device = 3;
  EXPECT_TRUE(rig.main().Timer1.precise);
  rig.timers.advance(69);
  EXPECT_EQ(rig.output.usbFrames, 0);
  rig.timers.advance(1);
  EXPECT_EQ(rig.output.usbFrames, 1);
  // 700 ms is ten more periods of 70, which with the first frame makes 11.
  rig.timers.advance(700);
  EXPECT_EQ(rig.output.usbFrames, 11);
}

TEST(OutputTimer, FaderMoveReachesTheFrameOnTheNextTick) {
  DeskRig rig;
  rig.main().Slider1[4].userDrag(55);
  EXPECT_EQ(rig.st.DMX_Out[4], 0);
  rig.timers.advance(70);
  EXPECT_EQ(rig.st.DMX_Out[4], 200);
  EXPECT_EQ(rig.st.Desk_Levels[4], 200);
}

TEST(MixFrame, WorksOnTheTablesAlone) {
  DeskState s;
  MixerFaders f;
  for (int& v : f.channel) v = 255;
  // Value 0 is full, so channel 8 reaches 255 with the masters of a default MixerFaders, and
  // Patch_Table[10] carries it to address 11.
  f.channel[7] = 0;
  s.Patch_Table[10] = 8;
  mixFrame(s, f);
  EXPECT_EQ(s.Desk_Levels[7], 255);
  EXPECT_EQ(s.DMX_Out[10], 255);
  EXPECT_EQ(s.DMX_Out[7], 0);  // unpatched in a zero-filled state
}

}  // namespace
}  // namespace velorix::testing
