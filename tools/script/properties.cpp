/*
 * Reads and pokes what a resolved Target names, turning toolkit state into a Value and a script
 * Word back into typed state. propertyValue and setProperty branch on the target's kind: windows,
 * controls and cells each have a pair of helpers, and menu items share those of the controls after
 * a check of the name. A control is asked for a custom property first and tried against the
 * built-in names after that. Words are parsed before a setter is called, so a word that does not
 * parse leaves the old value in place.
 */
#include "properties.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "controls/custom_control.h"
#include "script_error.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace velorix::script {
namespace {

using toolkit::Control;
using toolkit::ControlKind;

std::string controlName(const Control& c) { return c.window().name() + "." + c.fullName(); }

[[noreturn]] void unknownProperty(const Control& c, const std::string& prop) {
  throw ScriptError("unknown property '" + prop + "' of control '" + controlName(c) + "'");
}

std::string joined(const std::vector<std::string>& items) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += '|';
    s += items[i];
  }
  return s;
}

// Counterpart of joined. Empty text means no items, not one empty item; elsewhere empty pieces are
// kept, so `A||B` gives three items and `A|` gives two, the last one empty.
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  std::size_t a = 0;
  for (;;) {
    const std::size_t bar = s.find('|', a);
    out.push_back(s.substr(a, bar - a));
    if (bar == std::string::npos) break;
    a = bar + 1;
  }
  return out;
}

// Tests the alternatives of the variant one by one; what is left must be a double, as std::get
// throws std::bad_variant_access for anything else. A new alternative in PropertyValue needs its
// own line here and in customWord.
Value customValue(const controls::PropertyValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return Value::ofBoolean(*b);
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return Value::ofInteger(*i);
  if (const Colour* c = std::get_if<Colour>(&v)) return Value::ofColour(*c);
  return Value::ofReal(std::get<double>(v));
}

// The word in the kind of value the property holds now.
controls::PropertyValue customWord(const controls::PropertyValue& now, const Word& w) {
  // The property's present value picks the parser, so one word can be read in several ways: `1`
  // becomes an int32 for a property that holds one and a double for a property that holds a real
  // number.
  if (std::holds_alternative<bool>(now)) return parseBoolean(w);
  if (std::holds_alternative<std::int32_t>(now))
    return static_cast<std::int32_t>(parseInteger(w, INT32_MIN, INT32_MAX));
  if (std::holds_alternative<Colour>(now)) return parseColour(w);
  return parseReal(w);
}

// Property names are read without regard to case: `Value`, `value`.
std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The custom property a script name stands for: its own name (`value` for
// the control's Value).
std::string customName(const controls::CustomControl& c, const std::string& prop) {
  // An exact match is looked for over all names first, so two properties that differ only in case
  // can still be told apart.
  for (std::string_view n : c.propertyNames())
    if (n == prop) return prop;
  for (std::string_view n : c.propertyNames())
    if (lowered(n) == lowered(prop)) return std::string(n);
  return "";
}

// Expects p in lower case already. Each cast is null unless the control is of that kind, and the
// tests below use this to offer a name just where it applies; nullopt tells controlValue that the
// control has no such property.
std::optional<Value> genericValue(const Control& c, const std::string& p) {
  const auto* slider = dynamic_cast<const toolkit::Slider*>(&c);
  const auto* check = dynamic_cast<const toolkit::CheckBox*>(&c);
  const auto* option = dynamic_cast<const toolkit::OptionButton*>(&c);
  const auto* list = dynamic_cast<const toolkit::ListControl*>(&c);
  const auto* box = dynamic_cast<const toolkit::TextBox*>(&c);
  const auto* timer = dynamic_cast<const toolkit::Timer*>(&c);
  const auto* menu = dynamic_cast<const toolkit::MenuItem*>(&c);
  if (p == "text") return Value::ofText(c.text());
  if (p == "tooltip") return Value::ofText(c.toolTip());
  if (p == "enabled") return Value::ofBoolean(timer ? timer->timerEnabled() : c.enabled());
  if (p == "visible") return Value::ofBoolean(c.visible());
  if (p == "backcolour") return Value::ofColour(c.backColour());
  if (p == "forecolour") return Value::ofColour(c.foreColour());
  if (p == "bold") return Value::ofBoolean(c.font().bold);
  if (p == "italic") return Value::ofBoolean(c.font().italic);
  if (p == "left") return Value::ofReal(c.geometry().left);
  if (p == "top") return Value::ofReal(c.geometry().top);
  if (p == "width") return Value::ofReal(c.geometry().width);
  if (p == "height") return Value::ofReal(c.geometry().height);
  if (p == "value") {
    if (slider) return Value::ofInteger(slider->value());
    if (check) return Value::ofInteger(check->value());
    if (option) return Value::ofBoolean(option->value());
  }
  if (p == "checked") {
    if (check) return Value::ofChecked(check->value());
    if (option) return Value::ofChecked(option->value() ? 1 : 0);
    if (menu) return Value::ofChecked(menu->checked() ? 1 : 0);
  }
  if (p == "min" && slider) return Value::ofInteger(slider->min());
  if (p == "max" && slider) return Value::ofInteger(slider->max());
  if (list) {
    if (p == "index") return Value::ofInteger(list->listIndex());
    if (p == "items") return Value::ofText(joined(list->items()));
    if (p == "count") return Value::ofInteger(list->count());
  }
  if (box) {
    if (p == "selstart") return Value::ofInteger(box->selStart());
    if (p == "sellength") return Value::ofInteger(box->selLength());
    if (p == "locked") return Value::ofBoolean(box->locked());
    if (p == "maxlength") return Value::ofInteger(box->maxLength());
  }
  if (timer && p == "interval") return Value::ofInteger(timer->interval());
  if (menu && p == "shortcut") return Value::ofText(menu->shortcut());
  return std::nullopt;
}

// Returns false when no branch fits the name and the kind of control, which setControl reports as
// an unknown property. A word that does not parse leaves by exception instead. p must be in lower
// case.
bool setGeneric(Control& c, const std::string& p, const Word& w) {
  auto* slider = dynamic_cast<toolkit::Slider*>(&c);
  auto* check = dynamic_cast<toolkit::CheckBox*>(&c);
  auto* option = dynamic_cast<toolkit::OptionButton*>(&c);
  auto* list = dynamic_cast<toolkit::ListControl*>(&c);
  auto* box = dynamic_cast<toolkit::TextBox*>(&c);
  auto* timer = dynamic_cast<toolkit::Timer*>(&c);
  auto* menu = dynamic_cast<toolkit::MenuItem*>(&c);
  // A copy of the whole rectangle: the four geometry branches change one member and hand all of it
  // back, so the other three keep their values.
  toolkit::Rect g = c.geometry();
  // The order of the branches matters for `enabled`: the timer test has to come before the general
  // one, or a timer would have its Control state changed and its own flag left alone.
  if (p == "text") c.setText(w.text);
  else if (p == "tooltip") c.setToolTip(w.text);
  else if (p == "enabled" && timer) timer->setTimerEnabled(parseBoolean(w));
  else if (p == "enabled") c.setEnabled(parseBoolean(w));
  else if (p == "visible") c.setVisible(parseBoolean(w));
  else if (p == "backcolour") c.setBackColour(parseColour(w));
  else if (p == "forecolour") c.setForeColour(parseColour(w));
  else if (p == "bold" || p == "italic") {
    toolkit::Font f = c.font();
    (p == "bold" ? f.bold : f.italic) = parseBoolean(w);
    c.setFont(f);
  } else if (p == "left") g.left = parseReal(w), c.setGeometry(g);
  else if (p == "top") g.top = parseReal(w), c.setGeometry(g);
  else if (p == "width") g.width = parseReal(w), c.setGeometry(g);
  else if (p == "height") g.height = parseReal(w), c.setGeometry(g);
  else if (p == "value" && slider) slider->setValue(static_cast<int>(parseInteger(w, INT32_MIN, INT32_MAX)));
  else if (p == "value" && check) check->setValue(static_cast<int>(parseInteger(w, 0, 2)));
  else if (p == "checked" && check) check->setValue(parseChecked(w, 2));
  else if (p == "value" && option) option->setValue(parseBoolean(w));
  else if (p == "checked" && option) option->setValue(parseChecked(w, 1) != 0);
  else if (p == "checked" && menu) menu->setChecked(parseChecked(w, 1) != 0);
  else if (p == "min" && slider) slider->setRange(static_cast<int>(parseInteger(w, INT32_MIN, INT32_MAX)), slider->max());
  else if (p == "max" && slider) slider->setRange(slider->min(), static_cast<int>(parseInteger(w, INT32_MIN, INT32_MAX)));
  else if (p == "index" && list) {
    // The bounds follow the present list: with 3 items -1 to 2 are accepted, with none the range
    // shrinks to -1 alone.
    const long long i = parseInteger(w, -1, list->count() - 1);
    list->setListIndex(static_cast<int>(i));
  } else if (p == "items" && list) {
    // Poking items replaces the list, it does not append; empty text leaves the list empty, as
    // split then returns nothing.
    list->clear();
    for (std::string& item : split(w.text)) list->addItem(std::move(item));
  } else if (p == "selstart" && box) box->setSelStart(static_cast<int>(parseInteger(w, 0, INT32_MAX)));
  else if (p == "sellength" && box) box->setSelLength(static_cast<int>(parseInteger(w, 0, INT32_MAX)));
  else if (p == "locked" && box) box->setLocked(parseBoolean(w));
  else if (p == "maxlength" && box) box->setMaxLength(static_cast<int>(parseInteger(w, 0, INT32_MAX)));
  else if (p == "interval" && timer) timer->setInterval(static_cast<int>(parseInteger(w, 0, INT32_MAX)));
  else return false;
  return true;
}

// Custom properties come first, so one named like a built-in property hides it. customName gets p
// as written, since it prefers an exact match, while genericValue needs it lowered. When
// getProperty has no value, the built-in names are still tried.
Value controlValue(const Control& c, const std::string& p) {
  if (const auto* custom = dynamic_cast<const controls::CustomControl*>(&c)) {
    const std::string name = customName(*custom, p);
    if (!name.empty())
      if (std::optional<controls::PropertyValue> v = custom->getProperty(name)) return customValue(*v);
  }
  if (std::optional<Value> v = genericValue(c, lowered(p))) return *v;
  unknownProperty(c, p);
}

void setControl(Control& c, const std::string& p, const Word& w) {
  if (auto* custom = dynamic_cast<controls::CustomControl*>(&c)) {
    const std::string name = customName(*custom, p);
    if (!name.empty()) {
      if (std::optional<controls::PropertyValue> now = custom->getProperty(name)) {
        if (!custom->setProperty(name, customWord(*now, w)))
          throw ScriptError("property '" + p + "' of control '" + controlName(c) + "' refused the value '" + w.text + "'");
        return;
      }
    }
  }
  if (!setGeneric(c, lowered(p), w)) unknownProperty(c, p);
}

Value windowValue(const toolkit::Window& w, const std::string& prop) {
  const std::string p = lowered(prop);
  if (p == "caption") return Value::ofText(w.caption());
  if (p == "loaded") return Value::ofBoolean(w.loaded());
  if (p == "shown") return Value::ofBoolean(w.shown());
  if (p == "height") return Value::ofReal(w.height());
  if (p == "width") return Value::ofReal(w.width());
  if (p == "left") return Value::ofReal(w.left());
  if (p == "top") return Value::ofReal(w.top());
  // Empty text when no control has the focus; otherwise the full name, the same form setWindow
  // compares with, so a value read here can be poked back.
  if (p == "focus") return Value::ofText(w.focus() ? w.focus()->fullName() : std::string());
  throw ScriptError("unknown property '" + p + "' of window '" + w.name() + "'");
}

// Size and position are set in pairs: poking one half passes the window's present value for the
// other, so `width` leaves the height alone.
void setWindow(toolkit::Window& w, const std::string& prop, const Word& v) {
  const std::string p = lowered(prop);
  if (p == "caption") w.setCaption(v.text);
  else if (p == "height") w.setClientSize(w.width(), parseReal(v));
  else if (p == "width") w.setClientSize(parseReal(v), w.height());
  else if (p == "left") w.setPosition(parseReal(v), w.top());
  else if (p == "top") w.setPosition(w.left(), parseReal(v));
  else if (p == "focus") {
    if (v.text.empty()) {
      w.setFocus(nullptr);
      return;
    }
    // Control names are compared exactly, case included, unlike the property names, which were
    // lowered above.
    for (Control* c : w.controls())
      if (c->fullName() == v.text) {
        c->setFocus();
        return;
      }
    throw ScriptError("unknown control '" + v.text + "' in window '" + w.name() + "'");
  } else if (p == "loaded" || p == "shown")
    throw ScriptError("'" + p + "' of window '" + w.name() + "' cannot be poked: use open or close");
  else
    throw ScriptError("unknown property '" + p + "' of window '" + w.name() + "'");
}

// The names a menu item answers to, in lower case because checkMenuProperty compares them with the
// lowered word. `shortcut` can be read but is refused by setProperty.
const char* const kMenuProperties[] = {"text", "enabled", "visible", "checked", "shortcut"};

// Has to run before controlValue or setControl, which would also accept names such as `left` or
// `backcolour` for a menu item, it being a Control.
void checkMenuProperty(const Target& t) {
  for (const char* p : kMenuProperties)
    if (lowered(t.property) == p) return;
  throw ScriptError("unknown property '" + t.property + "' of menu item '" + t.written + "'");
}

// T must be the element type that belongs to ref.type; the cast cannot check it. The offset counts
// elements, not bytes: offset 3 of an int16 table lies 6 bytes in. Bounds are tested earlier, when
// the Resolver works out the offset.
template <typename T>
T& cellAt(const toolkit::StateRef& ref, long offset) {
  return static_cast<T*>(ref.data)[offset];
}

}  // namespace

// Flag16 shares the int16 case and is read as a number, so a flag poked with `true` reads back as
// -1.
Value cellValue(const toolkit::StateRef& ref, long offset) {
  using toolkit::CellType;
  switch (ref.type) {
    case CellType::UInt8: return Value::ofInteger(cellAt<std::uint8_t>(ref, offset));
    case CellType::Int16:
    case CellType::Flag16: return Value::ofInteger(cellAt<std::int16_t>(ref, offset));
    case CellType::Int32: return Value::ofInteger(cellAt<std::int32_t>(ref, offset));
    case CellType::Int64: return Value::ofInteger(cellAt<std::int64_t>(ref, offset));
    case CellType::Double: return Value::ofReal(cellAt<double>(ref, offset));
    case CellType::Bool: return Value::ofBoolean(cellAt<bool>(ref, offset));
    case CellType::Text: return Value::ofText(cellAt<std::string>(ref, offset));
    case CellType::Colour: return Value::ofColour(cellAt<std::uint32_t>(ref, offset));
  }
  return Value::ofInteger(0);
}

void setCell(const toolkit::StateRef& ref, long offset, const Word& v) {
  using toolkit::CellType;
  switch (ref.type) {
    case CellType::UInt8: cellAt<std::uint8_t>(ref, offset) = static_cast<std::uint8_t>(parseInteger(v, 0, 255)); break;
    case CellType::Int16:
      cellAt<std::int16_t>(ref, offset) = static_cast<std::int16_t>(parseInteger(v, INT16_MIN, INT16_MAX));
      break;
    case CellType::Flag16: {
      // A flag takes the words `true` and `false`, spelled exactly so, or a plain number. The
      // words are stored as -1, all sixteen bits set, and 0; a number goes in unchanged, so `1`
      // stores 1 and not -1.
      const bool word = v.text == "true" || v.text == "false";
      cellAt<std::int16_t>(ref, offset) =
          word ? static_cast<std::int16_t>(parseBoolean(v) ? -1 : 0)
               : static_cast<std::int16_t>(parseInteger(v, INT16_MIN, INT16_MAX));
      break;
    }
    case CellType::Int32:
      cellAt<std::int32_t>(ref, offset) = static_cast<std::int32_t>(parseInteger(v, INT32_MIN, INT32_MAX));
      break;
    // The limit is 2 to the 53rd, not the full int64 range: up to there a double holds each whole
    // number exactly.
    case CellType::Int64: cellAt<std::int64_t>(ref, offset) = parseInteger(v, -(1LL << 53), 1LL << 53); break;
    case CellType::Double: cellAt<double>(ref, offset) = parseReal(v); break;
    case CellType::Bool: cellAt<bool>(ref, offset) = parseBoolean(v); break;
    case CellType::Text: cellAt<std::string>(ref, offset) = v.text; break;
    case CellType::Colour: cellAt<std::uint32_t>(ref, offset) = parseColour(v); break;
  }
}

// Relies on the Resolver to have filled in the pointer that goes with the kind. A bare window,
// control or menu item arrives with an empty property and is refused.
Value propertyValue(const Target& t) {
  switch (t.kind) {
    case Target::Kind::Window:
      if (t.property.empty()) throw ScriptError("'" + t.written + "' is a window: name one of its properties, as " + t.written + ".caption");
      return windowValue(*t.window, t.property);
    case Target::Kind::Control:
      if (t.property.empty())
        throw ScriptError("'" + t.written + "' is a control: name one of its properties, as " + t.written + ".text");
      return controlValue(*t.control, t.property);
    case Target::Kind::Menu: {
      if (t.property.empty()) throw ScriptError("'" + t.written + "' is a menu item: add its property, as .enabled");
      checkMenuProperty(t);
      return controlValue(*t.control, t.property);
    }
    case Target::Kind::Cell: return cellValue(t.ref, t.offset);
    case Target::Kind::Reading: break;
  }
  throw ScriptError("'" + t.written + "' is a reading");
}

void setProperty(const Target& t, const Word& v) {
  switch (t.kind) {
    case Target::Kind::Window:
      if (t.property.empty()) throw ScriptError("'" + t.written + "' is a window: name the property to poke");
      setWindow(*t.window, t.property, v);
      return;
    case Target::Kind::Control:
      if (t.property.empty()) throw ScriptError("'" + t.written + "' is a control: name the property to poke");
      setControl(*t.control, t.property, v);
      return;
    case Target::Kind::Menu:
      if (t.property.empty()) throw ScriptError("'" + t.written + "' is a menu item: name the property to poke");
      checkMenuProperty(t);
      // checkMenuProperty lets `shortcut` through for reading, so it is refused by hand here;
      // lowering the name catches `Shortcut` too.
      if (lowered(t.property) == "shortcut") throw ScriptError("the shortcut of a menu item cannot be poked");
      setControl(*t.control, t.property, v);
      return;
    case Target::Kind::Cell: setCell(t.ref, t.offset, v); return;
    case Target::Kind::Reading: break;
  }
  throw ScriptError("'" + t.written + "' is a reading: it cannot be poked");
}

}  // namespace velorix::script
