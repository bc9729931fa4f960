#pragma once
// The program's timer host: one QTimer per toolkit timer, precise for the
// timers that ask for it (the output tick), coarse otherwise; the clock is a
// monotonic QElapsedTimer started with the host.
#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <unordered_map>

#include "toolkit/timer_host.h"

class QTimer;

namespace velorix::ui {

class QtTimerHost : public QObject, public toolkit::TimerHost {
 public:
  QtTimerHost();
  ~QtTimerHost() override;

  void start(toolkit::Timer& t) override;
  void stop(toolkit::Timer& t) override;
  double now() const override;

  // The QTimer running `t`, or null when it is stopped (for tests).
  const QTimer* timerFor(const toolkit::Timer& t) const;

 private:
  QElapsedTimer clock_;
  std::unordered_map<const toolkit::Timer*, QTimer*> timers_;
};

}  // namespace velorix::ui
