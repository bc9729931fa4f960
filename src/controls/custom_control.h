#pragma once
// Base of the desk's two custom controls. Besides the toolkit's common
// properties, a custom control has properties of its own that the scenario
// runner and the hosts reach by name, and it may be made of named parts
// (controls of their own, with the custom control as their container).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/colour.h"
#include "toolkit/control.h"

namespace velorix::controls {

// A property value: the alternative says how it prints (a Boolean as
// true/false, a colour as its signed decimal, a whole number, a real).
using PropertyValue = std::variant<bool, std::int32_t, Colour, double>;

// Conversions between the alternatives, as an assignment of one type of
// value to a property of another would do. Whole numbers come from reals
// through nearest(); a real that does not fit gives nothing.
double realOf(const PropertyValue& v);
std::optional<std::int32_t> integerOf(const PropertyValue& v);
bool booleanOf(const PropertyValue& v);  // true unless zero
std::optional<Colour> colourOf(const PropertyValue& v);

class CustomControl : public toolkit::Control {
 public:
  using Control::Control;

  // The names of the control's own properties, in their design order.
  virtual std::span<const std::string_view> propertyNames() const = 0;
  // The value of a property by name; nothing for an unknown name.
  virtual std::optional<PropertyValue> getProperty(std::string_view name) const = 0;
  // Sets a property by name as the program would (its rules and events
  // follow); false for an unknown name or a value that does not convert.
  virtual bool setProperty(std::string_view name, const PropertyValue& value) = 0;
  // A named part of the control ("picTicks"), or null.
  virtual toolkit::Control* part(std::string_view /*name*/) { return nullptr; }

 protected:
  // The window-wide name of a part: "Screen_Fade_Time.picTicks".
  std::string partName(std::string_view part) const;
};

}  // namespace velorix::controls
