/*
 * Completes a message request before it is shown, and answers dialogs from queues where a script
 * stands in for the operator. Both message() forms end in showMessage, which therefore gets a
 * default button the box has. Each scripted dialog takes one entry from its queue, if there is
 * one, records request and answer, calls its callback if set and returns the answer.
 */
#include "toolkit/dialogs.h"

namespace velorix::toolkit {

namespace {
bool offers(MsgButtons b, MsgAnswer a) {
  switch (b) {
    case MsgButtons::OK: return a == MsgAnswer::OK;
    case MsgButtons::OKCancel: return a == MsgAnswer::OK || a == MsgAnswer::Cancel;
    case MsgButtons::YesNo: return a == MsgAnswer::Yes || a == MsgAnswer::No;
    // Of the four answers, only OK is not on this box.
    case MsgButtons::YesNoCancel: return a != MsgAnswer::OK;
  }
  return false;
}

MsgAnswer firstButton(MsgButtons b) {
  return b == MsgButtons::YesNo || b == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
}
}  // namespace

// Takes the request by value so that it can be filled in: a YesNo box left with the default OK
// goes out with Yes.
MsgAnswer Dialogs::message(MessageBoxRequest request) {
  if (request.title.empty()) request.title = applicationTitle_;
  // A default button the box does not have means its first button.
  if (!offers(request.buttons, request.defaultButton)) request.defaultButton = firstButton(request.buttons);
  return showMessage(request);
}

MsgAnswer Dialogs::message(std::string text, MsgIcon icon, MsgButtons buttons, std::string title,
                           MsgAnswer defaultButton) {
  return message(MessageBoxRequest{std::move(text), std::move(title), icon, buttons, defaultButton});
}

MsgAnswer ScriptedDialogs::showMessage(const MessageBoxRequest& request) {
  MsgAnswer answer = request.defaultButton;
  if (!answers_.empty()) {
    // A queued answer the box does not offer falls back to its default button.
    if (offers(request.buttons, answers_.front())) answer = answers_.front();
    // Used up even when not offered: a queued OK on a YesNo box defaulting to No gives No, and the
    // next box takes the next entry.
    answers_.pop_front();
  }
  messages_.push_back({request, answer});
  // The callback gets a reference into the vector, good only until another message is recorded.
  if (onMessage) onMessage(messages_.back());
  return answer;
}

std::optional<std::string> ScriptedDialogs::fileDialog(const FileDialogRequest& request) {
  // Stays empty, meaning cancelled, both when nothing is queued and when the queued entry is
  // itself empty.
  std::optional<std::string> answer;
  if (!files_.empty()) {
    answer = files_.front();
    files_.pop_front();
  }
  fileDialogs_.push_back({request, answer});
  if (onFileDialog) onFileDialog(fileDialogs_.back());
  return answer;
}

std::optional<Colour> ScriptedDialogs::chooseColour(const std::string& title, Colour current) {
  std::optional<Colour> answer;
  if (!colourAnswers_.empty()) {
    answer = colourAnswers_.front();
    colourAnswers_.pop_front();
  }
  // On a cancel the record shows current, the colour the owner keeps, while the caller still gets
  // nothing.
  coloursShown_.push_back({title, answer.value_or(current)});
  if (onColour) onColour(coloursShown_.back());
  return answer;
}

const char* msgIconText(MsgIcon i) {
  switch (i) {
    case MsgIcon::None: return "none";
    case MsgIcon::Question: return "question";
    case MsgIcon::Warning: return "warning";
    case MsgIcon::Information: return "information";
    case MsgIcon::Critical: return "critical";
  }
  return "none";
}

const char* msgButtonsText(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK: return "OK";
    case MsgButtons::OKCancel: return "OKCancel";
    case MsgButtons::YesNo: return "YesNo";
    case MsgButtons::YesNoCancel: return "YesNoCancel";
  }
  return "OK";
}

const char* msgAnswerText(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::OK: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
  }
  return "OK";
}

}  // namespace velorix::toolkit
