#pragma once
// A periodic timer on the kernel's monotonic clock, for the timers whose
// interval must not wander (the output tick). It expires on an absolute
// grid (start + k x interval): the interval neither drifts nor takes the
// event loop's millisecond rounding, and the event loop does not spin
// towards a deadline. Each expiry wakes the UI thread (the kernel timer is
// a file the event loop watches), and the tick runs there, so the model
// stays on the UI thread. Expiries missed while the thread was busy give
// one tick, as a QTimer's do.
#include <QObject>

class QSocketNotifier;

namespace velorix::ui {

class PreciseTimer : public QObject {
  Q_OBJECT

 public:
  explicit PreciseTimer(QObject* parent = nullptr);
  ~PreciseTimer() override;
  PreciseTimer(const PreciseTimer&) = delete;
  PreciseTimer& operator=(const PreciseTimer&) = delete;

  // Whether the kernel gave the timer (else it never ticks).
  bool valid() const { return fd_ >= 0; }
  // Starts over: the first tick `ms` from now, then every `ms`.
  void start(int ms);
  void stop();
  bool isActive() const { return active_; }
  int interval() const { return interval_; }
  // One tick, as an expiry gives it (the event loop calls it when the
  // kernel timer has expired; tests call it to tick without the clock).
  void expire();

 signals:
  void timeout();

 private:
  void expired();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  int interval_ = 0;
  bool active_ = false;
};

}  // namespace velorix::ui
