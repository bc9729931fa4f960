// Text boxes: every key with a character is the model's KeyPress and the
// model types; the widget only shows the model's text and selection. Paste,
// cut and Delete are one replace; the focus leaving is userLeave.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/ui/ui_fixture.h"

namespace velorix::uitest {
namespace {

using Events = std::vector<std::string>;

class UiTextBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    activate();
    w->Name.setText("");
    w->Name.setFocus();
    w->log.clear();
  }
  QLineEdit* name() const { return widget<QLineEdit>(w->Name); }
  // Name's events other than focus and the mouse.
  Events keysAndChanges() const {
    Events out;
    for (const std::string& e : w->of("Name"))
      if (e.find("KeyPress") != std::string::npos || e.find("Change") != std::string::npos) out.push_back(e);
    return out;
  }
};

TEST_F(UiTextBoxTest, TypingRunsKeyPressAndTheModelTypes) {
  QTest::keyClicks(name(), "ab");
  EXPECT_EQ(keysAndChanges(), (Events{"Name.KeyPress 97", "Name.Change", "Name.KeyPress 98", "Name.Change"}));
  EXPECT_EQ(w->Name.text(), "ab");
  EXPECT_EQ(name()->text(), "ab");
  EXPECT_EQ(name()->cursorPosition(), 2);
}

TEST_F(UiTextBoxTest, ControlKeysCarryTheirCodes) {
  struct Case {
    Qt::Key key;
    int code;
    const char* after;
  } cases[] = {
      {Qt::Key_Backspace, 8, "ab"},
      {Qt::Key_Return, 13, "abc"},  // a single-line box keeps its text
      {Qt::Key_Enter, 13, "abc"},
      {Qt::Key_Escape, 27, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    w->Name.setText("abc");
    w->Name.setSelStart(3);
    w->log.clear();
    QTest::keyClick(name(), c.key);
    EXPECT_EQ(w->count("Name.KeyPress " + std::to_string(c.code)), 1);
    EXPECT_EQ(w->Name.text(), c.after);
    EXPECT_EQ(name()->text(), c.after);
  }
}

TEST_F(UiTextBoxTest, TheWidgetNeverEditsItself) {
  // A swallowed key leaves the text as it was; a handler's change shows.
  w->swallow = 'x';
  QTest::keyClicks(name(), "x");
  EXPECT_EQ(name()->text(), "");
  w->Name.onKeyPress = [](int& k) { k = std::toupper(k); };
  QTest::keyClicks(name(), "q");
  EXPECT_EQ(w->Name.text(), "Q");
  EXPECT_EQ(name()->text(), "Q");
  // A locked box runs KeyPress but takes no character.
  w->Level.setFocus();
  w->log.clear();
  QTest::keyClicks(widget(w->Level), "7");
  EXPECT_EQ(w->count("Level.KeyPress 55"), 1);
  EXPECT_EQ(widget<QLineEdit>(w->Level)->text(), "0");
}

TEST_F(UiTextBoxTest, ProgramTextShowsWithoutEcho) {
  w->Name.setText(" 5");
  EXPECT_EQ(name()->text(), " 5");
  EXPECT_EQ(keysAndChanges(), Events{"Name.Change"});
  // A program change puts the caret at the start, nothing selected.
  EXPECT_EQ(name()->cursorPosition(), 0);
  EXPECT_FALSE(name()->hasSelectedText());
}

TEST_F(UiTextBoxTest, SelectionsGoBothWays) {
  w->Name.setText("hello");
  w->Name.selectAll();
  EXPECT_EQ(name()->selectedText(), "hello");
  w->Name.setSelStart(5);
  QTest::keyClick(name(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(name(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(w->Name.selStart(), 3);
  EXPECT_EQ(w->Name.selLength(), 2);
  // Typing over the operator's selection replaces it.
  QTest::keyClicks(name(), "p");
  EXPECT_EQ(w->Name.text(), "help");
  EXPECT_EQ(name()->text(), "help");
}

TEST_F(UiTextBoxTest, PasteCutAndDeleteAreOneReplaceEach) {
  const auto paste = [](QLineEdit* e) { QTest::keySequence(e, QKeySequence::Paste); };
  const auto del = [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Delete); };
  struct Case {
    const char* what;
    int selStart, selLength;
    std::function<void(QLineEdit*)> act;
    const char* text;
    int caret;
    const char* clipboard;
  } cases[] = {
      {"paste over all", 0, 5, paste, "xyz", 3, "xyz"},
      {"paste over a part", 1, 3, paste, "hxyzo", 4, "xyz"},
      {"cut", 1, 3, [](QLineEdit* e) { QTest::keySequence(e, QKeySequence::Cut); }, "ho", 1, "ell"},
      {"delete after the caret", 1, 0, del, "hllo", 1, "xyz"},
      {"delete a selection", 0, 2, del, "llo", 0, "xyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QGuiApplication::clipboard()->setText("xyz");
    w->Name.setText("hello");
    w->Name.setSelStart(c.selStart);
    w->Name.setSelLength(c.selLength);
    w->log.clear();
    c.act(name());
    EXPECT_EQ(w->Name.text(), c.text);
    EXPECT_EQ(name()->text(), c.text);
    EXPECT_EQ(w->Name.selStart(), c.caret);
    EXPECT_EQ(keysAndChanges(), Events{"Name.Change"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
  }
}

TEST_F(UiTextBoxTest, TheMaximumLengthHoldsForTypingAndPasting) {
  w->Name.setMaxLength(3);
  QTest::keyClicks(name(), "abcd");
  EXPECT_EQ(name()->text(), "abc");
  w->Name.setSelStart(1);
  w->Name.setSelLength(1);
  QGuiApplication::clipboard()->setText("12345");
  QTest::keySequence(name(), QKeySequence::Paste);
  EXPECT_EQ(w->Name.text(), "a1c");
}

TEST_F(UiTextBoxTest, FocusLeavingAndClicksReachTheModel) {
  // A double click: press, release, the double-click press, release. Its
  // second release raises MouseUp but no second Click.
  QTest::mouseClick(name(), Qt::LeftButton);
  QTest::mouseDClick(name(), Qt::LeftButton);
  QTest::mouseRelease(name(), Qt::LeftButton);
  EXPECT_EQ(w->count("Name.Click"), 1);
  EXPECT_EQ(w->count("Name.DblClick"), 1);
  EXPECT_EQ(w->count("Name.MouseUp left 240 135"), 2);
  widget(w->Level)->setFocus(Qt::TabFocusReason);
  for (auto& e : w->log) fprintf(stderr, "%s\n", e.c_str());
  EXPECT_EQ(w->count("Name.LostFocus"), 1);
  EXPECT_EQ(w->focus(), &w->Level);
}

TEST_F(UiTextBoxTest, TabbingInKeepsTheModelsSelection) {
  // Qt selects all of a line edit on Tab; the model's selection stands.
  w->Level.setText("155");
  w->Level.onGotFocus = [this] { w->Level.selectAll(); };
  w->Status.setText(" ON");
  QTest::keyClick(name(), Qt::Key_Tab);
  ASSERT_EQ(w->focus(), &w->Level);
  EXPECT_EQ(widget<QLineEdit>(w->Level)->selectedText(), "155");
  w->Status.setFocus();
  EXPECT_FALSE(widget<QLineEdit>(w->Status)->hasSelectedText());
  EXPECT_EQ(w->Status.selLength(), 0);
}

TEST_F(UiTextBoxTest, EnterCanWalkTheFocusToTheNextBox) {
  // As the main desk's value boxes do: Enter moves the focus on, and the
  // next box selects all of its text when it gets the focus.
  w->Level.setText("155");
  w->Name.onKeyPress = [this](int& k) {
    if (k == 13) w->Level.setFocus();
  };
  w->Level.onGotFocus = [this] { w->Level.selectAll(); };
  QTest::keyClick(name(), Qt::Key_Return);
  EXPECT_EQ(w->focus(), &w->Level);
  EXPECT_EQ(view->focusWidget(), widget(w->Level));
  EXPECT_EQ(widget<QLineEdit>(w->Level)->selectedText(), "155");
  EXPECT_EQ(w->count("Name.LostFocus"), 1);
}

TEST_F(UiTextBoxTest, ComposedCharactersAreTypedAsKeys) {
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("é"));
  QApplication::sendEvent(name(), &commit);
  EXPECT_EQ(w->count("Name.KeyPress 233"), 1);
  EXPECT_EQ(w->Name.text(), "é");
  EXPECT_EQ(name()->text(), QString::fromUtf8("é"));
}

TEST_F(UiTextBoxTest, AMultiLineBoxShowsLineEndsAsLines) {
  auto* notes = widget<QPlainTextEdit>(w->Notes);
  ASSERT_NE(notes, nullptr);
  w->Notes.setFocus();
  QTest::keyClicks(notes, "a");
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "b");
  EXPECT_EQ(w->Notes.text(), "a\r\nb");
  EXPECT_EQ(notes->toPlainText(), "a\nb");
  EXPECT_EQ(w->count("Notes.Change"), 3);
  // Offsets count CR LF as two characters in the model, one in the widget.
  w->Notes.setSelStart(3);
  w->Notes.setSelLength(1);
  EXPECT_EQ(notes->textCursor().selectedText(), "b");
  QTest::keyClick(notes, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(w->Notes.selStart(), 3);
  EXPECT_EQ(w->Notes.selLength(), 0);
}

}  // namespace
}  // namespace velorix::uitest
