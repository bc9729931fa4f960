// Model changes reach the widgets once per event: inside a ChangeBatch (a
// timer's tick, an operator's action) the widgets wait, and when the batch
// is over each shows its control's final state, only where that differs
// from what it shows. A change undone within the event touches nothing; a
// held fader still waits for its release; a modal loop run from inside a
// batch shows what the batch did so far; a binder that goes while it is
// queued is forgotten.
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <optional>

#include "tests/ui/ui_fixture.h"
#include "ui/precise_timer.h"
#include "ui/qt_timer_host.h"
#include "ui/renderer/pending_changes.h"

namespace velorix::uitest {
namespace {

// Paint events of one widget, after the pending ones have run.
class Paints final : public QObject {
 public:
  explicit Paints(QWidget* w) { w->installEventFilter(this); }
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

using ChangeBatchTest = UiTest;

TEST_F(ChangeBatchTest, WidgetsWaitForTheEndOfTheBatchAndShowItsLastWord) {
  // The output tick's pattern: a colour box turned green and back, a text
  // changed twice. Nothing moves inside the batch; the end shows the last
  // state, and a colour box that ends as it was is not repainted.
  struct Case {
    const char* what;
    Colour swatchAtEnd;
    int swatchPaints;
  } cases[] = {{"green and back", colours::kYellow, 0}, {"green and then red", colours::kRed, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->Swatch.setBackColour(colours::kYellow);
    w->Caption.setText("Channels");
    settle();
    Paints paints(widget(w->Swatch));
    auto* caption = widget<QLabel>(w->Caption);
    {
      ui::ChangeBatch batch;
      w->Swatch.setBackColour(colours::kGreen);
      w->Caption.setText("Sub");
      w->Swatch.setBackColour(c.swatchAtEnd);
      w->Caption.setText("Main");
      EXPECT_EQ(caption->text(), "Channels");
    }
    EXPECT_EQ(caption->text(), "Main");
    settle();
    EXPECT_EQ(paints.count, c.swatchPaints);
  }
}

TEST_F(ChangeBatchTest, AChangeUndoneWithinTheBatchNeverReachesTheWidget) {
  // Only where the model differs from what the widget shows: the widgets
  // raise no change signal of their own.
  auto* fader = widget<QSlider>(w->Fader);
  auto* name = widget<QLineEdit>(w->Name);
  w->Fader.setValue(100);
  QSignalSpy moved(fader, &QSlider::valueChanged);
  QSignalSpy retyped(name, &QLineEdit::textChanged);
  {
    ui::ChangeBatch batch;
    w->Fader.setValue(20);
    w->Name.setText("Front");
    w->Fader.setValue(100);
    w->Name.setText("1");
  }
  EXPECT_EQ(moved.count(), 0);
  EXPECT_EQ(retyped.count(), 0);
  EXPECT_EQ(fader->value(), 100);
  EXPECT_EQ(name->text(), "1");
}

TEST_F(ChangeBatchTest, ATickOfTheProgramsTimerHostIsOneBatch) {
  // The real host's tick, on a window of its own: the tick lights the
  // swatch and puts it out again, and writes a caption.
  ui::QtTimerHost host;
  Environment realTime{host, dialogs};
  TestWindow desk(realTime);
  desk.Tick.precise = true;
  renderer.watch(desk);
  desk.show();
  settle();
  ui::WindowView* v = renderer.view(desk);
  ASSERT_NE(v, nullptr);
  Paints paints(v->widget(desk.Swatch));
  int ticks = 0;
  desk.Tick.onTimer = [&] {
    desk.Swatch.setBackColour(colours::kGreen);
    desk.Caption.setText("Tick " + std::to_string(++ticks));
    desk.Swatch.setBackColour(colours::kYellow);
  };
  ui::PreciseTimer* timer = host.preciseTimerFor(desk.Tick);
  ASSERT_NE(timer, nullptr);
  timer->expire();
  timer->expire();
  settle();
  EXPECT_EQ(paints.count, 0);
  EXPECT_EQ(qobject_cast<QLabel*>(v->widget(desk.Caption))->text(), "Tick 2");
  renderer.forget(desk);
}

TEST_F(ChangeBatchTest, AHeldFaderWaitsForItsReleaseAlsoAfterABatch) {
  auto* fader = widget<QSlider>(w->Fader);
  w->Fader.setValue(100);
  fader->setSliderDown(true);
  {
    ui::ChangeBatch batch;  // a tick recalls a level while the hand is on the fader
    w->Fader.setValue(30);
  }
  EXPECT_EQ(fader->value(), 100);
  fader->setSliderDown(false);
  EXPECT_EQ(fader->value(), 30);
}

TEST_F(ChangeBatchTest, AModalLoopInsideABatchShowsWhatTheBatchDidSoFar) {
  // A handler writes a caption, then a message box spins its own loop: the
  // caption is on the screen while the box is up, and a tick inside the
  // box's loop shows its own change when it is over.
  auto* caption = widget<QLabel>(w->Caption);
  QString duringTheBox, afterTheInnerTick;
  {
    ui::ChangeBatch handler;
    w->Caption.setText("Saving");
    QEventLoop box;
    QTimer::singleShot(20, &box, [&] {
      duringTheBox = caption->text();
      {
        ui::ChangeBatch tick;
        w->Level.setText("255");
      }
      afterTheInnerTick = widget<QLineEdit>(w->Level)->text();
      box.quit();
    });
    box.exec();
    w->Caption.setText("Saved");
    EXPECT_EQ(caption->text(), "Saving");
  }
  EXPECT_EQ(duringTheBox, "Saving");
  EXPECT_EQ(afterTheInnerTick, "255");
  EXPECT_EQ(caption->text(), "Saved");
}

TEST_F(ChangeBatchTest, ABinderThatGoesWhileQueuedIsForgotten) {
  // A window changed and then destroyed inside one tick: forgotten first
  // (its view and binders go at once), or destroyed under a view that goes
  // once the event is over. Nothing shows into what is gone.
  for (bool forgotten : {true, false}) {
    SCOPED_TRACE(forgotten ? "forgotten" : "destroyed");
    std::optional<TestWindow> second(std::in_place, env);
    renderer.watch(*second);
    second->show();
    ASSERT_NE(renderer.view(*second), nullptr);
    {
      ui::ChangeBatch batch;
      second->Caption.setText("going");
      second->Swatch.setBackColour(colours::kRed);
      w->Caption.setText(forgotten ? "staying" : "still here");
      if (forgotten) renderer.forget(*second);
      second.reset();
    }
    EXPECT_EQ(widget<QLabel>(w->Caption)->text(), forgotten ? "staying" : "still here");
    EXPECT_TRUE(ui::PendingChanges::instance().empty());
    settle();
  }
}

}  // namespace
}  // namespace velorix::uitest
