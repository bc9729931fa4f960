// Text boxes: what typing does to the text, the maximum length, locking,
// selections, and the KeyPress handlers of the box and of its window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rig.h"
#include "toolkit/text_box.h"

namespace velorix::toolkit::testing {
namespace {

// Drives a text box from two sides, through the operator's calls (userType, userKey, userReplace)
// and the program's (setText, setMaxLength, setLocked and the selection setters), and compares the
// text that results. Where order matters, Change and KeyPress handlers write to a shared log,
// which is then compared whole. The fixture shows the form before each test body runs. The members
// are declared so that the box ends before its form and the form before the environment it refers
// to.
class TextBoxes : public ::testing::Test {
 protected:
  TextBoxes() { form.show(); }
  Rig rig;
  Form form{rig.env};
  TextBox box{form, "Text1"};
  Log log;
};

// "\b" in a typed text is the backspace key.
struct TypeCase {
  const char* name;
  // Counted in characters; 0 sets no limit, so "abcdef" is taken whole.
  int maxLength;
  std::string program;  // set by the program first
  std::string typed;
  std::string expected;
};
// GoogleTest finds this through the namespace of TypeCase and prints the name of a failing case in
// place of its raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class Typing : public TextBoxes, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Typing, MaximumLengthLimitsTypingOnly) {
  const TypeCase& c = GetParam();
  box.setMaxLength(c.maxLength);
  // Set after the limit on purpose: "abcdef" must stay whole although a limit of 3 is already in
  // force.
  box.setText(c.program);
  EXPECT_EQ(box.text(), c.program) << "the program may set any length";
  // The gate stays open even when characters are dropped: typing "abcd" with a limit of 3 loses
  // the "d" and still answers Open.
  EXPECT_EQ(box.userType(c.typed), Gate::Open);
  EXPECT_EQ(box.text(), c.expected);
}

// BackspaceMakesRoom, traced: "abc" is full at 3, the backspace leaves "ab", "x" makes "abx" and
// "y" finds no room. In LimitCountsCharacters five bytes form two characters, which fill a limit
// of 2, so the "x" is refused.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, Typing,
    ::testing::Values(TypeCase{"NoLimit", 0, "", "abcdef", "abcdef"},
                      TypeCase{"StopsAtTheLimit", 3, "", "abcd", "abc"},
                      TypeCase{"ProgramTextOverTheLimit", 3, "abcdef", "x", "abcdef"},
                      TypeCase{"BackspaceMakesRoom", 3, "abc", "\bxy", "abx"},
                      TypeCase{"LimitCountsCharacters", 2, "", "\xC3\xA9\xE2\x82\xAC" "x", "\xC3\xA9\xE2\x82\xAC"},
                      TypeCase{"BackspaceTakesAWholeCharacter", 0, "a\xC3\xA9", "\b", "a"},
                      TypeCase{"BackspacePastTheStart", 0, "ab", "\b\b\b", ""},
                      TypeCase{"ControlCharactersAreNotText", 0, "a", "\t\x1b\r", "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxes, EachTypedCharacterIsOneChange) {
  box.onChange = [&] { log.push_back(box.text()); };
  box.userType("ab");
  box.userType("\b");
  box.userType("\b");  // empty already: nothing changes
  box.userType("\b");
  EXPECT_EQ(log, (Log{"a", "ab", "a", ""}));
  EXPECT_EQ(form.focus(), &box) << "typing goes to the focused box";
}

TEST_F(TextBoxes, PasteReplacesTheTextCutToTheMaximumLength) {
  box.setText("old");
  box.setMaxLength(4);
  box.onChange = [&] { log.push_back(box.text()); };
  // A paste is one Change, not one for each character, and the handler does not see an empty text
  // between "old" and "abcd".
  box.userReplace("abcdef");
  EXPECT_EQ(log, (Log{"abcd"}));
}

TEST_F(TextBoxes, LockedBoxTakesNoTextButSeesTheKeys) {
  // Set before the handlers are attached, so that the log holds the operator's actions alone.
  box.setText("12");
  box.setLocked(true);
  box.onChange = [&] { log.push_back("change"); };
  box.onKeyPress = [&](int& key) { log.push_back("key " + std::to_string(key)); };
  box.userType("3");
  box.userKey(kKeyBackspace);
  // A refused paste leaves no trace in the log: it raises neither KeyPress nor Change.
  box.userReplace("99");
  EXPECT_EQ(box.text(), "12");
  EXPECT_EQ(log, (Log{"key 51", "key 8"}));
  box.setText("7");  // the program is not locked out
  EXPECT_EQ(box.text(), "7");
}

struct SelectionCase {
  const char* name;
  std::string text;
  // selStart and selLength count characters, not bytes; a maxLength of 0 is no limit.
  int selStart, selLength, maxLength;
  std::string typed;
  std::string expected;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SelectionTyping : public TextBoxes, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTyping, TypingReplacesTheSelection) {
  const SelectionCase& c = GetParam();
  // The text has to come first, because setText puts the caret back at 0 and a start set earlier
  // would be lost. The length follows the start, as it selects from the caret.
  box.setText(c.text);
  box.setMaxLength(c.maxLength);
  box.setSelStart(c.selStart);
  box.setSelLength(c.selLength);
  box.userType(c.typed);
  EXPECT_EQ(box.text(), c.expected);
  // Holds for the refused key of FullBoxNoSelection too, where the text does not change.
  EXPECT_EQ(box.selLength(), 0);
}

// FullBoxPartSelected, traced: "X" takes the place of the selected "b", so "aXc" is full again at
// 3 and "Y" is refused. In CharactersNotBytes, start 1 means the "t", although it is the third
// byte.
INSTANTIATE_TEST_SUITE_P(Toolkit, SelectionTyping,
                         ::testing::Values(SelectionCase{"Middle", "hello", 1, 3, 0, "X", "hXo"},
                                           SelectionCase{"AllThenMore", "hello", 0, 5, 0, "XY", "XY"},
                                           SelectionCase{"FullBoxAllSelected", "abc", 0, 3, 3, "xyzw", "xyz"},
                                           SelectionCase{"FullBoxPartSelected", "abc", 1, 1, 3, "XY", "aXc"},
                                           SelectionCase{"FullBoxNoSelection", "abc", 1, 0, 3, "X", "abc"},
                                           SelectionCase{"BackspaceDeletesIt", "hello", 1, 3, 0, "\b", "ho"},
                                           SelectionCase{"CharactersNotBytes", "\xC3\xA9t\xC3\xA9", 1, 1, 0, "X",
                                                         "\xC3\xA9X\xC3\xA9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxes, ProgramTextPutsTheCaretAtTheStart) {
  // Typing first moves the caret away from 0, so the check below shows that setText brought it
  // back.
  box.userType("abcdef");
  box.setText("12345");
  EXPECT_EQ(box.selStart(), 0);
  box.setSelLength(2);  // selects from the caret
  box.userType("X");
  EXPECT_EQ(box.text(), "X345");
}

TEST_F(TextBoxes, SelectionStaysInsideATextTheChangeHandlerShortened) {
  // A Change handler that puts back a valid number, as the desk's value
  // boxes do, must not leave the caret past the end of the new text.
  box.setText("12345");
  // The handler sets the text from inside Change. "0" passes its own test, so a Change raised by
  // that setText would not set the text again.
  box.onChange = [&] {
    if (box.text().find_first_not_of("0123456789") != std::string::npos) box.setText("0");
  };
  box.setSelStart(3);
  box.setSelLength(2);
  // "45" is selected, so the box holds "123x" when the handler runs, and the caret stands beyond
  // the one character the handler leaves.
  box.userType("x");
  EXPECT_EQ(box.text(), "0");
  EXPECT_LE(box.selStart(), 1);
  // Asks for more than the text holds; start and length together must still end within its single
  // character.
  box.setSelLength(5);
  EXPECT_GE(box.selLength(), 0);
  EXPECT_LE(box.selStart() + box.selLength(), 1);
  box.setMaxLength(3);
  box.userType("78");
  EXPECT_EQ(box.text(), "078");
}

TEST_F(TextBoxes, KeyPressCanSwallowOrChangeTheKey) {
  // The key comes by reference, and what the handler leaves in it is what the box types; 0 types
  // nothing. The log is written first and so keeps the key as pressed: "a" is logged as 97 - 32 =
  // 65 goes into the text.
  box.onKeyPress = [&](int& key) {
    log.push_back(std::string(1, static_cast<char>(key)));
    if (key >= '0' && key <= '9') key = 0;
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  };
  box.userType("a1b2");
  box.userKey('c');
  EXPECT_EQ(box.text(), "ABC");
  EXPECT_EQ(log, (Log{"a", "1", "b", "2", "c"}));
}

TEST_F(TextBoxes, WindowKeyPreviewSeesKeysFirstAndMaySwallowThem) {
  struct Case {
    bool preview;
    Log log;
    std::string text;
  };
  // With preview on, the form turns "x" into 0, so the box neither hears nor types it. With
  // preview off, the form's handler is not run for either key, and "x" is typed.
  const Case cases[] = {
      {true, {"form a", "box a", "form x"}, "a"},
      {false, {"box a", "box x"}, "ax"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preview ? "key preview" : "no key preview");
    log.clear();
    box.setText("");
    form.keyPreview = c.preview;
    form.onKeyPress = [&](int& key) {
      log.push_back(std::string("form ") + static_cast<char>(key));
      if (key == 'x') key = 0;
    };
    box.onKeyPress = [&](int& key) { log.push_back(std::string("box ") + static_cast<char>(key)); };
    // Asserted, since form.userKey reaches the box through the focus and the checks after it would
    // mean nothing without it.
    ASSERT_EQ(box.userFocus(), Gate::Open);
    form.userKey('a');  // the window hands the key to the focused control
    form.userKey('x');
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(box.text(), c.text);
  }
  // With nothing focused the window's own KeyPress gets the key.
  form.keyPreview = false;
  // Preview is off, so "form q" can come only from the window handling the key itself.
  box.userLeave();
  log.clear();
  form.userKey('q');
  EXPECT_EQ(log, (Log{"form q"}));
}

TEST_F(TextBoxes, EnterReachesKeyPressAndBreaksTheLineOnlyInAMultiLineBox) {
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "multi-line" : "single line");
    log.clear();
    box.setText("a");
    box.multiLine = multi;
    box.onKeyPress = [&](int& key) { log.push_back("key " + std::to_string(key)); };
    // The handler leaves the key as it is, so the two passes differ only in what the box does with
    // Enter.
    box.userKey(kKeyEnter);
    EXPECT_EQ(log, Log{"key 13"});
    EXPECT_EQ(box.text(), multi ? "a\r\n" : "a");
  }
}

}  // namespace
}  // namespace velorix::toolkit::testing
