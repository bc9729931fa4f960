#pragma once
// Window timer: interval in ms and enabled; setting either restarts it. The
// window's TimerHost runs it (virtual time in tests, QTimer in the program).
#include <functional>

#include "toolkit/control.h"

namespace velorix::toolkit {

class Timer : public Control {
 public:
  Timer(Window& w, std::string name, int index = -1);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool timerEnabled() const { return timerEnabled_; }
  void setTimerEnabled(bool on);
  // Needs the high-resolution timer of the platform (the output tick).
  bool precise = false;

  std::function<void()> onTimer;
  // Called by the host when the timer is due.
  void fire();
  bool running() const { return timerEnabled_ && interval_ > 0; }
  // Stops without changing the enabled flag (the window unloads).
  void halt();
  // Starts it again if it is enabled (the window loads).
  void resume() { restart(); }

 private:
  void restart();
  int interval_ = 0;
  bool timerEnabled_ = true;
};

}  // namespace velorix::toolkit
