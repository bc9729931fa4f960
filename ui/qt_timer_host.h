#pragma once
// The program's timer host. A timer that asks for precision (the output
// tick, the playback wing's take and chase timers) runs on a PreciseTimer:
// the kernel's monotonic clock wakes the UI thread on an absolute grid.
// The others run on coarse QTimers. The clock is a monotonic QElapsedTimer
// started with the host. What a tick changes reaches the widgets once, when
// the tick is over.
#include <QElapsedTimer>
#include <QObject>
#include <unordered_map>

#include "toolkit/timer_host.h"

class QTimer;

namespace velorix::ui {

class PreciseTimer;

class QtTimerHost : public QObject, public toolkit::TimerHost {
 public:
  QtTimerHost();
  ~QtTimerHost() override;

  void start(toolkit::Timer& t) override;
  void stop(toolkit::Timer& t) override;
  double now() const override;

  // What runs `t`, or null when it is stopped or runs on the other kind
  // (for tests).
  const QTimer* timerFor(const toolkit::Timer& t) const;
  PreciseTimer* preciseTimerFor(const toolkit::Timer& t) const;

 private:
  bool startPrecise(toolkit::Timer& t);
  void startCoarse(toolkit::Timer& t);

  QElapsedTimer clock_;
  std::unordered_map<const toolkit::Timer*, QTimer*> timers_;
  std::unordered_map<const toolkit::Timer*, PreciseTimer*> precise_;
};

}  // namespace velorix::ui
