#include "ui/qt_timer_host.h"

#include <QTimer>
#include <algorithm>

#include "toolkit/timer.h"
#include "ui/precise_timer.h"
#include "ui/renderer/pending_changes.h"

namespace velorix::ui {

namespace {

// What the tick changes reaches the widgets once, when it is over.
void fire(toolkit::Timer* timer) {
  ChangeBatch batch;
  timer->fire();
}

// Stops the timer that runs `t` in `running`, if any. It may be stopping
// (or dying) inside its own tick: it goes once the tick is over.
template <typename Running>
void retire(Running& running, const toolkit::Timer& t) {
  auto it = running.find(&t);
  if (it == running.end()) return;
  auto* q = it->second;
  running.erase(it);
  q->stop();
  q->disconnect();
  q->deleteLater();
}

}  // namespace

QtTimerHost::QtTimerHost() { clock_.start(); }

QtTimerHost::~QtTimerHost() {
  for (auto& [t, q] : timers_) delete q;
  for (auto& [t, p] : precise_) delete p;
}

void QtTimerHost::start(toolkit::Timer& t) {
  if (t.precise && startPrecise(t)) {
    retire(timers_, t);
    return;
  }
  retire(precise_, t);
  startCoarse(t);
}

bool QtTimerHost::startPrecise(toolkit::Timer& t) {
  PreciseTimer*& p = precise_[&t];
  if (!p) {
    p = new PreciseTimer(this);
    if (!p->valid()) {
      // No kernel timer: a precise QTimer instead.
      delete p;
      precise_.erase(&t);
      return false;
    }
    toolkit::Timer* timer = &t;
    connect(p, &PreciseTimer::timeout, this, [timer] { fire(timer); });
  }
  p->start(std::max(1, t.interval()));
  return true;
}

void QtTimerHost::startCoarse(toolkit::Timer& t) {
  QTimer*& q = timers_[&t];
  if (!q) {
    q = new QTimer(this);
    toolkit::Timer* timer = &t;
    connect(q, &QTimer::timeout, this, [timer] { fire(timer); });
  }
  q->setTimerType(t.precise ? Qt::PreciseTimer : Qt::CoarseTimer);
  q->setSingleShot(false);
  q->start(std::max(1, t.interval()));
}

void QtTimerHost::stop(toolkit::Timer& t) {
  retire(timers_, t);
  retire(precise_, t);
}

double QtTimerHost::now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1.0e6; }

const QTimer* QtTimerHost::timerFor(const toolkit::Timer& t) const {
  auto it = timers_.find(&t);
  return it == timers_.end() ? nullptr : it->second;
}

PreciseTimer* QtTimerHost::preciseTimerFor(const toolkit::Timer& t) const {
  auto it = precise_.find(&t);
  return it == precise_.end() ? nullptr : it->second;
}

}  // namespace velorix::ui
