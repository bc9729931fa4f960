#pragma once
// List box and combo box: a list of entries and the selected index (-1 for
// none). onClick follows every change of the selection.
#include <vector>

#include "toolkit/control.h"

namespace velorix::toolkit {

class ListControl : public Control {
 public:
  ListControl(Window& w, ControlKind kind, std::string name, int index);
  const std::vector<std::string>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  void addItem(std::string item);
  void removeItem(int i);
  void clear();
  void setItem(int i, std::string item);
  int listIndex() const { return listIndex_; }
  void setListIndex(int i);  // -1..count-1
  Gate userSelect(int i);

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class ListBox : public ListControl {
 public:
  ListBox(Window& w, std::string name, int index = -1);
};

class ComboBox : public ListControl {
 public:
  // A drop-down list: the text is the selected entry.
  ComboBox(Window& w, std::string name, int index = -1);
};

}  // namespace velorix::toolkit
