#pragma once
// The menus of one window: a QMenuBar built from the window's top-level menu
// items, and the pop-up menus the window asks for. Every QAction follows its
// item's caption, shortcut, enabled, visible and checked state; choosing it
// is the item's userClick. Opening a menu of the bar raises the Click of its
// title first, as the toolkit does, so handlers can prepare the items.
#include <QObject>
#include <QPointer>
#include <vector>

#include "toolkit/control.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace velorix::toolkit {
class MenuItem;
class Window;
}  // namespace velorix::toolkit

namespace velorix::ui {

class MenuBinder : public QObject, public toolkit::ControlObserver {
 public:
  MenuBinder(toolkit::Window& window, QWidget* owner);
  ~MenuBinder() override;

  // The bar, or null when the window has no item to show in it.
  QMenuBar* menuBar() const { return bar_.data(); }
  // Builds the bar anew from the window's items (items were added).
  void rebuild();
  // Shows the children of `item` as a pop-up at `globalPos`.
  QMenu* popup(toolkit::MenuItem& item, const QPoint& globalPos);
  // The pop-up being shown, or null.
  QMenu* shownPopup() const { return popup_.data(); }
  // The first action (in the bar, else in the pop-up) that shows `item`.
  QAction* action(const toolkit::MenuItem& item) const;
  // Drops everything that points at the window (it is going away).
  void detach();

 private:
  // An item is known by its Control part too: when the toolkit says that a
  // Control is going, its MenuItem part has already ended, so it is found
  // by that address, never by casting the Control back to a MenuItem.
  struct Entry {
    toolkit::MenuItem* item;
    const toolkit::Control* control;
    QPointer<QAction> action;
    bool popup;
  };
  struct Observed {
    toolkit::MenuItem* item;
    const toolkit::Control* control;
  };
  void controlChanged(toolkit::Control& c, toolkit::Property what) override;
  void controlDestroyed(toolkit::Control& c) override;
  void fill(QMenu* menu, toolkit::MenuItem& parent, bool popup);
  QAction* bind(QAction* action, toolkit::MenuItem& item, bool popup);
  void show(QAction* action, const toolkit::MenuItem& item);
  void observe(toolkit::MenuItem& item);
  void choose(toolkit::MenuItem* item);
  void forgetPopupEntries();

  toolkit::Window* window_;
  QPointer<QWidget> owner_;
  QPointer<QMenuBar> bar_;
  QPointer<QMenu> popup_;
  std::vector<Entry> entries_;
  std::vector<Observed> observed_;
};

}  // namespace velorix::ui
