/*
 * Keeps a line edit or a plain text edit in step with a text box model, which holds the text.
 * Operator input that would change the text is caught in keyPress and eventFilter and passed to
 * the model through user(); applyText and showSelection then bring the model's state back to the
 * widget. Caret moves go the other way: the widget makes them and selectionFromWidget reports
 * them. Both directions convert positions by walking the model's text, as the two sides count
 * differently. The widget's signal handlers do nothing while writing() holds, so code that sets
 * the widget for the model must run under a Writing guard.
 */
#include "ui/binders/text_box_binder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <functional>

#include "toolkit/text_box.h"
#include "ui/renderer/desk_style.h"
#include "ui/renderer/window_view.h"

namespace velorix::ui {

using toolkit::Property;
using toolkit::TextBox;

namespace {

// Runs Qt's own focus handling inside a hook, so that what it does to the
// selection (select all on Tab, deselect on leaving) stays on the widget.
using AroundFocus = std::function<void(const std::function<void()>&)>;

// Both focus events pass through the hook when one is set; without it Qt's handler runs directly.
class BoxLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  AroundFocus aroundFocus;

 protected:
  void focusInEvent(QFocusEvent* e) override { around([&] { QLineEdit::focusInEvent(e); }); }
  void focusOutEvent(QFocusEvent* e) override { around([&] { QLineEdit::focusOutEvent(e); }); }

 private:
  void around(const std::function<void()>& f) {
    if (aroundFocus) aroundFocus(f);
    else f();
  }
};

// A high surrogate at the end of the text or without its partner is no pair and counts as one
// unit, so s[i + 1] is read only when it exists.
bool isPair(const QString& s, qsizetype i) {
  return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
}
bool isLineEnd(const QString& s, qsizetype i) { return s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'; }

// The model counts characters (code points) of its text, CR LF as two; the
// widget counts UTF-16 units of what it shows, where a multi-line box shows
// CR LF as one line break.
struct TextPosition {
  int chars = 0;  // model characters
  int units = 0;  // widget units
};

// Walks the model's text until `reached` holds for the position so far.
template <typename Reached>
TextPosition walk(const QString& model, bool multi, Reached reached) {
  TextPosition p;
  for (qsizetype i = 0; i < model.size() && !reached(p);) {
    // The CR takes a model character but no widget unit; the LF then counts one of each. For
    // "a\r\nb" the positions run 1/1 after a, 2/1 after CR, 3/2 after LF and 4/3 after b
    // (characters/units).
    if (multi && isLineEnd(model, i)) {
      ++p.chars;
      ++i;
      continue;
    }
    const int units = isPair(model, i) ? 2 : 1;
    ++p.chars;
    i += units;
    p.units += units;
  }
  return p;
}

// A position past the end gives the end of the text, since the walk stops there. With `multi`
// false the result is an index into the model's own string, CR included.
int widgetIndex(const QString& model, int chars, bool multi) {
  return walk(model, multi, [chars](const TextPosition& p) { return p.chars >= chars; }).units;
}

// Stops at the first character position that reaches the units: in "a\r\nb" unit 1 gives character
// 1, before the CR, not 2. A unit inside a surrogate pair gives the position after the pair.
int modelIndex(const QString& model, int widgetUnits, bool multi) {
  return walk(model, multi, [widgetUnits](const TextPosition& p) { return p.units >= widgetUnits; }).chars;
}

int charCount(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

// Cuts between whole characters, so a surrogate pair is never split.
QString firstChars(const QString& s, int n) { return s.left(widgetIndex(s, n, false)); }

}  // namespace

TextBoxBinder::TextBoxBinder(TextBox& box, WindowView& view) : Binder(box, view) {}

TextBox* TextBoxBinder::model() const { return static_cast<TextBox*>(control()); }

bool TextBoxBinder::takesEnter() const { return multi_ != nullptr; }

QWidget* TextBoxBinder::createWidget(QWidget* parent) {
  QWidget* w = nullptr;
  if (model()->multiLine) {
    multi_ = new QPlainTextEdit(parent);
    multi_->setTabChangesFocus(true);
    // An undo by the widget would change its text without the model.
    multi_->setUndoRedoEnabled(false);
    multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    multi_->viewport()->setAcceptDrops(false);
    multi_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse events of a scroll area arrive at its viewport, so that is watched as well.
    watch(multi_->viewport());
    // Unlike QLineEdit's textEdited, textChanged also fires for setPlainText; the writing() test
    // keeps the model's own updates from starting a restore.
    connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
      if (!writing()) restore();
    });
    connect(multi_, &QPlainTextEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
    connect(multi_, &QPlainTextEdit::selectionChanged, this, [this] { selectionFromWidget(); });
    w = multi_;
  } else {
    auto* line = new BoxLineEdit(parent);
    line->aroundFocus = [this](const std::function<void()>& run) {
      {
        // Under this guard selectionFromWidget ignores what Qt does to the selection. The second
        // block then puts the model's back: if Tab selects all five characters while the model has
        // its caret at 2, the caret returns to 2.
        Writing guard(this);
        run();
      }
      if (control()) {
        Writing guard(this);
        showSelection();
      }
    };
    line_ = line;
    line_->setStyle(DeskStyle::instance());  // its frame from a picture
    line_->setBackgroundRole(QPalette::Window);  // what shows around the frame
    line_->setDragEnabled(false);
    // A user edit the filter let through (middle-button paste): the model's
    // text comes back.
    connect(line_, &QLineEdit::textEdited, this, [this] {
      if (!writing()) restore();
    });
    connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
    connect(line_, &QLineEdit::selectionChanged, this, [this] { selectionFromWidget(); });
    w = line_;
  }
  w->setObjectName(qs(model()->fullName()));
  w->setAcceptDrops(false);
  w->setContextMenuPolicy(Qt::NoContextMenu);
  return w;
}

QString TextBoxBinder::shown() const {
  QString t = qs(model()->text());
  // Must match how walk counts: CR LF is one unit in a multi-line box and two in a line edit.
  if (multi_) t.replace("\r\n", "\n");
  return t;
}

// Equal text is not set again, because setText and setPlainText drop the selection and move the
// cursor. For the same reason resync and apply call showSelection afterwards.
void TextBoxBinder::applyText() {
  const QString t = shown();
  if (line_) {
    if (line_->text() != t) line_->setText(t);
  } else if (multi_->toPlainText() != t) {
    multi_->setPlainText(t);
  }
}

void TextBoxBinder::widgetSelection(int* start, int* length) const {
  int a = 0, b = 0;
  if (line_) {
    if (line_->hasSelectedText()) {
      a = line_->selectionStart();
      b = a + line_->selectedText().size();
    } else {
      // selectionStart() is -1 without a selection, so the caret stands for both ends.
      a = b = line_->cursorPosition();
    }
  } else {
    const QTextCursor c = multi_->textCursor();
    a = c.selectionStart();
    b = c.selectionEnd();
  }
  // With "cd" selected in "ab\r\ncd", a multi-line widget says 3 to 5; the model's start is 4 and
  // the length 2.
  const QString m = qs(model()->text());
  *start = modelIndex(m, a, multi_ != nullptr);
  *length = modelIndex(m, b, multi_ != nullptr) - *start;
}

void TextBoxBinder::showSelection() {
  const TextBox& m = *model();
  int start = 0, length = 0;
  widgetSelection(&start, &length);
  // Leaves a matching selection alone. Setting it again would put the cursor at its end, turning
  // round one the operator made backwards.
  if (start == m.selStart() && length == m.selLength()) return;
  const QString text = qs(m.text());
  const int a = widgetIndex(text, m.selStart(), multi_ != nullptr);
  const int b = widgetIndex(text, m.selStart() + m.selLength(), multi_ != nullptr);
  if (line_) {
    if (b > a) line_->setSelection(a, b - a);
    else line_->setCursorPosition(a);
  } else {
    QTextCursor c = multi_->textCursor();
    c.setPosition(a);
    c.setPosition(b, QTextCursor::KeepAnchor);
    multi_->setTextCursor(c);
  }
}

void TextBoxBinder::selectionFromWidget() {
  if (writing() || inUser() || !control()) return;
  int start = 0, length = 0;
  widgetSelection(&start, &length);
  const TextBox& m = *model();
  // One caret move can raise both cursorPositionChanged and selectionChanged; once the model has
  // the new selection, the second signal ends here.
  if (start == m.selStart() && length == m.selLength()) return;
  user([start, length](toolkit::Control& c) {
    auto& box = static_cast<TextBox&>(c);
    box.setSelStart(start);
    box.setSelLength(length);
  });
}

void TextBoxBinder::resync() {
  if (!control() || !widget()) return;
  // The text goes first: the selection is counted in the model's text, which the widget must
  // already show.
  applyText();
  showSelection();
}

void TextBoxBinder::restore() {
  if (!control() || !widget()) return;
  // Keeps the signals that resync causes from being taken for operator edits.
  Writing w(this);
  resync();
}

void TextBoxBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Text:
      // A program change also moves the caret (silently, in the model).
      applyText();
      showSelection();
      break;
    case Property::Selection: showSelection(); break;
    case Property::Style:
      if (line_) line_->setAlignment(toQtAlignment(model()->alignment()) | Qt::AlignVCenter);
      break;
    default: Binder::apply(what);
  }
}

void TextBoxBinder::applyColours() {
  QWidget* w = widget();
  setRole(w, QPalette::Base, toQColor(model()->backColour()));
  setRole(w, QPalette::Text, toQColor(model()->foreColour()));
  groundChanged();
}

void TextBoxBinder::groundChanged() {
  // A line edit on the plain client area fills in the corners its rounded
  // frame leaves, in the client's colour: opaque, so that a new text paints
  // the box alone.
  if (!line_) return;
  const bool fill = onPlainGround();
  if (line_->autoFillBackground() != fill) line_->setAutoFillBackground(fill);
}

void TextBoxBinder::replaceSelection(const QString& insert) {
  const TextBox& m = *model();
  const QString text = qs(m.text());
  QString add = insert;
  if (m.maxLength() > 0) {
    // The selected characters make room as they are replaced: with a maximum of 10, 8 characters
    // and 3 selected, 5 may come in. A text already over the maximum leaves 0. A maximum of 0
    // means no limit.
    const int room = std::max(0, m.maxLength() - (charCount(text) - m.selLength()));
    add = firstChars(add, room);
  }
  // These index the model's string, not the widget's, so CR LF counts as two even in a multi-line
  // box.
  const int a = widgetIndex(text, m.selStart(), false);
  const int b = widgetIndex(text, m.selStart() + m.selLength(), false);
  const std::string result = utf8(text.left(a) + add + text.mid(b));
  const int caret = m.selStart() + charCount(add);
  user([&](toolkit::Control& c) {
    auto& box = static_cast<TextBox&>(c);
    // The caret is moved only when the edit went through and the text is exactly the one made
    // here; otherwise `caret` might not fit the text.
    if (box.userReplace(result) != toolkit::Gate::Open || box.text() != result) return;
    box.setSelStart(caret);
  });
}

void TextBoxBinder::deleteForward() {
  TextBox& m = *model();
  // Without a selection the next character is selected first, so that one replacement serves both
  // cases. At the end of the text nothing is sent to the model.
  if (m.selLength() == 0) {
    const QString text = qs(m.text());
    const int a = widgetIndex(text, m.selStart(), false);
    if (a >= text.size()) return;
    // The character after the caret (a line end is both of its characters).
    const int n = multi_ && isLineEnd(text, a) ? 2 : 1;
    user([&](toolkit::Control& c) { static_cast<TextBox&>(c).setSelLength(n); });
  }
  replaceSelection(QString());
}

void TextBoxBinder::paste() {
  QString clip = QGuiApplication::clipboard()->text();
  if (clip.isEmpty()) return;
  if (multi_) {
    // Every kind of line end is folded to LF before LF becomes CR LF; otherwise an existing CR LF
    // would get a second CR. "a\r\nb\rc" becomes "a\r\nb\r\nc".
    clip.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
  } else {
    // A single-line box takes the text up to the first line end: "one\ntwo" pastes "one".
    const qsizetype end = clip.indexOf(QRegularExpression("[\r\n]"));
    if (end >= 0) clip.truncate(end);
  }
  replaceSelection(clip);
}

void TextBoxBinder::cut() {
  const TextBox& m = *model();
  // Tested before the clipboard is touched, so a locked box or an empty selection leaves its
  // contents as they were.
  if (m.selLength() == 0 || m.locked()) return;
  const QString text = qs(m.text());
  const int a = widgetIndex(text, m.selStart(), false);
  const int b = widgetIndex(text, m.selStart() + m.selLength(), false);
  QGuiApplication::clipboard()->setText(text.mid(a, b - a));
  replaceSelection(QString());
}

bool TextBoxBinder::keyPress(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    paste();
    return true;
  }
  if (e->matches(QKeySequence::Cut)) {
    cut();
    return true;
  }
  // Neither changes the text, so the widget does them itself; selectionFromWidget reports a
  // select-all to the model.
  if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) return false;
  // Comes before the loop below, which swallows the other key combinations that match Delete.
  if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
    deleteForward();
    return true;
  }
  // Edits the model has no operator action for.
  for (QKeySequence::StandardKey k :
       {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::Delete,
        QKeySequence::InsertLineSeparator, QKeySequence::InsertParagraphSeparator})
    if (e->matches(k) && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return true;
  // Return and Enter get this far although they match a paragraph separator, because the loop
  // above excepts them.
  const int code = keyCodeOf(e);
  if (code == 0) return false;  // caret keys move the caret; the model hears of it
  // Dialog buttons are asked before the model, so a key that presses one is not typed as well.
  if (view().pressDialogButton(code, takesEnter())) return true;
  user([code](toolkit::Control& c) { c.userKey(code); });
  return true;
}

bool TextBoxBinder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::InputMethod && control() && watched == focusTarget()) {
    // Composed characters are typed one by one, as keys.
    const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
    for (char32_t cp : commit.toUcs4()) user([cp](toolkit::Control& c) { c.userKey(static_cast<int>(cp)); });
    // Keeps the widget from inserting the text itself. An event that only updates an unfinished
    // composition has an empty commit string and types nothing.
    return true;
  }
  return Binder::eventFilter(watched, event);
}

}  // namespace velorix::ui
