/*
 * Ties a timer's interval and enabled flag to the window's TimerHost. Both setters store, notify
 * and then call restart, which starts or stops the host's timing. When the timer is due the host
 * calls fire, which runs onTimer.
 */
#include "toolkit/timer.h"

#include "toolkit/timer_host.h"
#include "toolkit/window.h"

namespace velorix::toolkit {

Timer::Timer(Window& w, std::string name, int index)
    : Control(w, ControlKind::Timer, std::move(name), index) {}

// Keeps the host from holding a pointer to a destroyed timer.
Timer::~Timer() { window().env().timers.stop(*this); }

void Timer::setInterval(int ms) {
  // A negative interval becomes 0, which running() treats as stopped.
  interval_ = ms < 0 ? 0 : ms;
  notify(Property::Value);
  restart();
}

void Timer::setTimerEnabled(bool on) {
  timerEnabled_ = on;
  notify(Property::Enabled);
  restart();
}

void Timer::restart() {
  TimerHost& host = window().env().timers;
  // Until the window is loaded, settings are only stored; resume starts the timer later.
  if (running() && window().loaded()) host.start(*this);
  else host.stop(*this);
}

void Timer::halt() { window().env().timers.stop(*this); }

void Timer::fire() {
  if (onTimer) onTimer();
}

}  // namespace velorix::toolkit
