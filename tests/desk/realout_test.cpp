// The output monitor as the output tick sees it: a bar is set only when the
// level it shows differs (so only changed bars repaint), and the desk's
// pointer to the monitor lives exactly as long as the monitor is loaded.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "desk/realout.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

// Counts the value notifications of every bar of the monitor.
class BarWatch final : public toolkit::ControlObserver {
 public:
  explicit BarWatch(Realout& monitor) : monitor_(&monitor) {
    for (auto& bar : monitor.ProgBar1) bar.addObserver(this);
  }
  ~BarWatch() override {
    for (auto& bar : monitor_->ProgBar1) bar.removeObserver(this);
  }
  void controlChanged(toolkit::Control& c, toolkit::Property what) override {
    if (what == toolkit::Property::Value) ++changes[c.index()];
  }
  int total() const {
    int n = 0;
    for (auto [bar, count] : changes) n += count;
    return n;
  }
  std::map<int, int> changes;  // bar index -> value notifications

 private:
  Realout* monitor_;
};

struct MonitorRig : DeskRig {
  Realout& monitor() { return desk.Realout(); }
  void tick() { main().Timer1_Timer(); }
};

TEST(RealoutBars, OnlyBarsWhoseLevelChangedAreSet) {
  MonitorRig rig;
  // Addresses 1..144 on the 32 channels in turn: each channel drives 4 or 5 bars.
  for (int a = 0; a < 144; ++a) rig.st.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
  for (int c = 0; c < 32; ++c) setLevel(rig.main().Slider1[c], c + 1);
  rig.monitor().show();
  BarWatch watch(rig.monitor());

  rig.tick();  // every bar leaves 0
  EXPECT_EQ(watch.total(), 144);
  for (int i = 0; i < 144; ++i) EXPECT_EQ(rig.monitor().ProgBar1[i].Value(), i % 32 + 1) << "bar " << i;

  watch.changes.clear();
  rig.tick();  // nothing moved
  EXPECT_EQ(watch.total(), 0);

  // One fader: only the bars of its addresses (3, 35, 67, 99, 131 from 1).
  setLevel(rig.main().Slider1[2], 200);
  rig.tick();
  EXPECT_EQ(watch.changes, (std::map<int, int>{{2, 1}, {34, 1}, {66, 1}, {98, 1}, {130, 1}}));
}

TEST(RealoutBars, ABankChangeShowsTheNewAddressesFromTheNextTick) {
  MonitorRig rig;
  rig.st.Patch_Table[144] = 1;  // address 145, bar 0 of bank 1
  setLevel(rig.main().Slider1[1], 90);  // address 2, bar 1 of bank 0
  setLevel(rig.main().Slider1[0], 40);
  rig.monitor().show();
  rig.tick();
  ASSERT_EQ(rig.monitor().ProgBar1[1].Value(), 90);

  rig.monitor().Pannel_Inc.userClick();
  // The bars keep what they showed until the tick brings the new bank.
  EXPECT_EQ(rig.monitor().ProgBar1[1].Value(), 90);
  rig.tick();
  EXPECT_EQ(rig.monitor().ProgBar1[0].Value(), 40);
  EXPECT_EQ(rig.monitor().ProgBar1[1].Value(), 0);
}

TEST(RealoutLifetime, TheDeskKnowsTheMonitorOnlyWhileItIsLoaded) {
  MonitorRig rig;
  EXPECT_EQ(rig.desk.loadedRealout(), nullptr);
  rig.desk.Realout();  // the window object exists, but is not loaded
  EXPECT_EQ(rig.desk.loadedRealout(), nullptr);
  rig.tick();

  rig.main().Command22.userClick();
  ASSERT_EQ(rig.desk.loadedRealout(), &rig.monitor());

  // Closed by its Exit button and freed: the tick must not reach it.
  rig.monitor().Command1.userClick();
  EXPECT_EQ(rig.desk.loadedRealout(), nullptr);
  rig.desk.collectGarbage();
  setLevel(rig.main().Slider1[0], 255);
  rig.tick();

  // Opened again, from the wing: a fresh window on bank 0 that the tick moves.
  rig.wing().Command22.userClick();
  Realout* again = rig.desk.loadedRealout();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Monitor_Bank, 0);
  rig.tick();
  EXPECT_EQ(again->ProgBar1[0].Value(), 255);

  // The desk's Exit unloads it with the others.
  rig.main().eruit.onClick();
  EXPECT_EQ(rig.desk.loadedRealout(), nullptr);
}

}  // namespace
}  // namespace velorix::testing
