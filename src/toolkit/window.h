#pragma once
// A window of the desk: its controls (registered by name), menus, focus and
// lifecycle (load, show, hide, unload that may be cancelled). Subclasses are
// the desk's windows; they lay out their controls in the constructor (the
// design) and fill in Form_Load / Form_QueryUnload / Form_Unload.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/environment.h"
#include "toolkit/observer_list.h"
#include "toolkit/state_ref.h"

namespace velorix::toolkit {

class MenuItem;
class Window;

enum class WindowEvent {
  Loaded, Shown, Hidden, Unloaded, Caption, Size, Focus, PopupMenu, BroughtToFront,
};

enum class BorderStyle { Sizable, Fixed, FixedDialog, FixedTool };

// Why a window is unloading: the close box, or the program.
enum class UnloadMode { CloseBox = 0, Code = 1 };

// Told of a window's life; it leaves the windows' lists by itself when it
// ends.
class WindowObserver : public Observer {
 public:
  virtual ~WindowObserver() = default;
  virtual void windowChanged(Window& window, WindowEvent what) = 0;
  // A control was added after the window was first shown.
  virtual void controlAdded(Window&, Control&) {}
  // The window is being destroyed (its controls are gone already); the
  // observer is let go afterwards and may remove itself here.
  virtual void windowDestroyed(Window&) {}
};

class Window {
 public:
  Window(Environment& env, std::string name, std::string caption);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Environment& env() const { return *env_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  // Client area in twips.
  double width() const { return width_; }
  double height() const { return height_; }
  void setClientSize(double width, double height);
  // Where the window first appears on the screen, in twips.
  double left() const { return left_; }
  double top() const { return top_; }
  void setPosition(double left, double top) { left_ = left; top_ = top; }

  // Look of the frame.
  BorderStyle borderStyle = BorderStyle::Sizable;
  bool maxButton = true;
  bool minButton = true;
  bool showInTaskbar = true;
  // The window sees key presses before its controls.
  bool keyPreview = false;
  // The controls that Enter and Escape press (dialog default/cancel).
  Control* defaultButton = nullptr;
  Control* cancelButton = nullptr;

  bool loaded() const { return loaded_; }
  bool shown() const { return shown_; }
  // Load runs Form_Load the first time; show loads, then shows and brings
  // the window to the front; unload asks Form_QueryUnload and Form_Unload,
  // either of which may cancel, and returns false when cancelled.
  void load();
  void show();
  void hide();
  bool unload(UnloadMode mode = UnloadMode::Code);
  // The operator's close box; ignored while the window is not shown.
  Gate userClose();

  // Controls in the order they were created (the tab order).
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view name, int index = -1) const;
  const std::vector<MenuItem*>& menuBar() const { return menuBar_; }
  // The menu item of that path of captions ("&File", "&Reset Desk").
  MenuItem* findMenu(const std::vector<std::string>& captions) const;

  Control* focus() const { return focus_; }
  void setFocus(Control* c);
  // The window's own KeyPress, seen first when keyPreview is set.
  std::function<void(int& keyAscii)> onKeyPress;
  // Operator key press on the window itself (no control focused).
  Gate userKey(int keyAscii);
  // The window's own mouse events, where the pointer is over no control;
  // x and y in twips of the client area.
  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;
  // Operator pointer actions on the window itself; ignored while the
  // window is not shown.
  Gate userMouseDown(MouseButton b, double x, double y);
  Gate userMouseMove(MouseButton b, double x, double y);
  Gate userMouseUp(MouseButton b, double x, double y);
  // Enter presses the default button and Escape the cancel button, unless
  // the key goes to a button (which takes Enter itself). True when pressed.
  bool pressDialogButton(int keyAscii, const Control* from);

  // PopupMenu: shows the children of `menu` as a pop-up at the pointer.
  void popupMenu(MenuItem& menu);
  MenuItem* shownPopup() const { return popup_; }
  void clearPopup() { popup_ = nullptr; }

  // Named state of the window (Current_Step, Fade_Position...).
  void registerState(std::string name, StateRef ref);
  const StateRef* state(std::string_view name) const;
  const std::vector<std::pair<std::string, StateRef>>& states() const { return states_; }

  void addObserver(WindowObserver* o);
  void removeObserver(WindowObserver* o);

  // Internal: controls and menus register themselves.
  void registerControl(Control& c);
  void unregisterControl(Control& c);
  void registerMenu(MenuItem& m);

 protected:
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& /*cancel*/, UnloadMode) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  void notify(WindowEvent what);

 private:
  Environment* env_;
  std::string name_;
  std::string caption_;
  double width_ = 6000, height_ = 4000;
  double left_ = 0, top_ = 0;
  bool loaded_ = false;
  bool shown_ = false;
  bool unloading_ = false;
  std::vector<Control*> controls_;
  std::vector<MenuItem*> menuBar_;
  Control* focus_ = nullptr;
  MenuItem* popup_ = nullptr;
  std::vector<std::pair<std::string, StateRef>> states_;
  ObserverList<WindowObserver> observers_;
};

}  // namespace velorix::toolkit
