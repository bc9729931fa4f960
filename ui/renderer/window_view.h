#pragma once
// The top-level widget of one toolkit window: its caption, client area in
// twips, frame, menu bar and pop-up menus, one binder per control, the close
// box and the keyboard focus, all kept in step with the model window. The
// mouse on the client area where no control is reaches the window's own
// mouse events.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "toolkit/window.h"
#include "ui/renderer/look.h"

class QMenu;
class QMenuBar;
class QAction;
class QMouseEvent;

namespace velorix::toolkit {
class MenuItem;
}

namespace velorix::ui {

class Binder;
class MenuBinder;

class WindowView : public QWidget, private toolkit::WindowObserver {
  Q_OBJECT

 public:
  WindowView(toolkit::Window& window, TwipScale scale);
  ~WindowView() override;

  // The model window, or null once the view has been detached from it.
  toolkit::Window* window() const { return window_; }
  const TwipScale& scale() const { return scale_; }
  // The area the controls are placed on (the window's client area).
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const;
  // The pop-up menu on screen, or null.
  QMenu* popup() const;
  // The action that shows a menu item (in the bar, else in the pop-up).
  QAction* action(const toolkit::MenuItem& item) const;

  // The binder and widget of a control; null for controls without a widget
  // (timers, menu items) and for controls added since the last event loop
  // pass (they are bound once their constructors have run).
  Binder* binder(const toolkit::Control& c) const;
  QWidget* widget(const toolkit::Control& c) const;
  // Every binder of the view, oldest first.
  const std::vector<std::unique_ptr<Binder>>& binders() const { return binders_; }
  // Binds controls that were added after the view was built now.
  void bindPending();

  // The widget a control is placed in: its container's, or the client area.
  QWidget* parentFor(const toolkit::Control& c) const;
  // Stops following the model window (it unloaded or is going away); the
  // binders keep following their controls until the view is deleted.
  void detach();
  // Called by a binder whose control was destroyed.
  void binderDied(Binder& b, const toolkit::Control& c);

  // Moves the view to the window's design position (from the primary
  // screen's top left); a window designed at 0, 0 is left where it is.
  void moveToDesignPosition();
  // Shows the view for the first time and brings it to the front.
  void showFirst();
  // Enter presses the window's default button (unless the focused control
  // takes Enter itself), Escape its cancel button; true when one was pressed.
  bool pressDialogButton(int code, bool controlTakesEnter);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void windowChanged(toolkit::Window& w, toolkit::WindowEvent what) override;
  void windowDestroyed(toolkit::Window& w) override;
  bool clientMouse(QMouseEvent* e);
  void controlAdded(toolkit::Window& w, toolkit::Control& c) override;
  void bindAll(const std::vector<toolkit::Control*>& controls);
  void applyCaption();
  void applySize();
  void applyFocus();
  void applyFrame();
  void showPopup();
  void stackAndTabOrder();

  toolkit::Window* window_;
  TwipScale scale_;
  QWidget* client_ = nullptr;
  std::unique_ptr<MenuBinder> menus_;
  std::vector<std::unique_ptr<Binder>> binders_;
  std::unordered_map<const toolkit::Control*, Binder*> byControl_;
  std::vector<toolkit::Control*> pending_;
  bool pendingMenus_ = false;
  bool bindQueued_ = false;
};

}  // namespace velorix::ui
