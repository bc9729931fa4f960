/*
 * Shows a drop-down list model in a non-editable QComboBox and passes the operator's choice to the
 * model's userSelect. Changes of Items, ListIndex or Text all go through resync, which brings the
 * entries up to date before it sets the index. Other properties fall to Binder.
 */
#include "ui/binders/combo_box_binder.h"

#include <QComboBox>

#include "toolkit/list_box.h"

namespace velorix::ui {

using toolkit::Property;

ComboBoxBinder::ComboBoxBinder(toolkit::ComboBox& combo, WindowView& view) : Binder(combo, view) {}

toolkit::ComboBox* ComboBoxBinder::model() const { return static_cast<toolkit::ComboBox*>(control()); }
QComboBox* ComboBoxBinder::combo() const { return static_cast<QComboBox*>(widget()); }

QWidget* ComboBoxBinder::createWidget(QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(qs(model()->fullName()));
  c->setEditable(false);
  c->setMaxVisibleItems(16);
  // Only the operator's choices: programmatic index changes are the model's.
  connect(c, &QComboBox::activated, this, [this](int i) {
    if (writing()) return;
    user([i](toolkit::Control& ctl) { static_cast<toolkit::ComboBox&>(ctl).userSelect(i); });
  });
  return c;
}

void ComboBoxBinder::showItems() {
  QComboBox* c = combo();
  QStringList items;
  for (const std::string& s : model()->items()) items << qs(s);
  QStringList shown;
  for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
  // The widget is refilled only when its texts differ from the model's. A refill loses the current
  // index, and Qt selects the first entry when an empty combo gets items, so resync must set the
  // index after this.
  if (shown != items) {
    c->clear();
    c->addItems(items);
  }
}

void ComboBoxBinder::resync() {
  if (!control() || !widget()) return;
  showItems();
  combo()->setCurrentIndex(model()->listIndex());
}

void ComboBoxBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Items:
    case Property::ListIndex:
    case Property::Text: resync(); break;
    default: Binder::apply(what);
  }
}

void ComboBoxBinder::applyColours() {
  QComboBox* c = combo();
  const Colour back = control()->backColour(), fore = control()->foreColour();
  // The default colours set no palette role. Others go to two roles, as a style may draw the
  // closed box and the list from different ones.
  if (back != colours::kWindowBackground) {
    setRole(c, QPalette::Base, toQColor(back));
    setRole(c, QPalette::Button, toQColor(back));
  }
  if (fore != colours::kWindowText) {
    setRole(c, QPalette::Text, toQColor(fore));
    setRole(c, QPalette::ButtonText, toQColor(fore));
  }
}

}  // namespace velorix::ui
