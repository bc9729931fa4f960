// The desk's style and opaque widgets: the faders' slot and cap stay where
// the style sheet put them (so the hand finds the cap where it was), the
// pictures look as Fusion draws the same widget, a second paint makes no
// new picture, and a widget drawn opaque on the plain client area shows the
// same pixels as a see-through one, only where nothing lies under it.
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <memory>

#include "tests/ui/ui_fixture.h"
#include "ui/renderer/desk_style.h"

namespace velorix::uitest {
namespace {

using ui::DeskStyle;

QStyleOptionSlider faderOption(Qt::Orientation o, QSize size, int value) {
  QStyleOptionSlider opt;
  opt.orientation = o;
  opt.rect = QRect(QPoint(), size);
  opt.minimum = 0;
  opt.maximum = 255;
  opt.sliderPosition = opt.sliderValue = value;
  // A desk fader shows its minimum at the top.
  opt.upsideDown = false;
  return opt;
}

TEST(FaderParts, SlotAndCapWhereTheStyleSheetPutThem) {
  // The rectangles the desk's fader style sheet gave Qt for these sizes.
  struct Case {
    Qt::Orientation o;
    QSize size;
    int value;
    QRect groove, cap;
  } cases[] = {
      {Qt::Vertical, {24, 160}, 0, {9, 0, 6, 160}, {3, 8, 18, 15}},
      {Qt::Vertical, {24, 160}, 100, {9, 0, 6, 160}, {3, 59, 18, 15}},
      {Qt::Vertical, {24, 160}, 255, {9, 0, 6, 160}, {3, 137, 18, 15}},
      {Qt::Vertical, {31, 208}, 0, {12, 0, 6, 208}, {3, 8, 24, 15}},
      {Qt::Vertical, {16, 160}, 0, {5, 0, 6, 160}, {3, 8, 10, 15}},
      {Qt::Vertical, {45, 160}, 0, {19, 0, 6, 160}, {7, 8, 30, 15}},
      {Qt::Vertical, {7, 160}, 0, {0, 0, 6, 160}, {-2, 8, 10, 15}},
      {Qt::Horizontal, {161, 19}, 100, {0, 6, 161, 6}, {59, 3, 15, 12}},
      {Qt::Horizontal, {160, 24}, 0, {0, 9, 160, 6}, {8, 3, 15, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.value);
    const ui::FaderParts parts = ui::faderParts(faderOption(c.o, c.size, c.value));
    EXPECT_EQ(parts.groove, c.groove);
    EXPECT_EQ(parts.cap, c.cap);
    // The slot stops 7 px short of either end of the groove.
    EXPECT_EQ(parts.slot, c.o == Qt::Vertical ? c.groove.adjusted(0, 7, 0, -7) : c.groove.adjusted(7, 0, -7, 0));
  }
}

// The largest difference of one colour channel between two pictures of
// the same size (256 when the sizes differ).
int largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return most;
}

QImage picture(QWidget& w) {
  QImage im(w.size(), QImage::Format_ARGB32_Premultiplied);
  im.fill(QColor(0xef, 0xef, 0xef));
  w.render(&im, QPoint(), QRegion(), QWidget::DrawChildren);
  return im;
}

TEST(DeskStyle, PicturesLookAsFusionDrawsTheWidgetAndAreMadeOnce) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  QLineEdit box("240");
  box.resize(37, 21);
  QPalette green = box.palette();
  green.setColor(QPalette::Base, Qt::green);
  box.setPalette(green);
  QGroupBox frame("Run");
  frame.resize(232, 304);
  QScrollBar bar(Qt::Horizontal);
  bar.setRange(1, 99);
  bar.setValue(37);
  bar.resize(140, 17);
  QWidget* widgets[] = {&box, &frame, &bar};
  for (QWidget* w : widgets) {
    SCOPED_TRACE(w->metaObject()->className());
    w->setStyle(fusion.get());
    const QImage byFusion = picture(*w);
    w->setStyle(DeskStyle::instance());
    const QImage first = picture(*w);
    const int made = DeskStyle::instance()->picturesMade();
    const QImage second = picture(*w);
    // Compositing a picture rounds a little differently from drawing in
    // place: a channel may differ by 2 at most.
    EXPECT_LE(largestDifference(byFusion, first), 2);
    EXPECT_EQ(first, second);
    EXPECT_EQ(DeskStyle::instance()->picturesMade(), made);
    w->setStyle(fusion.get());  // before the style the test made goes
  }
  // What the picture shows is in its key: another caption, another picture.
  frame.setStyle(DeskStyle::instance());
  picture(frame);
  const int made = DeskStyle::instance()->picturesMade();
  frame.setTitle("Scene");
  picture(frame);
  EXPECT_EQ(DeskStyle::instance()->picturesMade(), made + 1);
  frame.setStyle(fusion.get());
}

using UiOpaqueTest = UiTest;

TEST_F(UiOpaqueTest, OnlyWhatLiesAloneOnTheClientAreaIsDrawnOpaque) {
  // The fader and the name box lie alone on the client area; the check box
  // is in a frame, and is not one of the widgets that fill their ground.
  EXPECT_TRUE(widget(w->Fader)->autoFillBackground());
  EXPECT_TRUE(widget(w->Name)->autoFillBackground());
  EXPECT_TRUE(widget(w->Group)->autoFillBackground());
  EXPECT_FALSE(widget(w->Loop)->autoFillBackground());
  // A label moved under the fader shows through it again; moved away, the
  // fader fills its ground once more.
  w->Caption.move(120, 1200, 1500, 255);
  settle();
  EXPECT_FALSE(widget(w->Fader)->autoFillBackground());
  w->Caption.move(120, 3300, 1500, 255);
  settle();
  EXPECT_TRUE(widget(w->Fader)->autoFillBackground());
}

TEST_F(UiOpaqueTest, AnOpaqueWidgetShowsTheSamePixels) {
  w->Fader.setValue(100);
  w->Name.setText("12");
  settle();
  const QImage opaque = view->grab().toImage();
  for (const Control* c : {static_cast<const Control*>(&w->Fader), static_cast<const Control*>(&w->Name),
                           static_cast<const Control*>(&w->Group)})
    widget(*c)->setAutoFillBackground(false);
  const QImage seeThrough = view->grab().toImage();
  EXPECT_EQ(largestDifference(opaque, seeThrough), 0);
}

}  // namespace
}  // namespace velorix::uitest
