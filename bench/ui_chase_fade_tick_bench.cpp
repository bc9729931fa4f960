// What the chase runner's 100 ms fade tick costs the user-interface thread
// in the Qt program with the chase wing shown and 24 chase channels fading:
// the tick itself (the fade, the merge into Chase_Output, the indicators'
// tints and the two bars), the binders marking the changed widgets dirty,
// and the repaint of those widgets. Every channel's level moves by about
// one on every tick, so all 24 tints change on every tick (the worst case);
// the bars move every second or third tick. The tick runs in one change
// batch, as the program's timer host runs it. Runs on the offscreen
// platform unless QT_QPA_PLATFORM names another (xcb under xvfb-run -a for
// X11).
//
//   BM_ChaseFadeTickModel      the tick in the model alone (no renderer)
//   BM_UiChaseFadeTickRepaint/M  the tick, then the pending paint is done
//                              now (the event loop's update request); M = 1
//                              with the moving-light part shown, so that
//                              the indicators of channels 19..24 are painted
//                              too
// The counter paints_per_tick says how many widgets were painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "chase/chases.h"
#include "snapshot_rig.h"
#include "ui/renderer/pending_changes.h"
#include "ui/renderer/window_view.h"

namespace velorix {
namespace {

class PaintCounter final : public QObject {
 public:
  long paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Chase 1, two steps of 240 s: step 2 fades all 24 channels ("F") from 0
// to 255 (or back) in 24 s, so each tick adds about 1.06 to every level.
void fadingChase(DeskState& s) {
  s.Chase_Steps[0] = 2;
  for (int st = 1; st <= 2; ++st) {
    s.Step_Time[st][0] = 240;
    s.Step_Fade[st][0] = 24;
    for (int n = 0; n < 24; ++n) {
      s.Chase_Functions[n][st][0] = 1;
      s.Chase_Levels[n][st][0] = st == 2 ? 255 : 0;
    }
  }
}

// The fade window holds 240 ticks; the benchmark loops over it again and
// again by starting the window over (an assignment, timed with the tick).
void keepFading(Chases& wing) {
  if (wing.Run.Fade_Elapsed < 23) return;
  wing.Run.Fade_Elapsed = 0;
  wing.Run.Step_Elapsed = 0;
  wing.Run.Fade_Level.fill(0);
}

// The tick as the program's timer host runs it: its changes reach the
// widgets once, when it is over.
void tickInABatch(Chases& wing) {
  ui::ChangeBatch batch;
  wing.Timer2_Timer();
}

void BM_ChaseFadeTickModel(benchmark::State& state) {
  testing::SnapshotRig rig({.followEveryWindow = false});
  fadingChase(rig.desk.state());
  Chases& wing = rig.desk.window<Chases>();
  wing.show();
  wing.Chase_Plus.userClick();
  wing.Chase_Go_Button.userClick();
  for (auto _ : state) {
    keepFading(wing);
    wing.Timer2_Timer();
    benchmark::DoNotOptimize(rig.desk.state().Chase_Output.data());
  }
}

void BM_UiChaseFadeTickRepaint(benchmark::State& state) {
  testing::SnapshotRig rig;  // the renderer follows every window
  fadingChase(rig.desk.state());
  Chases& wing = rig.desk.window<Chases>();
  wing.show();
  if (state.range(0) == 1) wing.Show_Moving.userClick();
  QApplication::processEvents();
  wing.Chase_Plus.userClick();
  wing.Chase_Go_Button.userClick();
  QApplication::processEvents();
  PaintCounter counter;
  ui::WindowView* view = rig.renderer.view(wing);
  for (QWidget* w : view->findChildren<QWidget*>()) w->installEventFilter(&counter);
  tickInABatch(wing);
  QApplication::processEvents();
  const long before = counter.paints;
  for (auto _ : state) {
    keepFading(wing);
    tickInABatch(wing);
    QApplication::processEvents();
  }
  state.counters["paints_per_tick"] =
      benchmark::Counter(static_cast<double>(counter.paints - before) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_ChaseFadeTickModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiChaseFadeTickRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
