#pragma once
// The program's dialogs: QMessageBox with the desk's exact text, title,
// icon, buttons and default button; QFileDialog for open and save with the
// title, filter, default extension and proposed name; QColorDialog for the
// colour chooser, whose cancel gives its last colour. Each is modal and runs
// a nested event loop, so the desk's timers keep ticking.
#include <QString>
#include <functional>
#include <memory>

#include "toolkit/dialogs.h"

class QColorDialog;
class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace velorix::ui {

class QtDialogs : public toolkit::Dialogs {
 public:
  using toolkit::Dialogs::Dialogs;

  std::optional<std::string> fileDialog(const toolkit::FileDialogRequest& request) override;
  std::optional<Colour> chooseColour(const std::string& title, Colour current) override;

  // The dialogs as they are shown, for tests and for a parent of choice
  // (null: the active window).
  static std::unique_ptr<QMessageBox> makeMessageBox(const toolkit::MessageBoxRequest& request, QWidget* parent = nullptr);
  static std::unique_ptr<QFileDialog> makeFileDialog(const toolkit::FileDialogRequest& request, QWidget* parent = nullptr);
  // The answer of a message box built by makeMessageBox, from the button
  // that closed it; its default when it was closed otherwise.
  static toolkit::MsgAnswer answerOf(const QMessageBox& box, const toolkit::MessageBoxRequest& request);

  // Called with each dialog once it is built, just before it runs (tests
  // close it from here, or from a queued call once its loop runs).
  std::function<void(QDialog&)> onShow;

 protected:
  toolkit::MsgAnswer showMessage(const toolkit::MessageBoxRequest& request) override;
};

// The desk's filter ("Patch Files (*.pat)|*.pat|All (*.*)|*.*", or a bare
// "*.pat") as Qt's name filters ("Patch Files (*.pat);;All (*.*)").
QString qtFileFilter(const std::string& filter);

}  // namespace velorix::ui
