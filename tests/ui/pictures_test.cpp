// Picture boxes, shapes and labels: what the model draws is what the widget
// shows, and the pointer reaches the control in twips of its own area.
#include <QLabel>
#include <QTest>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

QColor pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }

TEST_F(UiTest, APictureBoxShowsItsDrawingInItsScale) {
  // Pad is 100 x 100 pixels with a 2-pixel border: the inner 96 pixels span
  // the scale 0..100. The left half is a yellow box, a white line across.
  QWidget* pad = widget(w->Pad);
  ASSERT_EQ(pad->size(), QSize(100, 100));
  EXPECT_EQ(pixel(pad, 20, 20), QColor(Qt::yellow));
  EXPECT_EQ(pixel(pad, 80, 20), QColor(Qt::black));
  EXPECT_EQ(pixel(pad, 80, 50), QColor(Qt::white));
  // Cls and a redraw in another scale.
  w->Pad.cls();
  w->Pad.setScale(0, 0, 10, 10);
  w->Pad.box(5, 5, 10, 10, colours::kRed, true);
  EXPECT_EQ(pixel(pad, 20, 20), QColor(Qt::black));
  EXPECT_EQ(pixel(pad, 80, 80), QColor(Qt::red));
  // A colour box is its back colour.
  EXPECT_EQ(pixel(widget(w->Swatch), 10, 10), QColor(Qt::yellow));
  w->Swatch.setBackColour(colours::kRed);
  EXPECT_EQ(pixel(widget(w->Swatch), 10, 10), QColor(Qt::red));
}

TEST_F(UiTest, TheMouseReachesPicturesAndLabelsInTwips) {
  // Twips from the control's (inner) top left: 15 to the pixel.
  struct Case {
    Control* control;
    QPoint at;
    Qt::MouseButton button;
    std::vector<std::string> events;
  } cases[] = {
      {&w->Pad, {12, 22}, Qt::LeftButton, {"Pad.MouseDown left 150 300", "Pad.MouseUp left 150 300", "Pad.Click"}},
      {&w->Pad, {12, 22}, Qt::RightButton, {"Pad.MouseDown right 150 300", "Pad.MouseUp right 150 300"}},
      {&w->Caption, {10, 4}, Qt::LeftButton,
       {"Caption.MouseDown left 150 60", "Caption.MouseUp left 150 60", "Caption.Click"}},
      {&w->Group, {4, 4}, Qt::LeftButton, {"Group.MouseDown left 60 60", "Group.MouseUp left 60 60", "Group.Click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->fullName());
    w->log.clear();
    QTest::mouseClick(widget(*c.control), c.button, {}, c.at);
    EXPECT_EQ(w->log, c.events);
  }
}

TEST_F(UiTest, DraggingOverAPictureReportsTheHeldButton) {
  QWidget* pad = widget(w->Pad);
  QTest::mousePress(pad, Qt::LeftButton, {}, {10, 10});
  QTest::mouseMove(pad, {30, 40});
  QTest::mouseRelease(pad, Qt::LeftButton, {}, {30, 40});
  EXPECT_EQ(w->of("Pad"), (std::vector<std::string>{"Pad.MouseDown left 120 120", "Pad.MouseMove left 420 570",
                                                      "Pad.MouseUp left 420 570", "Pad.Click"}));
  // Released outside the box: no Click.
  w->log.clear();
  QTest::mousePress(pad, Qt::LeftButton, {}, {10, 10});
  QTest::mouseRelease(pad, Qt::LeftButton, {}, {150, 10});
  EXPECT_EQ(w->count("Pad.Click"), 0);
}

TEST_F(UiTest, ShapesAndLabelsAreDrawnBelowWindowedControls) {
  QWidget* ring = widget(w->Ring);
  EXPECT_EQ(pixel(ring, 16, 16), QColor(Qt::green));
  EXPECT_LT(qGray(pixel(ring, 16, 0).rgb()), 80);  // the black outline, smoothed
  EXPECT_NE(pixel(ring, 0, 0), QColor(Qt::green));   // outside the circle
  w->Ring.setBackColour(colours::kRed);
  EXPECT_EQ(pixel(ring, 16, 16), QColor(Qt::red));
  // A label and a text box on the same spot: the box is on top.
  w->Caption.move(120, 120, 495, 285);
  QWidget* top = view->client()->childAt(widget(w->Name)->geometry().center());
  EXPECT_EQ(top, widget(w->Name));
}

TEST_F(UiTest, ThePointerGoesThroughAShapeToTheWindow) {
  std::vector<std::string> window;
  w->onMouseDown = [&](MouseButton b, double x, double y) {
    window.push_back("down " + std::string(b == MouseButton::Left ? "left" : "other") + " " +
                     std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)));
  };
  // Ring stands at 6000, 1800 twips: 400, 120 pixels of the client area.
  const QPoint inRing(416, 136);
  QWidget* under = view->client()->childAt(inRing);
  EXPECT_NE(under, widget(w->Ring));
  QTest::mousePress(under ? under : view->client(), Qt::LeftButton, {},
                    under ? under->mapFrom(view->client(), inRing) : inRing);
  EXPECT_EQ(window, std::vector<std::string>{"down left 6240 2040"});
  EXPECT_FALSE(w->has("Ring."));
}

TEST_F(UiTest, LabelsKeepTheirDesignLook) {
  auto* label = widget<QLabel>(w->Caption);
  EXPECT_FALSE(label->autoFillBackground());  // see-through by default
  w->Caption.transparent = false;
  w->Caption.border = true;
  w->Caption.setAlignment(Alignment::Center);
  w->Caption.setBackColour(colours::kYellow);
  EXPECT_TRUE(label->autoFillBackground());
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
  EXPECT_NE(label->frameShape(), QFrame::NoFrame);
}

}  // namespace
}  // namespace velorix::uitest
