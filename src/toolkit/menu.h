#pragma once
// Menu item: caption with its & marker, optional shortcut ("Ctrl+L"), checked,
// enabled, visible; a separator has the caption "-". Top-level items belong
// to the window's menu bar; items of a pop-up menu hang under an item that
// is never shown in the bar.
#include <vector>

#include "toolkit/control.h"

namespace velorix::toolkit {

class MenuItem : public Control {
 public:
  // A top-level item (parent == nullptr) joins the menu bar unless popupOnly.
  MenuItem(Window& w, std::string name, std::string caption, MenuItem* parent = nullptr,
           std::string shortcut = "", int index = -1);

  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& children() const { return children_; }
  const std::string& shortcut() const { return shortcut_; }
  bool isSeparator() const { return text() == "-"; }
  bool checked() const { return checked_; }
  void setChecked(bool c);
  // Kept out of the menu bar (the parent of a pop-up menu).
  bool popupOnly = false;

  Gate userClick() override;  // a disabled or hidden item (or parent) does nothing

 private:
  MenuItem* parent_;
  std::vector<MenuItem*> children_;
  std::string shortcut_;
  bool checked_ = false;
};

}  // namespace velorix::toolkit
