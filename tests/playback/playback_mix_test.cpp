// The playback mix: Screen_Output outside and during a take, the wing's
// fader handlers, and its two clear buttons.
#include <gtest/gtest.h>

#include <vector>

#include "common/colour.h"
#include "wing_rig.h"

namespace velorix::testing {
namespace {

// Drives the wing's faders and the shared desk state, runs the mix and compares Screen_Output with
// levels worked out by hand. Sliders count downwards, so value 0 is level 255 and value 255 is
// level 0; setLevel takes the level, setValue and userDrag the raw value. Outside a take a fader
// change is enough to run the mix, while the take cases arm the crossfade state and then call
// Update_Screen_Output themselves. The last tests cover the copy of Preset to the main desk and
// what the two clear buttons reset or leave alone.
class MixTest : public ::testing::Test, protected WingRig {
 protected:
  void SetUp() override { wing.show(); }

  // Writes both take flags each time, so a timed case cannot inherit the lever flag of the case
  // before it, or the reverse. It does not mix; the caller must run Update_Screen_Output
  // afterwards.
  void armTake(double p, int target, bool timed = false) {
    st.Crossfade_Armed = timed ? 0 : -1;
    st.Crossfade_Active = timed;
    wing.Fade_Position = p;
    wing.Fade_Target = static_cast<std::int16_t>(target);
  }
};

struct Stored {
  int channel, submix, level;
};
struct FaderAt {
  int submix, level;
};

struct SubmixCase {
  const char* name;
  std::vector<Stored> stored;
  std::vector<FaderAt> faders;  // the others stay at the bottom
  int subs;                     // level of Subs
  int channel;
  int expected;
};

TEST_F(MixTest, OutsideATakeTheLargestSubmixProductWins) {
  // Each product is stored level x fader / 255 x Subs / 255, rounded once to nearest. In the
  // two-submix case 100 x 255 / 255 = 100 and 200 x 200 / 255 = 156.9, so the larger gives 157,
  // not a sum. Stored levels outside 0 to 255 come out as 255 or 0.
  const SubmixCase cases[] = {
      {"faders at the bottom", {{5, 2, 255}, {5, 7, 255}}, {}, 255, 5, 0},
      {"submix at full", {{5, 2, 255}}, {{2, 255}}, 255, 5, 255},
      {"Subs at value 128", {{5, 2, 255}}, {{2, 255}}, 127, 5, 127},
      {"fader at level 128", {{9, 0, 200}}, {{0, 128}}, 255, 9, 100},
      {"two submixes are not added", {{3, 0, 100}, {3, 1, 200}}, {{0, 255}, {1, 200}}, 255, 3, 157},
      {"Subs at zero", {{3, 0, 100}}, {{0, 255}}, 0, 3, 0},
      {"stored level beyond the level range", {{0, 11, 100000}}, {{11, 255}}, 255, 0, 255},
      {"negative stored level", {{1, 4, -50}}, {{4, 255}}, 255, 1, 0},
  };
  for (const SubmixCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture lives through the whole table, so stored levels and faders must be emptied or an
    // earlier case could win the maximum.
    for (auto& row : st.Submix_Levels) row.fill(0);
    for (auto& fader : wing.Slider1) fader.setValue(255);
    for (const Stored& s : c.stored) st.Submix_Levels[s.channel][s.submix] = s.level;
    setLevel(wing.Subs, c.subs);
    for (const FaderAt& f : c.faders) setLevel(wing.Slider1[f.submix], f.level);
    wing.Update_Screen_Output();
    EXPECT_EQ(st.Screen_Output[c.channel], c.expected);
  }
}

TEST_F(MixTest, FadersAtTheBottomGiveNothingWhateverIsStored) {
  for (auto& row : st.Submix_Levels) row.fill(255);
  setLevel(wing.Subs, 255);
  // The fader goes up first because setting it to the bottom where it already stands would be no
  // change.
  setLevel(wing.Slider1[0], 255);
  setLevel(wing.Slider1[0], 0);  // a change, so the mix runs
  for (int i = 0; i < 32; ++i) EXPECT_EQ(st.Screen_Output[i], 0) << "channel " << i;
}

// One desk channel (4) and one submix (6); every other submix stores 0.
struct TakeCase {
  const char* name;
  double p;
  int target;
  // Either flag selects the take mix; the position and the target are used the same way for both.
  bool timed;  // Crossfade_Active rather than Crossfade_Armed
  int stored, fader, subs;                  // Submix_Levels(4, 6), L(Slider1(6)), L(Subs)
  int targetSubmix, targetSubs;             // Screen_Submix_Levels(t, 6), Screen_Params(t, 1)
  int preset, mainFader;                    // L(Preset), L(main desk Slider1(4))
  int targetPreset, targetLevel;            // Screen_Params(t, 2), Screen_Levels(t, 4)
  int expected;
};

TEST_F(MixTest, DuringATakeSubmixesAndPresetFadeToTheTarget) {
  // The live side weighs (255 - p) / 255 and the target side p / 255. For the case where preset
  // beats the submixes, (127 x 255 + 128 x 180) / 255 = 217.4 gives 217, while the submix only
  // reaches 200 x 127 / 255 = 99.6, so 100. The larger of the two terms is the output.
  const TakeCase cases[] = {
      {"half way toward an empty target", 128, 3, false, 200, 255, 255, 0, 255, 0, 0, 0, 0, 100},
      {"timed take selects the same mix", 128, 3, true, 200, 255, 255, 0, 255, 0, 0, 0, 0, 100},
      {"at 0 the faders play", 0, 3, false, 200, 255, 127, 255, 255, 0, 0, 0, 0, 100},
      {"at 255 the target plays", 255, 3, false, 200, 0, 0, 150, 200, 0, 0, 0, 0, 92},
      {"preset term at 0: main fader under Preset", 0, 7, false, 0, 0, 0, 0, 0, 128, 200, 255, 255, 100},
      {"preset term at 255: the recorded level", 255, 7, true, 0, 0, 0, 0, 0, 128, 200, 255, 180, 180},
      {"preset term beats the submixes", 128, 3, false, 200, 255, 255, 0, 255, 255, 255, 255, 180, 217},
      {"a half goes to the even neighbour (0.5)", 0.5, 9, false, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0},
      {"a half goes to the even neighbour (1.5)", 1.5, 9, false, 0, 0, 0, 0, 0, 0, 0, 255, 255, 2},
      {"a half goes to the even neighbour (2.5)", 2.5, 9, false, 0, 0, 0, 0, 0, 0, 0, 255, 255, 2},
      {"target outside the screens reads as empty", 128, 150, false, 0, 0, 0, 0, 0, 255, 255, 255, 255, 127},
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& row : st.Submix_Levels) row.fill(0);
    st.Submix_Levels[4][6] = c.stored;
    for (auto& fader : wing.Slider1) fader.setValue(255);
    setLevel(wing.Slider1[6], c.fader);
    setLevel(wing.Subs, c.subs);
    setLevel(wing.Preset, c.preset);
    setLevel(mainDesk.Slider1[4], c.mainFader);
    // An unknown target must not read screen 0 either.
    const int screen = c.target < 100 ? c.target : 0;
    // For target 150 these values land in screen 0. Reading them by mistake would give 255 at
    // position 128, whereas an empty target leaves only the live half, 127.
    st.Screen_Submix_Levels[screen][6] = static_cast<std::int16_t>(c.targetSubmix);
    st.Screen_Params[screen][1] = static_cast<std::int16_t>(c.targetSubs);
    st.Screen_Params[screen][2] = static_cast<std::int16_t>(c.targetPreset);
    st.Screen_Levels[screen][4] = static_cast<std::int16_t>(c.targetLevel);
    armTake(c.p, c.target, c.timed);
    wing.Update_Screen_Output();
    EXPECT_EQ(st.Screen_Output[4], c.expected);
  }
}

// At either end of a take the mix equals the plain submix mix of the faders
// (position 0) or of the target screen's faders (position 255).
TEST_F(MixTest, TakeEndsMatchThePlainMix) {
  // Spreads differing levels over the whole table, so a swapped channel and submix index would
  // show; channel 1, submix 2 holds 37 + 106 = 143.
  for (int i = 0; i < 32; ++i)
    for (int k = 0; k < 12; ++k) st.Submix_Levels[i][k] = (i * 37 + k * 53) % 256;
  const int target = 12;
  for (int k = 0; k < 12; ++k) {
    setLevel(wing.Slider1[k], (k * 71 + 13) % 256);
    st.Screen_Submix_Levels[target][k] = static_cast<std::int16_t>((k * 29 + 101) % 256);
  }
  setLevel(wing.Subs, 201);
  st.Screen_Params[target][1] = 143;
  for (auto& fader : mainDesk.Slider1) fader.setValue(255);  // the preset term stays 0

  wing.Update_Screen_Output();
  // A copy, since the next mix overwrites Screen_Output.
  const auto faders = st.Screen_Output;
  armTake(0, target);
  wing.Update_Screen_Output();
  EXPECT_EQ(st.Screen_Output, faders);

  armTake(255, target);
  wing.Update_Screen_Output();
  const auto atTarget = st.Screen_Output;
  // The take must be off before the faders move to the target's recorded levels, so that their
  // change handlers run the plain mix. No explicit update follows; the comparison relies on those
  // handlers.
  st.Crossfade_Armed = 0;
  for (int k = 0; k < 12; ++k) setLevel(wing.Slider1[k], st.Screen_Submix_Levels[target][k]);
  setLevel(wing.Subs, st.Screen_Params[target][1]);
  EXPECT_EQ(st.Screen_Output, atTarget);
}

TEST_F(MixTest, PresetAndMainDeskFadersWaitForTheNextUpdateOfATake) {
  st.Screen_Params[5][2] = 255;
  setLevel(wing.Preset, 255);
  setLevel(mainDesk.Slider1[0], 255);
  // Screen 5 records Preset at full but channel 0 at zero, so only the live half counts: 127 x 255
  // / 255 = 127.
  armTake(128, 5);
  wing.Update_Screen_Output();
  EXPECT_EQ(st.Screen_Output[0], 127);

  setLevel(wing.Preset, 0);
  setLevel(mainDesk.Slider1[0], 100);
  // Still the old mix: these two faders do not run it themselves, unlike the submix faders and
  // Subs.
  EXPECT_EQ(st.Screen_Output[0], 127);
  wing.Update_Screen_Output();
  EXPECT_EQ(st.Screen_Output[0], 0);
}

TEST_F(MixTest, SubmixFaderShowsItsLevelAndMixesOnChangeAndDrag) {
  st.Submix_Levels[0][3] = 255;
  setLevel(wing.Subs, 255);
  // Value 55 is level 200, which is both the text shown and, with 255 stored and Subs at full, the
  // output.
  wing.Slider1[3].userDrag(55);
  EXPECT_EQ(wing.Text6[3].text(), "200");
  EXPECT_EQ(st.Screen_Output[0], 200);

  wing.Slider1[3].setValue(255);
  EXPECT_EQ(wing.Text6[3].text(), "0");
  EXPECT_EQ(st.Screen_Output[0], 0);

  // A drag to where the thumb already is still mixes: the drag notification
  // runs on its own.
  wing.Slider1[3].setValue(0);
  // A marker no mix here would produce; if it survives the drag, the mix did not run.
  st.Screen_Output[0] = 17;
  wing.Slider1[3].userDrag(0);
  EXPECT_EQ(st.Screen_Output[0], 255);

  // Subs mixes on its change.
  wing.Subs.userSet(128);
  EXPECT_EQ(st.Screen_Output[0], 127);
}

TEST_F(MixTest, PresetIsCopiedToTheChannelsMasterOneWayOnly) {
  wing.Preset.userDrag(100);
  EXPECT_EQ(mainDesk.channels.value(), 100);
  wing.Preset.setValue(30);
  EXPECT_EQ(mainDesk.channels.value(), 30);

  // Moving the main desk's master must not write back, or the two faders would drive each other.
  mainDesk.channels.setValue(200);
  EXPECT_EQ(wing.Preset.value(), 30);
}

TEST_F(MixTest, ClearDropsTheSubmixFadersAndLeavesTheChasesRunning) {
  st.Submix_Levels[2][0] = 255;
  setLevel(wing.Subs, 255);
  for (auto& fader : wing.Slider1) fader.setValue(0);
  // Gives one indicator another colour and the chase player a running state, so the checks below
  // can tell a reset from something left alone.
  wing.Picture1[4].setBackColour(colours::kGreen);
  st.Run_Chase = 4;
  wing.Timer1.setTimerEnabled(true);
  wing.Timer1.setInterval(1001);
  wing.Timer3.setTimerEnabled(true);

  wing.Submix_Clear.userClick();

  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(wing.Slider1[k].value(), 255);
    EXPECT_EQ(wing.Text6[k].text(), "0");
  }
  // The indicators go red although chase 4 keeps running, because this button resets the display
  // but not the player.
  for (int k = 0; k < 32; ++k) EXPECT_EQ(wing.Picture1[k].backColour(), colours::kRed);
  EXPECT_EQ(st.Screen_Output[2], 0);
  EXPECT_EQ(st.Run_Chase, 4);
  EXPECT_TRUE(timers.isRunning(wing.Timer1));
  EXPECT_TRUE(timers.isRunning(wing.Timer3));
}

TEST_F(MixTest, ClearAllStopsBothPlayersAndDropsEveryFader) {
  st.Submix_Levels[2][0] = 255;
  setLevel(wing.Subs, 255);
  for (auto& fader : wing.Slider1) fader.setValue(0);
  for (auto& fader : mainDesk.Slider1) fader.setValue(0);
  wing.Picture1[31].setBackColour(colours::kYellow);
  st.Run_Chase = 4;
  // The second player's chase is held by the wing, the first one's in the desk state; the button
  // has to reset both.
  wing.B_Chase = 9;
  st.Run_Chase_Output.fill(200);
  for (toolkit::Timer* t : {&wing.Timer1, &wing.Timer3, &wing.Timer4}) {
    // Keeps an interval the load already set and gives 500 to a timer without one. The assertion
    // below makes sure each timer really runs, otherwise finding it stopped later would prove
    // nothing.
    t->setInterval(t->interval() > 0 ? t->interval() : 500);
    t->setTimerEnabled(true);
    ASSERT_TRUE(timers.isRunning(*t));
  }

  wing.Clear_All.userClick();

  for (int k = 0; k < 12; ++k) EXPECT_EQ(wing.Slider1[k].value(), 255);
  for (int k = 0; k < 32; ++k) {
    EXPECT_EQ(wing.Picture1[k].backColour(), colours::kRed);
    EXPECT_EQ(mainDesk.Slider1[k].value(), 255);
    EXPECT_EQ(st.Run_Chase_Output[k], 0);
  }
  // Chases are numbered 0 to 31, so 32 means that the player holds none.
  EXPECT_EQ(st.Run_Chase, 32);
  EXPECT_EQ(wing.B_Chase, 32);
  EXPECT_FALSE(timers.isRunning(wing.Timer1));
  EXPECT_FALSE(timers.isRunning(wing.Timer3));
  EXPECT_FALSE(timers.isRunning(wing.Timer4));
  EXPECT_EQ(st.Screen_Output[2], 0);
}

}  // namespace
}  // namespace velorix::testing
