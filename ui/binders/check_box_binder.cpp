#include "ui/binders/check_box_binder.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>

#include "toolkit/check_box.h"

namespace velorix::ui {

using toolkit::Property;

namespace {

// The whole control takes the click, not only its box and caption.
template <typename Base>
class WholeArea : public Base {
 public:
  using Base::Base;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace

QAbstractButton* ToggleBinder::button() const { return static_cast<QAbstractButton*>(widget()); }

void ToggleBinder::setUp(QAbstractButton* b) {
  b->setObjectName(qs(control()->fullName()));
  connect(b, &QAbstractButton::clicked, this, [this] {
    if (!writing()) click();
  });
}

void ToggleBinder::apply(Property what) {
  if (!control() || !widget()) return;
  if (what == Property::Checked) showValue();
  else Binder::apply(what);
}

void ToggleBinder::applyText() {
  button()->setText(qs(control()->text()));
  applyFont();
}

void ToggleBinder::applyFont() {
  // The box or circle and its gap come before the caption.
  const int indicator = button()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button()) + 6;
  fitFont(withoutMnemonic(button()->text()), indicator);
}

void ToggleBinder::applyColours() {
  QWidget* w = widget();
  const Colour back = control()->backColour();
  // On the window's own colour the box is see-through, as on a frame.
  const bool plain = back == colours::kButtonFace;
  w->setAutoFillBackground(!plain);
  if (!plain) setRole(w, QPalette::Window, toQColor(back));
  if (control()->foreColour() != colours::kButtonText) setRole(w, QPalette::WindowText, toQColor(control()->foreColour()));
}

CheckBoxBinder::CheckBoxBinder(toolkit::CheckBox& box, WindowView& view) : ToggleBinder(box, view) {}

QWidget* CheckBoxBinder::createWidget(QWidget* parent) {
  auto* b = new WholeArea<QCheckBox>(parent);
  setUp(b);
  return b;
}

void CheckBoxBinder::showValue() {
  auto* b = static_cast<QCheckBox*>(button());
  const int v = static_cast<toolkit::CheckBox*>(control())->value();
  b->setTristate(v == 2);
  b->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

OptionButtonBinder::OptionButtonBinder(toolkit::OptionButton& option, WindowView& view)
    : ToggleBinder(option, view) {}

QWidget* OptionButtonBinder::createWidget(QWidget* parent) {
  auto* b = new WholeArea<QRadioButton>(parent);
  // The model keeps one option of a group chosen.
  b->setAutoExclusive(false);
  setUp(b);
  return b;
}

void OptionButtonBinder::showValue() {
  button()->setChecked(static_cast<toolkit::OptionButton*>(control())->value());
}

}  // namespace velorix::ui
