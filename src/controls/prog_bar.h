#pragma once
// ProgBar: a bar indicator that shows Value between Min and Max as a filled
// bar, growing from the left (horizontal) or from the bottom (Vertical).
// The output tick moves the bars of the output monitor, so setting Value
// only stores, clamps and notifies: it never allocates.
//
// The bar keeps its settings with the window that holds it: a new bar takes
// the defaults through the property rules, and a window's design can be
// read in (and written out) under the properties' keys.
#include <cstdint>
#include <functional>

#include "controls/custom_control.h"

namespace velorix::controls {

class ProgBar : public CustomControl {
 public:
  ProgBar(toolkit::Window& w, std::string name, int index = -1);

  // The background is the control's own back colour: the toolkit's
  // setBackColour() and setBackColor() set the same property.
  Colour BackColor() const { return backColour(); }
  void setBackColor(Colour c) { setBackColour(c); }
  Colour BarColor() const { return barColor_; }
  void setBarColor(Colour c);
  bool Vertical() const { return vertical_; }
  void setVertical(bool v);
  // Max stays above 0 and above Min; Value follows it down.
  std::int32_t Max() const { return max_; }
  void setMax(std::int32_t v);
  // Min stays below Max and at or above 0; Value follows it up.
  std::int32_t Min() const { return min_; }
  void setMin(std::int32_t v);
  // Clamped to Min..Max.
  std::int32_t Value() const { return value_; }
  void setValue(std::int32_t v);
  // 0 no border, 1 a fixed single border; other values are clamped to 0..1.
  std::int32_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(std::int32_t v);

  // Click is the toolkit's onClick, raised by userClick().

  // A design row's bar settings: `vertical`, `accent` (the bar colour),
  // `range` (Min and Max) and `value`, each through its rule.
  void applyKindDesign(const toolkit::ControlDesign& d) override;

  // What a repaint draws, in the drawing scale: both the width and the
  // height of the inner area span Max - Min units, (0, 0) at the top left.
  // The background box is filled first, then the bar box when there is one;
  // both are solid, without an outline.
  struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
    friend bool operator==(const Box&, const Box&) = default;
  };
  struct Paint {
    double scaleWidth = 0, scaleHeight = 0;
    Box back;
    bool hasBar = false;
    Box bar;
  };
  Paint paint() const;

  // Design persistence. The reader is asked for each key in the design
  // order (BackColor, BarColor, Vertical, Max, Min, Value, BorderStyle) with
  // `value` holding the default; it leaves or replaces the value and returns
  // false when the stored value cannot be read, which skips that property.
  using PropertyReader = std::function<bool(std::string_view key, PropertyValue& value)>;
  void readProperties(const PropertyReader& read);
  using PropertyWriter =
      std::function<void(std::string_view key, const PropertyValue& value, const PropertyValue& def)>;
  void writeProperties(const PropertyWriter& write) const;

  std::span<const std::string_view> propertyNames() const override;
  std::optional<PropertyValue> getProperty(std::string_view name) const override;
  bool setProperty(std::string_view name, const PropertyValue& value) override;

 private:
  void rescale();

  Colour barColor_ = 0;
  bool vertical_ = false;
  std::int32_t max_ = 0;
  std::int32_t min_ = 0;
  std::int32_t value_ = 0;
  std::int32_t borderStyle_ = 0;
  double scaleWidth_ = 0, scaleHeight_ = 0;
};

}  // namespace velorix::controls
