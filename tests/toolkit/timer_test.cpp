// Window timers on virtual time: firing order, restarts from handlers and
// from the program, and the window's load and unload.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rig.h"
#include "toolkit/timer.h"

namespace velorix::toolkit::testing {
namespace {

// Runs window timers on a clock that the tests move with advance, and compares which timers fired
// and when. A timer runs while its window is loaded, it is enabled and its interval is above zero,
// so the fixture loads the form first and setInterval then starts a timer. The handlers that add
// installs write name and time to the shared log as advance reaches each due time. The timers are
// declared after the form and the rig and so end before both.
class WindowTimers : public ::testing::Test {
 protected:
  WindowTimers() { form.load(); }

  // A timer that logs "name@time" each time it fires; not started yet.
  Timer& add(const std::string& name) {
    // Held by pointer so that a Timer keeps its address when the vector grows: the handler below
    // and the callers keep references to it.
    timers.push_back(std::make_unique<Timer>(form, name));
    Timer& t = *timers.back();
    // now() read inside a handler is the due time, not the end of the advance: one advance(60)
    // logs "b@20". The cast cuts fractions, so these logs suit whole milliseconds.
    t.onTimer = [this, &t] { log.push_back(t.name() + "@" + std::to_string(static_cast<int>(rig.timers.now()))); };
    return t;
  }
  // The name must have been given to add before, as the result is dereferenced and cast without a
  // check.
  Timer& find(const std::string& name) { return *static_cast<Timer*>(form.find(name)); }

  Rig rig;
  Form form{rig.env};
  std::vector<std::unique_ptr<Timer>> timers;
  Log log;
};

struct OrderCase {
  const char* name;
  std::vector<std::string> startOrder;  // slow: 30 ms, b and c: 20 ms
  Log log;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class FiringOrder : public WindowTimers, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FiringOrder, DueTimersFireInTimeOrderTiesInStartOrder) {
  const OrderCase& c = GetParam();
  // Created in the same order in every case, so a tie that comes out differently can only be due
  // to the start order.
  add("slow");
  add("b");
  add("c");
  for (const std::string& name : c.startOrder) find(name).setInterval(name == "slow" ? 30 : 20);
  rig.timers.advance(60);  // the timers due at 60 fire too
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(rig.timers.now(), 60);
  // The timers that fired at 60 are now due at 80 or 90, so an advance of nothing must find none
  // of them due.
  rig.timers.advance(0);
  EXPECT_EQ(log.size(), c.log.size()) << "nothing fires twice";
}

// A timer's next period counts as a new start: at 60, "slow" (last due at
// 30) goes before "b" and "c" (last due at 40).
INSTANTIATE_TEST_SUITE_P(
    Toolkit, FiringOrder,
    ::testing::Values(OrderCase{"SlowBC",
                                {"slow", "b", "c"},
                                {"b@20", "c@20", "slow@30", "b@40", "c@40", "slow@60", "b@60", "c@60"}},
                      OrderCase{"CBSlow",
                                {"c", "b", "slow"},
                                {"c@20", "b@20", "slow@30", "c@40", "b@40", "slow@60", "c@60", "b@60"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTimers, TimeInStepsFiresAsTimeInOneGo) {
  // Each row adds up to 100, and its fractions are exact in binary, so the clock can be compared
  // with 100 without a tolerance.
  const std::vector<std::vector<double>> splits{
      {100}, {7, 13, 0, 20, 25, 35}, std::vector<double>(100, 1.0), {0.5, 29.5, 30.25, 39.75}};
  Log reference;
  for (const auto& steps : splits) {
    // A new rig for each row starts the clock at 0 again.
    Rig rig2;
    Form form2(rig2.env);
    form2.load();
    Timer a(form2, "a"), b(form2, "b");
    Log got;
    // The time is logged uncut here. A timer that fired at the end of a step, say at 60.25 instead
    // of 60, would make the logs differ.
    a.onTimer = [&] { got.push_back("a@" + std::to_string(rig2.timers.now())); };
    b.onTimer = [&] { got.push_back("b@" + std::to_string(rig2.timers.now())); };
    a.setInterval(15);
    b.setInterval(10);
    for (double ms : steps) rig2.timers.advance(ms);
    EXPECT_EQ(rig2.timers.now(), 100);
    // The first row, a single advance, sets the reference for the others.
    if (reference.empty()) reference = got;
    EXPECT_EQ(got, reference) << steps.size() << " steps";
  }
  // Guards against logs that agree because they are empty. Timer a fires from 15 to 90 and b from
  // 10 to 100.
  EXPECT_EQ(reference.size(), 16u);  // a: 6 times, b: 10 times
}

TEST_F(WindowTimers, ATimerDueExactlyAtTheEndFires) {
  Timer& t = add("t");
  t.setInterval(20);
  rig.timers.advance(19);
  EXPECT_EQ(log, Log{});
  rig.timers.advance(1);
  EXPECT_EQ(log, Log{"t@20"});
  // Once fired, the timer is already set for its next period, 20 + 20.
  EXPECT_EQ(rig.timers.dueTime(t), 40);
}

struct SelfCase {
  const char* name;
  std::function<void(Timer&)> onFirstFire;
  Log log;  // over 100 ms, interval 10
  bool runningAfter;
};
void PrintTo(const SelfCase& c, std::ostream* os) { *os << c.name; }

class SelfRestart : public WindowTimers, public ::testing::WithParamInterface<SelfCase> {};

TEST_P(SelfRestart, AHandlerMayRestartOrStopItsOwnTimer) {
  const SelfCase& c = GetParam();
  Timer& t = add("t");
  bool first = true;
  // A copy of the logging handler, taken before the assignment below replaces it in the timer.
  auto logIt = t.onTimer;
  t.onTimer = [&] {
    logIt();
    // The flag is cleared as it is read, so the change is made once and the later firings show its
    // lasting effect.
    if (std::exchange(first, false)) c.onFirstFire(t);
  };
  t.setInterval(10);
  rig.timers.advance(100);
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(rig.timers.isRunning(t), c.runningAfter);
}

// NewInterval, traced: the handler runs at 10 and sets 25, which gives 35, 60 and 85; the next,
// 110, lies past the end. Setting the same interval at 10 gives 20, just as an ordinary period
// would, so there is no extra or missing firing.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, SelfRestart,
    ::testing::Values(SelfCase{"Disables", [](Timer& t) { t.setTimerEnabled(false); }, {"t@10"}, false},
                      SelfCase{"IntervalZero", [](Timer& t) { t.setInterval(0); }, {"t@10"}, false},
                      SelfCase{"NewInterval", [](Timer& t) { t.setInterval(25); }, {"t@10", "t@35", "t@60", "t@85"},
                               true},
                      SelfCase{"SameInterval",
                               [](Timer& t) { t.setInterval(10); },
                               {"t@10", "t@20", "t@30", "t@40", "t@50", "t@60", "t@70", "t@80", "t@90", "t@100"},
                               true},
                      SelfCase{"OffAndOnAgain",
                               [](Timer& t) {
                                 t.setTimerEnabled(false);
                                 t.setTimerEnabled(true);
                               },
                               {"t@10", "t@20", "t@30", "t@40", "t@50", "t@60", "t@70", "t@80", "t@90", "t@100"},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTimers, HandlersStartAndStopOtherTimers) {
  Timer& a = add("a");
  Timer& b = add("b");
  Timer& late = add("late");
  Timer& c = add("c");
  // logA copies the old handler while the lambda is built, before the assignment overwrites
  // a.onTimer.
  a.onTimer = [&, logA = a.onTimer] {
    logA();
    b.setTimerEnabled(false);  // b is due at the same time, after a
    c.setInterval(5);          // due within this advance
  };
  late.setTimerEnabled(false);
  late.setInterval(12);  // set while disabled: does not start it
  // a must start before b: ties go in start order, and a has to run first at 10 to stop b before
  // its turn.
  a.setInterval(10);
  b.setInterval(10);
  // c starts at 10 and fires at 15. The next firings of a and c are both due at 20, so 17 keeps
  // them out of the log.
  rig.timers.advance(17);
  EXPECT_EQ(log, (Log{"a@10", "c@15"}));
  EXPECT_FALSE(rig.timers.isRunning(b));
  EXPECT_FALSE(rig.timers.isRunning(late));
}

struct RestartCase {
  const char* name;
  std::function<void(Timer&)> at15;  // interval 20, started at 0
  // Also what dueTime gives for a stopped timer when it is -1.
  double due;                        // afterwards; -1 stopped
};
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class ProgramRestart : public WindowTimers, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(ProgramRestart, SettingIntervalOrEnabledStartsTheTimerOver) {
  const RestartCase& c = GetParam();
  Timer& t = add("t");
  t.setInterval(20);
  rig.timers.advance(15);
  c.at15(t);
  EXPECT_EQ(rig.timers.dueTime(t), c.due);
  rig.timers.advance(85);
  // Only the first firing is compared; with ShorterInterval the timer goes on every 2 ms after 17,
  // and those entries are left aside.
  const Log expected = c.due < 0 ? Log{} : Log{"t@" + std::to_string(static_cast<int>(c.due))};
  EXPECT_EQ(log.empty() ? Log{} : Log{log.front()}, expected);
}

// Each new due time counts from 15, not from the start: 15 + 30 = 45. EnabledAgain sets a flag
// that is already true and still moves the due time from 20 to 35.
INSTANTIATE_TEST_SUITE_P(Toolkit, ProgramRestart,
                         ::testing::Values(RestartCase{"SameInterval", [](Timer& t) { t.setInterval(20); }, 35},
                                           RestartCase{"LongerInterval", [](Timer& t) { t.setInterval(30); }, 45},
                                           RestartCase{"ShorterInterval", [](Timer& t) { t.setInterval(2); }, 17},
                                           RestartCase{"EnabledAgain", [](Timer& t) { t.setTimerEnabled(true); }, 35},
                                           RestartCase{"Disabled", [](Timer& t) { t.setTimerEnabled(false); }, -1},
                                           RestartCase{"NegativeInterval", [](Timer& t) { t.setInterval(-5); }, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTimers, TimersHaltWhenTheWindowUnloadsAndResumeWhenItLoads) {
  // The fixture has loaded the form, so it is unloaded here to set the timers up without a loaded
  // window.
  form.unload();
  Timer& t = add("t");
  Timer& off = add("off");
  t.setInterval(10);  // enabled, but the window is not loaded
  off.setInterval(10);
  off.setTimerEnabled(false);
  EXPECT_FALSE(rig.timers.isRunning(t));

  form.load();
  rig.timers.advance(25);
  EXPECT_EQ(log, (Log{"t@10", "t@20"}));

  // Unloaded at 25, with the next firing due at 30; the 100 ms that follow must pass without it.
  form.unload();
  EXPECT_FALSE(rig.timers.isRunning(t));
  EXPECT_TRUE(t.timerEnabled()) << "halting keeps the enabled flag";
  rig.timers.advance(100);
  EXPECT_EQ(log.size(), 2u);

  form.load();  // at 125: a fresh period
  rig.timers.advance(10);
  EXPECT_EQ(log, (Log{"t@10", "t@20", "t@135"}));
  EXPECT_FALSE(rig.timers.isRunning(off)) << "a disabled timer stays stopped";
}

TEST_F(WindowTimers, ADestroyedTimerIsForgotten) {
  // Kept out of the fixture's list so that the test can end it on its own.
  auto t = std::make_unique<Timer>(form, "Timer1");
  int fired = 0;
  t->onTimer = [&] { ++fired; };
  t->setInterval(10);
  rig.timers.advance(10);
  // Ended while running and due next at 20; a firing in the 50 ms after this would raise the count
  // above 1.
  t.reset();
  rig.timers.advance(50);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(form.find("Timer1"), nullptr);
}

}  // namespace
}  // namespace velorix::toolkit::testing
