// The renderer and the window view: views follow the model window's life,
// controls sit at their twip rectangles, the close box asks the model, the
// focus is kept in step, and nothing calls into a dead control or view.
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <optional>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

TEST_F(UiTest, ControlsSitAtTheirTwipRectanglesInTheirContainers) {
  // 15 twips to the pixel; a frame's controls are placed from its top left.
  struct Case {
    const Control* control;
    QRect rect;
    const Control* container;
  } cases[] = {
      {&w->Name, {8, 8, 33, 19}, nullptr},
      {&w->Fader, {8, 52, 33, 121}, nullptr},
      {&w->Blackout, {60, 8, 81, 33}, nullptr},
      {&w->Group, {60, 72, 133, 100}, nullptr},
      {&w->OptB, {8, 68, 113, 19}, &w->Group},
      {&w->Time, {473, 8, 54, 145}, nullptr},
      {&w->Time.picTicks, {16, 8, 12, 133}, &w->Time},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->fullName());
    QWidget* wid = view->widget(*c.control);
    ASSERT_NE(wid, nullptr);
    EXPECT_EQ(wid->geometry(), c.rect);
    QWidget* parent = c.container ? view->widget(*c.container) : view->client();
    EXPECT_EQ(wid->parentWidget(), parent);
  }
  EXPECT_EQ(view->client()->size(), QSize(600, 360));
  EXPECT_EQ(view->windowTitle(), "Test Desk");
  // Timers and menu items have no widget of their own.
  EXPECT_EQ(view->widget(w->Tick), nullptr);
  EXPECT_EQ(view->widget(w->File), nullptr);
}

TEST_F(UiTest, ModelPropertiesReachTheWidget) {
  QLineEdit* name = widget<QLineEdit>(w->Name);
  w->Name.setToolTip(" Ch  1 Dimmer");
  w->Name.setEnabled(false);
  w->Caption.setText("Sub && Mix");
  w->Blackout.setText("ON");
  w->Full.move(120, 2640, 600, 300);
  w->Group.setText("Run");
  w->Caption.setVisible(false);
  EXPECT_EQ(name->toolTip(), " Ch  1 Dimmer");
  EXPECT_FALSE(name->isEnabled());
  EXPECT_EQ(widget<QLabel>(w->Caption)->text(), "Sub & Mix");
  EXPECT_FALSE(widget(w->Caption)->isVisible());
  EXPECT_EQ(widget<QPushButton>(w->Blackout)->text(), "ON");
  EXPECT_EQ(widget<QGroupBox>(w->Group)->title(), "Run");
  EXPECT_EQ(widget(w->Full)->geometry(), QRect(8, 176, 40, 20));
  // A disabled frame disables what it holds, as the model's gate does.
  w->Group.setEnabled(false);
  EXPECT_FALSE(widget(w->Loop)->isEnabled());
}

TEST_F(UiTest, ColoursAndFontsFollowTheModel) {
  QLineEdit* level = widget<QLineEdit>(w->Level);
  EXPECT_EQ(level->palette().color(QPalette::Base), QColor(0, 255, 0));
  w->Level.setBackColour(rgb(255, 0, 0));
  w->Level.setForeColour(rgb(0, 0, 255));
  EXPECT_EQ(level->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(level->palette().color(QPalette::Text), QColor(0, 0, 255));
  // System colours come from the palette's roles.
  w->Level.setBackColour(colours::kWindowBackground);
  EXPECT_EQ(level->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  // The design's bitmap face becomes a sans-serif of the same size.
  EXPECT_DOUBLE_EQ(level->font().pointSizeF(), 8.25);
  EXPECT_TRUE(widget(w->Status)->font().bold());
  w->Level.setFont({"MS Sans Serif", 6.75, false, false});
  EXPECT_DOUBLE_EQ(level->font().pointSizeF(), 6.75);
}

TEST_F(UiTest, TheViewFollowsShowHideAndUnload) {
  QPointer<ui::WindowView> first = view;
  EXPECT_TRUE(first->isVisible());
  w->hide();
  EXPECT_FALSE(first->isVisible());
  w->show();
  EXPECT_EQ(renderer.view(*w), first.data());
  EXPECT_TRUE(first->isVisible());
  ASSERT_TRUE(w->unload());
  EXPECT_EQ(renderer.view(*w), nullptr);
  EXPECT_FALSE(first->isVisible());
  settle();
  EXPECT_TRUE(first.isNull());  // deleted once the unloading event is over
  // Loading again gives a fresh view.
  w->show();
  view = renderer.view(*w);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(widget(w->Fader), nullptr);
}

TEST_F(UiTest, AWindowWatchedWhileShownGetsItsViewAtOnce) {
  TestWindow second(env);
  second.setCaption("Second");
  second.show();
  renderer.watch(second);
  ASSERT_NE(renderer.view(second), nullptr);
  EXPECT_EQ(renderer.view(second)->windowTitle(), "Second");
  second.setCaption(" Velorix   show.prd");
  EXPECT_EQ(renderer.view(second)->windowTitle(), " Velorix   show.prd");
  renderer.forget(second);
  EXPECT_EQ(renderer.view(second), nullptr);
}

TEST_F(UiTest, TheCloseBoxAsksTheModel) {
  // Cancelled: the window stays; allowed: it unloads and the view goes.
  w->cancelUnload = 1;
  QCloseEvent refused;
  QApplication::sendEvent(view, &refused);
  EXPECT_FALSE(refused.isAccepted());
  EXPECT_TRUE(w->loaded());
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(w->count("Form_QueryUnload"), 1);

  w->cancelUnload = 0;
  QPointer<ui::WindowView> old = view;
  QCloseEvent allowed;
  QApplication::sendEvent(view, &allowed);
  EXPECT_TRUE(allowed.isAccepted());
  EXPECT_FALSE(w->loaded());
  settle();
  EXPECT_TRUE(old.isNull());
}

TEST_F(UiTest, UnloadFromInsideAButtonClickIsSafe) {
  // The OK button of a dialog unloads its own window from its click.
  w->Full.onClick = [this] { w->unload(); };
  QPointer<QPushButton> full = widget<QPushButton>(w->Full);
  QTest::mouseClick(full, Qt::LeftButton);
  EXPECT_FALSE(w->loaded());
  settle();
  EXPECT_TRUE(full.isNull());
}

TEST_F(UiTest, AWatchedWindowDestroyedWithoutForgetLeavesNothingBehind) {
  // Nobody forgets it, between events or from inside a click on one of its
  // own buttons: its view goes, and the renderer keeps nothing of it (a new
  // window in the same storage is a window of its own, with its own view).
  struct Case {
    const char* how;
    bool fromItsOwnClick;
  } cases[] = {{"between events", false}, {"from its own button's click", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::optional<TestWindow> second(std::in_place, env);
    renderer.watch(*second);
    second->show();
    QPointer<ui::WindowView> v = renderer.view(*second);
    ASSERT_FALSE(v.isNull());
    QPointer<QWidget> button = v->widget(second->Full);
    if (c.fromItsOwnClick) {
      second->Full.onClick = [&second] { second.reset(); };
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      second.reset();
    }
    ASSERT_FALSE(second.has_value());
    settle();
    EXPECT_TRUE(v.isNull());
    EXPECT_TRUE(button.isNull());
    second.emplace(env);
    renderer.watch(*second);
    second->show();
    EXPECT_NE(renderer.view(*second), nullptr);
    renderer.forget(*second);
  }
  w->Full.setText("still here");
  EXPECT_EQ(widget<QPushButton>(w->Full)->text(), "still here");
}

TEST_F(UiTest, TheMouseWhereNoControlIsReachesTheWindowsOwnEvents) {
  // Through the top-level window, as the pointer comes: in twips of the
  // client area; what lands on a control stays the control's.
  std::vector<std::string> seen;
  auto record = [&seen](const char* what) {
    return [&seen, what](MouseButton b, double x, double y) {
      seen.push_back(std::string(what) + " " + buttonName(b) + " " + std::to_string(std::lround(x)) + " " +
                     std::to_string(std::lround(y)));
    };
  };
  w->onMouseDown = record("down");
  w->onMouseMove = record("move");
  w->onMouseUp = record("up");
  QWindow* top = view->windowHandle();
  ASSERT_NE(top, nullptr);
  auto at = [&](const QWidget* on, QPoint p) { return on->mapTo(view, p); };
  QWidget* client = view->client();
  QTest::mousePress(top, Qt::LeftButton, {}, at(client, {300, 300}));
  QTest::mouseMove(top, at(client, {310, 290}));
  QTest::mouseRelease(top, Qt::LeftButton, {}, at(client, {310, 290}));
  QTest::mouseClick(top, Qt::RightButton, {}, at(client, {20, 340}));
  EXPECT_EQ(seen, (std::vector<std::string>{"down left 4500 4500", "move left 4650 4350", "up left 4650 4350",
                                            "down right 300 5100", "up right 300 5100"}));
  struct OnControl {
    const Control* control;
    QPoint where;
  } controls[] = {{&w->Caption, {10, 4}}, {&w->Group, {4, 95}}, {&w->Full, {10, 7}}};
  for (const OnControl& c : controls) {
    SCOPED_TRACE(c.control->fullName());
    seen.clear();
    w->log.clear();
    QTest::mouseClick(top, Qt::LeftButton, {}, at(widget(*c.control), c.where));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(w->count(c.control->fullName() + ".Click"), 1);
  }
}

TEST_F(UiTest, WindowSizeAndFrameFollowTheModel) {
  w->setClientSize(6000, 3000);
  EXPECT_EQ(view->client()->size(), QSize(400, 200));
  EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(view->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_NE(view->menuBar(), nullptr);
}

TEST_F(UiTest, ControlsAddedLaterAreBoundAfterTheEvent) {
  auto late = std::make_unique<Button>(*w, "Late");
  late->move(3000, 4000, 1200, 375);
  late->setText("Late");
  settle();
  auto* b = widget<QPushButton>(*late);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), "Late");
  EXPECT_EQ(b->geometry(), QRect(200, 267, 80, 25));
  // A control that dies before its view: its widget goes, nothing dangles.
  QPointer<QPushButton> gone = b;
  late.reset();
  settle();
  EXPECT_TRUE(gone.isNull());
  w->Full.setText("still here");
  EXPECT_EQ(widget<QPushButton>(w->Full)->text(), "still here");
}

TEST_F(UiTest, AControlAddedAndDestroyedBeforeBindingIsSkipped) {
  { Button brief(*w, "Brief"); }
  settle();
  SUCCEED();
}

TEST_F(UiTest, ControlsOutliveTheirView) {
  // The view goes first: the controls must not call into it afterwards.
  renderer.forget(*w);
  view = nullptr;
  w->Fader.setValue(12);
  w->Name.setText("after");
  w->Screens.addItem("more");
  EXPECT_EQ(w->Fader.value(), 12);
}

TEST_F(UiTest, FocusIsKeptInStepBothWays) {
  activate();
  // The model moves the focus (Enter walking the value boxes).
  w->Level.setFocus();
  EXPECT_EQ(view->focusWidget(), widget(w->Level));
  EXPECT_EQ(w->count("Level.GotFocus"), 1);
  // The operator moves it: LostFocus of the old control, GotFocus of the new.
  w->log.clear();
  widget(w->Name)->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(w->focus(), &w->Name);
  EXPECT_EQ(w->log, (std::vector<std::string>{"Level.LostFocus", "Name.GotFocus"}));
  // Tab goes in the order the controls were made.
  w->log.clear();
  QTest::keyClick(widget(w->Name), Qt::Key_Tab);
  EXPECT_EQ(w->focus(), &w->Level);
}

TEST_F(UiTest, TheFirstControlHasTheFocusWhenTheWindowComesUp) {
  activate();
  EXPECT_EQ(w->focus(), &w->Name);
  EXPECT_EQ(QApplication::focusWidget(), widget(w->Name));
}

TEST_F(UiTest, KeysReachTheWindowWhenNoControlTakesThem) {
  // A window of pictures and labels only: the keys go to its KeyPress.
  struct Panel : Window {
    explicit Panel(Environment& env) : Window(env, "Panel", "Panel") {}
    Label Title{*this, "Title"};
    PictureBox Lamp{*this, "Lamp"};
  } panel(env);
  int seen = 0;
  panel.onKeyPress = [&](int& k) { seen = k; };
  panel.show();
  renderer.watch(panel);
  ui::WindowView* v = renderer.view(panel);
  v->activateWindow();
  settle();
  QTest::keyClick(v, Qt::Key_5);
  EXPECT_EQ(seen, '5');
  renderer.forget(panel);
}

TEST_F(UiTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
  std::vector<std::string> order;
  w->keyPreview = true;
  w->onKeyPress = [&](int& k) { order.push_back("window " + std::to_string(k)); };
  w->Fader.onKeyPress = [&](int& k) { order.push_back("fader " + std::to_string(k)); };
  activate();
  w->Fader.setFocus();
  QTest::keyClick(widget(w->Fader), Qt::Key_3);
  EXPECT_EQ(order, (std::vector<std::string>{"window 51", "fader 51"}));
}

}  // namespace
}  // namespace velorix::uitest
