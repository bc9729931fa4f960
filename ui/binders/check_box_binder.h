#pragma once
// Check boxes and option buttons. The model decides what is ticked: a click
// is userClick, and the widget then shows the model's value, whatever Qt's
// own toggling did (clicking the chosen option keeps it chosen; the model
// clears the other options of the group).
#include "ui/renderer/binder.h"

class QAbstractButton;

namespace velorix::toolkit {
class CheckBox;
class OptionButton;
}  // namespace velorix::toolkit

namespace velorix::ui {

// What check boxes and option buttons share: caption, colours, clicks.
class ToggleBinder : public Binder {
 public:
  using Binder::Binder;
  QAbstractButton* button() const;

 protected:
  void apply(toolkit::Property what) override;
  void applyText() override;
  void applyColours() override;
  void applyFont() override;
  void placed() override { applyFont(); }
  bool echoes(toolkit::Property p) const override { return p == toolkit::Property::Checked; }
  void setUp(QAbstractButton* b);
  virtual void showValue() = 0;
  void resync() override { showValue(); }
};

class CheckBoxBinder : public ToggleBinder {
 public:
  CheckBoxBinder(toolkit::CheckBox& box, WindowView& view);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void showValue() override;
};

class OptionButtonBinder : public ToggleBinder {
 public:
  OptionButtonBinder(toolkit::OptionButton& option, WindowView& view);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void showValue() override;
};

}  // namespace velorix::ui
