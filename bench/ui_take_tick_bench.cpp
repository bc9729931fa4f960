// What one tick of the take timer costs the user-interface thread in the Qt
// program with the main desk and the playback wing shown: the tick itself
// (the lever, and through it the playback mix), the binders showing what
// changed, and the repaint of it. The tick runs as the program's timer host
// runs it: inside one change batch, so each widget is shown the tick's last
// word once, when the tick is over. Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another (QT_QPA_PLATFORM=xcb xvfb-run -a ... for X11).
//
//   BM_UiTakeTick            a 20 s take between two screens that take each
//                            other for ever: the lever moves on every tick,
//                            and every 252nd tick completes the take (the 32
//                            main desk faders, the 12 submix faders and the
//                            masters move, a new take starts)
//   BM_UiTakeTickCompleting  screens with no fade time: every tick completes
//                            a take, so everything moves on every tick
// Each iteration is one tick of the take timer, then the event loop's
// pending work (the update requests: the paint of the changed widgets, and
// on X11 the flush to the server). The /0 variants leave the event loop
// alone: the handler and the binders only, the paint left out.
// BM_TakeTickHeadless is the handler alone, no window rendered (argument:
// the fade time, 20 s or 0). The counter paints_per_tick says how many
// widgets were painted; with UI_BENCH_PAINTS set, each run lists them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <map>

#include "playback/playdesk.h"
#include "snapshot_rig.h"
#include "take_show.h"
#include "ui/renderer/pending_changes.h"

namespace velorix {
namespace {

// Counts paint events, and which widgets (window:name) got them.
class PaintCounter final : public QObject {
 public:
  long paints = 0;
  std::map<QString, long> byWidget;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    ++paints;
    const auto* w = qobject_cast<QWidget*>(o);
    ++byWidget[(w ? w->window()->objectName() : QString()) + ":" + o->objectName()];
    return false;
  }
  // With UI_BENCH_PAINTS set: each widget painted, and how often a tick.
  void print(long ticks) const {
    if (!qEnvironmentVariableIsSet("UI_BENCH_PAINTS") || ticks == 0) return;
    for (const auto& [name, n] : byWidget)
      std::fprintf(stderr, "  %-40s %.2f\n", qPrintable(name), static_cast<double>(n) / static_cast<double>(ticks));
  }
};

void run(benchmark::State& state, int fadeSeconds, bool rendered = true) {
  const bool paint = rendered && state.range(0) != 0;
  // The main desk and the wing are shown, rendered unless asked otherwise.
  testing::SnapshotRig rig(testing::SnapshotRig::Options{.followEveryWindow = rendered});
  testing::recordTakeShow(rig.desk, {.fadeSeconds = fadeSeconds, .autoNext = true});
  testing::startTimedTake(rig.desk);
  Playdesk& wing = rig.desk.Playdesk();
  QApplication::processEvents();
  PaintCounter counter;
  qApp->installEventFilter(&counter);
  long completed = 0;
  for (auto _ : state) {
    const int target = wing.Fade_Target;
    if (rendered) {
      ui::ChangeBatch batch;  // as the timer host runs a tick
      wing.Timer2_Timer();
    } else {
      wing.Timer2_Timer();
    }
    if (paint) QApplication::processEvents();
    if (wing.Fade_Target != target) ++completed;
  }
  qApp->removeEventFilter(&counter);
  counter.print(state.iterations());
  state.counters["takes_completed"] = static_cast<double>(completed);
  state.counters["paints_per_tick"] =
      benchmark::Counter(static_cast<double>(counter.paints) / static_cast<double>(state.iterations()));
}

void BM_UiTakeTick(benchmark::State& state) { run(state, 20); }
void BM_UiTakeTickCompleting(benchmark::State& state) { run(state, 0); }
void BM_TakeTickHeadless(benchmark::State& state) { run(state, static_cast<int>(state.range(0)), false); }

BENCHMARK(BM_UiTakeTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiTakeTickCompleting)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TakeTickHeadless)->Arg(20)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velorix

int main(int argc, char** argv) {
  velorix::testing::OffscreenApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
