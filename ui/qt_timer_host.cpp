#include "ui/qt_timer_host.h"

#include <QTimer>

#include "toolkit/timer.h"

namespace velorix::ui {

QtTimerHost::QtTimerHost() { clock_.start(); }

QtTimerHost::~QtTimerHost() {
  for (auto& [t, q] : timers_) delete q;
}

void QtTimerHost::start(toolkit::Timer& t) {
  QTimer*& q = timers_[&t];
  if (!q) {
    q = new QTimer(this);
    toolkit::Timer* timer = &t;
    connect(q, &QTimer::timeout, this, [timer] { timer->fire(); });
  }
  q->setTimerType(t.precise ? Qt::PreciseTimer : Qt::CoarseTimer);
  q->setSingleShot(false);
  q->start(std::max(1, t.interval()));
}

void QtTimerHost::stop(toolkit::Timer& t) {
  auto it = timers_.find(&t);
  if (it == timers_.end()) return;
  QTimer* q = it->second;
  timers_.erase(it);
  q->stop();
  // The timer may be stopping (or dying) inside its own timeout.
  q->disconnect();
  q->deleteLater();
}

double QtTimerHost::now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1.0e6; }

const QTimer* QtTimerHost::timerFor(const toolkit::Timer& t) const {
  auto it = timers_.find(&t);
  return it == timers_.end() ? nullptr : it->second;
}

}  // namespace velorix::ui
