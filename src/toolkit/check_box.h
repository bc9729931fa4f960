#pragma once
// Check box (value 0 clear, 1 checked) and option button (one of a group).
// Both raise onClick when the operator clicks and when the program changes
// the value.
#include "toolkit/control.h"

namespace velorix::toolkit {

class CheckBox : public Control {
 public:
  CheckBox(Window& w, std::string name, int index = -1);
  int value() const { return value_; }
  void setValue(int v);  // 0 or 1 (2 grey)
  bool checked() const { return value_ == 1; }
  Gate userClick() override;  // toggles

 private:
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  // Option buttons with the same container form one group.
  OptionButton(Window& w, std::string name, int index = -1);
  bool value() const { return value_; }
  // Setting true clears the others of the group; onClick follows a change to true.
  void setValue(bool v);
  Gate userClick() override;

 private:
  bool value_ = false;
};

}  // namespace velorix::toolkit
