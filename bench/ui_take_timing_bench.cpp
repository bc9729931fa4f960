// Measures timed takes in the real Qt program: the desk on the program's
// own timer host (QtTimerHost) and event loop, its windows shown through
// the renderer, a take of T seconds (default 20) at the output interval P
// (default 70 ms) started by a click on "Auto Take", several times over.
// For each take it prints the wall time from the click to the end of the
// take against its plan (252 ticks of nearest(T x 1000 / 255) ms, 19.656 s
// for 20 s), and the period of the take timer, the chase mixer and the
// output timer while the take ran (mean, standard deviation, extremes).
// Both chase players run fading chases throughout.
//
// Not a test: it measures and reports. Run it on X11 under Xvfb:
//   xvfb-run -a build/bench/ui_take_timing_bench [--takes N] [--fade T] [--interval P]
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"
#include "playback/take.h"
#include "take_show.h"
#include "toolkit/dialogs.h"
#include "ui/desk_follower.h"
#include "ui/qt_timer_host.h"
#include "ui/renderer/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The times a timer fired.
struct Beats {
  std::vector<Clock::time_point> at;
  void clear() { at.clear(); }
  void print(const char* name) const {
    if (at.size() < 2) return;
    std::vector<double> d;
    for (std::size_t i = 1; i < at.size(); ++i) d.push_back(msSince(at[i - 1], at[i]));
    double sum = 0, sq = 0;
    for (double x : d) sum += x;
    const double mean = sum / static_cast<double>(d.size());
    for (double x : d) sq += (x - mean) * (x - mean);
    const auto [lo, hi] = std::minmax_element(d.begin(), d.end());
    std::printf("  %-12s %4zu periods: mean %.3f ms, sd %.3f ms, min %.3f ms, max %.3f ms\n", name, d.size(), mean,
                std::sqrt(sq / static_cast<double>(d.size())), *lo, *hi);
  }
};

// Wraps a timer's event so that its beats are logged first.
void logBeats(velorix::toolkit::Timer& timer, Beats& beats) {
  auto handler = timer.onTimer;
  timer.onTimer = [handler, &beats] {
    beats.at.push_back(Clock::now());
    if (handler) handler();
  };
}

int argument(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velorix;
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  const int takes = argument(argc, argv, "--takes", 3);
  const int fade = argument(argc, argv, "--fade", 20);
  const int interval = argument(argc, argv, "--interval", Hoofdblad::kOutputInterval);

  ui::QtTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output}};
  ui::Renderer renderer;
  ui::DeskFollower follow(desk, renderer);
  desk.start();
  Hoofdblad& main = desk.Hoofdblad();
  Playdesk& wing = desk.Playdesk();
  main.Timer1.setInterval(interval);
  testing::recordTakeShow(desk, {.fadeSeconds = fade, .autoNext = false});
  wing.Run_Switch_Click();  // screen 1 live, screen 2 cued

  const TakePlan plan = planTake(fade, interval);
  double position = 0;
  int planTicks = 0;
  while (!takeTick(true, position, plan.step, true).complete) ++planTicks;
  ++planTicks;
  const double planMs = planTicks * static_cast<double>(plan.interval);
  std::printf("platform %s; take of %d s at the %d ms output interval: %d ticks of %d ms = %.3f s planned\n",
              qPrintable(QApplication::platformName()), fade, interval, planTicks, plan.interval, planMs / 1000);

  Beats take, mixer, out;
  logBeats(wing.Timer2, take);
  logBeats(wing.Timer3, mixer);
  logBeats(main.Timer1, out);

  QObject context;
  Clock::time_point clicked;
  int done = 0;
  double worst = 0;
  auto startTake = [&] {
    take.clear();
    mixer.clear();
    out.clear();
    clicked = Clock::now();
    wing.Run_Autotake.userClick();
  };
  // The end of a take: "Auto Take" is shown again.
  struct EndWatch final : toolkit::ControlObserver {
    std::function<void()> ended;
    void controlChanged(toolkit::Control& c, toolkit::Property p) override {
      if (p == toolkit::Property::Text && c.text() == "Auto Take" && ended) ended();
    }
  } endWatch;
  endWatch.ended = [&] {
    const double wall = msSince(clicked, Clock::now());
    const double error = (wall - planMs) / planMs * 100;
    worst = std::max(worst, std::fabs(error));
    std::printf("take %d: %zu ticks, %.3f s from the click to the end (plan %.3f s, %+.3f%%)\n", done + 1,
                take.at.size(), wall / 1000, planMs / 1000, error);
    take.print("take timer");
    mixer.print("chase mixer");
    out.print("output timer");
    if (++done < takes) QTimer::singleShot(1000, &context, startTake);
    else QTimer::singleShot(0, &context, [] { QCoreApplication::exit(0); });  // quit() asks the windows, which stay
  };
  wing.Run_Autotake.addObserver(&endWatch);
  QTimer::singleShot(1000, &context, startTake);
  QApplication::exec();
  wing.Run_Autotake.removeObserver(&endWatch);
  std::printf("worst take: %.3f%% from its plan (%s 1%%)\n", worst, worst <= 1 ? "within" : "NOT within");
  return done == takes ? 0 : 1;
}
