// Command buttons, check boxes and option buttons: the operator's click is
// the control's userClick, once; the model decides what is ticked; the mouse
// buttons reach MouseDown and MouseUp (the flash buttons act while held).
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/binders/button_binder.h"

namespace velorix::uitest {
namespace {

using Events = std::vector<std::string>;

TEST_F(UiTest, AButtonClickIsOneClick) {
  QPushButton* full = widget<QPushButton>(w->Full);
  activate();
  struct Case {
    const char* how;
    std::function<void()> act;
  } cases[] = {
      {"mouse", [&] { QTest::mouseClick(full, Qt::LeftButton); }},
      {"space", [&] { QTest::keyClick(full, Qt::Key_Space); }},
      {"enter on the focused button", [&] { QTest::keyClick(full, Qt::Key_Return); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    w->log.clear();
    c.act();
    EXPECT_EQ(w->count("Full.Click"), 1);
  }
}

TEST_F(UiTest, MouseButtonsOnAButtonReachMouseDownAndUp) {
  // As the flash buttons see them: left held and let go, then a right click.
  QPushButton* b = widget<QPushButton>(w->Blackout);
  w->Blackout.onMouseDown = [this](MouseButton m, double, double) {
    if (m == MouseButton::Left) w->Blackout.setText("ON");
    w->log.push_back(std::string("Blackout.down ") + buttonName(m));
  };
  w->Blackout.onMouseUp = [this](MouseButton m, double, double) {
    if (m == MouseButton::Left) w->Blackout.setText("Flash 1");
    w->log.push_back(std::string("Blackout.up ") + buttonName(m));
  };
  QTest::mousePress(b, Qt::LeftButton);
  EXPECT_EQ(b->text(), "ON");  // shown while held
  QTest::mouseRelease(b, Qt::LeftButton);
  EXPECT_EQ(b->text(), "Flash 1");
  QTest::mouseClick(b, Qt::RightButton);
  EXPECT_EQ(w->of("Blackout"), (Events{"Blackout.GotFocus", "Blackout.down left", "Blackout.up left", "Blackout.Click",
                                        "Blackout.down right", "Blackout.up right"}));
}

TEST_F(UiTest, ADisabledButtonIgnoresTheOperator) {
  w->Full.setEnabled(false);
  QTest::mouseClick(widget(w->Full), Qt::LeftButton);
  w->Full.setEnabled(true);
  w->Full.setVisible(false);
  w->Full.userClick();
  EXPECT_EQ(w->count("Full.Click"), 0);
}

TEST_F(UiTest, GraphicalButtonsShowTheirColourReadably) {
  struct Case {
    Colour back;
    QColor caption;
  } cases[] = {
      {colours::kRed, Qt::white},
      {colours::kYellow, Qt::black},
      {rgb(0, 0, 128), Qt::white},
      {colours::kButtonFace, Qt::black},
  };
  QPushButton* b = widget<QPushButton>(w->Blackout);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.back);
    w->Blackout.setBackColour(c.back);
    const QImage face = b->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, 3), ui::toQColor(c.back));
    EXPECT_EQ(b->palette().color(QPalette::ButtonText), c.caption);
  }
  // A plain button ignores its back colour, as the toolkit does.
  w->Full.setBackColour(colours::kRed);
  const QImage plain = widget(w->Full)->grab().toImage();
  EXPECT_NE(plain.pixelColor(plain.width() / 2, plain.height() / 2), QColor(Qt::red));
}

TEST_F(UiTest, ButtonPicturesBecomeIcons) {
  w->Zero.setPicture("arrow-left");
  EXPECT_FALSE(widget<QPushButton>(w->Zero)->icon().isNull());
  w->Zero.setPicture("");
  EXPECT_TRUE(widget<QPushButton>(w->Zero)->icon().isNull());
  EXPECT_TRUE(ui::pictureIcon("no-such-picture", Qt::black).isNull());
}

TEST_F(UiTest, AButtonPictureShowsWhetherTheButtonIsEnabled) {
  // As the output monitor's bank arrows: the picture is drawn, the button
  // disabled or enabled and moved (the picture follows the size) in either
  // order; the arrow always reads as the button's state.
  QPushButton* b = widget<QPushButton>(w->Zero);
  w->Zero.move(120, 2910, 600, 375);
  const QColor normal = b->palette().color(QPalette::Active, QPalette::ButtonText);
  const QColor disabled = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
  ASSERT_NE(normal, disabled);
  auto arrow = [&] {
    const QImage face = b->grab().toImage();
    return face.pixelColor(face.rect().center()).name();
  };
  struct Case {
    const char* steps;
    std::function<void()> act;
    bool enabled;
  } cases[] = {
      {"drawn enabled", [&] { w->Zero.setPicture("arrow-left"); }, true},
      {"then disabled", [&] { w->Zero.setEnabled(false); }, false},
      {"moved while disabled", [&] { w->Zero.move(180, 2910, 600, 375); }, false},
      {"then enabled", [&] { w->Zero.setEnabled(true); }, true},
      {"drawn while disabled", [&] { w->Zero.setEnabled(false); w->Zero.setPicture("arrow-right"); }, false},
      {"then enabled again", [&] { w->Zero.setEnabled(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    c.act();
    EXPECT_EQ(b->isEnabled(), c.enabled);
    EXPECT_EQ(arrow(), (c.enabled ? normal : disabled).name());
  }
}

TEST_F(UiTest, ACheckBoxClickTogglesTheModelOnce) {
  QCheckBox* loop = widget<QCheckBox>(w->Loop);
  QTest::mouseClick(loop, Qt::LeftButton);
  EXPECT_EQ(w->Loop.value(), 1);
  EXPECT_TRUE(loop->isChecked());
  EXPECT_EQ(w->count("Loop.Click"), 1);
  // A program change shows, and raises the model's Click only.
  w->Loop.setValue(0);
  EXPECT_FALSE(loop->isChecked());
  EXPECT_EQ(w->count("Loop.Click"), 2);
  w->Loop.setValue(2);
  EXPECT_EQ(loop->checkState(), Qt::PartiallyChecked);
}

TEST_F(UiTest, TheModelDecidesWhatACheckBoxShows) {
  // A handler that refuses the tick (clears it again) wins over Qt's toggle.
  w->Loop.onClick = [this] { w->Loop.setValue(0); };
  QCheckBox* loop = widget<QCheckBox>(w->Loop);
  QTest::mouseClick(loop, Qt::LeftButton);
  EXPECT_EQ(w->Loop.value(), 0);
  EXPECT_FALSE(loop->isChecked());
}

TEST_F(UiTest, OptionButtonsFollowTheModelsGroup) {
  QRadioButton* a = widget<QRadioButton>(w->OptA);
  QRadioButton* b = widget<QRadioButton>(w->OptB);
  EXPECT_TRUE(a->isChecked());
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(w->OptB.value());
  EXPECT_FALSE(w->OptA.value());
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(a->isChecked());
  EXPECT_EQ(w->count("OptB.Click"), 1);
  // Clicking the chosen option keeps it chosen (Qt alone would clear it)
  // and raises Click again.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(b->isChecked());
  EXPECT_EQ(w->count("OptB.Click"), 2);
  w->OptA.setValue(true);
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
}

TEST_F(UiTest, EnterAndEscapePressTheDialogButtons) {
  w->defaultButton = &w->Full;
  w->cancelButton = &w->Zero;
  activate();
  w->Name.setFocus();
  QTest::keyClick(widget(w->Name), Qt::Key_Return);
  QTest::keyClick(widget(w->Name), Qt::Key_Escape);
  EXPECT_EQ(w->count("Full.Click"), 1);
  EXPECT_EQ(w->count("Zero.Click"), 1);
  // The keys went to the buttons, not to the box.
  EXPECT_EQ(w->count("Name.KeyPress 13"), 0);
  EXPECT_EQ(w->Name.text(), "1");
}

}  // namespace
}  // namespace velorix::uitest
