// What one output tick costs the user-interface thread in the Qt program
// with the output monitor open: the tick itself, the bars' binders marking
// their widgets dirty, and the repaint of the changed bars. Every one of
// the bank's 144 bars changes on every tick (the worst case), unless the
// argument says how many desk channels change (each drives 4 or 5 of the
// bank's bars). Runs on the offscreen platform unless QT_QPA_PLATFORM names
// another (xcb under xvfb-run -a for X11).
//
//   BM_UiTickRepaintChanged/N  tick with N desk channels changing, then
//                            the pending paint is done now (the event
//                            loop's update request): only the dirty bars
//                            are painted
//   BM_UiTickRepaintWindow   tick, then QWidget::repaint() of the whole
//                            monitor window (an upper bound)
//   BM_UiTickGrab            tick, then QWidget::grab() of the monitor
//                            (renders every widget into a pixmap)
//   BM_UiTickInABatch/N      as BM_UiTickRepaintChanged, the tick run as the
//                            program's timer host runs it: in one
//                            ChangeBatch, so each widget shows the tick's
//                            last word once (Picture2 is not repainted)
// The counter paints_per_tick says how many bar widgets were painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "snapshot_rig.h"
#include "ui/renderer/pending_changes.h"
#include "ui/renderer/window_view.h"

namespace velorix {
namespace {

// Counts paint events of the bar widgets.
class PaintCounter final : public QObject {
 public:
  long paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct RenderedMonitor {
  testing::SnapshotRig rig;  // the renderer follows every window
  Desk& desk = rig.desk;
  PaintCounter counter;
  QWidget* view = nullptr;

  RenderedMonitor() {
    DeskState& s = desk.state();
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    desk.Realout().show();
    QApplication::processEvents();
    ui::WindowView* v = rig.renderer.view(desk.Realout());
    view = v;
    for (auto& bar : desk.Realout().ProgBar1)
      if (QWidget* w = v->widget(bar)) w->installEventFilter(&counter);
    tick(false);
    settle();
  }
  void tick(bool odd, int changing = 32, bool batched = false) {
    for (int c = 0; c < changing; ++c) desk.state().Chase_Output[c] = odd ? 255 - c : c + 1;
    if (!batched) {
      desk.Hoofdblad().Timer1_Timer();
      return;
    }
    ui::ChangeBatch batch;
    desk.Hoofdblad().Timer1_Timer();
  }
  // Runs what the event loop has pending, the update requests included.
  static void settle() { QApplication::processEvents(); }
};

template <typename Paint>
void run(benchmark::State& state, Paint paint, int changing = 32, bool batched = false) {
  RenderedMonitor m;
  bool odd = false;
  const long before = m.counter.paints;
  for (auto _ : state) {
    m.tick(odd = !odd, changing, batched);
    paint(m);
  }
  state.counters["paints_per_tick"] =
      benchmark::Counter(static_cast<double>(m.counter.paints - before) / static_cast<double>(state.iterations()));
}

void BM_UiTickRepaintChanged(benchmark::State& state) {
  run(state, [](RenderedMonitor&) { RenderedMonitor::settle(); }, static_cast<int>(state.range(0)));
}

void BM_UiTickRepaintWindow(benchmark::State& state) {
  run(state, [](RenderedMonitor& m) { m.view->repaint(); });
}

void BM_UiTickGrab(benchmark::State& state) {
  run(state, [](RenderedMonitor& m) { benchmark::DoNotOptimize(m.view->grab()); });
}

void BM_UiTickInABatch(benchmark::State& state) {
  run(state, [](RenderedMonitor&) { RenderedMonitor::settle(); }, static_cast<int>(state.range(0)), true);
}

BENCHMARK(BM_UiTickRepaintChanged)->Arg(32)->Arg(8)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiTickInABatch)->Arg(32)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiTickRepaintWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiTickGrab)->Unit(benchmark::kMicrosecond);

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
