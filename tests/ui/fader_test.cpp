// Faders and scroll bars: the operator's drag, keys and wheel reach the
// model as userDrag / userSet with exactly one change each; model changes
// reach the widget without echoing back; a held fader is not yanked.
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

class UiFaderTest : public UiTest {
 public:
  QSlider* fader() const { return widget<QSlider>(w->Fader); }
  QRect handle() const {
    QStyleOptionSlider opt;
    opt.initFrom(fader());
    opt.orientation = fader()->orientation();
    opt.minimum = fader()->minimum();
    opt.maximum = fader()->maximum();
    opt.sliderPosition = fader()->sliderPosition();
    opt.sliderValue = fader()->value();
    opt.upsideDown = !fader()->invertedAppearance();  // as QSlider sets it for a vertical slider
    opt.subControls = QStyle::SC_SliderHandle;
    return fader()->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, fader());
  }
  void wheel(QWidget* target, int angle) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
  }
};

TEST_F(UiFaderTest, ValueZeroIsAtTheTop) {
  w->Fader.setValue(0);
  const int top = handle().center().y();
  w->Fader.setValue(255);
  const int bottom = handle().center().y();
  EXPECT_LT(top, fader()->height() / 4);
  EXPECT_GT(bottom, fader()->height() * 3 / 4);
}

TEST_F(UiFaderTest, DraggingDownRaisesScrollThenOneChangePerStep) {
  w->Fader.setValue(0);
  w->log.clear();
  const QPoint grab = handle().center();
  QTest::mousePress(fader(), Qt::LeftButton, {}, grab);
  EXPECT_TRUE(fader()->isSliderDown());
  QTest::mouseMove(fader(), grab + QPoint(0, 40));
  const int afterFirst = w->Fader.value();
  EXPECT_GT(afterFirst, 0);  // down raises the value (lowers the level)
  EXPECT_EQ(w->of("Fader").back(), "Fader.Change");
  EXPECT_EQ(w->count("Fader.Scroll"), 1);
  EXPECT_EQ(w->count("Fader.Change"), 1);
  QTest::mouseMove(fader(), grab + QPoint(0, 60));
  QTest::mouseRelease(fader(), Qt::LeftButton, {}, grab + QPoint(0, 60));
  EXPECT_GT(w->Fader.value(), afterFirst);
  EXPECT_EQ(w->count("Fader.Scroll"), 2);
  EXPECT_EQ(w->count("Fader.Change"), 2);
  EXPECT_EQ(fader()->value(), w->Fader.value());
}

TEST_F(UiFaderTest, PressedAndReleasedOnTheFaderItClicks) {
  // After a drag as after a plain press: the click follows the release.
  w->Fader.setValue(100);
  w->log.clear();
  const QPoint grab = handle().center();
  QTest::mousePress(fader(), Qt::LeftButton, {}, grab);
  QTest::mouseMove(fader(), grab + QPoint(0, 10));
  QTest::mouseRelease(fader(), Qt::LeftButton, {}, grab + QPoint(0, 10));
  EXPECT_GT(w->Fader.value(), 100);
  ASSERT_EQ(w->count("Fader.Click"), 1);
  EXPECT_EQ(w->of("Fader").back(), "Fader.Click");
  // Released off the fader: no click.
  w->log.clear();
  QTest::mousePress(fader(), Qt::LeftButton, {}, handle().center());
  QTest::mouseRelease(fader(), Qt::LeftButton, {}, QPoint(fader()->width() + 40, 10));
  EXPECT_EQ(w->count("Fader.Click"), 0);
}

TEST_F(UiFaderTest, KeysAndWheelSetTheValueOnceEach) {
  // Up, Page Up and the wheel turned away all move the cap up (lower value).
  struct Case {
    const char* what;
    std::function<void(UiFaderTest&)> act;
    int delta;
  } cases[] = {
      {"Down", [](UiFaderTest& t) { QTest::keyClick(t.fader(), Qt::Key_Down); }, +1},
      {"Up", [](UiFaderTest& t) { QTest::keyClick(t.fader(), Qt::Key_Up); }, -1},
      {"Page Down", [](UiFaderTest& t) { QTest::keyClick(t.fader(), Qt::Key_PageDown); }, +10},
      {"Page Up", [](UiFaderTest& t) { QTest::keyClick(t.fader(), Qt::Key_PageUp); }, -10},
      {"wheel towards", [](UiFaderTest& t) { t.wheel(t.fader(), -120); }, +3},
      {"wheel away", [](UiFaderTest& t) { t.wheel(t.fader(), 120); }, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->Fader.setValue(100);
    w->log.clear();
    c.act(*this);
    EXPECT_EQ(w->Fader.value(), 100 + c.delta);
    EXPECT_EQ(w->log, std::vector<std::string>{"Fader.Change"});
    EXPECT_EQ(fader()->value(), 100 + c.delta);
  }
}

TEST_F(UiFaderTest, ModelChangesReachTheFaderWithoutEcho) {
  w->Fader.setValue(40);
  EXPECT_EQ(fader()->value(), 40);
  // The model's own change event only: the widget did not act again.
  EXPECT_EQ(w->log, std::vector<std::string>{"Fader.Change"});
  w->Fader.setRange(0, 100);
  EXPECT_EQ(fader()->maximum(), 100);
  w->Fader.setValue(300);
  EXPECT_EQ(fader()->value(), 100);
}

TEST_F(UiFaderTest, AHeldFaderIsNotMovedUntilReleased) {
  w->Fader.setValue(100);
  fader()->setSliderDown(true);
  w->Fader.setValue(30);  // the output tick, a recall...
  EXPECT_EQ(fader()->value(), 100);
  fader()->setSliderPosition(120);  // the hand keeps dragging
  EXPECT_EQ(w->Fader.value(), 120);
  w->Fader.setValue(60);
  fader()->setSliderDown(false);
  EXPECT_EQ(fader()->value(), 60);
  EXPECT_EQ(w->count("Fader.Scroll"), 1);
}

TEST_F(UiFaderTest, AModalBoxEndsTheDrag) {
  // A message box opened while the hand is on the fader takes the mouse;
  // the fader must not stay held (and deaf to the model) afterwards.
  fader()->setSliderDown(true);
  w->Fader.setValue(30);
  QEvent blocked(QEvent::WindowBlocked);
  QApplication::sendEvent(view, &blocked);
  EXPECT_FALSE(fader()->isSliderDown());
  EXPECT_EQ(fader()->value(), 30);
}

TEST_F(UiFaderTest, AHandlerThatRewritesTheValueWins) {
  // The change handler limits the fader: the widget shows the model's word.
  w->Fader.onChange = [this] {
    if (w->Fader.value() > 200) w->Fader.setValue(200);
  };
  w->Fader.setValue(150);
  QTest::keyClick(fader(), Qt::Key_End);
  EXPECT_EQ(w->Fader.value(), 200);
  EXPECT_EQ(fader()->value(), 200);
}

TEST_F(UiFaderTest, ADisabledFaderTakesNoInput) {
  w->Fader.setValue(100);
  w->Fader.setEnabled(false);
  EXPECT_FALSE(fader()->isEnabled());
  w->log.clear();
  QTest::keyClick(fader(), Qt::Key_Down);
  EXPECT_EQ(w->Fader.value(), 100);
  EXPECT_TRUE(w->log.empty());
}

TEST_F(UiFaderTest, ScrollBarSteersItsValue) {
  auto* bar = widget<QScrollBar>(w->Scroll);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->orientation(), Qt::Horizontal);
  EXPECT_EQ(bar->maximum(), 100);
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(w->Scroll.value(), 1);
  EXPECT_EQ(w->count("Scroll.Change"), 1);
  w->Scroll.setValue(70);
  EXPECT_EQ(bar->value(), 70);
  EXPECT_EQ(w->count("Scroll.Change"), 2);
}

}  // namespace
}  // namespace velorix::uitest
