#pragma once
// Message boxes, file dialogs and the colour chooser. The program shows Qt
// dialogs; tests and the runner answer from a script (ScriptedDialogs).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/colour.h"

namespace velorix::toolkit {

enum class MsgIcon { None, Question, Warning, Information, Critical };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };

struct MessageBoxRequest {
  std::string text;
  std::string title;  // empty: the application title
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OK;
  MsgAnswer defaultButton = MsgAnswer::OK;  // one the box lacks: its first button
};

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;      // "Patch Files (*.pat)|*.pat"
  std::string defaultExt;  // "pat"
  std::string fileName;    // proposed name
};

class Dialogs {
 public:
  explicit Dialogs(std::string applicationTitle = "Velorix Live V10")
      : applicationTitle_(std::move(applicationTitle)) {}
  virtual ~Dialogs() = default;

  const std::string& applicationTitle() const { return applicationTitle_; }

  // Shows a modal message box (an empty title becomes the application title)
  // and returns the button pressed.
  MsgAnswer message(MessageBoxRequest request);
  MsgAnswer message(std::string text, MsgIcon icon = MsgIcon::None,
                    MsgButtons buttons = MsgButtons::OK, std::string title = "",
                    MsgAnswer defaultButton = MsgAnswer::OK);
  // The chosen path, or nothing when cancelled.
  virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
  // The colour chooser, opened on `current` (what its owner gave last):
  // the colour chosen, or nothing when the operator cancelled. A window
  // asks through its own ColourChooser (toolkit/colour_chooser.h).
  virtual std::optional<Colour> chooseColour(const std::string& title, Colour current) = 0;

 protected:
  virtual MsgAnswer showMessage(const MessageBoxRequest& request) = 0;

 private:
  std::string applicationTitle_;
};

// Answers from queues and records every request, for tests and the runner.
class ScriptedDialogs : public Dialogs {
 public:
  using Dialogs::Dialogs;

  void queueAnswer(MsgAnswer a) { answers_.push_back(a); }
  void queueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  void queueColour(std::optional<Colour> c) { colourAnswers_.push_back(c); }

  struct ShownMessage {
    MessageBoxRequest request;
    MsgAnswer answer;
  };
  struct ShownFileDialog {
    FileDialogRequest request;
    std::optional<std::string> answer;
  };
  struct ShownColour {
    std::string title;
    Colour answer;  // what the chooser's owner takes: the choice, or its last colour
  };
  const std::vector<ShownMessage>& messages() const { return messages_; }
  const std::vector<ShownFileDialog>& fileDialogs() const { return fileDialogs_; }
  const std::vector<ShownColour>& colours() const { return coloursShown_; }

  // Called as each dialog is answered (the runner prints its line).
  std::function<void(const ShownMessage&)> onMessage;
  std::function<void(const ShownFileDialog&)> onFileDialog;
  std::function<void(const ShownColour&)> onColour;

  std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
  // An unqueued chooser is cancelled.
  std::optional<Colour> chooseColour(const std::string& title, Colour current) override;

 protected:
  MsgAnswer showMessage(const MessageBoxRequest& request) override;

 private:
  std::deque<MsgAnswer> answers_;
  std::deque<std::optional<std::string>> files_;
  std::deque<std::optional<Colour>> colourAnswers_;
  std::vector<ShownMessage> messages_;
  std::vector<ShownFileDialog> fileDialogs_;
  std::vector<ShownColour> coloursShown_;
};

const char* msgIconText(MsgIcon i);        // none question warning information critical
const char* msgButtonsText(MsgButtons b);  // OK OKCancel YesNo YesNoCancel
const char* msgAnswerText(MsgAnswer a);    // OK Cancel Yes No

}  // namespace velorix::toolkit
