/*
 * Holds the entries and the selected index behind list boxes and combo boxes. Selection changes by
 * program and operator both go through setListIndex, which for a combo box also copies the chosen
 * entry into the text before notifying and calling onClick. userSelect puts the gate check in
 * front of that path.
 */
#include "toolkit/list_box.h"

namespace velorix::toolkit {

ListControl::ListControl(Window& w, ControlKind kind, std::string name, int index)
    : Control(w, kind, std::move(name), index) {
  setFocusable(true);
  setBackColour(colours::kWindowBackground);
  setForeColour(colours::kWindowText);
}

void ListControl::addItem(std::string item) {
  items_.push_back(std::move(item));
  notify(Property::Items);
}

void ListControl::removeItem(int i) {
  if (i < 0 || i >= count()) return;
  items_.erase(items_.begin() + i);
  notify(Property::Items);
  // Removing the selected entry counts as a selection change; removing an earlier one only
  // renumbers it, so index 3 becomes 2 without onClick.
  if (listIndex_ == i) setListIndex(-1);
  else if (listIndex_ > i) { --listIndex_; notify(Property::ListIndex); }
}

void ListControl::clear() {
  items_.clear();
  notify(Property::Items);
  setListIndex(-1);
}

void ListControl::setItem(int i, std::string item) {
  if (i < 0 || i >= count() || items_[i] == item) return;
  items_[i] = std::move(item);
  notify(Property::Items);
  if (i == listIndex_ && kind() == ControlKind::ComboBox) Control::setText(items_[i]);
}

void ListControl::setListIndex(int i) {
  // An index outside the list means no selection: with three entries, 3 becomes -1.
  if (i < -1 || i >= count()) i = -1;
  if (i == listIndex_) return;
  listIndex_ = i;
  if (kind() == ControlKind::ComboBox) Control::setText(i >= 0 ? items_[i] : std::string());
  notify(Property::ListIndex);
  if (onClick) onClick();
}

Gate ListControl::userSelect(int i) {
  Gate g = gate();
  if (g != Gate::Open) return g;
  if (i < 0 || i >= count()) return Gate::Open;
  setListIndex(i);
  return Gate::Open;
}

ListBox::ListBox(Window& w, std::string name, int index)
    : ListControl(w, ControlKind::ListBox, std::move(name), index) {}

ComboBox::ComboBox(Window& w, std::string name, int index)
    : ListControl(w, ControlKind::ComboBox, std::move(name), index) {}

}  // namespace velorix::toolkit
