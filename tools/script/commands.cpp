// The commands of the scenario language.
#include <cmath>
#include <ostream>

#include "app/desk.h"
#include "common/text_number.h"
#include "controls/custom_control.h"
#include "desk/hoofdblad.h"
#include "pointer.h"
#include "properties.h"
#include "readings.h"
#include "runner.h"
#include "script_error.h"
#include "session.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace velorix::script {
namespace {

using toolkit::Control;
using toolkit::ControlKind;
using toolkit::Gate;
using toolkit::MouseButton;

// Both limits count the command word itself, so a command with one argument has 2 and 2. "leave"
// alone gives "'leave' is missing words: leave C"; in "leave A B" the word B is named as
// unexpected. SIZE_MAX as the upper limit means as many words as you like.
void arity(const std::vector<Word>& w, std::size_t min, std::size_t max, const char* form) {
  if (w.size() < min) throw ScriptError(std::string("'") + w[0].text + "' is missing words: " + form);
  if (w.size() > max) throw ScriptError("unexpected word '" + w[max].text + "': " + form);
}

// Must come before t.control is followed: a target can also be a window, and that is refused here
// by the name the script wrote.
Control& controlOf(const Target& t, const std::string& cmd) {
  if (t.kind != Target::Kind::Control) throw ScriptError("'" + cmd + "' needs a control, not the window '" + t.written + "'");
  return *t.control;
}

// The type is checked at run time, after controlOf has refused windows. A log slider is not the
// Slider that drag and set ask for, so its error tells the script writer what works instead.
template <typename T>
T& controlAs(const Target& t, const std::string& cmd, const char* kindText) {
  Control& c = controlOf(t, cmd);
  if (auto* typed = dynamic_cast<T*>(&c)) return *typed;
  std::string hint;
  if (c.kind() == ControlKind::LogSlider)
    hint = " (a log slider is moved with mouse / mousemove, or set with poke " + t.written + ".Value V)";
  throw ScriptError("'" + cmd + "' needs " + kindText + ": '" + t.written + "' is not one" + hint);
}

// A missing word means the left button. allowNone exchanges the second choice: a move takes left
// or none, a press or release takes left or right.
MouseButton buttonWord(const std::vector<Word>& w, std::size_t at, bool allowNone) {
  if (w.size() <= at) return MouseButton::Left;
  const std::string& b = w[at].text;
  if (b == "left") return MouseButton::Left;
  if (b == "right" && !allowNone) return MouseButton::Right;
  if (b == "none" && allowNone) return MouseButton::None;
  throw ScriptError("unknown mouse button '" + b + "': " + (allowNone ? "left or none" : "left or right"));
}

toolkit::MsgAnswer answerWord(const Word& w) {
  const std::string& a = w.text;
  if (a == "OK") return toolkit::MsgAnswer::OK;
  if (a == "Cancel") return toolkit::MsgAnswer::Cancel;
  if (a == "Yes") return toolkit::MsgAnswer::Yes;
  if (a == "No") return toolkit::MsgAnswer::No;
  throw ScriptError("unknown answer '" + a + "': OK, Cancel, Yes or No");
}

// The main desk's output tick: its public handler, or its timer's event.
template <typename H>
void outputTick(H& main) {
  // The question is settled when the template is compiled: a handler that is missing or not public
  // makes the condition false. It has to depend on H, since outside a template an invalid call in
  // a requires expression is an error.
  if constexpr (requires { main.Timer1_Timer(); }) {
    main.Timer1_Timer();
  } else {
    auto* timer = dynamic_cast<toolkit::Timer*>(main.find("Timer1"));
    if (!timer) throw ScriptError("the main desk has no output timer Timer1");
    timer->fire();
  }
}

// A line always ends: `tick` runs at most this many ticks, and `wait`
// advances at most this many milliseconds (a timer fires at most once a
// millisecond), so neither takes long; a longer run is several lines.
constexpr long long kMostTicks = 1000000;
// In milliseconds: 1000 seconds, or 16 minutes and 40 seconds of virtual time.
constexpr long long kLongestWait = 1000000;

// These read values or build a new session, so they still make sense after the desk has ended.
bool allowedAfterEnd(const std::string& cmd) {
  return cmd == "print" || cmd == "expect" || cmd == "expectnear" || cmd == "restart";
}

}  // namespace

// The line must have at least one word, since w[0] is read unchecked. A mistake in the script
// throws ScriptError, while input the desk refuses comes back as a Gate and is only reported.
void Runner::execute(const Line& line) {
  const std::vector<Word>& w = line.words;
  if (w[0].quoted) throw ScriptError("a line starts with a command, not the text " + quoted(w[0].text));
  const std::string& cmd = w[0].text;
  if (session_->desk().ended() && !allowedAfterEnd(cmd) && !cmd.empty()) {
    // Holds the commands that act on the desk. A new one must be added here as well, or after the
    // end it would run on a desk that has ended. A word not in the list falls through to the
    // "unknown command" error, so a misspelling is still caught.
    static const char* const kAll[] = {"open", "close", "click", "rightclick", "dblclick", "press", "release",
                                       "mouse", "mousemove", "mouseup", "drag", "set", "type", "replace", "key",
                                       "leave", "choose", "menu", "popup", "answer", "file", "colour", "wait",
                                       "tick", "poke", "today", "usb", "oki", "parallel", "disk", "net"};
    // Once the program has ended nothing is left to act on: the line is
    // passed over and the transcript says so.
    for (const char* known : kAll)
      if (cmd == known) {
        // The other words of the line are not looked at, so even wrong arguments pass here.
        report("ended");
        return;
      }
  }
  // Each group must match its handler, whose last branch takes whatever is left: windowCommand
  // treats a command that is not open, close or menu as popup.
  if (cmd == "open" || cmd == "close" || cmd == "menu" || cmd == "popup") return windowCommand(cmd, w);
  if (cmd == "click" || cmd == "rightclick" || cmd == "dblclick" || cmd == "press" || cmd == "release" ||
      cmd == "mouse" || cmd == "mousemove" || cmd == "mouseup")
    return pointerCommand(cmd, w);
  if (cmd == "drag" || cmd == "set" || cmd == "type" || cmd == "replace" || cmd == "key" || cmd == "leave" ||
      cmd == "choose")
    return inputCommand(cmd, w);
  if (cmd == "answer" || cmd == "file" || cmd == "colour") return dialogCommand(cmd, w);
  if (cmd == "wait" || cmd == "tick" || cmd == "restart" || cmd == "today") return timeCommand(cmd, w);
  if (cmd == "print" || cmd == "poke") return valueCommand(cmd, w);
  if (cmd == "expect") return expect(w, false);
  if (cmd == "expectnear") return expect(w, true);
  if (cmd == "usb" || cmd == "oki" || cmd == "parallel") return deviceCommand(cmd, w);
  if (cmd == "disk") return diskCommand(w);
  if (cmd == "net") return netCommand(w);
  throw ScriptError("unknown command '" + cmd + "'");
}

void Runner::windowCommand(const std::string& cmd, const std::vector<Word>& w) {
  Resolver& names = session_->resolver();
  if (cmd == "open" || cmd == "close") {
    // The joined text is a temporary that lives until the call returns, long enough for arity to
    // put it in an error.
    arity(w, 2, 2, (cmd + " W").c_str());
    toolkit::Window& win = names.window(w[1]);
    if (cmd == "open") {
      win.show();
      return;
    }
    // The window may refuse to close; that goes into the transcript and is not an error of the
    // script.
    const Gate g = win.userClose();
    if (g != Gate::Open) report(toolkit::gateText(g));
    return;
  }
  if (cmd == "menu") {
    arity(w, 3, SIZE_MAX, "menu W \"Caption\" ...");
    toolkit::Window& win = names.window(w[1]);
    // All words from the third on are captions, which together lead to one item.
    toolkit::MenuItem& item = names.menu(win, w, 2, w.size());
    const Gate g = item.userClick();
    if (g != Gate::Open) report(toolkit::gateText(g));
    return;
  }
  // popup
  arity(w, 3, 3, "popup W \"Caption\"");
  toolkit::Window& win = names.window(w[1]);
  toolkit::MenuItem* shown = win.shownPopup();
  if (!shown) throw ScriptError("window '" + win.name() + "' shows no pop-up menu");
  // Only the pop-up's own entries are searched, not deeper menus, and the first one with this
  // caption is taken.
  for (toolkit::MenuItem* item : shown->children())
    if (item->text() == w[2].text) {
      const Gate g = item->userClick();
      if (g != Gate::Open) report(toolkit::gateText(g));
      return;
    }
  throw ScriptError("unknown item " + quoted(w[2].text) + " in the pop-up menu " + quoted(shown->text()) +
                    " of window '" + win.name() + "'");
}

void Runner::pointerCommand(const std::string& cmd, const std::vector<Word>& w) {
  const bool positioned = cmd == "mouse" || cmd == "mousemove" || cmd == "mouseup";
  if (positioned)
    arity(w, 4, 5, (cmd + " C X Y [" + (cmd == "mousemove" ? "left|none" : "left|right") + "]").c_str());
  else if (cmd == "press" || cmd == "release")
    arity(w, 2, 3, (cmd + " C [left|right]").c_str());
  else
    arity(w, 2, 2, (cmd + " C").c_str());
  const Target t = session_->resolver().thing(w[1]);
  Gate g = Gate::Open;
  if (positioned) {
    // The numbers and the button are read before any event is sent, so a line with a bad word
    // changes nothing on the desk.
    const double x = parseReal(w[2]), y = parseReal(w[3]);
    const MouseButton b = buttonWord(w, 4, cmd == "mousemove");
    if (t.kind == Target::Kind::Window) {
      // windowPointer can clear this when nothing at x, y takes the event. That gets a message of
      // its own, since the gate says nothing about it.
      bool hit = true;
      const PointerAction a =
          cmd == "mouse" ? PointerAction::Down : cmd == "mousemove" ? PointerAction::Move : PointerAction::Up;
      g = windowPointer(*t.window, a, b, x, y, hit);
      if (!hit) emit("ignored: no control under the pointer, and the window takes no such event itself");
    } else if (cmd == "mouse") {
      g = t.control->userMouseDown(b, x, y);
    } else if (cmd == "mousemove") {
      g = t.control->userMouseMove(b, x, y);
    } else {
      g = t.control->userMouseUp(b, x, y);
    }
  } else {
    Control& c = controlOf(t, cmd);
    // Without a position of its own, a press or release falls on the middle of the control: on one
    // of 30 by 20 that is 15, 10. click and dblclick take no position.
    const double x = c.geometry().width / 2, y = c.geometry().height / 2;
    if (cmd == "click") {
      g = c.userClick();
    } else if (cmd == "dblclick") {
      g = c.userDblClick();
    } else if (cmd == "rightclick") {
      g = c.userMouseDown(MouseButton::Right, x, y);
      // The release follows only a press that got through; otherwise the gate of the refused press
      // is the one reported.
      if (g == Gate::Open) g = c.userMouseUp(MouseButton::Right, x, y);
    } else if (cmd == "press") {
      g = c.userMouseDown(buttonWord(w, 2, false), x, y);
    } else {
      g = c.userMouseUp(buttonWord(w, 2, false), x, y);
    }
  }
  if (g != Gate::Open) report(toolkit::gateText(g));
}

void Runner::inputCommand(const std::string& cmd, const std::vector<Word>& w) {
  Resolver& names = session_->resolver();
  Gate g = Gate::Open;
  if (cmd == "drag" || cmd == "set") {
    arity(w, 3, 3, (cmd + " C V").c_str());
    auto& slider = controlAs<toolkit::Slider>(names.thing(w[1]), cmd, "a fader, lever or scroll bar");
    // The range is that of a 32-bit int, so the cast loses nothing; a larger number is refused by
    // parseInteger.
    const int v = static_cast<int>(parseInteger(w[2], INT32_MIN, INT32_MAX));
    g = cmd == "drag" ? slider.userDrag(v) : slider.userSet(v);
  } else if (cmd == "type" || cmd == "replace") {
    arity(w, 3, 3, (cmd + " C \"text\"").c_str());
    auto& box = controlAs<toolkit::TextBox>(names.thing(w[1]), cmd, "a text box");
    g = cmd == "type" ? box.userType(w[2].text) : box.userReplace(w[2].text);
  } else if (cmd == "key") {
    arity(w, 3, 3, "key C N");
    const Target t = names.thing(w[1]);
    const int key = static_cast<int>(parseInteger(w[2], 0, 0x10FFFF));
    // A key may go to a window as well as to a control, unlike leave, which needs a control.
    g = t.kind == Target::Kind::Window ? t.window->userKey(key) : t.control->userKey(key);
  } else if (cmd == "leave") {
    arity(w, 2, 2, "leave C");
    g = controlOf(names.thing(w[1]), cmd).userLeave();
  } else {  // choose
    arity(w, 3, 3, "choose C N");
    auto& list = controlAs<toolkit::ListControl>(names.thing(w[1]), cmd, "a list or combo box");
    // Read over the whole int range, so that -1 gets the message about the list's entries and not
    // one about a bad number. Entries count from 0: a list of 3 takes 0 to 2.
    const long long n = parseInteger(w[2], INT32_MIN, INT32_MAX);
    if (n < 0 || n >= list.count())
      throw ScriptError("index out of bounds: entry " + w[2].text + " of '" + w[1].text + "', which has " +
                        plainText(list.count()) + " entries");
    g = list.userSelect(static_cast<int>(n));
  }
  if (g != Gate::Open) report(toolkit::gateText(g));
}

void Runner::dialogCommand(const std::string& cmd, const std::vector<Word>& w) {
  // These commands only queue a reply; no dialog is shown here. The line therefore belongs before
  // the one that opens the dialog.
  toolkit::ScriptedDialogs& dialogs = session_->platform().dialogs();
  if (cmd == "answer") {
    arity(w, 2, 2, "answer OK|Cancel|Yes|No");
    dialogs.queueAnswer(answerWord(w[1]));
  } else if (cmd == "file") {
    arity(w, 2, 2, "file \"path\" | file cancel");
    // Only the bare word cancels: file "cancel" in quotes queues a file of that name.
    if (!w[1].quoted && w[1].text == "cancel") dialogs.queueFile(std::nullopt);
    else dialogs.queueFile(w[1].text);
  } else {
    arity(w, 2, 2, "colour N | colour cancel");
    if (!w[1].quoted && w[1].text == "cancel") dialogs.queueColour(std::nullopt);
    else dialogs.queueColour(parseColour(w[1]));
  }
}

void Runner::timeCommand(const std::string& cmd, const std::vector<Word>& w) {
  if (cmd == "wait") {
    arity(w, 2, 2, "wait MS");
    const double ms = parseReal(w[1]);
    // Zero is allowed; only a negative time is refused.
    if (ms < 0) throw ScriptError("time cannot go back: wait " + w[1].text);
    if (ms > static_cast<double>(kLongestWait))
      throw ScriptError("number '" + w[1].text + "' out of range 0.." + plainText(kLongestWait) +
                        ": a longer time is several waits");
    session_->platform().timers().advance(ms);
  } else if (cmd == "tick") {
    arity(w, 1, 2, "tick [N]");
    // No number means one tick, and 0 does nothing.
    const long long n = w.size() > 1 ? parseInteger(w[1], 0, kMostTicks) : 1;
    for (long long i = 0; i < n; ++i) {
      // Looked up again for each tick, because a tick can end with the main desk unloaded; the
      // remaining ticks then give this error instead of using a window that is gone. The cast
      // below relies on the window of this name being a Hoofdblad.
      toolkit::Window* main = session_->desk().loadedWindow("Hoofdblad");
      if (!main) throw ScriptError("'tick' needs the main desk loaded");
      outputTick(*static_cast<Hoofdblad*>(main));
    }
  } else if (cmd == "restart") {
    arity(w, 1, 1, "restart");
    // The old session is destroyed before the new one is built, so the two never exist together.
    // The counts of expectations belong to the runner and go on across a restart.
    session_.reset();
    session_ = std::make_unique<Session>([this](const std::string& l) { emit(l); });
  } else {  // today
    arity(w, 2, 2, "today \"TEXT\"");
    session_->platform().setToday(w[1].text);
  }
}

void Runner::valueCommand(const std::string& cmd, const std::vector<Word>& w) {
  Resolver& names = session_->resolver();
  if (cmd == "print") {
    arity(w, 2, SIZE_MAX, "print X");
    const Target t = names.valued(w, 1, w.size());
    // A reading is computed from the session's sources; another target is read as a property of a
    // window or control.
    const Value v = t.kind == Target::Kind::Reading ? readingValue(t, session_->sources()) : propertyValue(t);
    emit(written(w, 1, w.size()) + " = " + printed(v));
    return;
  }
  arity(w, 3, SIZE_MAX, "poke X V");
  // The last word is the value and all words between it and the command name the target, so a
  // target may take several words.
  const Target t = names.valued(w, 1, w.size() - 1);
  setProperty(t, w.back());
}

void Runner::expect(const std::vector<Word>& w, bool near) {
  arity(w, near ? 4 : 3, SIZE_MAX, near ? "expectnear X V TOL" : "expect X V");
  // lastdialog prints several words: they may be written out after it.
  const bool dialogForm = !near && !w[1].quoted && w[1].text == "lastdialog" && w.size() > 3;
  // The value is the last word, or the last but one with a tolerance after it. "expectnear A B 5
  // 1" has five words, so X is words 1 and 2, the value is word 3 and the tolerance word 4. In the
  // dialog form X is lastdialog alone and the rest is joined into one value.
  const std::size_t xEnd = dialogForm ? 2 : w.size() - (near ? 2 : 1);
  const std::string x = written(w, 1, xEnd);
  Value actual;
  Word wanted = w[xEnd];
  if (dialogForm) {
    const Target t = session_->resolver().valued(w, 1, 2);
    actual = readingValue(t, session_->sources());
    wanted = Word{written(w, 2, w.size()), false};
  } else {
    const Target t = session_->resolver().valued(w, 1, xEnd);
    actual = t.kind == Target::Kind::Reading ? readingValue(t, session_->sources()) : propertyValue(t);
  }
  // Counted once the actual value is known: a line whose target cannot be resolved throws earlier
  // and is not counted.
  ++expects_;
  bool ok = false;
  std::string expected = written(wanted);
  if (near) {
    const double v = parseReal(wanted), tol = parseReal(w.back());
    // The limit itself still passes: 10.5 against 10 within 0.5 is a match. With a negative
    // tolerance nothing matches.
    ok = std::fabs(numberOf(actual, x) - v) <= tol;
    expected += " within " + w.back().text;
  } else {
    ok = matches(actual, wanted);
  }
  if (ok) return;
  // A failed expectation is counted and written out, not thrown, and one that holds leaves no
  // trace in the transcript.
  ++failures_;
  emit("FAIL " + visible(file_) + ":" + plainText(lineNumber_) + " " + x + " = " + printed(actual) + ", expected " + expected);
}

// deviceCommand: device_commands.cpp.

}  // namespace velorix::script
