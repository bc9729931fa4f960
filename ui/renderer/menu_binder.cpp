/*
 * Mirrors a window's tree of menu items as a Qt menu bar and, on request, as a pop-up menu. Both
 * are filled through the same path, which records an entry for each action and observes its item.
 * Changes in an item flow through the entries to its actions, while clicks flow back to the item,
 * after which its state is shown again. Bar entries and pop-up entries share one list and are told
 * apart by a flag, so either set can be replaced without the other.
 */
#include "ui/renderer/menu_binder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "toolkit/menu.h"
#include "toolkit/window.h"
#include "ui/renderer/look.h"

namespace velorix::ui {

using toolkit::MenuItem;
using toolkit::Property;

namespace {

// The toolkit writes shortcuts as the old menu editor did ("Ctrl+L", "Del",
// "Shift+Ins", "Alt+Bksp"); Qt names a few keys differently.
QKeySequence shortcutOf(const std::string& text) {
  // Splitting yields at least one part even for empty text, so last() is valid. The key is a
  // reference into the list, so renaming it changes what is joined: "Shift+Ins" becomes
  // "Shift+Insert".
  QStringList parts = qs(text).split('+');
  QString& key = parts.last();
  if (key == "Del") key = "Delete";
  else if (key == "Ins") key = "Insert";
  else if (key == "Bksp") key = "Backspace";
  return QKeySequence::fromString(parts.join('+'), QKeySequence::PortableText);
}

}  // namespace

MenuBinder::MenuBinder(toolkit::Window& window, QWidget* owner) : window_(&window), owner_(owner) {
  rebuild();
}

MenuBinder::~MenuBinder() {
  detach();
  delete popup_.data();
}

// Must run while the observed items still exist, since it calls each of them; items destroyed
// earlier have already been taken off the list by controlDestroyed(). With window_ null, later
// clicks and queued pop-up events do nothing.
void MenuBinder::detach() {
  for (const Observed& o : observed_) o.item->removeObserver(this);
  observed_.clear();
  entries_.clear();
  window_ = nullptr;
}

// An item can be bound several times, by the bar, by a pop-up and again after a rebuild, but is
// registered once, so a change is not reported twice.
void MenuBinder::observe(MenuItem& item) {
  if (std::any_of(observed_.begin(), observed_.end(), [&](const Observed& o) { return o.item == &item; })) return;
  item.addObserver(this);
  // The second pointer is the item's Control part, taken while the item is whole, for
  // controlDestroyed() to compare with.
  observed_.push_back({&item, &item});
}

// Adding or removing items does not reach the bar through controlChanged(); this has to be called
// for it. An open pop-up keeps its entries.
void MenuBinder::rebuild() {
  std::erase_if(entries_, [](const Entry& e) { return !e.popup; });
  delete bar_.data();
  if (!window_ || !owner_) return;
  std::vector<MenuItem*> top;
  for (MenuItem* m : window_->menuBar())
    if (!m->popupOnly) top.push_back(m);
  if (top.empty()) return;
  bar_ = new QMenuBar(owner_);
  // Keeps the bar inside the window on platforms that would move it to a global menu bar.
  bar_->setNativeMenuBar(false);
  for (MenuItem* m : top) {
    // A title without children is a plain action and is clicked through its triggered signal, not
    // by opening.
    if (m->children().empty()) {
      bind(bar_->addAction(qs(m->text())), *m, false);
    } else {
      QMenu* menu = bar_->addMenu(qs(m->text()));
      bind(menu->menuAction(), *m, false);
      fill(menu, *m, false);
    }
  }
}

void MenuBinder::fill(QMenu* menu, MenuItem& parent, bool popup) {
  for (MenuItem* child : parent.children()) {
    if (child->isSeparator()) {
      bind(menu->addSeparator(), *child, popup);
    } else if (!child->children().empty()) {
      QMenu* sub = menu->addMenu(qs(child->text()));
      bind(sub->menuAction(), *child, popup);
      fill(sub, *child, popup);
    } else {
      bind(menu->addAction(qs(child->text())), *child, popup);
    }
  }
  // In a pop-up, opening the menu or one of its submenus sends no click.
  if (popup) return;
  // Opening a menu is a click on its title.
  connect(menu, &QMenu::aboutToShow, this, [this, item = &parent] { choose(item); });
}

QAction* MenuBinder::bind(QAction* action, MenuItem& item, bool popup) {
  observe(item);
  entries_.push_back({&item, &item, action, popup});
  show(action, item);
  // Items with children are left out because their click comes from the menu opening, connected in
  // fill().
  if (!item.isSeparator() && item.children().empty())
    connect(action, &QAction::triggered, this, [this, &item] { choose(&item); });
  return action;
}

void MenuBinder::choose(MenuItem* item) {
  if (!window_) return;
  // The item may be gone by the time a queued menu event arrives.
  if (std::none_of(observed_.begin(), observed_.end(), [&](const Observed& o) { return o.item == item; })) return;
  // The click may run code that destroys the item. Its entries are then gone as well, so the loop
  // below finds no match and does not touch it.
  item->userClick();
  // The model decides what is checked: a checkable action toggled itself.
  for (const Entry& e : entries_)
    if (e.item == item && e.action) show(e.action, *item);
}

void MenuBinder::show(QAction* action, const MenuItem& item) {
  if (!item.isSeparator()) {
    action->setText(qs(item.text()));
    action->setShortcut(item.shortcut().empty() ? QKeySequence() : shortcutOf(item.shortcut()));
    // Checkable only while checked, so an unchecked item is a plain action.
    action->setCheckable(item.checked());
    action->setChecked(item.checked());
  }
  action->setEnabled(item.enabled());
  action->setVisible(item.visible());
}

// Prefers the action in the bar and falls back to the first one in a pop-up; null if the item has
// neither.
QAction* MenuBinder::action(const MenuItem& item) const {
  QAction* found = nullptr;
  for (const Entry& e : entries_) {
    if (e.item != &item || !e.action) continue;
    if (!e.popup) return e.action;
    if (!found) found = e.action;
  }
  return found;
}

void MenuBinder::controlChanged(toolkit::Control& c, Property what) {
  if (what == Property::Geometry || what == Property::Font) return;
  for (const Entry& e : entries_)
    if (e.control == &c && e.action) show(e.action, *e.item);
}

void MenuBinder::controlDestroyed(toolkit::Control& c) {
  // Only the Control part of the item is left: compare addresses of that.
  std::erase_if(observed_, [&](const Observed& o) { return o.control == &c; });
  // The actions are hidden before the entries that lead to them are erased. They stay in their
  // menus, out of sight.
  for (Entry& e : entries_) {
    if (e.control != &c) continue;
    if (e.action) e.action->setVisible(false);
  }
  std::erase_if(entries_, [&](const Entry& e) { return e.control == &c; });
}

void MenuBinder::forgetPopupEntries() {
  std::erase_if(entries_, [](const Entry& e) { return e.popup; });
}

// Returns at once, without waiting for a choice. A pop-up still around is hidden and deleted
// later, from the event loop, and its entries are dropped before the new menu adds its own.
QMenu* MenuBinder::popup(MenuItem& item, const QPoint& globalPos) {
  if (popup_) {
    popup_->hide();
    popup_->deleteLater();
  }
  forgetPopupEntries();
  auto* menu = new QMenu(owner_);
  popup_ = menu;
  fill(menu, item, true);
  // A chosen item is triggered after the menu hides, and its Click needs
  // the pop-up still shown: the window forgets it only after the event.
  connect(menu, &QMenu::aboutToHide, this, [this, menu, shown = &item] {
    menu->deleteLater();
    QMetaObject::invokeMethod(this, [this, shown] {
      if (window_ && window_->shownPopup() == shown) window_->clearPopup();
    }, Qt::QueuedConnection);
  });
  menu->popup(globalPos);
  return menu;
}

}  // namespace velorix::ui
