/*
 * Keeps a window's lifecycle, focus, menus and list of controls, and passes operator input on to
 * handlers. State is changed first and notify runs afterwards, so an observer that reads the
 * window back sees the new values. show goes through load and userClose through unload, while the
 * user... methods answer Gate::WindowNotShown until the window is shown. Controls and menu items
 * are held as plain pointers and must be unregistered before they end.
 */
#include "toolkit/window.h"

#include <algorithm>

#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace velorix::toolkit {

Window::Window(Environment& env, std::string name, std::string caption)
    : env_(&env), name_(std::move(name)), caption_(std::move(caption)) {}

Window::~Window() {
  // Controls are members of the subclass and are gone by now. Observers may
  // remove themselves (or others) while told; the rest are let go with the
  // list.
  observers_.notify([this](WindowObserver& o) { o.windowDestroyed(*this); });
}

void Window::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify(WindowEvent::Caption);
}

void Window::setClientSize(double width, double height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  notify(WindowEvent::Size);
}

void Window::load() {
  if (loaded_) return;
  // Set before Form_Load runs, so a load or show called from inside it does not start the handler
  // a second time.
  loaded_ = true;
  // Timers that the design leaves enabled start with the window.
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Timer) static_cast<Timer*>(c)->resume();
  Form_Load();
  notify(WindowEvent::Loaded);
}

void Window::show() {
  load();
  if (!loaded_) return;  // Form_Load unloaded it again
  if (!shown_) {
    shown_ = true;
    notify(WindowEvent::Shown);
  } else {
    notify(WindowEvent::BroughtToFront);
  }
}

void Window::hide() {
  if (!shown_) return;
  shown_ = false;
  notify(WindowEvent::Hidden);
}

// Returns whether the window ends up unloaded: true at once if it was not loaded, false for a call
// made while an unload is already asking. A non-zero cancel from Form_QueryUnload skips
// Form_Unload. Timers halt and focus is dropped only once both have agreed, so a cancelled unload
// leaves these as they were.
bool Window::unload(UnloadMode mode) {
  if (!loaded_ || unloading_) return !loaded_;
  unloading_ = true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel == 0) Form_Unload(cancel);
  unloading_ = false;
  if (cancel != 0) return false;
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Timer) static_cast<Timer*>(c)->halt();
  loaded_ = false;
  shown_ = false;
  focus_ = nullptr;
  popup_ = nullptr;
  notify(WindowEvent::Unloaded);
  return true;
}

Gate Window::userClose() {
  if (!shown_) return Gate::WindowNotShown;
  // The result is dropped: Gate::Open says the click was accepted, even if the unload was then
  // cancelled.
  unload(UnloadMode::CloseBox);
  return Gate::Open;
}

Control* Window::find(std::string_view name, int index) const {
  for (Control* c : controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

// Walks one menu level per caption: {"&File", "&Reset Desk"} searches the menu bar, then the
// children of "&File". The first match on a level wins, and a missing step or an empty path gives
// nullptr.
MenuItem* Window::findMenu(const std::vector<std::string>& captions) const {
  if (captions.empty()) return nullptr;
  const std::vector<MenuItem*>* level = &menuBar_;
  MenuItem* found = nullptr;
  for (const std::string& caption : captions) {
    found = nullptr;
    for (MenuItem* m : *level)
      if (m->text() == caption) { found = m; break; }
    if (!found) return nullptr;
    level = &found->children();
  }
  return found;
}

void Window::setFocus(Control* c) {
  if (c == focus_) return;
  Control* old = focus_;
  focus_ = c;
  if (old && old->onLostFocus) old->onLostFocus();
  // onLostFocus may itself have moved the focus, so focus_ is checked again and a control that has
  // already lost it is not told it got it.
  if (focus_ == c && c && c->onGotFocus) c->onGotFocus();
  notify(WindowEvent::Focus);
}

bool Window::pressDialogButton(int keyAscii, const Control* from) {
  Control* target = keyAscii == kKeyEnter ? defaultButton : keyAscii == kKeyEscape ? cancelButton : nullptr;
  if (!target) return false;
  // Only Enter is held back from a button; Escape on a button still presses cancelButton.
  if (from && from->kind() == ControlKind::Button && keyAscii == kKeyEnter) return false;
  target->userClick();
  return true;
}

Gate Window::userKey(int keyAscii) {
  if (!shown_) return Gate::WindowNotShown;
  if (!focus_ && pressDialogButton(keyAscii, nullptr)) return Gate::Open;
  if (focus_) return focus_->userKey(keyAscii);
  if (onKeyPress) onKeyPress(keyAscii);
  return Gate::Open;
}

Gate Window::userMouseDown(MouseButton b, double x, double y) {
  if (!shown_) return Gate::WindowNotShown;
  if (onMouseDown) onMouseDown(b, x, y);
  return Gate::Open;
}

Gate Window::userMouseMove(MouseButton b, double x, double y) {
  if (!shown_) return Gate::WindowNotShown;
  if (onMouseMove) onMouseMove(b, x, y);
  return Gate::Open;
}

Gate Window::userMouseUp(MouseButton b, double x, double y) {
  if (!shown_) return Gate::WindowNotShown;
  if (onMouseUp) onMouseUp(b, x, y);
  return Gate::Open;
}

void Window::popupMenu(MenuItem& menu) {
  popup_ = &menu;
  notify(WindowEvent::PopupMenu);
}

void Window::registerState(std::string name, StateRef ref) {
  states_.emplace_back(std::move(name), ref);
}

// The pointer goes into the states_ vector, so a later registerState may leave it dangling.
const StateRef* Window::state(std::string_view name) const {
  for (const auto& [n, ref] : states_)
    if (n == name) return &ref;
  return nullptr;
}

void Window::addObserver(WindowObserver* o) { observers_.add(o); }

void Window::removeObserver(WindowObserver* o) { observers_.remove(o); }

void Window::registerControl(Control& c) {
  controls_.push_back(&c);
  observers_.notify([this, &c](WindowObserver& o) { o.controlAdded(*this, c); });
}

void Window::unregisterControl(Control& c) {
  std::erase(controls_, &c);
  std::erase_if(menuBar_, [&](MenuItem* m) { return static_cast<Control*>(m) == &c; });
  if (popup_ && static_cast<Control*>(popup_) == &c) popup_ = nullptr;
  if (focus_ == &c) focus_ = nullptr;
}

void Window::registerMenu(MenuItem& m) { menuBar_.push_back(&m); }

void Window::notify(WindowEvent what) {
  observers_.notify([this, what](WindowObserver& o) { o.windowChanged(*this, what); });
}

}  // namespace velorix::toolkit
