/*
 * Connects a toolkit control to its widget in both directions. Model notifications set bits in
 * `changed_`, and showChanges() works them off through apply(), at once or when the running batch
 * ends. Input arrives through eventFilter(), is translated into toolkit buttons, key codes and
 * twips, and runs on the control inside user(). The counters `writing_` and `inUser_` keep the two
 * directions from answering each other. Nothing is shown before realize() has made the widget, and
 * once the control is destroyed `control_` is null, so eventFilter(), apply() and showChanges()
 * return early.
 */
#include "ui/renderer/binder.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "toolkit/window.h"
#include "ui/renderer/window_view.h"

namespace velorix::ui {

using toolkit::Control;
using toolkit::MouseButton;
using toolkit::Property;

int keyCodeOf(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return toolkit::kKeyEnter;
    case Qt::Key_Backspace: return toolkit::kKeyBackspace;
    case Qt::Key_Escape: return toolkit::kKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
  }
  const QString text = e->text();
  if (text.isEmpty()) return 0;
  // UCS-4 joins surrogate pairs: U+1F600 is two QChars in the text but gives the single code
  // 128512 here.
  const auto cps = text.toUcs4();
  if (cps.isEmpty()) return 0;
  const int code = static_cast<int>(cps.front());
  return code == 127 ? 0 : code;
}

MouseButton toMouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
  }
}

MouseButton toMouseButtons(Qt::MouseButtons b) {
  int bits = 0;
  if (b & Qt::LeftButton) bits |= static_cast<int>(MouseButton::Left);
  if (b & Qt::RightButton) bits |= static_cast<int>(MouseButton::Right);
  if (b & Qt::MiddleButton) bits |= static_cast<int>(MouseButton::Middle);
  return static_cast<MouseButton>(bits);
}

namespace {

// The order a widget takes the model's properties in: range before value,
// items before the selection, geometry (and visibility) last. ForeColour
// and Visible are shown with BackColour and Geometry.
constexpr Property kShowOrder[] = {
    Property::Style, Property::Font, Property::BackColour, Property::Range, Property::Items,
    Property::Value, Property::ListIndex, Property::Checked, Property::Text, Property::Selection,
    Property::Locked, Property::Picture, Property::Drawing, Property::Custom, Property::Shortcut,
    Property::ToolTip, Property::Enabled, Property::Geometry};

// Maps a property missing from kShowOrder to the one that stands for it. Without this, a changed
// ForeColour would set a bit that showChanges() never looks at.
Property shownWith(Property p) {
  switch (p) {
    case Property::ForeColour: return Property::BackColour;
    case Property::Visible: return Property::Geometry;
    default: return p;
  }
}

constexpr std::uint32_t bit(Property p) { return std::uint32_t{1} << static_cast<unsigned>(p); }

}  // namespace

Binder::Binder(Control& control, WindowView& view) : control_(&control), view_(&view) {
  control.addObserver(this);
}

Binder::~Binder() {
  PendingChanges::instance().drop(*this);
  if (control_) control_->removeObserver(this);
  // The widget goes with its binder: its event hooks point here.
  delete widget_.data();
}

const TwipScale& Binder::scale() const { return view_->scale(); }

void Binder::realize(QWidget* parent) {
  widget_ = createWidget(parent);
  if (!widget_) return;
  watch(widget_);
  if (QWidget* f = focusTarget()) f->setFocusPolicy(control_->focusable() ? Qt::StrongFocus : Qt::NoFocus);
  // Signals raised while the first values go in are the binder's own echo. Geometry is left to
  // place() at the end, so the widget has its looks before it is sized and shown.
  Writing w(this);
  for (Property p : kShowOrder)
    if (p != Property::Geometry) apply(p);
  place();
}

void Binder::place() {
  if (!control_ || !widget_) return;
  QWidget* parent = view_->parentFor(*control_);
  const bool moved = parent && widget_->parentWidget() != parent;
  // Qt hides a widget that changes its parent; the visibility step further down shows it again.
  if (moved) widget_->setParent(parent);
  const QRect r = scale().rect(control_->geometry());
  const QRect was = widget_->geometry();
  if (was != r) widget_->setGeometry(r);
  if (moved || was != r) groundMoved(was);
  // A widget not yet shown or hidden on purpose would come up with its
  // parent: it is told either way once.
  const bool visible = control_->visible();
  if (!widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) || widget_->isHidden() == visible)
    widget_->setVisible(visible);
  // Size-dependent looks (fitted captions, icons, a fader's cap) follow a
  // new size only.
  if (placedSize_ == r.size()) return;
  // Stored before placed() runs, so a nested place() at the same size stops at the test above.
  placedSize_ = r.size();
  placed();
}

void Binder::groundMoved(const QRect& was) {
  // This widget and those it covered or covers now.
  QWidget* parent = widget_->parentWidget();
  const QRect now = widget_->geometry();
  for (const auto& b : view_->binders()) {
    QWidget* w = b->widget();
    if (!b->control() || !w || w->parentWidget() != parent) continue;
    // A 40 pixel wide widget moving from x 0 to x 100 concerns neighbours in columns 0 to 39 and
    // 100 to 139; one standing only between them is not told.
    if (b.get() == this || w->geometry().intersects(was) || w->geometry().intersects(now)) b->groundChanged();
  }
}

bool Binder::onPlainGround() const {
  if (!widget_ || widget_->parentWidget() != view_->client()) return false;
  const QPalette& p = widget_->palette();
  const QBrush& b = p.brush(QPalette::Active, QPalette::Window);
  if (!b.isOpaque() || p.brush(QPalette::Inactive, QPalette::Window) != b ||
      p.brush(QPalette::Disabled, QPalette::Window) != b)
    return false;
  const QPalette& ground = view_->client()->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (ground.brush(g, view_->client()->backgroundRole()) != b) return false;
  const QRect r = widget_->geometry();
  for (QObject* o : view_->client()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Sharing an edge is no overlap: rectangles 40 wide at x 0 and x 40 do not intersect. Hidden
    // siblings count too, as visibility is not tested.
    if (w && w != widget_ && !w->isWindow() && w->geometry().intersects(r)) return false;
  }
  return true;
}

void Binder::takeFocus() {
  QWidget* target = focusTarget();
  if (!control_ || !target || target->hasFocus()) return;
  if (target->focusPolicy() == Qt::NoFocus) return;
  // Keeps eventFilter() from reporting this focus change to the model, which asked for it.
  Writing w(this);
  target->setFocus(Qt::OtherFocusReason);
}

void Binder::apply(Property what) {
  if (!control_ || !widget_) return;
  switch (what) {
    case Property::ToolTip: {
      const QString tip = qs(control_->toolTip());
      if (widget_->toolTip() != tip) widget_->setToolTip(tip);
      break;
    }
    case Property::Enabled:
      // The widget's own flag is compared, not isEnabled(), which is also false inside a disabled
      // parent. An enabled control in a disabled frame therefore causes no write.
      if (widget_->testAttribute(Qt::WA_ForceDisabled) == control_->enabled()) widget_->setEnabled(control_->enabled());
      break;
    case Property::Visible:
    case Property::Geometry: place(); break;
    case Property::Font: applyFont(); break;
    case Property::BackColour:
    case Property::ForeColour: applyColours(); break;
    case Property::Text: applyText(); break;
    default: break;
  }
}

void Binder::applyFont() { setFontOf(widget_, toQFont(control_->font())); }

void Binder::fitFont(const QString& caption, int margin) {
  if (!control_ || !widget_) return;
  setFontOf(widget_, fittedFont(toQFont(control_->font()), caption, widget_->width() - margin));
}

void Binder::controlChanged(Control& c, Property what) {
  if (&c != control_ || !widget_) return;
  // Repeated changes collapse into one bit, since apply() reads the current value from the
  // control: three changes of Text within a batch cost one call.
  changed_ |= bit(shownWith(what));
  PendingChanges& pending = PendingChanges::instance();
  if (pending.batching()) pending.mark(*this);
  else showChanges();
}

void Binder::showChanges() {
  const std::uint32_t changed = changed_;
  // Cleared before anything is applied, so a change caused by the writes below sets a fresh bit
  // instead of being wiped.
  changed_ = 0;
  if (!changed || !control_ || !widget_) return;
  Writing w(this);
  for (Property p : kShowOrder) {
    if (!(changed & bit(p))) continue;
    // The bit of a skipped property is already gone from `changed_`, so it is resync(), called at
    // the end of user(), that has to show it again.
    if (echoes(p) && (inUser_ > 0 || holding())) continue;  // shown after the action, or on release
    apply(p);
    if (!control_ || !widget_) return;
  }
}

void Binder::controlDestroyed(Control& c) {
  if (&c != control_) return;
  // Cleared first, so the destructor does not unregister from a control that is gone and
  // eventFilter() ignores events that still reach the widget.
  control_ = nullptr;
  if (widget_) {
    widget_->hide();
    // The call may come from inside one of the widget's own events, so deletion waits for the
    // event loop.
    widget_->deleteLater();
  }
  view_->binderDied(*this, c);
}

void Binder::watch(QWidget* w) {
  w->installEventFilter(this);
  // The pointer belongs to the control under it: a press the widget itself
  // ignores must not reach the container's control as well.
  w->setAttribute(Qt::WA_NoMousePropagation);
}

bool Binder::keyPress(QKeyEvent* e) {
  const int code = keyCodeOf(e);
  if (code == 0) return false;
  if (view_->pressDialogButton(code, takesEnter())) return true;
  // The control gets the character before the widget does, because returning false lets Qt deliver
  // the event afterwards.
  user([code](Control& c) { c.userKey(code); });
  return false;
}

bool Binder::mouseEvent(QWidget* source, QMouseEvent* e) {
  if (!forwardMouse() || !widget_) return false;
  // `local` is in the outer widget's pixels, also for events from a watched subwidget, and serves
  // the inside test on release. `p` is measured from the control's origin: with that origin at x
  // 10, a press at widget pixel 30 is reported as 20 pixels, in twips.
  const QPointF local = source == widget_ ? e->position() : QPointF(source->mapTo(widget_.data(), e->position().toPoint()));
  const QPointF p = local - mouseOrigin();
  const double x = scale().twips(p.x()), y = scale().twips(p.y());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      afterDoubleClick_ = false;
      user([&](Control& c) { c.userMouseDown(toMouseButton(e->button()), x, y); });
      break;
    case QEvent::MouseMove:
      user([&](Control& c) { c.userMouseMove(toMouseButtons(e->buttons()), x, y); });
      break;
    case QEvent::MouseButtonRelease: {
      const bool click = clickOnRelease() && e->button() == Qt::LeftButton && !afterDoubleClick_ &&
                         widget_->rect().contains(local.toPoint());
      afterDoubleClick_ = false;
      user([&](Control& c) {
        c.userMouseUp(toMouseButton(e->button()), x, y);
        if (click) c.userClick();
      });
      break;
    }
    case QEvent::MouseButtonDblClick:
      // The second press of a double click is the DblClick, not a MouseDown;
      // its release raises MouseUp but no second Click.
      if (e->button() == Qt::LeftButton) {
        afterDoubleClick_ = true;
        user([](Control& c) { c.userDblClick(); });
      } else {
        user([&](Control& c) { c.userMouseDown(toMouseButton(e->button()), x, y); });
      }
      break;
    default: break;
  }
  return false;
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
  if (!control_ || !widget_) return false;
  auto* source = qobject_cast<QWidget*>(watched);
  if (!source) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return mouseEvent(source, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
      // An ignored key event travels from child to parent, and both may be watched; taking it from
      // the focus target only keeps one press from counting twice.
      if (source != focusTarget()) return false;
      return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      if (source != focusTarget() || writing()) return false;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // This is the model's view, which may already be ahead of Qt's: a control the model has
      // moved away from gets no userLeave(), and one it already focused gets no second
      // userFocus().
      const bool focused = control_->window().focus() == control_;
      if (event->type() == QEvent::FocusIn) {
        // Whatever brought it (a click, Tab, the window coming up with its
        // first control focused), the model's focus follows Qt's.
        if (!focused) user([](Control& c) { c.userFocus(); });
      } else if (focused && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                 reason != Qt::MenuBarFocusReason) {
        // Another window, a menu or a pop-up takes the keyboard for a while:
        // the control keeps the window's focus.
        user([](Control& c) { c.userLeave(); });
      }
      return false;
    }
    default: return false;
  }
}

}  // namespace velorix::ui
