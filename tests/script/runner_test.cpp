// The runner's language: words and texts of a line, printed and expected
// value forms, and how whole scripts end (exit code, messages, transcript).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "lexer.h"
#include "runner.h"
#include "script_error.h"
#include "value.h"

namespace velorix::script {
namespace {

// Blanks inside an index list neither split the word nor stay in its text, so Chase_Levels(0, 1,
// 0) becomes one word without blanks.
TEST(ScriptLexer, SplitsWordsTextsCommentsAndIndexLists) {
  // The first # stands inside a text and is kept; the second one, outside, starts the comment.
  // Quotes after it are not read, or the count of three words would not hold.
  const Line line = splitLine("  expect  Chase_Levels(0, 1, 0) \"a \\\"b\\\"\\t#\\\\\" # the rest \"is\" comment");
  ASSERT_EQ(line.words.size(), 3u);
  EXPECT_EQ(line.words[0].text, "expect");
  EXPECT_EQ(line.words[1].text, "Chase_Levels(0,1,0)");
  // The flag matters later: matches() takes an unquoted 100.0 as the number 100, but a quoted
  // "0.0" does not equal the text "0".
  EXPECT_FALSE(line.words[1].quoted);
  EXPECT_EQ(line.words[2].text, "a \"b\"\t#\\");
  EXPECT_TRUE(line.words[2].quoted);
  // The source keeps the line as typed, double blanks and index blanks included. Only the leading
  // blanks and the comment, with the blank before it, are gone.
  EXPECT_EQ(line.source, "expect  Chase_Levels(0, 1, 0) \"a \\\"b\\\"\\t#\\\\\"");
  // What was read is written back the same way.
  EXPECT_EQ(written(line.words[2]), "\"a \\\"b\\\"\\t#\\\\\"");
  EXPECT_TRUE(splitLine("   # only a comment").words.empty());
  // An empty text still counts as a word. If it were dropped, words[2] would lie past the end of
  // the list.
  EXPECT_EQ(splitLine("replace C \"\"").words[2].text, "");
  EXPECT_EQ(quoted("\r\n"), "\"\\r\\n\"");
}

// In order: no closing quote, an unknown escape, letters right after a closing quote, a quote
// opening inside a word, one hex digit instead of two, two characters that are not hex, and \x at
// the end of the line.
TEST(ScriptLexer, RefusesBrokenTexts) {
  for (const char* bad : {"type C \"open", "type C \"bad \\q\"", "type C \"a\"b", "print a\"b\"",
                          "type C \"\\x1\"", "type C \"\\xZZ\"", "type C \"\\x"})
    EXPECT_THROW(splitLine(bad), ScriptError) << bad;
}

// Control characters never reach the transcript raw: they print as escapes
// that a text reads back to the same characters.
TEST(ScriptLexer, ControlCharactersPrintAsEscapesThatReadBack) {
  // The input is a std::string because one case holds a NUL, which would end a C string early. The
  // printed form can be a plain pointer, as a NUL appears there only as the characters \x00.
  struct Case {
    std::string text;
    const char* printed;
  };
  // The C1 literal is split before 2J because a C++ hex escape takes every hex digit that follows,
  // so \x9b2 would be read as one character. The script's own escape takes exactly two digits,
  // which is why \x9B2J reads back correctly.
  const Case cases[] = {
      {"\x1b[31mred", "\"\\x1B[31mred\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\a\b\f\v\x7f", "\"\\x07\\x08\\x0C\\x0B\\x7F\""},
      {"\r\n\t", "\"\\r\\n\\t\""},
      {"\xc2\x9b" "2J", "\"\\xC2\\x9B2J\""},      // a C1 character (CSI) in UTF-8
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},  // other characters stay
  };
  for (const Case& c : cases) {
    // The namespace is spelled out because a std::string argument also makes the compiler look in
    // std, where the standard library has a quoted of its own.
    EXPECT_EQ(script::quoted(c.text), c.printed);
    const Line back = splitLine(std::string("print ") + c.printed);
    // This has to stop the test on failure, since the next check reads words[1].
    ASSERT_EQ(back.words.size(), 2u) << c.printed;
    EXPECT_EQ(back.words[1].text, c.text) << c.printed;
  }
  // Hex digits are accepted in lower case too, although quoted() writes them in upper case.
  EXPECT_EQ(splitLine("print \"\\x41\\x6a\"").words[1].text, "Aj");
}

// A message stays short whatever the line: long words are cut to their
// start and end, and control characters are escaped.
TEST(ScriptLexer, MessagesCutLongWordsAndEscapeControlCharacters) {
  // The quotes touch the word, so the piece to cut has 1000002 characters. The first 48 (quote and
  // 47 j) and the last 16 (15 j and quote) stay, which leaves 999938 to report as cut.
  const std::string word(1000000, 'j');
  const std::string cut = messageText("unknown command '" + word + "'");
  EXPECT_EQ(cut, "unknown command '" + std::string(47, 'j') + "...(999938 characters cut)..." +
                     std::string(15, 'j') + "'");
  EXPECT_EQ(messageText("unknown window '\x1b]0;title\x07'"), "unknown window '\\x1B]0;title\\x07'");
  // A word of 80 characters is still printed whole.
  EXPECT_EQ(messageText("short words stay: " + std::string(80, 'x')), "short words stay: " + std::string(80, 'x'));
  // A cut never splits a character of several bytes.
  const std::string accents = messageText("'" + std::string(100, 'a') + "\xc3\xa9\xc3\xa9" + std::string(100, 'b') + "'");
  EXPECT_NE(accents.find("...("), std::string::npos);
  EXPECT_EQ(accents.find("\xc3..."), std::string::npos);
  // Many blanks cannot make a long message either.
  std::string blanks;
  // No word here is long, so cutting words does not help: only a limit on the message as a whole
  // keeps these 200000 characters below 2100.
  for (int i = 0; i < 100000; ++i) blanks += "a ";
  EXPECT_LT(messageText(blanks).size(), 2100u);
}

TEST(ScriptValues, PrintedForms) {
  EXPECT_EQ(printed(Value::ofInteger(-1)), "-1");
  // Reals print with 15 significant digits, which hides binary rounding noise: 0.09999999999999998
  // becomes 0.1, and 12345678901234560 further down becomes 12345678901234600.
  EXPECT_EQ(printed(Value::ofReal(0.09999999999999998)), "0.1");
  EXPECT_EQ(printed(Value::ofReal(120.05)), "120.05");
  EXPECT_EQ(printed(Value::ofReal(240)), "240");
  // Plain decimal, never an exponent.
  EXPECT_EQ(printed(Value::ofReal(0.00001)), "0.00001");
  EXPECT_EQ(printed(Value::ofReal(-1.5e-7)), "-0.00000015");
  EXPECT_EQ(printed(Value::ofReal(1e20)), "100000000000000000000");
  EXPECT_EQ(printed(Value::ofReal(1.234567890123456e16)), "12345678901234600");
  // Negative zero loses its sign, so a transcript does not show -0.
  EXPECT_EQ(printed(Value::ofReal(-0.0)), "0");
  EXPECT_EQ(printed(Value::ofText(" OFF")), "\" OFF\"");
  EXPECT_EQ(printed(Value::ofBoolean(true)), "true");
  // A colour prints as a signed 32-bit number: 0x8000000F is 2147483663, less 4294967296 gives
  // -2147483633. With the top bit clear, as in the next case, the number stays as it is.
  EXPECT_EQ(printed(Value::ofColour(0x8000000F)), "-2147483633");
  EXPECT_EQ(printed(Value::ofColour(0x00FFFF00)), "16776960");
  EXPECT_EQ(printed(Value::ofWord("question")), "question");
  // A word prints bare, but an empty one prints as a pair of quotes so that the line still shows a
  // value. The transcript test relies on this for lastdialog.
  EXPECT_EQ(printed(Value::ofWord("")), "\"\"");
}

TEST(ScriptValues, ExpectComparesNumbersAsNumbersAndTextsAsTexts) {
  struct Case {
    Value actual;
    Word expected;
    bool match;
  };
  // The word true reads as -1 against a number or a flag and as 1 against a tick, so integer 1 and
  // a tick of 2 both fail to match it. A colour matches its signed and its unsigned number. The
  // typographic minus sign before 5 counts as a minus; its literal is split so that the 5 is not
  // taken into the hex escape.
  const Case cases[] = {
      {Value::ofInteger(100), {"100", false}, true},
      {Value::ofInteger(100), {"100.0", false}, true},
      {Value::ofInteger(100), {"101", false}, false},
      {Value::ofInteger(-1), {"true", false}, true},
      {Value::ofInteger(0), {"false", false}, true},
      {Value::ofInteger(-5), {"\xE2\x88\x92" "5", false}, true},
      {Value::ofReal(0.09999999999999998), {"0.1", false}, true},
      {Value::ofReal(0.1), {"0.10000000001", false}, false},
      {Value::ofReal(57.5000000000002), {"57.5", false}, false},
      {Value::ofText("0"), {"0", false}, true},
      {Value::ofText("0"), {"0.0", true}, false},
      {Value::ofText(" ON"), {" ON", true}, true},
      {Value::ofText(" ON"), {"ON", true}, false},
      {Value::ofBoolean(false), {"false", false}, true},
      {Value::ofBoolean(true), {"-1", false}, true},
      {Value::ofColour(0x8000000F), {"2147483663", false}, true},
      {Value::ofColour(0x8000000F), {"-2147483633", false}, true},
      {Value::ofWord("OKCancel"), {"OKCancel", true}, true},
      // A tick is 0/1: true stands for 1 there, and -1 for a flag.
      {Value::ofChecked(1), {"true", false}, true},
      {Value::ofChecked(1), {"1", false}, true},
      {Value::ofChecked(0), {"false", false}, true},
      {Value::ofChecked(0), {"true", false}, false},
      {Value::ofChecked(2), {"true", false}, false},
      {Value::ofInteger(1), {"true", false}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matches(c.actual, c.expected), c.match) << printed(c.actual) << " vs " << written(c.expected);
  // A word that cannot be read as the value's kind throws instead of counting as a mismatch, so a
  // typing error in a script is not reported as a failed expect.
  EXPECT_THROW(matches(Value::ofInteger(1), Word{"one", false}), ScriptError);
  EXPECT_THROW(matches(Value::ofBoolean(true), Word{"yes", false}), ScriptError);
  // A fraction is refused rather than rounded, and the upper bound 255 is itself allowed, so 256
  // is the first number too many.
  EXPECT_THROW(parseInteger(Word{"55.5", false}, 0, 255), ScriptError);
  EXPECT_THROW(parseInteger(Word{"256", false}, 0, 255), ScriptError);
  EXPECT_THROW(parseReal(Word{"0x10", false}), ScriptError);
  EXPECT_THROW(parseReal(Word{"1,5", false}), ScriptError);
}

// What one script run left behind: the transcript, with its FAIL lines, is in out, and messages
// about lines that could not run are in err.
struct Outcome {
  int exit;
  std::string out;
  std::string err;
};

// Each call makes a new Runner, so pokes and queued answers of one script do not reach the next.
// The name case.vsc is what the expected messages and FAIL lines begin with.
Outcome run(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  Runner runner(out, err);
  const int rc = runner.run(in, "case.vsc");
  return {rc, out.str(), err.str()};
}

// Lines the runner cannot run: exit 2, the message naming file, line and word.
TEST(ScriptRunner, LinesThatCannotRunStopWithTheWordNamed) {
  // The message is looked for as a part of the error output, so a case may leave out the file and
  // line prefix or the tail of a long message.
  struct Case {
    std::string script;
    std::string message;
  };
  // The first case fails on its second line to show that lines are counted from 1. Among the
  // waits, 1000000.5 is just over the limit, 1e999 is too large for a double and so is a bad
  // number rather than one out of range, and -1 has a message of its own. The long word loses
  // 99938 of its 100002 characters, quotes included.
  const Case cases[] = {
      {"tick\njump Hoofdblad", "case.vsc:2: unknown command 'jump'"},
      {"print Blakout", "case.vsc:1: unknown window or table 'Blakout'"},
      {"click Hoofdblad.blackbut", "case.vsc:1: unknown control 'blackbut' in window 'Hoofdblad'"},
      {"open Hoofblad", "case.vsc:1: unknown window 'Hoofblad'"},
      {"print Hoofdblad.Slider1(0).valeu", "unknown property 'valeu' of control 'Hoofdblad.Slider1(0)'"},
      {"print Hoofdblad.caption.x", "unknown control 'caption' in window 'Hoofdblad'"},
      {"print Playdesk.Screen_Fade_Time.lblMin.txt", "unknown property 'txt' of control 'Playdesk.Screen_Fade_Time.lblMin'"},
      {"print Playdesk.Fade_Posit", "unknown control 'Fade_Posit' in window 'Playdesk'"},
      {"print Desk_Levels(33)", "index out of bounds: Desk_Levels(33)"},
      {"print Chase_Levels(0,1)", "table 'Chase_Levels' takes 3 indexes"},
      {"print Blackout(1)", "table 'Blackout' takes no index"},
      {"drag Hoofdblad.Slider1(32) 0", "index out of bounds: Hoofdblad.Slider1(32)"},
      {"drag Hoofdblad.Slider1 0", "control 'Slider1' of window 'Hoofdblad' is an array"},
      {"drag Hoofdblad.Slider1(0) 5x", "bad number '5x'"},
      {"poke DMX_Out(0) 256", "number '256' out of range 0..255"},
      {"poke Run_Mode maybe", "bad Boolean 'maybe'"},
      {"drag Playdesk.Screen_Fade_Time 3", "a log slider is moved with mouse / mousemove"},
      {"type Hoofdblad.blackbutt \"x\"", "'type' needs a text box"},
      {"menu Hoofdblad \"&File\" \"&Rest Desk\"", "unknown menu item \"&Rest Desk\" under \"&File\" in window 'Hoofdblad'"},
      {"print menu Hoofdblad \"&File\" .colour", "unknown property 'colour' of menu item"},
      {"popup Hoofdblad \"Properties\"", "window 'Hoofdblad' shows no pop-up menu"},
      {"answer Maybe", "unknown answer 'Maybe'"},
      {"print dmx 0..4", "index out of bounds: dmx 0..4"},
      {"print dmx", "reading 'dmx' needs a range A..B"},
      {"print messages 3", "reading 'messages' takes nothing after it"},
      {"expect Blackout", "'expect' is missing words"},
      {"print Hoofdblad.Text2", "'Hoofdblad.Text2' is a control: name one of its properties"},
      {"type Hoofdblad.Text1(0) \"unclosed", "case.vsc:1: text without its closing quote"},
      {"print opendmx.USB_Statu", "unknown module state 'opendmx.USB_Statu'"},
      // Every line ends in bounded time: a wait is bounded as a tick count is.
      {"wait 2147483647", "case.vsc:1: number '2147483647' out of range 0..1000000"},
      {"wait 99999999999999999999", "number '99999999999999999999' out of range 0..1000000"},
      {"wait 1000000.5", "number '1000000.5' out of range 0..1000000"},
      {"wait 1e999", "bad number '1e999'"},
      {"tick 1000001", "number '1000001' out of range 0..1000000"},
      {"wait -1", "time cannot go back: wait -1"},
      {std::string(100000, 'z'), "unknown command '" + std::string(47, 'z') + "...(99938 characters cut)...zzz"},
  };
  for (const Case& c : cases) {
    const Outcome o = run(c.script);
    // An unreadable line gives kError, which differs from the kFailed of a script that ran but had
    // an expect fail.
    EXPECT_EQ(o.exit, Runner::kError) << c.script;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.script << "\n gave: " << o.err;
  }
}

TEST(ScriptRunner, TextsWithControlCharactersPrintEscapedAndCompareAsWritten) {
  // The doubled backslashes leave the escapes for the runner's lexer to read. The first expect
  // passes although it writes 1b in lower case, as the characters are compared and not their
  // spelling; the second lacks ESC and BEL and must fail.
  const Outcome o = run(
      "poke Screen_Names(3) \"a\\x1B[2Jb\\x07\"\n"
      "print Screen_Names(3)\n"
      "expect Screen_Names(3) \"a\\x1b[2Jb\\x07\"\n"
      "expect Screen_Names(3) \"a[2Jb\"\n");
  EXPECT_EQ(o.exit, Runner::kFailed) << o.err;
  EXPECT_NE(o.out.find("Screen_Names(3) = \"a\\x1B[2Jb\\x07\"\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("FAIL case.vsc:4 Screen_Names(3) = \"a\\x1B[2Jb\\x07\", expected \"a[2Jb\""), std::string::npos)
      << o.out;
  // The search covers the whole transcript, so the echoed script lines must be free of raw control
  // characters as well.
  EXPECT_EQ(o.out.find('\x1b'), std::string::npos) << "nothing raw";
  EXPECT_EQ(o.out.find('\x07'), std::string::npos) << "nothing raw";
}

TEST(ScriptRunner, OperatorLinesAfterTheEndArePassedOver) {
  // After Exit the click is noted as ignored and is no error, while the expect is still evaluated,
  // so a script can check that the program ended.
  const Outcome o = run(
      "menu Hoofdblad \"&File\" \"&Exit\"\n"
      "click Hoofdblad.blackbutt\n"
      "tick\n"
      "expect ended true\n");
  EXPECT_EQ(o.exit, Runner::kPassed) << o.err;
  EXPECT_NE(o.out.find("> click Hoofdblad.blackbutt\nignored: ended\n"), std::string::npos) << o.out;
}

TEST(ScriptRunner, FailedExpectsAreReportedAndTheRunGoesOn) {
  const Outcome o = run(
      "expect Blackout -1\n"
      "poke Screen_Names(3) \"a\\\"b\"\n"
      "expect Screen_Names(3) \"ab\"\n"
      "expectnear Playdesk.Screen_Fade_Time.Value 21 0.5\n"
      "expectnear Playdesk.Screen_Fade_Time.Value 21 1\n"
      "expect Port_Address 888\n");
  EXPECT_EQ(o.exit, Runner::kFailed);
  EXPECT_NE(o.out.find("FAIL case.vsc:1 Blackout = 0, expected -1\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("FAIL case.vsc:3 Screen_Names(3) = \"a\\\"b\", expected \"ab\"\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("FAIL case.vsc:4 Playdesk.Screen_Fade_Time.Value = 20, expected 21 within 0.5\n"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("FAILED: 3 of 5 expects"), std::string::npos) << o.out;
  // Failed expects belong to the transcript; the error output stays empty for them.
  EXPECT_TRUE(o.err.empty()) << o.err;
}

TEST(ScriptRunner, TranscriptEchoesLinesAndPrintsWhatHappened) {
  // The answer comes before the menu line because the dialog opens while that line runs and takes
  // the answer waiting for it; the transcript shows its default Cancel replaced by OK. Both
  // ignored clicks leave Blackout at 0, and restart sets the message count back from 1 to 0.
  const Outcome o = run(
      "# a comment line is not echoed\n"
      "poke Hoofdblad.blackbutt.enabled false   # program change\n"
      "click Hoofdblad.blackbutt\n"
      "poke Hoofdblad.blackbutt.enabled true\n"
      "poke Hoofdblad.blackbutt.visible false\n"
      "click Hoofdblad.blackbutt\n"
      "close overschuif\n"
      "expect Blackout 0\n"
      "poke Step_Time(0,0) 0.09999999999999998\n"
      "print Step_Time(0,0)\n"
      "expect Step_Time(0,0) 0.1\n"
      "print lastdialog\n"
      "answer OK\n"
      "menu Hoofdblad \"&File\" \"&Reset Desk\"\n"
      "print messages\n"
      "restart\n"
      "print messages\n");
  // Ignored lines do not count as failures, so the run still passes.
  EXPECT_EQ(o.exit, Runner::kPassed) << o.out << o.err;
  const std::string want =
      "> poke Hoofdblad.blackbutt.enabled false\n"
      "> click Hoofdblad.blackbutt\n"
      "ignored: disabled\n"
      "> poke Hoofdblad.blackbutt.enabled true\n"
      "> poke Hoofdblad.blackbutt.visible false\n"
      "> click Hoofdblad.blackbutt\n"
      "ignored: hidden\n"
      "> close overschuif\n"
      "ignored: window not shown\n"
      "> expect Blackout 0\n"
      "> poke Step_Time(0,0) 0.09999999999999998\n"
      "> print Step_Time(0,0)\n"
      "Step_Time(0,0) = 0.1\n"
      "> expect Step_Time(0,0) 0.1\n"
      "> print lastdialog\n"
      "lastdialog = \"\"\n"
      "> answer OK\n"
      "> menu Hoofdblad \"&File\" \"&Reset Desk\"\n"
      "message \" Reset Desk\" \"All Current Information will Be Lost Are You Sure \" question OKCancel Cancel -> OK\n"
      "> print messages\n"
      "messages = 1\n"
      "> restart\n"
      "> print messages\n"
      "messages = 0\n"
      "passed: 2 expects\n";
  // The text is compared whole, so any added, missing or reordered transcript line fails here.
  // Change the expected text together with the runner's wording.
  EXPECT_EQ(o.out, want);
}

// The toolkit's windows take no mouse events of their own: a press on the
// window goes to the control under the pointer, in its own coordinates.
TEST(ScriptRunner, MouseOnAWindowReachesTheControlUnderThePointer) {
  // With the slider at 30000,30000 the window point 30050,30000 is its own 50,0, which gives the
  // top value 240, and 30050,32150 is 50,2150, which gives 0.1. Poking 1 first makes sure that
  // both presses have to change the value. A press far outside is ignored and the script goes on.
  const Outcome o = run(
      "poke Playdesk.Scene.left 0\n"
      "poke Playdesk.Scene.top 0\n"
      "poke Playdesk.Screen_Fade_Time.left 30000\n"  // away from every other control
      "poke Playdesk.Screen_Fade_Time.top 30000\n"
      "poke Playdesk.Screen_Fade_Time.Value 1\n"
      "mouse Playdesk 30050 30000\n"  // the slider's own surface, above its track
      "expect Playdesk.Screen_Fade_Time.Value 240\n"
      "mouse Playdesk 30050 32150\n"
      "expect Playdesk.Screen_Fade_Time.Value 0.1\n"
      "mouse Playdesk 100000 100000\n"
      "close Playdesk\n"
      "mouse Playdesk 30050 30000\n");
  EXPECT_EQ(o.exit, Runner::kPassed) << o.out << o.err;
  EXPECT_NE(o.out.find("> mouse Playdesk 100000 100000\nignored: no control under the pointer"), std::string::npos)
      << o.out;
  // This is the point that moved the slider earlier, so the closed window alone is the reason it
  // is ignored now.
  EXPECT_NE(o.out.find("> mouse Playdesk 30050 30000\nignored: window not shown"), std::string::npos) << o.out;
}

}  // namespace
}  // namespace velorix::script
