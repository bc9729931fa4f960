/*
 * Keeps a bar's range, value and look consistent and computes the boxes that paint it.
 * Construction, design rows and loading by key all go through the same setters, which store the
 * accepted value before they notify. Changes to range, direction or border also pass through
 * rescale, which refreshes the units paint works in. Min, Max and Value limit each other, so the
 * order in which they are set decides what survives clamping.
 */
#include "controls/prog_bar.h"

#include <array>

#include "common/numbers.h"
#include "toolkit/design.h"

namespace velorix::controls {

using toolkit::Property;

namespace {

// The properties in their design order, with their defaults.
constexpr std::array<std::string_view, 7> kPropertyNames = {
    "BackColor", "BarColor", "Vertical", "Max", "Min", "Value", "BorderStyle"};

constexpr Colour kDefaultBackColor = colours::kButtonFace;
constexpr Colour kDefaultBarColor = colours::kHighlight;
constexpr bool kDefaultVertical = false;
constexpr std::int32_t kDefaultMax = 100;
constexpr std::int32_t kDefaultMin = 0;
constexpr std::int32_t kDefaultValue = 50;
constexpr std::int32_t kDefaultBorderStyle = 1;

// A name not tested here gets the border default, so callers pass names from kPropertyNames.
PropertyValue defaultOf(std::string_view name) {
  if (name == "BackColor") return kDefaultBackColor;
  if (name == "BarColor") return kDefaultBarColor;
  if (name == "Vertical") return kDefaultVertical;
  if (name == "Max") return kDefaultMax;
  if (name == "Min") return kDefaultMin;
  if (name == "Value") return kDefaultValue;
  return kDefaultBorderStyle;
}

}  // namespace

// The fields start at zero, so Max has to come before Value: with Max still 0, the default 50
// would be clamped to 0.
ProgBar::ProgBar(toolkit::Window& w, std::string name, int index)
    : CustomControl(w, toolkit::ControlKind::ProgBar, std::move(name), index) {
  // A new bar: every property through its rule, in the design order.
  for (std::string_view key : kPropertyNames) setProperty(key, defaultOf(key));
}

void ProgBar::setBarColor(Colour c) {
  if (c == barColor_) return;
  barColor_ = c;
  notify(Property::ForeColour);
}

void ProgBar::setVertical(bool v) {
  vertical_ = v;
  rescale();
  notify(Property::Style);
}

// Max gives way to Min: with Min 20, asking for 10 stores 21. Value is pulled down before the
// first notification, so handlers do not see it above Max.
void ProgBar::setMax(std::int32_t v) {
  if (v <= 0) v = 1;
  if (v <= min_) v = min_ + 1;
  max_ = v;
  bool valueMoved = value_ > max_;
  if (valueMoved) value_ = max_;
  rescale();
  notify(Property::Range);
  if (valueMoved) notify(Property::Value);
}

void ProgBar::setMin(std::int32_t v) {
  if (v >= max_) v = max_ - 1;
  if (v < 0) v = 0;
  min_ = v;
  bool valueMoved = value_ < min_;
  if (valueMoved) value_ = min_;
  rescale();
  notify(Property::Range);
  if (valueMoved) notify(Property::Value);
}

void ProgBar::setValue(std::int32_t v) {
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  // Compared after clamping, so asking for 120 on a bar already at its Max of 100 notifies nobody.
  if (v == value_) return;
  value_ = v;
  notify(Property::Value);
}

void ProgBar::setBorderStyle(std::int32_t v) {
  if (v < 0) v = 0;
  if (v > 1) v = 1;
  borderStyle_ = v;
  rescale();
  notify(Property::Style);
}

void ProgBar::rescale() {
  // Min is never negative, so Max - Min cannot overflow.
  scaleWidth_ = scaleHeight_ = static_cast<double>(max_ - min_);
  notify(Property::Drawing);
}

ProgBar::Paint ProgBar::paint() const {
  Paint p;
  p.scaleWidth = scaleWidth_;
  p.scaleHeight = scaleHeight_;
  const double w = static_cast<double>(nearest(scaleWidth_));
  const double h = static_cast<double>(nearest(scaleHeight_));
  const double a = static_cast<double>(value_ - min_);
  p.hasBar = a > 0;
  if (vertical_) {
    p.back = {0, 0, w, h - a, BackColor()};
    // With range 0 to 100 and Value 30, the background covers y 0 to 70 and the bar runs from 100
    // up to 70, so its y1 is the larger.
    p.bar = {0, h, w, h - a, barColor_};
  } else {
    p.back = {a, 0, w, h, BackColor()};
    p.bar = {0, 0, a, h, barColor_};
  }
  return p;
}

void ProgBar::applyKindDesign(const toolkit::ControlDesign& d) {
  if (d.vertical) setVertical(true);
  if (d.accent) setBarColor(*d.accent);
  if (d.range) {
    // Through the rules in an order that lets any range in: Min down
    // first, then Max, then Min up to its place.
    setMin(0);
    setMax(d.range->max);
    setMin(d.range->min);
  }
  // Value comes after the range: on a new bar, 250 for a range of 200 to 300 would otherwise be
  // cut to 100, then raised to 200.
  if (d.value) setValue(*d.value);
}

void ProgBar::readProperties(const PropertyReader& read) {
  for (std::string_view key : kPropertyNames) {
    PropertyValue v = defaultOf(key);
    // A value that does not convert is dropped too, leaving the property as it was.
    if (read(key, v)) setProperty(key, v);
  }
}

void ProgBar::writeProperties(const PropertyWriter& write) const {
  // The dereference holds because getProperty knows each key in the list.
  for (std::string_view key : kPropertyNames) write(key, *getProperty(key), defaultOf(key));
}

std::span<const std::string_view> ProgBar::propertyNames() const { return kPropertyNames; }

std::optional<PropertyValue> ProgBar::getProperty(std::string_view name) const {
  if (name == "BackColor") return BackColor();
  if (name == "BarColor") return BarColor();
  if (name == "Vertical") return Vertical();
  if (name == "Max") return Max();
  if (name == "Min") return Min();
  if (name == "Value") return Value();
  if (name == "BorderStyle") return BorderStyle();
  return std::nullopt;
}

// False means the bar is unchanged. A whole number out of range is clamped and still returns true:
// BorderStyle 7 stores 1.
bool ProgBar::setProperty(std::string_view name, const PropertyValue& value) {
  if (name == "BackColor" || name == "BarColor") {
    std::optional<Colour> c = colourOf(value);
    if (!c) return false;
    if (name == "BackColor") setBackColor(*c);
    else setBarColor(*c);
    return true;
  }
  if (name == "Vertical") {
    setVertical(booleanOf(value));
    return true;
  }
  if (name == "Max" || name == "Min" || name == "Value" || name == "BorderStyle") {
    std::optional<std::int32_t> n = integerOf(value);
    if (!n) return false;
    if (name == "Max") setMax(*n);
    else if (name == "Min") setMin(*n);
    else if (name == "Value") setValue(*n);
    else setBorderStyle(*n);
    return true;
  }
  return false;
}

}  // namespace velorix::controls
