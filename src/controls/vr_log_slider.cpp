/*
 * Turns a position on a vertical track into a value and back, and draws the track, ticks, thumb
 * and end labels that show it. The bounds and the stored value are held multiplied by the scale
 * factor, so the setters multiply on the way in, and the getters and callbacks divide on the way
 * out. Host changes go through placeThumb (value to position) and pointer input through
 * setFromPointer (position to value); both finish in moveThumb. Both read the track's own
 * geometry, so the track must be laid out before anything is placed against it.
 */
#include "controls/vr_log_slider.h"

#include <array>
#include <cmath>

#include "common/text_number.h"

namespace velorix::controls {

using toolkit::Gate;
using toolkit::MouseButton;
using toolkit::Rect;

namespace {

// These spellings, case included, must match the comparisons in getProperty and setProperty.
constexpr std::array<std::string_view, 5> kPropertyNames = {
    "MinValue", "MaxValue", "logAxis", "Value", "ScaleFactor"};

// The button argument is tested as a bit mask, so a drag still counts when another button is held
// along with the left one.
bool leftHeld(MouseButton b) {
  return (static_cast<int>(b) & static_cast<int>(MouseButton::Left)) != 0;
}

// Parts' places in twips within the slider; their heights follow the slider's.
constexpr double kAxisLeft = 135, kAxisWidth = 75;
constexpr double kHighlightLeft = 120, kHighlightWidth = 105;
constexpr double kTicksLeft = 240, kTicksWidth = 180;
constexpr double kTicksExtra = 20;   // the tick area reaches below the track
constexpr double kTicksInset = 15;   // tick span = tick area height - this
constexpr double kLabelLeft = 360, kLabelWidth = 615;
// The thumb's marker sits this far above the thumb's middle.
constexpr double kThumbOffset = 5;

}  // namespace

VRLogSlider::VRLogSlider(toolkit::Window& w, std::string name, int index)
    : CustomControl(w, toolkit::ControlKind::LogSlider, std::move(name), index),
      AxisHighlight(w, partName("AxisHighlight")),
      Axis(w, partName("Axis")),
      picTicks(w, partName("picTicks")),
      imgSlider(w, partName("imgSlider")),
      lblMax(w, partName("lblMax")),
      lblMin(w, partName("lblMin")) {
  for (Control* c : {static_cast<Control*>(&AxisHighlight), static_cast<Control*>(&Axis),
                     static_cast<Control*>(&picTicks), static_cast<Control*>(&imgSlider),
                     static_cast<Control*>(&lblMax), static_cast<Control*>(&lblMin)})
    c->setContainer(this);

  AxisHighlight.setBackColour(colours::kWhite);
  AxisHighlight.borderColour = colours::kWhite;
  Axis.setBackColour(colours::kButtonShadow);
  Axis.borderColour = colours::kButtonShadow;
  picTicks.border = false;
  imgSlider.border = false;
  imgSlider.setGeometry({0, 0, kThumbWidth, kThumbHeight});
  drawThumb();
  for (toolkit::Label* l : {&lblMax, &lblMin}) l->setAlignment(toolkit::Alignment::Center);
  lblMax.setText(realText(max_));
  lblMin.setText(realText(min_));

  // The track and its highlight draw on the slider's surface: the pointer
  // over them acts as on the surface. The labels take no pointer input.
  for (toolkit::Shape* s : {&AxisHighlight, &Axis}) {
    // A part reports y from its own top, while setFromPointer expects it from the slider's top.
    // With the track at 120, a press 500 down the track becomes 620.
    s->onMouseDown = [this, s](MouseButton, double, double y) { setFromPointer(s->geometry().top + y); };
    s->onMouseMove = [this, s](MouseButton b, double, double y) {
      if (leftHeld(b)) setFromPointer(s->geometry().top + y);
    };
  }
  picTicks.onMouseDown = [this](MouseButton, double, double y) {
    setFromPointer(picTicks.geometry().top + y);
  };
  picTicks.onMouseMove = [this](MouseButton b, double, double y) {
    if (leftHeld(b)) setFromPointer(picTicks.geometry().top + y);
  };
  // Pressing the thumb alone does nothing; dragging it does.
  imgSlider.onMouseMove = [this](MouseButton b, double, double y) {
    // The thumb moves during the drag, so its top is read afresh at each event. The marker goes to
    // the pointer itself, wherever the thumb was gripped.
    if (leftHeld(b)) setFromPointer(imgSlider.geometry().top + y);
  };

  // The base version is called so that resize() runs exactly once, on the next line. Until the
  // host gives a height, the track has none and pointer input changes nothing.
  Control::setGeometry({0, 0, kWidth, 0});
  resize();
}

void VRLogSlider::setMinValue(double v) {
  // The label shows the internal figure: with a factor of 10, setting 2 stores and shows 20.
  min_ = v * scale_;
  lblMin.setText(realText(min_));
  notify(toolkit::Property::Range);
  drawTicks();
  placeThumb(stored_);
}

void VRLogSlider::setMaxValue(double v) {
  max_ = v * scale_;
  lblMax.setText(realText(max_));
  notify(toolkit::Property::Range);
  drawTicks();
  placeThumb(stored_);
}

// The stored value stays and only its place changes: with bounds 0.1 and 240, the value 10 sits
// about 59% up a logarithmic track but about 4% up a linear one.
void VRLogSlider::setLogAxis(bool on) {
  log_ = on;
  notify(toolkit::Property::Custom);
  drawTicks();
  placeThumb(stored_);
}

void VRLogSlider::setValue(double v) { placeThumb(v * scale_); }

void VRLogSlider::setScaleFactor(double factor) {
  if (factor == 0 || !std::isfinite(factor)) return;
  // All three divide by the old factor, so scale_ may change only after them. External readings
  // stay the same: a minimum of 0.1 at factor 1 becomes 1 at factor 10 and still reads 0.1.
  min_ = min_ / scale_ * factor;
  max_ = max_ / scale_ * factor;
  stored_ = stored_ / scale_ * factor;
  scale_ = factor;
  notify(toolkit::Property::Custom);
  drawTicks();
  placeThumb(stored_);
}

void VRLogSlider::setGeometry(Rect r) {
  r.width = kWidth;
  const Rect& old = geometry();
  // Compared before the base call stores the new rectangle. A mere move skips resize(), since the
  // parts are placed relative to the slider.
  bool sized = r.width != old.width || r.height != old.height;
  Control::setGeometry(r);
  if (sized) resize();
}

void VRLogSlider::resize() {
  double h = geometry().height - kTrackMargin;
  if (h < 0) h = 0;  // a slider lower than its margins has a track of no height
  // The track comes first because the label and thumb positions below are read from it. At a
  // height of 2175 it runs from 120 to 2095, which puts the label tops at 22.5 and 1997.5.
  Axis.setGeometry({kAxisLeft, kTrackTop, kAxisWidth, h});
  AxisHighlight.setGeometry({kHighlightLeft, kTrackTop, kHighlightWidth, h});
  picTicks.setGeometry({kTicksLeft, kTrackTop, kTicksWidth, h + kTicksExtra});
  drawTicks();
  lblMax.setGeometry({kLabelLeft, trackTop() - kLabelHeight / 2, kLabelWidth, kLabelHeight});
  lblMin.setGeometry({kLabelLeft, trackBottom() - kLabelHeight / 2, kLabelWidth, kLabelHeight});
  placeThumb(stored_);
}

Gate VRLogSlider::userMouseDown(MouseButton b, double x, double y) {
  Gate g = Control::userMouseDown(b, x, y);
  // The base class handles the press first, and the value changes only if it leaves the gate open.
  if (g == Gate::Open) setFromPointer(y);
  return g;
}

Gate VRLogSlider::userMouseMove(MouseButton b, double x, double y) {
  Gate g = Control::userMouseMove(b, x, y);
  if (g == Gate::Open && leftHeld(b)) setFromPointer(y);
  return g;
}

// Takes an internal value. The value is stored as given and only the copy used for the position is
// clamped, so an early return below leaves the new value stored but the thumb unmoved and
// onValChange unraised.
void VRLogSlider::placeThumb(double v) {
  if (!(v == stored_)) {
    stored_ = v;
    notify(toolkit::Property::Value);
  }
  double c = v;
  if (c < min_) c = min_;
  if (c > max_) c = max_;
  const double top = trackTop();
  const double height = Axis.geometry().height;
  const double bottom = top + height;
  double y;
  if (log_) {
    if (min_ <= 0 || max_ <= 0) return;
    double span = std::log10(max_) - std::log10(min_);
    if (span == 0) return;
    // With bounds 0.1 and 240 the span is about 3.38 decades; the value 10 is 2 decades up, so on
    // a track from 120 to 2095 y is about 926.
    y = bottom - height * (std::log10(c) - std::log10(min_)) / span;
  } else {
    if (max_ == min_) return;
    y = bottom - height * (c - min_) / (max_ - min_);
  }
  if (!std::isfinite(y)) return;
  moveThumb(y);
  // Raised even when the value is unchanged, for example after a resize or a new bound.
  if (onValChange) onValChange(stored_ / scale_);
}

void VRLogSlider::setFromPointer(double y) {
  const double top = trackTop();
  const double height = Axis.geometry().height;
  const double bottom = top + height;
  // Dragging beyond either end of the track gives the bound at that end.
  if (y < top) y = top;
  if (y > bottom) y = bottom;
  double v;
  if (log_) {
    if (min_ <= 0 || max_ <= 0) return;
    double lo = std::log10(min_);
    // The inverse of placeThumb's formula. Halfway up with bounds 0.1 and 240 gives about 4.9,
    // their geometric mean; the linear branch would give 120.05.
    v = std::pow(10.0, lo + (std::log10(max_) - lo) * (bottom - y) / height);
  } else {
    v = min_ + (max_ - min_) * (bottom - y) / height;
  }
  // With no height the clamped y equals bottom, so the division is 0/0 and v is not a number;
  // leaving here keeps the stored value.
  if (!std::isfinite(v)) return;  // a track of no height
  if (!(v == stored_)) {
    stored_ = v;
    notify(toolkit::Property::Value);
  }
  moveThumb(y);
  // Computed once, so both callbacks get the same number even if the first one changes the value
  // or the factor.
  const double external = v / scale_;
  if (onValChange) onValChange(external);
  if (onUserCursorMove) onUserCursorMove(external);
}

void VRLogSlider::moveThumb(double y) {
  const double top = trackTop();
  const double bottom = trackBottom();
  if (y < top) y = top;
  if (y > bottom) y = bottom;
  Rect g = imgSlider.geometry();
  // The marker is drawn 62.5 below the thumb's top (135 / 2 - 5), so this top puts the marker
  // exactly on y.
  g.top = y - g.height / 2 + kThumbOffset;
  imgSlider.setGeometry(g);
}

void VRLogSlider::drawTicks() {
  // Cleared before the checks, so bounds that allow no logarithmic scale leave the area empty
  // instead of showing old ticks.
  picTicks.cls();
  // The ticks always follow the logarithmic scale, whatever logAxis says.
  if (!(min_ > 0) || !(max_ > 0)) return;
  const double lo = std::log10(min_);
  const double span = std::log10(max_) - lo;
  if (span == 0 || !std::isfinite(span)) return;
  const double areaHeight = picTicks.geometry().height;
  const double tickSpan = picTicks.scaleHeight() - kTicksInset;
  const double width = picTicks.scaleWidth();
  const Colour colour = picTicks.foreColour();
  // Lines outside the tick area are clipped.
  auto tick = [&](double y, double length) {
    if (y >= 0 && y <= areaHeight) picTicks.line(0, y, length, y, colour);
  };
  // Both ends are rounded to the nearest power of ten: 0.1 to 240 gives -1 to 2. The last decade's
  // steps run on to 1000, and the test in tick drops those that fall outside the area.
  const long long first = static_cast<long long>(std::floor(lo + 0.5));
  const long long last = static_cast<long long>(std::floor(std::log10(max_) + 0.5));
  for (long long i = first; i <= last; ++i) {
    const double decade = std::pow(10.0, static_cast<double>(i));
    for (int k = 1; k <= 10; ++k)
      tick(areaHeight - tickSpan * (std::log10(k * decade) - lo) / span, width / 2);
    // Drawn after the half-width steps, so the full-width line covers the k = 1 step at the same
    // height.
    tick(areaHeight - tickSpan * (static_cast<double>(i) - lo) / span, width);
  }
}

// Called once, by the constructor; later moves only shift the picture box.
void VRLogSlider::drawThumb() {
  // A raised button-face block with a dark marker line where the value is.
  const double mark = kThumbHeight / 2 - kThumbOffset;
  imgSlider.box(0, 0, kThumbWidth, kThumbHeight, colours::kButtonFace, true);
  imgSlider.box(0, 0, kThumbWidth, kThumbHeight, colours::kButtonShadow, false);
  imgSlider.line(0, mark, kThumbWidth, mark, colours::kButtonText);
}

std::span<const std::string_view> VRLogSlider::propertyNames() const { return kPropertyNames; }

std::optional<PropertyValue> VRLogSlider::getProperty(std::string_view name) const {
  if (name == "MinValue") return MinValue();
  if (name == "MaxValue") return MaxValue();
  if (name == "logAxis") return logAxis();
  if (name == "Value") return Value();
  if (name == "ScaleFactor") return ScaleFactor();
  return std::nullopt;
}

// True means the name is known, not that the value was taken: a ScaleFactor of 0 is refused and
// still returns true.
bool VRLogSlider::setProperty(std::string_view name, const PropertyValue& value) {
  if (name == "MinValue") setMinValue(realOf(value));
  else if (name == "MaxValue") setMaxValue(realOf(value));
  else if (name == "logAxis") setLogAxis(booleanOf(value));
  else if (name == "Value") setValue(realOf(value));
  else if (name == "ScaleFactor") setScaleFactor(realOf(value));
  else return false;
  return true;
}

// The pointer refers to a member of this slider, so it must not be deleted or kept beyond the
// slider's life.
toolkit::Control* VRLogSlider::part(std::string_view name) {
  if (name == "Axis") return &Axis;
  if (name == "AxisHighlight") return &AxisHighlight;
  if (name == "picTicks") return &picTicks;
  if (name == "imgSlider") return &imgSlider;
  if (name == "lblMax") return &lblMax;
  if (name == "lblMin") return &lblMin;
  return nullptr;
}

}  // namespace velorix::controls
