#pragma once
// What every window reaches of the platform: the timer host and the dialogs.

namespace velorix::toolkit {

class TimerHost;
class Dialogs;

struct Environment {
  TimerHost& timers;
  Dialogs& dialogs;
};

}  // namespace velorix::toolkit
