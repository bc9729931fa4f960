#pragma once
// Text boxes. The model's text is authoritative: the widget never edits
// itself. Every key that carries a character (Enter 13, Backspace 8
// included) is the control's userKey, so the window's key preview and the
// box's KeyPress run and the model types; the widget then shows the model's
// text and selection. Paste, cut and Delete become one userReplace with the
// text they make (no KeyPress, one change). Caret moves and selections the
// operator makes are passed to the model, which types over a selection. The
// focus leaving is userLeave. A multi-line box shows the model's CR LF line
// ends as lines.
#include "ui/renderer/binder.h"

class QLineEdit;
class QPlainTextEdit;

namespace velorix::toolkit {
class TextBox;
}

namespace velorix::ui {

class TextBoxBinder : public Binder {
 public:
  TextBoxBinder(toolkit::TextBox& box, WindowView& view);
  // One of the two is set: a line edit, or a plain text edit for multi-line.
  QLineEdit* lineEdit() const { return line_; }
  QPlainTextEdit* textEdit() const { return multi_; }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  void applyText() override;
  void applyColours() override;
  void groundChanged() override;
  bool echoes(toolkit::Property p) const override {
    return p == toolkit::Property::Text || p == toolkit::Property::Selection;
  }
  void resync() override;
  bool keyPress(QKeyEvent* e) override;
  bool takesEnter() const override;
  bool clickOnRelease() const override { return true; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  toolkit::TextBox* model() const;
  // The model's text as the widget shows it.
  QString shown() const;
  void showSelection();
  void selectionFromWidget();
  // The widget's selection as code-point offsets into the model's text.
  void widgetSelection(int* start, int* length) const;
  // Replaces the model's selection with `insert` (cut to the maximum length)
  // as one operator edit, the caret after it.
  void replaceSelection(const QString& insert);
  void deleteForward();
  void paste();
  void cut();
  void restore();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
};

}  // namespace velorix::ui
