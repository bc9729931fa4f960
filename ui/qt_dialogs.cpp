/*
 * Translates toolkit dialog requests into Qt dialogs, runs them and translates the result back.
 * Messages and files go through the same steps: a static make function builds the dialog, `onShow`
 * sees it, exec() blocks in a nested event loop, and the answer is read from the dialog
 * afterwards. The colour chooser builds its dialog in place. A file or colour dialog that is not
 * accepted gives nullopt, while a message box yields an answer however it closes.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/renderer/look.h"

namespace velorix::ui {

using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

QMessageBox::Icon iconOf(MsgIcon i) {
  switch (i) {
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton buttonOf(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::OK: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButtons buttonsOf(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// What Escape or the close box answers: Cancel where there is one, else the
// box's only or last button (No, OK), as the old message box did.
QMessageBox::StandardButton escapeOf(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel: return QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// With no active window either, the result is null and the dialog has no parent.
QWidget* parentOr(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

}  // namespace

QString qtFileFilter(const std::string& filter) {
  const QStringList parts = qs(filter).split('|');
  // With no '|' the whole text is the pattern. An empty filter stays empty, since splitting an
  // empty string still gives one part.
  if (parts.size() < 2) return parts.value(0).trimmed();
  QStringList out;
  // Steps by pairs of name and patterns; a name left without patterns is dropped, so "A|*.a|B"
  // gives only "A (*.a)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString name = parts[i].trimmed();
    const QString patterns = parts[i + 1].trimmed().replace(';', ' ').simplified();
    // Qt reads the patterns from the last parentheses of the name.
    const qsizetype open = name.lastIndexOf('(');
    // For "Patch Files (*.pat)" `open` is 12 and the text inside is 19 - 12 - 2 = 5 characters,
    // "*.pat", so the name stays. "Text|*.a;*.b" becomes "Text (*.a *.b)".
    const bool named = open >= 0 && name.endsWith(')') &&
                       name.mid(open + 1, name.size() - open - 2).simplified() == patterns;
    out << (named ? name : name + " (" + patterns + ")");
  }
  return out.join(";;");
}

std::unique_ptr<QMessageBox> QtDialogs::makeMessageBox(const toolkit::MessageBoxRequest& request, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(iconOf(request.icon), qs(request.title), qs(request.text),
                                           buttonsOf(request.buttons), parentOr(parent));
  // Qt's default format guesses, and a text that looks like HTML would be shown as markup.
  box->setTextFormat(Qt::PlainText);
  // Works only for a button the box already has, so the constructor has to add them first.
  box->setDefaultButton(buttonOf(request.defaultButton));
  box->setEscapeButton(escapeOf(request.buttons));
  return box;
}

MsgAnswer QtDialogs::answerOf(const QMessageBox& box, const toolkit::MessageBoxRequest& request) {
  QAbstractButton* clicked = box.clickedButton();
  // Escape and the close box count as a click on the escape button, so they return escapeOf()'s
  // choice. The default case serves a box that ended without a click.
  switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
    case QMessageBox::Ok: return MsgAnswer::OK;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return request.defaultButton;
  }
}

MsgAnswer QtDialogs::showMessage(const toolkit::MessageBoxRequest& request) {
  std::unique_ptr<QMessageBox> box = makeMessageBox(request);
  if (onShow) onShow(*box);
  box->exec();
  return answerOf(*box, request);
}

std::unique_ptr<QFileDialog> QtDialogs::makeFileDialog(const toolkit::FileDialogRequest& request, QWidget* parent) {
  auto d = std::make_unique<QFileDialog>(parentOr(parent), qs(request.title));
  d->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving may name a file that does not exist yet; opening asks for one existing file, so
  // fileDialog() needs only the first entry.
  d->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QString filter = qtFileFilter(request.filter);
  if (!filter.isEmpty()) d->setNameFilters(filter.split(";;"));
  if (!request.defaultExt.empty()) d->setDefaultSuffix(qs(request.defaultExt));
  // A proposed name that is a pattern ("*.pat") is a filter, not a name.
  const QString name = qs(request.fileName);
  if (!name.isEmpty() && !name.contains('*') && !name.contains('?')) {
    const QFileInfo info(name);
    // "/a/b.pat" opens the dialog in /a with b.pat proposed.
    if (info.isAbsolute()) d->setDirectory(info.absolutePath());
    d->selectFile(info.fileName());
  }
  return d;
}

std::optional<std::string> QtDialogs::fileDialog(const toolkit::FileDialogRequest& request) {
  std::unique_ptr<QFileDialog> d = makeFileDialog(request);
  if (onShow) onShow(*d);
  if (d->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = d->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return utf8(files.front());
}

std::optional<Colour> QtDialogs::chooseColour(const std::string& title, Colour current) {
  QColorDialog d(QColor(redOf(current), greenOf(current), blueOf(current)), parentOr(nullptr));
  d.setWindowTitle(qs(title));
  if (onShow) onShow(d);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  const QColor c = d.selectedColor();
  // Only the three colour channels go in and come out; alpha is not part of the exchange.
  return rgb(c.red(), c.green(), c.blue());
}

}  // namespace velorix::ui
