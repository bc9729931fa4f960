#pragma once
// Runs the windows' timers. The program's host uses QTimer; tests and the
// scenario runner use VirtualTimerHost, where time moves only when told.
#include <cstdint>
#include <vector>

namespace velorix::toolkit {

class Timer;

class TimerHost {
 public:
  virtual ~TimerHost() = default;
  // (Re)starts `t` with its interval from now; a running timer starts over.
  virtual void start(Timer& t) = 0;
  virtual void stop(Timer& t) = 0;
  // Milliseconds since the host started.
  virtual double now() const = 0;
};

class VirtualTimerHost : public TimerHost {
 public:
  VirtualTimerHost() { entries_.reserve(64); }
  void start(Timer& t) override;
  void stop(Timer& t) override;
  double now() const override { return now_; }
  // Advances time by ms, firing due timers in time order, ties in the order
  // they were started; timers due exactly at the end fire too.
  void advance(double ms);
  bool isRunning(const Timer& t) const;
  // When `t` fires next, or -1 when it is stopped.
  double dueTime(const Timer& t) const;

 private:
  struct Entry {
    Timer* timer;
    double due;
    std::uint64_t seq;
  };
  std::vector<Entry> entries_;
  double now_ = 0;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace velorix::toolkit
