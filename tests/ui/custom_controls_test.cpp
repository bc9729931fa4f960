// The two custom controls: the log slider's parts render through the
// generic binders and its surface passes the pointer to the slider; the bar
// indicator paints its Min..Max bar inside its border.
#include <QLabel>
#include <QTest>
#include <cmath>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

// Colours as painted, 8 bits a channel.
QRgb pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) | 0xFF000000u; }
QRgb rgbOf(const QColor& c) { return c.rgb(); }

TEST_F(UiTest, TheLogSlidersPartsAreDrawnOnItsSurface) {
  QWidget* surface = widget(w->Time);
  for (const Control* part : {static_cast<const Control*>(&w->Time.Axis), static_cast<const Control*>(&w->Time.picTicks),
                              static_cast<const Control*>(&w->Time.imgSlider), static_cast<const Control*>(&w->Time.lblMax)}) {
    SCOPED_TRACE(part->fullName());
    ASSERT_NE(widget(*part), nullptr);
    EXPECT_EQ(widget(*part)->parentWidget(), surface);
  }
  EXPECT_EQ(widget<QLabel>(w->Time.lblMax)->text(), "240");
  EXPECT_EQ(widget<QLabel>(w->Time.lblMin)->text(), "0.1");
  // The thumb follows the value: 240 at the top of the track, 0.1 at its foot.
  w->Time.setValue(240);
  const int top = widget(w->Time.imgSlider)->geometry().center().y();
  w->Time.setValue(0.1);
  const int foot = widget(w->Time.imgSlider)->geometry().center().y();
  EXPECT_NEAR(top, ui::TwipScale{}.px(w->Time.trackTop()), 1);
  EXPECT_NEAR(foot, ui::TwipScale{}.px(w->Time.trackBottom()), 1);
}

TEST_F(UiTest, ThePointerOnTheLogSliderSetsItsValue) {
  // Half way down the track is the geometric middle of 0.1 .. 240.
  QWidget* surface = widget(w->Time);
  const double middle = (w->Time.trackTop() + w->Time.trackBottom()) / 2;
  const int y = static_cast<int>(std::lround(ui::TwipScale{}.px(middle)));
  QTest::mousePress(surface, Qt::LeftButton, {}, {4, y});
  EXPECT_NEAR(w->Time.Value(), std::sqrt(0.1 * 240), 0.15);
  EXPECT_EQ(w->count("Time.UserCursorMove"), 1);
  // Dragging the thumb to the top of the track gives the maximum.
  QTest::mouseRelease(surface, Qt::LeftButton, {}, {4, y});
  QWidget* thumb = widget(w->Time.imgSlider);
  QTest::mousePress(thumb, Qt::LeftButton, {}, {5, 4});
  EXPECT_EQ(w->count("Time.UserCursorMove"), 1);  // pressing the thumb alone does nothing
  QTest::mouseMove(thumb, {5, 4 - thumb->y() - 20});
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, {5, 4 - thumb->y() - 20});
  EXPECT_DOUBLE_EQ(w->Time.Value(), 240);
  EXPECT_EQ(w->count("Time.UserCursorMove"), 2);
}

TEST_F(UiTest, ThePointerOnTheLogSlidersTrackSetsItsValue) {
  // The track is a shape of its own; the slider gave it its handlers.
  QWidget* axis = widget(w->Time.Axis);
  QTest::mousePress(axis, Qt::LeftButton, {}, {2, 0});
  QTest::mouseRelease(axis, Qt::LeftButton, {}, {2, 0});
  EXPECT_DOUBLE_EQ(w->Time.Value(), 240);
  EXPECT_EQ(w->count("Time.UserCursorMove"), 1);
}

TEST_F(UiTest, TheBarIndicatorPaintsItsValue) {
  // Progress: horizontal, 0..100 at 50, highlight on button face, bordered.
  QWidget* progress = widget(w->Progress);
  const QSize s = progress->size();
  const QRgb highlight = rgbOf(ui::toQColor(colours::kHighlight)), face = rgbOf(ui::toQColor(colours::kButtonFace));
  const QRgb green = rgbOf(Qt::green);
  EXPECT_EQ(pixel(progress, s.width() / 4, s.height() / 2), highlight);
  EXPECT_EQ(pixel(progress, s.width() * 3 / 4, s.height() / 2), face);
  EXPECT_EQ(pixel(progress, 0, 0), rgbOf(ui::toQColor(colours::kButtonShadow)));
  w->Progress.setBorderStyle(0);
  EXPECT_EQ(pixel(progress, 0, s.height() / 2), highlight);

  // Bar: vertical, grows from the bottom.
  QWidget* bar = widget(w->Bar);
  struct Case {
    int value;
    QRgb top, bottom;
  } cases[] = {
      {255, green, green},
      {0, face, face},
      {128, face, green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    w->Bar.setValue(c.value);
    EXPECT_EQ(pixel(bar, bar->width() / 2, 2), c.top);
    EXPECT_EQ(pixel(bar, bar->width() / 2, bar->height() - 3), c.bottom);
  }
  w->Bar.setValue(128);
  const QImage img = bar->grab().toImage();
  int filled = 0;
  for (int y = 1; y < img.height() - 1; ++y) filled += img.pixelColor(bar->width() / 2, y) == QColor(Qt::green);
  EXPECT_NEAR(filled, (img.height() - 2) * 128.0 / 255.0, 1.0);
}

TEST_F(UiTest, ClickingTheBarIndicatorIsItsClick) {
  QTest::mouseClick(widget(w->Bar), Qt::LeftButton);
  EXPECT_EQ(w->count("Bar.Click"), 1);
}

}  // namespace
}  // namespace velorix::uitest
