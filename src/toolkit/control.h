#pragma once
// A control of a window: named properties that notify observers when set,
// and events that the window's handlers fill in. Program changes set the
// properties directly; operator actions go through the user*() methods,
// which a disabled or hidden control (or a window that is not shown) ignores.
#include <functional>
#include <string>
#include <vector>

#include "common/colour.h"
#include "toolkit/geometry.h"
#include "toolkit/observer_list.h"

namespace velorix::toolkit {

class Window;
class Control;
struct ControlDesign;

enum class ControlKind {
  Slider,        // vertical/horizontal fader or scroll bar
  Button,
  CheckBox,
  OptionButton,
  TextBox,
  Label,
  Frame,
  ComboBox,
  ListBox,
  PictureBox,
  Shape,
  Timer,
  MenuItem,
  LogSlider,     // custom: VRLogSlider
  ProgBar,       // custom: bar indicator
};

// What changed, for observers (the renderer).
enum class Property {
  Text, ToolTip, Enabled, Visible, BackColour, ForeColour, Font, Geometry,
  Value, Range, Items, ListIndex, Selection, Locked, Picture, Drawing, Style,
  Checked, Shortcut, Custom,
};

// Why an operator action did nothing.
enum class Gate { Open, Disabled, Hidden, WindowNotShown };

// Told of every property change of the controls it observes; it leaves
// their lists by itself when it ends.
class ControlObserver : public Observer {
 public:
  virtual ~ControlObserver() = default;
  virtual void controlChanged(Control& control, Property what) = 0;
  virtual void controlDestroyed(Control&) {}
};

using MouseHandler = std::function<void(MouseButton button, double x, double y)>;

class Control {
 public:
  // Registers itself with `window` under `name` (and `index` for control
  // arrays; -1 for a single control).
  Control(Window& window, ControlKind kind, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Window& window() const { return *window_; }
  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // "Text1(0)" for an array element, "Text1" otherwise.
  std::string fullName() const;

  // A frame (or custom control) this control sits in; its geometry is then
  // relative to the container's top left.
  Control* container() const { return container_; }
  void setContainer(Control* container) { container_ = container; }

  // Caption of buttons, labels, frames, menu items; text of boxes.
  const std::string& text() const { return text_; }
  virtual void setText(std::string text);
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string tip);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  Colour backColour() const { return backColour_; }
  virtual void setBackColour(Colour c);
  Colour foreColour() const { return foreColour_; }
  void setForeColour(Colour c);
  const Font& font() const { return font_; }
  void setFont(Font font);
  void setBold(bool bold);
  const Rect& geometry() const { return geometry_; }
  virtual void setGeometry(Rect r);
  void move(double left, double top, double width, double height) { setGeometry({left, top, width, height}); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  // Whether the control can take the focus (text boxes, buttons, faders...).
  bool focusable() const { return focusable_; }
  void setFocusable(bool f) { focusable_ = f; }

  // Events.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int& keyAscii)> onKeyPress;
  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;

  // Program actions that raise the event as the toolkit does.
  void setFocus();

  // Operator actions. Each returns the gate; nothing happens unless Open.
  Gate gate() const;
  virtual Gate userClick();
  Gate userDblClick();
  virtual Gate userKey(int keyAscii);
  virtual Gate userMouseDown(MouseButton b, double x, double y);
  virtual Gate userMouseMove(MouseButton b, double x, double y);
  virtual Gate userMouseUp(MouseButton b, double x, double y);
  Gate userFocus();  // the operator tabs or clicks into the control
  Gate userLeave();  // the focus leaves the control

  void addObserver(ControlObserver* o);
  void removeObserver(ControlObserver* o);

  // Takes the settings of its kind from a design row (toolkit/design.h);
  // the common properties are applied by applyDesign itself.
  virtual void applyKindDesign(const ControlDesign&) {}

 protected:
  void notify(Property what);
  // Runs the window's key preview and the control's KeyPress; returns the
  // key left after the handlers (0 when one of them swallowed it).
  int dispatchKeyPress(int keyAscii);

 private:
  Window* window_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  std::string text_;
  std::string toolTip_;
  bool enabled_ = true;
  bool visible_ = true;
  bool focusable_ = false;
  Colour backColour_ = colours::kButtonFace;
  Colour foreColour_ = colours::kButtonText;
  Font font_;
  Rect geometry_;
  Alignment alignment_ = Alignment::Left;
  ObserverList<ControlObserver> observers_;
};

const char* gateText(Gate g);  // "disabled", "hidden", "window not shown"

}  // namespace velorix::toolkit
