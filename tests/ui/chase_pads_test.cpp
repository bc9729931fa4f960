// The chase wing's XY pad in the Qt program: the pointer goes through the
// pad's shapes to the wing, which follows a drag (press, move, release) and
// moves the dot's widget; a click on an XY fader sends its level live.
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include "chase/chases.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk_rig.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desk_follower.h"
#include "ui/qt_messages.h"

namespace velorix::uitest {
namespace {

class UiChasePads : public ::testing::Test {
 protected:
  UiChasePads() {
    warnings.ignore(QRegularExpression("This plugin does not support"));
    wing.show();
    wing.Show_Moving.userClick();
    QCoreApplication::processEvents();
    view = renderer.view(wing);
  }
  // The XY faders' values for a point of the client area in pixels (15
  // twips each), as the pad's rectangle (10560..12975, 5520..8055) gives them.
  static int vertical(QPoint p) { return static_cast<int>(nearest((p.y() * 15.0 - 5520) * 255 / 2535)); }
  static int horizontal(QPoint p) { return static_cast<int>(nearest((p.x() * 15.0 - 10560) * 255 / 2415)); }

  ui::MessageCapture warnings;
  testing::DeskRig rig;
  Desk& desk = rig.desk;
  ui::Renderer renderer{ui::Renderer::Options{96}};
  ui::DeskFollower follow{desk, renderer, {.freeUnloadedWindows = false}};
  Chases& wing = desk.window<Chases>();
  ui::WindowView* view = nullptr;
};

TEST_F(UiChasePads, TheXYPadFollowsADrag) {
  ASSERT_NE(view, nullptr);
  QWidget* client = view->client();
  // Nothing takes the pointer over the pad but the wing itself.
  const QPoint start(733, 400), end(800, 466);
  ASSERT_EQ(client->childAt(start), nullptr);
  QWidget* dot = view->widget(wing.Shape3);
  ASSERT_NE(dot, nullptr);
  const QPoint dotBefore = dot->pos();

  QTest::mousePress(client, Qt::LeftButton, {}, start);
  EXPECT_EQ(wing.Slider7.value(), vertical(start));
  EXPECT_EQ(wing.Slider8.value(), horizontal(start));
  QTest::mouseMove(client, end);
  EXPECT_EQ(wing.Slider7.value(), vertical(end));
  EXPECT_EQ(wing.Slider8.value(), horizontal(end));
  QTest::mouseRelease(client, Qt::LeftButton, {}, end);
  // After the release a move of the pointer leaves the pad alone.
  QTest::mouseMove(client, start);
  EXPECT_EQ(wing.Slider8.value(), horizontal(end));
  EXPECT_EQ(wing.X_text.text(), signedText(wing.Slider7.value()));
  QCoreApplication::processEvents();
  // The dot's widget stands where the model put the dot.
  EXPECT_NE(dot->pos(), dotBefore);
  EXPECT_NEAR(dot->x(), wing.Shape3.geometry().left / 15, 1);
  EXPECT_NEAR(dot->y(), wing.Shape3.geometry().top / 15, 1);
  EXPECT_TRUE(warnings.empty()) << warnings.report().toStdString();
}

TEST_F(UiChasePads, AClickOnAnXYFaderSendsItsLevelLive) {
  ASSERT_NE(view, nullptr);
  wing.Live_Mode_Sel.userClick();
  wing.Slider8.setValue(55);  // level 200, stored but not sent
  EXPECT_EQ(desk.state().Chase_Output[23], 0);
  auto* fader = qobject_cast<QSlider*>(view->widget(wing.Slider8));
  ASSERT_NE(fader, nullptr);
  // On the track's end, away from the thumb: the press pages the fader.
  const QPoint end(fader->width() - 3, fader->height() / 2);
  QTest::mousePress(fader, Qt::LeftButton, {}, end);
  QTest::mouseRelease(fader, Qt::LeftButton, {}, end);
  EXPECT_EQ(desk.state().Chase_Output[23], 255 - wing.Slider8.value());
  EXPECT_NE(desk.state().Chase_Output[23], 0);
}

}  // namespace
}  // namespace velorix::uitest
