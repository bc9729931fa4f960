#pragma once
// List boxes: the model's entries, its selection highlighted; picking an
// entry with the mouse or the arrow keys is userSelect.
#include "ui/renderer/binder.h"

class QListWidget;

namespace velorix::toolkit {
class ListBox;
}

namespace velorix::ui {

class ListBoxBinder : public Binder {
 public:
  ListBoxBinder(toolkit::ListBox& list, WindowView& view);
  QListWidget* list() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  void applyColours() override;
  bool echoes(toolkit::Property p) const override { return p == toolkit::Property::ListIndex; }
  void resync() override;

 private:
  toolkit::ListBox* model() const;
  void showItems();
  void showSelection();
};

}  // namespace velorix::ui
