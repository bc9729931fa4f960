#include "ui/renderer/window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/menu.h"
#include "ui/renderer/binder.h"
#include "ui/renderer/binder_factory.h"
#include "ui/renderer/menu_binder.h"
#include "ui/renderer/pending_changes.h"

namespace velorix::ui {

using toolkit::BorderStyle;
using toolkit::Control;
using toolkit::ControlKind;
using toolkit::WindowEvent;

WindowView::WindowView(toolkit::Window& window, TwipScale scale)
    : QWidget(nullptr), window_(&window), scale_(scale) {
  setObjectName(qs(window.name()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setAutoFillBackground(true);
  client_->installEventFilter(this);
  layout->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch(1);

  applyFrame();
  applyCaption();
  menus_ = std::make_unique<MenuBinder>(window, this);
  layout->setMenuBar(menus_->menuBar());
  bindAll(window.controls());
  applySize();
  window.addObserver(this);
}

WindowView::~WindowView() {
  detach();
  // Children before their containers, newest first.
  while (!binders_.empty()) binders_.pop_back();
}

void WindowView::detach() {
  if (!window_) return;
  window_->removeObserver(this);
  if (menus_) menus_->detach();
  window_ = nullptr;
  pending_.clear();
}

QMenuBar* WindowView::menuBar() const { return menus_ ? menus_->menuBar() : nullptr; }
QMenu* WindowView::popup() const { return menus_ ? menus_->shownPopup() : nullptr; }
QAction* WindowView::action(const toolkit::MenuItem& item) const {
  return menus_ ? menus_->action(item) : nullptr;
}

Binder* WindowView::binder(const Control& c) const {
  auto it = byControl_.find(&c);
  return it == byControl_.end() ? nullptr : it->second;
}

QWidget* WindowView::widget(const Control& c) const {
  Binder* b = binder(c);
  return b ? b->widget() : nullptr;
}

QWidget* WindowView::parentFor(const Control& c) const {
  if (Control* container = c.container())
    if (Binder* b = binder(*container))
      if (QWidget* w = b->contentWidget()) return w;
  return client_;
}

void WindowView::binderDied(Binder& b, const Control& c) {
  auto it = byControl_.find(&c);
  if (it != byControl_.end() && it->second == &b) byControl_.erase(it);
}

void WindowView::bindAll(const std::vector<Control*>& controls) {
  std::vector<Binder*> added;
  for (Control* c : controls) {
    if (byControl_.count(c)) continue;
    std::unique_ptr<Binder> b = makeBinder(*c, *this);
    if (!b) continue;
    byControl_[c] = b.get();
    added.push_back(b.get());
    binders_.push_back(std::move(b));
  }
  for (Binder* b : added) b->realize(client_);
  // Containers may come after what they contain: place everything again.
  for (Binder* b : added) b->place();
  stackAndTabOrder();
}

void WindowView::stackAndTabOrder() {
  // Labels and shapes are drawn on their container, below windowed controls;
  // among themselves the newest is on top.
  for (auto it = binders_.rbegin(); it != binders_.rend(); ++it)
    if ((*it)->control() && (*it)->widget() && (*it)->lightweight()) (*it)->widget()->lower();
  // The tab order is the order of creation.
  QWidget* previous = nullptr;
  for (const auto& b : binders_) {
    QWidget* w = b->control() ? b->focusTarget() : nullptr;
    if (!w || w->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void WindowView::controlAdded(toolkit::Window&, Control& c) {
  // The control's constructor has not finished yet: bind it after the event.
  pending_.push_back(&c);
  if (bindQueued_) return;
  bindQueued_ = true;
  QMetaObject::invokeMethod(this, &WindowView::bindPending, Qt::QueuedConnection);
}

void WindowView::bindPending() {
  bindQueued_ = false;
  if (!window_) return;
  std::vector<Control*> fresh;
  bool menus = false;
  const auto& live = window_->controls();
  for (Control* c : pending_) {
    if (std::find(live.begin(), live.end(), c) == live.end()) continue;  // already gone
    if (c->kind() == ControlKind::MenuItem) menus = true;
    else fresh.push_back(c);
  }
  pending_.clear();
  if (menus) {
    menus_->rebuild();
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menus_->menuBar());
  }
  if (!fresh.empty()) bindAll(fresh);
}

void WindowView::applyFrame() {
  const BorderStyle style = window_->borderStyle;
  Qt::WindowFlags f = style == BorderStyle::FixedDialog ? Qt::Dialog
                      : style == BorderStyle::FixedTool ? Qt::Tool
                                                        : Qt::Window;
  f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  const bool dialog = style == BorderStyle::FixedDialog || style == BorderStyle::FixedTool;
  if (window_->minButton && !dialog) f |= Qt::WindowMinimizeButtonHint;
  if (window_->maxButton && style == BorderStyle::Sizable) f |= Qt::WindowMaximizeButtonHint;
  if (style != BorderStyle::Sizable) f |= Qt::MSWindowsFixedSizeDialogHint;
  setWindowFlags(f);
}

void WindowView::applyCaption() { setWindowTitle(qs(window_->caption())); }

void WindowView::applySize() {
  client_->setFixedSize(scale_.size(window_->width(), window_->height()));
  const bool fixed = window_->borderStyle != BorderStyle::Sizable;
  layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetMinimumSize);
  layout()->activate();
  if (!fixed) resize(layout()->minimumSize());
}

void WindowView::moveToDesignPosition() {
  const double left = window_ ? window_->left() : 0, top = window_ ? window_->top() : 0;
  if (left == 0 && top == 0) return;
  QPoint origin;
  if (QScreen* s = QGuiApplication::primaryScreen()) origin = s->availableGeometry().topLeft();
  move(origin + QPoint(scale_.pxRound(left), scale_.pxRound(top)));
}

void WindowView::showFirst() {
  // A new window comes up in front by itself.
  show();
  activateWindow();
}

void WindowView::applyFocus() {
  Control* c = window_->focus();
  if (!c) return;
  if (Binder* b = binder(*c)) b->takeFocus();
}

void WindowView::showPopup() {
  toolkit::MenuItem* item = window_->shownPopup();
  if (!item) return;
  menus_->popup(*item, QCursor::pos());
}

void WindowView::windowChanged(toolkit::Window& w, WindowEvent what) {
  if (&w != window_) return;
  // The focus goes to a control as it is now (shown, enabled); a window
  // comes to the front, or a menu pops up, over what the event did so far.
  if (what == WindowEvent::Focus || what == WindowEvent::BroughtToFront || what == WindowEvent::PopupMenu)
    PendingChanges::instance().flush();
  switch (what) {
    case WindowEvent::Caption: applyCaption(); break;
    case WindowEvent::Size: applySize(); break;
    case WindowEvent::Focus: applyFocus(); break;
    case WindowEvent::PopupMenu: showPopup(); break;
    case WindowEvent::BroughtToFront:
      show();
      raise();
      activateWindow();
      break;
    default: break;  // shown, hidden and unloaded belong to the renderer
  }
}

void WindowView::windowDestroyed(toolkit::Window& w) {
  if (&w == window_) detach();
}

bool WindowView::eventFilter(QObject* watched, QEvent* e) {
  if (watched != client_) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return clientMouse(static_cast<QMouseEvent*>(e));
    default: return false;
  }
}

bool WindowView::clientMouse(QMouseEvent* e) {
  // Controls keep their own pointer events (their widgets do not pass them
  // on): what arrives here hit no control.
  if (!window_) return false;
  const double x = scale_.twips(e->position().x()), y = scale_.twips(e->position().y());
  ChangeBatch batch;
  switch (e->type()) {
    case QEvent::MouseButtonPress: window_->userMouseDown(toMouseButton(e->button()), x, y); break;
    case QEvent::MouseMove: window_->userMouseMove(toMouseButtons(e->buttons()), x, y); break;
    case QEvent::MouseButtonRelease: window_->userMouseUp(toMouseButton(e->button()), x, y); break;
    case QEvent::MouseButtonDblClick:
      // The second press of a left double click is no MouseDown (as on a
      // control, where it is the DblClick); other buttons press again.
      if (e->button() != Qt::LeftButton) window_->userMouseDown(toMouseButton(e->button()), x, y);
      break;
    default: return false;
  }
  return true;
}

void WindowView::closeEvent(QCloseEvent* e) {
  if (window_ && window_->shown()) {
    ChangeBatch batch;
    window_->userClose();
  }
  // The close box only asks: the view goes when the model window unloads
  // (the renderer then detaches it) or hides.
  if (!window_ || !window_->loaded()) e->accept();
  else e->ignore();
}

bool WindowView::event(QEvent* e) {
  if (e->type() == QEvent::WindowBlocked)
    for (const auto& b : binders_) b->windowBlocked();
  return QWidget::event(e);
}

void WindowView::keyPressEvent(QKeyEvent* e) {
  // Keys reach the window itself when no control has the focus; a key that
  // a control's widget left alone has been to the control's KeyPress.
  QWidget* from = QApplication::focusWidget();
  const bool fromControl = from && from != this && from != client_;
  if (!window_ || window_->focus() || fromControl) {
    QWidget::keyPressEvent(e);
    return;
  }
  const int code = keyCodeOf(e);
  if (code == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  if (pressDialogButton(code, false)) return;
  ChangeBatch batch;
  window_->userKey(code);
}

bool WindowView::pressDialogButton(int code, bool controlTakesEnter) {
  if (!window_) return false;
  Control* target = nullptr;
  if (code == toolkit::kKeyEnter && !controlTakesEnter) target = window_->defaultButton;
  if (code == toolkit::kKeyEscape) target = window_->cancelButton;
  if (!target) return false;
  ChangeBatch batch;
  if (Binder* b = binder(*target)) b->click();
  else target->userClick();
  return true;
}

}  // namespace velorix::ui
