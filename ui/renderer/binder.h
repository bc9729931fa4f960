#pragma once
// A binder keeps one widget and one toolkit control in step: it creates the
// widget, places it at the control's twip rectangle, shows every property
// the model sets, and turns what the operator does on the widget into the
// control's operator actions (userClick, userDrag, userKey...).
//
// Once per event, only what differs: inside an event's ChangeBatch the
// control's notifications only mark which properties changed; the binder
// shows them when the batch ends (see pending_changes.h), each where the
// model's state differs from what the widget shows. Outside a batch a
// change is shown at once, as differentially.
//
// No echo, no fight with the hand: while an operator action runs, the
// model's changes to what that widget itself changes (a fader's value, a
// box's text) are not pushed back into it; the widget shows the model again
// once the action is over. A fader held by the mouse is not moved by the
// model until it is released. Widget signals raised by the binder's own
// writes are ignored.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "toolkit/control.h"
#include "ui/renderer/look.h"
#include "ui/renderer/pending_changes.h"

class QKeyEvent;
class QMouseEvent;

namespace velorix::ui {

class WindowView;

class Binder : public QObject, public toolkit::ControlObserver {
 public:
  Binder(toolkit::Control& control, WindowView& view);
  ~Binder() override;
  Binder(const Binder&) = delete;
  Binder& operator=(const Binder&) = delete;

  // The control, or null once it has been destroyed.
  toolkit::Control* control() const { return control_; }
  // The outer widget, placed at the control's rectangle.
  QWidget* widget() const { return widget_.data(); }
  // Where the controls this one contains are placed (frames, custom controls).
  virtual QWidget* contentWidget() const { return widget(); }
  // The widget that takes the keyboard focus.
  virtual QWidget* focusTarget() const { return widget(); }

  // Creates the widget under `parent` and shows every property of the model.
  void realize(QWidget* parent);
  // Puts the widget in its container, at its rectangle, shown or hidden.
  void place();
  // The model gave the control the focus.
  void takeFocus();
  // Whether the widget is drawn below windowed controls (labels, shapes).
  virtual bool lightweight() const { return false; }
  // A modal dialog now blocks the window: what the hand held is let go.
  virtual void windowBlocked() {}
  // The operator presses the control (a dialog's default or cancel button).
  void click() {
    user([](toolkit::Control& c) { c.userClick(); });
  }

 protected:
  virtual QWidget* createWidget(QWidget* parent) = 0;
  // Shows one property of the model on the widget. The base handles the
  // common ones (tool tip, enabled, visible, geometry, font) and calls the
  // hooks below for the rest.
  virtual void apply(toolkit::Property what);
  virtual void applyText() {}
  virtual void applyColours() {}
  virtual void applyFont();
  // The widget has been placed (size-dependent looks follow here).
  virtual void placed() {}
  // Whether the widget may fill its rectangle with its window colour and
  // so be drawn opaque: it lies on the window's client area, whose colour
  // it is in every state, and no other control lies under or over it.
  // It then shows the same pixels either way, and a change of it need not
  // paint the client area behind it again.
  bool onPlainGround() const;
  // What lies around the widget changed (it or a neighbour moved): a
  // widget that can be opaque looks again whether it may.
  virtual void groundChanged() {}
  // Gives the widget the control's font, narrowed so that `caption` fits in
  // the widget's width less `margin` pixels.
  void fitFont(const QString& caption, int margin);
  // Properties the operator changes through this widget: a model change to
  // one of them waits while an operator action runs or while holding().
  virtual bool echoes(toolkit::Property) const { return false; }
  // Shows the echoing properties of the model again (after an action).
  virtual void resync() {}
  // True while the operator holds the widget (a fader being dragged).
  virtual bool holding() const { return false; }

  // Pointer input: whether a left click (press and release inside) is the
  // control's Click, and where the control's (0, 0) lies in the widget.
  virtual bool clickOnRelease() const { return false; }
  virtual bool forwardMouse() const { return true; }
  virtual QPointF mouseOrigin() const { return {}; }
  // A key pressed while the widget has the focus; true when consumed. The
  // base presses the window's default or cancel button for Enter or Escape
  // and passes keys that carry a character to the control's KeyPress.
  virtual bool keyPress(QKeyEvent* e);
  // Enter presses the window's default button unless the control takes it.
  virtual bool takesEnter() const { return false; }

  // Runs an operator action on the control (nothing once it is gone), then
  // shows the model's state again unless the widget is held; what the
  // action changed elsewhere is shown when it is over (one batch).
  template <typename F>
  void user(F&& action) {
    if (!control_) return;
    ChangeBatch batch;
    ++inUser_;
    action(*control_);
    --inUser_;
    if (inUser_ == 0 && control_ && widget_ && !holding()) {
      Writing w(this);
      resync();
    }
  }
  bool inUser() const { return inUser_ > 0; }

  // Writes to the widget happen inside a Writing scope; the widget's signals
  // are then the binder's own echo and are ignored (see writing()).
  struct Writing {
    explicit Writing(Binder* b) : b_(b) { ++b_->writing_; }
    ~Writing() { --b_->writing_; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    Binder* b_;
  };
  bool writing() const { return writing_ > 0; }

  // Watches a widget for pointer, key and focus events (the outer widget is
  // watched by realize(); subwidgets such as a viewport can be added).
  void watch(QWidget* w);
  bool eventFilter(QObject* watched, QEvent* event) override;

  WindowView& view() const { return *view_; }
  const TwipScale& scale() const;

 private:
  friend class PendingChanges;
  void controlChanged(toolkit::Control& c, toolkit::Property what) override;
  void controlDestroyed(toolkit::Control& c) override;
  bool mouseEvent(QWidget* source, QMouseEvent* e);
  // The widget was placed anew (it stood at `was`): it and the neighbours
  // it left or reached hear of it.
  void groundMoved(const QRect& was);
  // Shows the properties marked since the last time, in the order realize()
  // shows them; echoing ones wait while the operator acts or holds.
  void showChanges();

  toolkit::Control* control_;
  WindowView* view_;
  QPointer<QWidget> widget_;
  int inUser_ = 0;
  int writing_ = 0;
  bool afterDoubleClick_ = false;
  std::uint32_t changed_ = 0;  // one bit per Property
  bool queued_ = false;        // waiting in PendingChanges
  QSize placedSize_;           // the size placed() last saw; invalid before
};

// The character code a key press carries for KeyPress (13 Enter, 8
// Backspace, 27 Escape, the character otherwise), 0 for none.
int keyCodeOf(const QKeyEvent* e);

// Buttons held during a pointer event, as the toolkit counts them.
toolkit::MouseButton toMouseButton(Qt::MouseButton b);
toolkit::MouseButton toMouseButtons(Qt::MouseButtons b);

}  // namespace velorix::ui
