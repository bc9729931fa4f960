/*
 * Shows the model's entries in a single-selection QListWidget and sends a newly chosen row to
 * userSelect. An Items change refreshes entries and selection, a ListIndex change only the
 * selection. Both compare the widget with the model first, so what is shown already is left alone.
 */
#include "ui/binders/list_box_binder.h"

#include <QListWidget>

#include "toolkit/list_box.h"

namespace velorix::ui {

using toolkit::Property;

ListBoxBinder::ListBoxBinder(toolkit::ListBox& list, WindowView& view) : Binder(list, view) {}

toolkit::ListBox* ListBoxBinder::model() const { return static_cast<toolkit::ListBox*>(control()); }
QListWidget* ListBoxBinder::list() const { return static_cast<QListWidget*>(widget()); }

QWidget* ListBoxBinder::createWidget(QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setObjectName(qs(model()->fullName()));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setUniformItemSizes(true);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // In a Qt item view the mouse events arrive at the viewport, not at the list widget itself.
  watch(l->viewport());
  connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no row is current, as after clear(), and is no choice to report.
    if (writing() || row < 0) return;
    user([row](toolkit::Control& c) { static_cast<toolkit::ListBox&>(c).userSelect(row); });
  });
  return l;
}

void ListBoxBinder::showItems() {
  QListWidget* l = list();
  const auto& items = model()->items();
  // Counts are compared first, so the loop indexes both lists within their bounds and stops at the
  // first difference.
  bool same = l->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < l->count(); ++i) same = l->item(i)->text() == qs(items[i]);
  if (same) return;
  l->clear();
  for (const std::string& s : items) l->addItem(qs(s));
}

void ListBoxBinder::showSelection() {
  QListWidget* l = list();
  const int i = model()->listIndex();
  // Qt keeps the current row and the selection apart, so each is checked and cleared by itself.
  if (i < 0) {
    if (l->currentRow() != -1) l->setCurrentRow(-1);
    if (!l->selectedItems().isEmpty()) l->clearSelection();
    return;
  }
  QListWidgetItem* item = l->item(i);
  // A matching current row is not enough: its item must also be selected to count as shown.
  if (l->currentRow() == i && item && item->isSelected()) return;  // shown already
  l->setCurrentRow(i);
  l->scrollToItem(item);
}

void ListBoxBinder::resync() {
  if (!control() || !widget()) return;
  // Entries come first, since a refill drops the selection and the index refers to the new rows.
  showItems();
  showSelection();
}

void ListBoxBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Items: resync(); break;
    case Property::ListIndex: showSelection(); break;
    default: Binder::apply(what);
  }
}

void ListBoxBinder::applyColours() {
  QListWidget* l = list();
  const Colour back = control()->backColour(), fore = control()->foreColour();
  if (back != colours::kWindowBackground) setRole(l, QPalette::Base, toQColor(back));
  if (fore != colours::kWindowText) setRole(l, QPalette::Text, toQColor(fore));
}

}  // namespace velorix::ui
