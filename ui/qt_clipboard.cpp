/*
 * Reads and writes the system clipboard's main buffer as UTF-8, apart from X11's mouse selection;
 * it needs a running QGuiApplication.
 */
#include "ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velorix::ui {

void QtClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

std::string QtClipboard::text() const {
  return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

}  // namespace velorix::ui
