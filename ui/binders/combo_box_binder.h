#pragma once
// Drop-down combo boxes: the list is the model's, the shown entry is the
// model's selection; choosing an entry is userSelect.
#include "ui/renderer/binder.h"

class QComboBox;

namespace velorix::toolkit {
class ComboBox;
}

namespace velorix::ui {

class ComboBoxBinder : public Binder {
 public:
  ComboBoxBinder(toolkit::ComboBox& combo, WindowView& view);
  QComboBox* combo() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  void applyColours() override;
  bool echoes(toolkit::Property p) const override {
    return p == toolkit::Property::ListIndex || p == toolkit::Property::Text;
  }
  void resync() override;

 private:
  toolkit::ComboBox* model() const;
  void showItems();
};

}  // namespace velorix::ui
