// QtTimerHost: one QTimer per running toolkit timer, precise where asked,
// restarted by the toolkit's interval and enable, firing the timer's event,
// safe to stop from inside that event. Ticks are delivered by sending the
// QTimer its timer event, so nothing waits on the clock.
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include "toolkit/dialogs.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"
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

TEST_F(UiTimerHostTest, RunningTimersHaveAQTimerOfTheirKind) {
  EXPECT_EQ(host.timerFor(w.Output), nullptr);  // not before the window loads
  w.load();
  const QTimer* output = host.timerFor(w.Output);
  const QTimer* step = host.timerFor(w.Step);
  ASSERT_NE(output, nullptr);
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(output->isActive());
  EXPECT_EQ(output->interval(), 70);
  EXPECT_EQ(output->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(step->interval(), 1001);
  EXPECT_EQ(step->timerType(), Qt::CoarseTimer);
  w.Step.setInterval(250);
  EXPECT_EQ(host.timerFor(w.Step)->interval(), 250);
  w.Step.setTimerEnabled(false);
  EXPECT_EQ(host.timerFor(w.Step), nullptr);
  w.unload();
  EXPECT_EQ(host.timerFor(w.Output), nullptr);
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
  EXPECT_EQ(host.timerFor(w.Output)->interval(), 40);
}

TEST_F(UiTimerHostTest, TheClockMovesForward) {
  const double a = host.now();
  const double b = host.now();
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
}

}  // namespace
}  // namespace velorix::uitest
