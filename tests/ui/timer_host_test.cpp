// QtTimerHost: one timer per running toolkit timer, a kernel timer on the
// monotonic clock where precision is asked, a coarse QTimer otherwise;
// restarted by the toolkit's interval and enable, firing the timer's event,
// safe to stop from inside that event. Ticks are delivered by sending the
// QTimer its timer event or by expiring the precise timer, so nothing waits
// on the clock, except where the kernel timer itself is the subject.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <thread>

#include "toolkit/dialogs.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"
#include "ui/precise_timer.h"
#include "ui/qt_timer_host.h"
#include <gtest/gtest.h>

namespace velorix::uitest {
namespace {

using namespace velorix::toolkit;

struct TimerWindow : Window {
  explicit TimerWindow(Environment& env) : Window(env, "Timers", "Timers") {
    Output.precise = true;
    Output.setInterval(70);
    Step.setInterval(1001);
  }
  Timer Output{*this, "Timer1"};
  Timer Step{*this, "Step_Timer"};
};

class UiTimerHostTest : public ::testing::Test {
 protected:
  void tick(const Timer& t) {
    if (ui::PreciseTimer* p = host.preciseTimerFor(t)) {
      p->expire();
      return;
    }
    const QTimer* q = host.timerFor(t);
    ASSERT_NE(q, nullptr);
    QTimerEvent e(q->timerId());
    QCoreApplication::sendEvent(const_cast<QTimer*>(q), &e);
  }
  ui::QtTimerHost host;
  ScriptedDialogs dialogs;
  Environment env{host, dialogs};
  TimerWindow w{env};
};

TEST_F(UiTimerHostTest, RunningTimersHaveATimerOfTheirKind) {
  EXPECT_EQ(host.preciseTimerFor(w.Output), nullptr);  // not before the window loads
  w.load();
  const ui::PreciseTimer* output = host.preciseTimerFor(w.Output);
  const QTimer* step = host.timerFor(w.Step);
  ASSERT_NE(output, nullptr);
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(output->valid());
  EXPECT_TRUE(output->isActive());
  EXPECT_EQ(output->interval(), 70);
  EXPECT_EQ(host.timerFor(w.Output), nullptr);
  EXPECT_EQ(host.preciseTimerFor(w.Step), nullptr);
  EXPECT_EQ(step->interval(), 1001);
  EXPECT_EQ(step->timerType(), Qt::CoarseTimer);
  w.Step.setInterval(250);
  EXPECT_EQ(host.timerFor(w.Step)->interval(), 250);
  w.Step.setTimerEnabled(false);
  EXPECT_EQ(host.timerFor(w.Step), nullptr);
  w.unload();
  EXPECT_EQ(host.preciseTimerFor(w.Output), nullptr);
}

TEST_F(UiTimerHostTest, ATickFiresTheTimer) {
  int ticks = 0;
  w.Output.onTimer = [&] { ++ticks; };
  w.load();
  tick(w.Output);
  tick(w.Output);
  EXPECT_EQ(ticks, 2);
}

TEST_F(UiTimerHostTest, ATimerMayStopOrRestartItselfWhileFiring) {
  int ticks = 0;
  w.Step.onTimer = [&] {
    ++ticks;
    w.Step.setTimerEnabled(false);
  };
  w.Output.onTimer = [&] { w.Output.setInterval(40); };
  w.load();
  tick(w.Step);
  tick(w.Output);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(host.timerFor(w.Step), nullptr);
  EXPECT_EQ(host.preciseTimerFor(w.Output)->interval(), 40);
}

TEST(UiPreciseTimer, TheKernelTimerWakesTheEventLoopAndMissedExpiriesTickOnce) {
  // The real clock, in a few milliseconds: the event loop wakes for each
  // expiry; expiries that pass while the thread is busy give one tick.
  ui::PreciseTimer t;
  ASSERT_TRUE(t.valid());
  int ticks = 0;
  QObject::connect(&t, &ui::PreciseTimer::timeout, [&] { ++ticks; });
  t.start(2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  t.start(1);
  ticks = 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // busy: some 20 expiries pass
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, 1);
  t.stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  QCoreApplication::processEvents();
  t.expire();
  EXPECT_EQ(ticks, 1);  // a stopped timer gives no tick
  EXPECT_FALSE(t.isActive());
}

TEST_F(UiTimerHostTest, TheClockMovesForward) {
  const double a = host.now();
  const double b = host.now();
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
}

}  // namespace
}  // namespace velorix::uitest
