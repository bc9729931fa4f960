// What the idle desk costs the user-interface thread on X11, and how evenly
// its output timer ticks. The real program (the desk on the machine's
// timers, dialogs and devices, shown through the renderer) runs on an X
// server with nobody at it; after a warm-up the program watches it for a
// while and reports, per output tick:
//
//   busy     wall time the UI thread was not asleep in its event loop: the
//            tick, the binders, paints, flushes and round trips to the X
//            server (taken from the event loop's poll: time spent in a poll
//            that may sleep is asleep, everything else is busy); all of it,
//            and that of the wakes in which an output tick ran (the rest is
//            what else the idle program does, such as a text box's blinking
//            caret, reported apart)
//   cpu      CPU time of the UI thread (CLOCK_THREAD_CPUTIME_ID)
//   handler  the output tick's own handler (Picture2 turning green to its
//            turning black again)
//   paints   paint events the program's widgets received, and which
//
// and the interval between output ticks (from one green Picture2 to the
// next, CLOCK_MONOTONIC): mean, standard deviation, extremes.
//
//   ui_idle_tick_x11 [--seconds N] [--warm-up N] [--own-xvfb] [--floor] [--take T]
//
// --floor runs no desk: one empty window and a PreciseTimer at the output
// interval whose tick does nothing, the least a tick can cost the event
// loop on this machine.
//
// --take T runs timed takes of T seconds instead of idling, with the
// playback wing shown beside the main desk: two screens that take each
// other for ever (every main desk fader, every submix fader, the masters
// and both chase players move at the end of a take; T = 0 ends a take on
// every tick of the take timer). It reports the UI thread's time for each
// tick of the take timer: the wake it ran in, the paint of what it changed
// and the flush to the X server (and the wakes until that paint, if the
// paint comes in a wake of its own), split into ticks in mid-take and
// ticks that end a take; wakes in which an output tick or the chase mixer
// ran as well are left out.
//
// Runs on $DISPLAY when it is set (xvfb-run -a bench/ui_idle_tick_x11);
// without one, or with --own-xvfb, it starts an Xvfb of its own on a free
// display and stops it at the end. It measures; it passes or fails nothing
// (the exit status is 0 unless the X server or the program could not start).
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/colour.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"
#include "take_show.h"
#include "toolkit/control.h"
#include "ui/desk_program.h"
#include "ui/precise_timer.h"

namespace {

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Options {
  double seconds = 30;
  double warmUp = 3;
  bool ownXvfb = false;
  bool floor = false;
  int take = -1;  // the take's fade time in seconds; -1: the idle desk
};

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--seconds" || a == "--warm-up") && i + 1 < argc) {
      const double v = std::atof(argv[++i]);
      if (v <= 0) return false;
      (a == "--seconds" ? o->seconds : o->warmUp) = v;
    } else if (a == "--own-xvfb") {
      o->ownXvfb = true;
    } else if (a == "--floor") {
      o->floor = true;
    } else if (a == "--take" && i + 1 < argc) {
      o->take = std::atoi(argv[++i]);
      if (o->take < 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

// An Xvfb of our own on the first free display (it writes the display's
// number to a pipe once it listens), stopped when this goes (or dies).
class OwnXvfb {
 public:
  OwnXvfb() = default;
  OwnXvfb(const OwnXvfb&) = delete;
  OwnXvfb& operator=(const OwnXvfb&) = delete;
  ~OwnXvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  // The display name (":99"), or empty when the server did not come up.
  std::string start() {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_ = fork();
    if (pid_ < 0) return {};
    if (pid_ == 0) {
      // The server goes with this program, however it ends.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(fds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
  }

 private:
  pid_t pid_ = -1;
};

// The take timer's ticks (--take) and what each cost the UI thread: the
// busy time of the wake it ran in, and of the wakes after it until the
// first with a paint when its own wake painted nothing. A tick whose wakes
// also ran another timer of the desk is not counted.
class TakeTicks {
 public:
  struct Cost {
    double busy, cpu;
    long paints;
  };
  static inline bool recording = false;
  static inline std::vector<Cost> midTake, completing;
  static inline long skipped = 0;

  static void ticked(bool ended) {
    tickInWake_ = true;
    endedInWake_ = endedInWake_ || ended;
  }
  static void otherTimer() { otherInWake_ = true; }
  static void wakeEnded(double busy, double cpu, long paints) {
    const bool tick = tickInWake_, other = otherInWake_;
    tickInWake_ = otherInWake_ = false;
    if (tick) {
      if (pending_) finish(false);  // a tick before the last one's paint
      pending_ = true;
      ended_ = endedInWake_;
      dirty_ = other;
      cost_ = {0, 0, 0};
      waited_ = 0;
    }
    endedInWake_ = false;
    if (!pending_) return;
    dirty_ = dirty_ || other;
    cost_.busy += busy;
    cost_.cpu += cpu;
    cost_.paints += paints;
    if (paints > 0 || ++waited_ > 3) finish(true);
  }

 private:
  static void finish(bool complete) {
    pending_ = false;
    if (!recording) return;
    if (!complete || dirty_) {
      ++skipped;
      return;
    }
    (ended_ ? completing : midTake).push_back(cost_);
  }
  static inline bool tickInWake_ = false, endedInWake_ = false, otherInWake_ = false;
  static inline bool pending_ = false, ended_ = false, dirty_ = false;
  static inline Cost cost_{};
  static inline int waited_ = 0;
};

// What the UI thread's wakes (from one sleep to the next) did so far, split
// by whether an output tick ran in the wake.
struct Wakes {
  double tickBusy = 0, otherBusy = 0;
  // In the tick's wakes: from the wake to the tick's start, and from the
  // tick's end to the next sleep.
  double wakeToTick = 0, tickToSleep = 0;
  double tickCpu = 0, otherCpu = 0;
  long tickWakes = 0, otherWakes = 0;
  long paintsInTickWakes = 0, paintsInOtherWakes = 0;
};

// Time the UI thread spends asleep in its event loop, and what it does in
// each wake. The GLib event loop (Qt's default on Linux) lets the main
// context's poll function be wrapped: a poll that may sleep (timeout not 0)
// counts as asleep. Without GLib (QT_NO_GLIB) only the CPU time is
// measured.
class SleepClock {
 public:
  bool install() {
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d) return false;
    dispatcher_ = d->metaObject()->className();
    if (dispatcher_.contains("Glib") && wrapGlibPoll()) {
      how_ = "the GLib main context's poll";
      measured_ = true;
      return true;
    }
    how_ = "nowhere (not the GLib loop): busy times are not measured";
    return true;
  }
  static double asleep() { return asleep_; }
  static const Wakes& wakes() { return wakes_; }
  // A tick starts now (ms); when the last one ended.
  static void tickStarted(double t) {
    ++tickCount_;
    if (awakeSince_ >= 0) wakes_.wakeToTick += t - awakeSince_;
  }
  static inline double tickEndedAt = -1;
  // Paint events so far.
  static inline long paintCount = 0;
  // Where each tick wake's busy time goes while set.
  static inline std::vector<double>* tickWakeSamples = nullptr;
  const QString& dispatcher() const { return dispatcher_; }
  bool measured() const { return measured_; }
  const char* how() const { return how_; }

 private:
  static void sleep() {
    const double t = monotonicMs();
    if (awakeSince_ >= 0) {
      const bool tick = tickCount_ != ticksAtWake_;
      const long paints = paintCount - paintsAtWake_;
      (tick ? wakes_.tickBusy : wakes_.otherBusy) += t - awakeSince_;
      if (tick && tickEndedAt >= awakeSince_) wakes_.tickToSleep += t - tickEndedAt;
      (tick ? wakes_.tickCpu : wakes_.otherCpu) += threadCpuMs() - cpuAtWake_;
      if (tick && tickWakeSamples) tickWakeSamples->push_back(t - awakeSince_);
      ++(tick ? wakes_.tickWakes : wakes_.otherWakes);
      (tick ? wakes_.paintsInTickWakes : wakes_.paintsInOtherWakes) += paints;
      TakeTicks::wakeEnded(t - awakeSince_, threadCpuMs() - cpuAtWake_, paints);
    }
    asleepSince_ = t;
    awakeSince_ = -1;
  }
  static void wake() {
    const double t = monotonicMs();
    if (asleepSince_ >= 0) asleep_ += t - asleepSince_;
    asleepSince_ = -1;
    awakeSince_ = t;
    cpuAtWake_ = threadCpuMs();
    ticksAtWake_ = tickCount_;
    paintsAtWake_ = paintCount;
  }

  // GLib's own API, found in the library Qt has already loaded.
  using PollFunc = int (*)(void* fds, unsigned int nfds, int timeout);
  bool wrapGlibPoll() {
    void* glib = dlopen("libglib-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!glib) return false;
    auto contextDefault = reinterpret_cast<void* (*)()>(dlsym(glib, "g_main_context_default"));
    auto getPoll = reinterpret_cast<PollFunc (*)(void*)>(dlsym(glib, "g_main_context_get_poll_func"));
    auto setPoll = reinterpret_cast<void (*)(void*, PollFunc)>(dlsym(glib, "g_main_context_set_poll_func"));
    if (!contextDefault || !getPoll || !setPoll) return false;
    void* context = contextDefault();
    original_ = getPoll(context);
    if (!original_) return false;
    setPoll(context, &timedPoll);
    return true;
  }
  static int timedPoll(void* fds, unsigned int nfds, int timeout) {
    if (timeout == 0) return original_(fds, nfds, 0);
    sleep();
    const int r = original_(fds, nfds, timeout);
    wake();
    return r;
  }

  static inline PollFunc original_ = nullptr;
  static inline double asleep_ = 0;
  static inline double asleepSince_ = -1;
  static inline double awakeSince_ = -1;
  static inline double cpuAtWake_ = 0;
  static inline long tickCount_ = 0;
  static inline long ticksAtWake_ = 0;
  static inline long paintsAtWake_ = 0;
  static inline Wakes wakes_;
  QString dispatcher_;
  const char* how_ = "";
  bool measured_ = false;
};

// The output ticks: their starts and the time their handler takes.
class TickWatch {
 public:
  TickWatch() { starts_.reserve(1 << 16); }
  void started() {
    TakeTicks::otherTimer();
    if (!recording_) return;
    const double t = monotonicMs();
    starts_.push_back(t);
    startedAt_ = t;
    SleepClock::tickStarted(t);
  }
  void ended() {
    if (!recording_ || startedAt_ < 0) return;
    const double t = monotonicMs();
    handler_ += t - startedAt_;
    startedAt_ = -1;
    SleepClock::tickEndedAt = t;
  }
  void record(bool on) { recording_ = on; }
  const std::vector<double>& starts() const { return starts_; }
  double handlerMs() const { return handler_; }

 private:
  std::vector<double> starts_;
  double startedAt_ = -1;
  double handler_ = 0;
  bool recording_ = false;
};

// The desk's output ticks, as Picture2 shows them: green while the tick
// runs.
class OutputLight final : public velorix::toolkit::ControlObserver {
 public:
  OutputLight(velorix::toolkit::Control& light, TickWatch& ticks) : light_(light), ticks_(ticks) {
    light_.addObserver(this);
  }
  ~OutputLight() override {
    if (alive_) light_.removeObserver(this);
  }
  OutputLight(const OutputLight&) = delete;
  OutputLight& operator=(const OutputLight&) = delete;

  void controlChanged(velorix::toolkit::Control& c, velorix::toolkit::Property what) override {
    if (what != velorix::toolkit::Property::BackColour) return;
    if (c.backColour() == velorix::colours::kGreen) ticks_.started();
    else ticks_.ended();
  }
  void controlDestroyed(velorix::toolkit::Control&) override { alive_ = false; }

 private:
  velorix::toolkit::Control& light_;
  TickWatch& ticks_;
  bool alive_ = true;
};

// Paint events of every widget of the program, by object name.
class PaintCount final : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (counting && e->type() == QEvent::Paint) {
      ++total;
      ++SleepClock::paintCount;
      ++byName[o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName()];
    }
    return false;
  }
  bool counting = false;
  long total = 0;
  QHash<QString, long> byName;
};

// The busy time of each wake in which a tick ran, while measuring.
std::vector<double> tickWakes_;

struct Sample {
  double wall, asleep, cpu;
  Wakes wakes;
};

Sample sampleNow() { return {monotonicMs(), SleepClock::asleep(), threadCpuMs(), SleepClock::wakes()}; }

void report(const Options& o, const std::string& display, bool own, const SleepClock& sleep, const TickWatch& ticks,
            const PaintCount& paints, const Sample& a, const Sample& b) {
  const std::vector<double>& s = ticks.starts();
  const double n = static_cast<double>(s.size());
  std::printf("ui_idle_tick_x11: %s for %.1f s on %s (%s), after %.1f s of warm-up\n",
              o.floor ? "the floor (an empty window, a precise timer doing nothing)"
              : o.take >= 0 ? "the desk running timed takes" : "the idle desk",
              (b.wall - a.wall) / 1e3, display.c_str(), own ? "an Xvfb of its own" : "$DISPLAY", o.warmUp);
  std::printf("  event loop          %s; sleep taken from %s\n", qPrintable(sleep.dispatcher()), sleep.how());
  if (s.size() < 3) {
    std::printf("  output ticks        %zu: too few to measure\n", s.size());
    return;
  }
  std::printf("  output ticks        %zu\n", s.size());
  const Wakes& wa = a.wakes;
  const Wakes& wb = b.wakes;
  if (sleep.measured()) {
    const double busy = (b.wall - a.wall) - (b.asleep - a.asleep);
    std::printf("  UI thread per tick  %.4f ms busy (wall, not asleep), %.4f ms CPU\n", busy / n, (b.cpu - a.cpu) / n);
    std::printf("    in the tick's wake  %.4f ms busy, %.4f ms CPU, %.3f paints (%ld wakes)\n",
                (wb.tickBusy - wa.tickBusy) / n, (wb.tickCpu - wa.tickCpu) / n,
                static_cast<double>(wb.paintsInTickWakes - wa.paintsInTickWakes) / n, wb.tickWakes - wa.tickWakes);
    std::vector<double> w = tickWakes_;
    std::sort(w.begin(), w.end());
    if (!w.empty())
      std::printf("      each tick wake    median %.4f ms, 90th percentile %.4f ms, most %.4f ms\n", w[w.size() / 2],
                  w[w.size() * 9 / 10], w.back());
    std::printf("      wake to tick      %.4f ms; tick to sleep %.4f ms\n", (wb.wakeToTick - wa.wakeToTick) / n,
                (wb.tickToSleep - wa.tickToSleep) / n);
    const long others = wb.otherWakes - wa.otherWakes;
    const double otherBusy = wb.otherBusy - wa.otherBusy;
    std::printf("    in other wakes      %.4f ms busy, %.4f ms CPU, %.3f paints (%ld wakes, %.4f ms busy each)\n",
                otherBusy / n, (wb.otherCpu - wa.otherCpu) / n,
                static_cast<double>(wb.paintsInOtherWakes - wa.paintsInOtherWakes) / n, others,
                others ? otherBusy / static_cast<double>(others) : 0.0);
  } else {
    std::printf("  UI thread per tick  %.4f ms CPU\n", (b.cpu - a.cpu) / n);
  }
  std::printf("  tick handler        %.4f ms%s\n", ticks.handlerMs() / n, o.floor ? "" : " (Picture2 green to black)");
  std::vector<std::pair<long, QString>> top;
  for (auto it = paints.byName.begin(); it != paints.byName.end(); ++it) top.emplace_back(it.value(), it.key());
  std::sort(top.begin(), top.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  std::printf("  paints per tick     %.3f", static_cast<double>(paints.total) / n);
  for (std::size_t i = 0; i < top.size() && i < 5; ++i)
    std::printf("%s%s %ld", i ? ", " : "  (", qPrintable(top[i].second), top[i].first);
  std::printf("%s\n", top.empty() ? "" : ")");
  std::vector<double> d;
  for (std::size_t i = 1; i < s.size(); ++i) d.push_back(s[i] - s[i - 1]);
  double mean = 0;
  for (double x : d) mean += x;
  mean /= static_cast<double>(d.size());
  double var = 0;
  for (double x : d) var += (x - mean) * (x - mean);
  const double sd = std::sqrt(var / static_cast<double>(d.size() - 1));
  const auto [lo, hi] = std::minmax_element(d.begin(), d.end());
  std::printf("  output interval     mean %.4f ms, sd %.4f ms, min %.3f ms, max %.3f ms (%zu intervals, set to %d ms)\n",
              mean, sd, *lo, *hi, d.size(), velorix::Hoofdblad::kOutputInterval);
  // A loaded machine that keeps the thread off the CPU now and then shows
  // as a few far intervals: the spread without the farthest 1 %, and how
  // many are off by more than half a millisecond.
  std::vector<double> off;
  for (double x : d) off.push_back(std::fabs(x - mean));
  std::sort(off.begin(), off.end());
  const std::size_t kept = off.size() - off.size() / 100;
  double keptVar = 0;
  for (std::size_t i = 0; i < kept; ++i) keptVar += off[i] * off[i];
  const long far = std::count_if(off.begin(), off.end(), [](double x) { return x > 0.5; });
  std::printf("                      sd %.4f ms without the farthest 1 %%; median |off| %.4f ms; %ld off by > 0.5 ms\n",
              std::sqrt(keptVar / static_cast<double>(kept > 1 ? kept - 1 : 1)), off[off.size() / 2], far);
}

// The take show on the desk, the wing shown, the first take started; the
// take timer's ticks and the chase mixer's are watched.
void startTakes(velorix::Desk& desk, int fadeSeconds) {
  velorix::testing::recordTakeShow(desk, {.fadeSeconds = fadeSeconds, .autoNext = true});
  velorix::Playdesk& wing = desk.Playdesk();
  wing.show();
  auto take = wing.Timer2.onTimer;
  wing.Timer2.onTimer = [take, &wing] {
    const int target = wing.Fade_Target;
    if (take) take();
    TakeTicks::ticked(wing.Fade_Target != target);
  };
  auto mixer = wing.Timer3.onTimer;
  wing.Timer3.onTimer = [mixer] {
    TakeTicks::otherTimer();
    if (mixer) mixer();
  };
  velorix::testing::startTimedTake(desk);
}

void reportTakes(int fadeSeconds) {
  std::printf("  take timer ticks    takes of %d s, the main desk and the playback wing shown (%ld ticks left out:\n"
              "                      another timer ran in their wakes)\n",
              fadeSeconds, TakeTicks::skipped);
  auto line = [](const char* what, std::vector<TakeTicks::Cost> v) {
    if (v.empty()) {
      std::printf("    %-18s none\n", what);
      return;
    }
    auto at = [&v](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))]; };
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.busy < b.busy; });
    double cpu = 0, paints = 0;
    for (const auto& c : v) {
      cpu += c.cpu;
      paints += static_cast<double>(c.paints);
    }
    const double n = static_cast<double>(v.size());
    std::printf("    %-18s %zu ticks: busy median %.4f ms, 90th percentile %.4f ms, least %.4f ms, most %.4f ms;\n"
                "                       CPU %.4f ms, %.1f paints a tick (means)\n",
                what, v.size(), at(0.5).busy, at(0.9).busy, v.front().busy, v.back().busy, cpu / n, paints / n);
  };
  line("in mid-take", TakeTicks::midTake);
  line("ending a take", TakeTicks::completing);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) {
    std::fprintf(stderr, "usage: %s [--seconds N] [--warm-up N] [--own-xvfb] [--floor] [--take T]\n", argv[0]);
    return 2;
  }
  OwnXvfb xvfb;
  const char* env = std::getenv("DISPLAY");
  const bool own = options.ownXvfb || !env || !*env;
  std::string display = own ? std::string() : std::string(env);
  if (own) {
    display = xvfb.start();
    if (display.empty()) {
      std::fprintf(stderr, "ui_idle_tick_x11: Xvfb did not start\n");
      return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  QApplication app(argc, argv);
  velorix::ui::setUpDeskApplication();
  SleepClock sleep;
  if (!sleep.install()) {
    std::fprintf(stderr, "ui_idle_tick_x11: no event dispatcher\n");
    return 1;
  }
  PaintCount paints;
  app.installEventFilter(&paints);

  int status = 0;
  {
    TickWatch ticks;
    // The floor: one window and a precise timer whose tick does nothing.
    std::optional<QWidget> window;
    std::optional<velorix::ui::PreciseTimer> bare;
    std::optional<velorix::ui::DeskProgram> program;
    std::optional<OutputLight> light;
    if (options.floor) {
      window.emplace();
      window->resize(400, 300);
      window->show();
      bare.emplace();
      QObject::connect(&*bare, &velorix::ui::PreciseTimer::timeout, [&ticks] {
        ticks.started();
        ticks.ended();
      });
      bare->start(velorix::Hoofdblad::kOutputInterval);
    } else {
      program.emplace();
      velorix::Desk& desk = program->desk();
      desk.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
      desk.start();
      if (desk.ended()) {
        std::fprintf(stderr, "ui_idle_tick_x11: the desk ended at start-up\n");
        return 1;
      }
      light.emplace(desk.Hoofdblad().Picture2, ticks);
      if (options.take >= 0) startTakes(desk, options.take);
    }
    Sample first{}, last{};
    QObject context;
    QTimer::singleShot(static_cast<int>(options.warmUp * 1000), Qt::PreciseTimer, &context, [&] {
      paints.counting = true;
      TakeTicks::recording = true;
      ticks.record(true);
      tickWakes_.reserve(1 << 16);
      SleepClock::tickWakeSamples = &tickWakes_;
      first = sampleNow();
    });
    QTimer::singleShot(static_cast<int>((options.warmUp + options.seconds) * 1000), Qt::PreciseTimer, &context, [&] {
      last = sampleNow();
      TakeTicks::recording = false;
      SleepClock::tickWakeSamples = nullptr;
      ticks.record(false);
      paints.counting = false;
      // exit, not quit: quit would first close the windows, as their close
      // boxes do, and the desk may refuse.
      QCoreApplication::exit(0);
    });
    status = QApplication::exec();
    report(options, display, own, sleep, ticks, paints, first, last);
    if (options.take >= 0) reportTakes(options.take);
  }
  app.removeEventFilter(&paints);
  return status;
}
