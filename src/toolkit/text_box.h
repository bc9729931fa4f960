#pragma once
// Text box: text with a selection, optional maximum length and a locked
// (read-only) mode. onChange follows every change of the text.
#include "toolkit/control.h"

namespace velorix::toolkit {

class TextBox : public Control {
 public:
  TextBox(Window& w, std::string name, int index = -1);

  void setText(std::string text) override;  // raises onChange when it changed
  bool locked() const { return locked_; }
  void setLocked(bool l);
  // 0 = no limit. Limits what the operator types; the program may set more.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n) { maxLength_ = n; }
  bool multiLine = false;
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int s);
  void setSelLength(int n);
  void selectAll();

  std::function<void()> onChange;

  // The operator types characters at the end of the text, one change each
  // (each passes through KeyPress first; a locked box takes none).
  Gate userType(const std::string& chars);
  // Select all and paste: one change, cut to the maximum length.
  Gate userReplace(const std::string& text);
  Gate userKey(int keyAscii) override;
  Gate userClick() override;

 private:
  void typeOne(int key);
  bool locked_ = false;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace velorix::toolkit
