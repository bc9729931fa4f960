#pragma once
// VRLogSlider: a vertical slider for times that span several decades. The
// value grows from the bottom of the track to the top, on a logarithmic
// scale unless logAxis is off, and a tick scale beside the track marks every
// decade and the nine steps inside it.
//
// Values are kept in internal units; the host sees internal values divided
// by ScaleFactor. The control is made of six parts, each a control of its
// own registered in the host window as "<slider>.<part>" with the slider as
// its container, positioned in twips within the slider:
//   AxisHighlight  white filled rectangle just behind the track (its light edge)
//   Axis           the track, filled in the button-shadow colour
//   picTicks       the tick area; its drawing holds the tick lines
//   imgSlider      the thumb, a small horizontal marker drawn on it
//   lblMax/lblMin  the internal maximum and minimum as text, centred on the
//                  top and bottom ends of the track
#include <functional>
#include <string>

#include "controls/custom_control.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"

namespace velorix::controls {

class VRLogSlider : public CustomControl {
 public:
  // Layout in twips within the slider.
  static constexpr double kWidth = 800;         // the slider's width, whatever the host asks
  static constexpr double kDesignHeight = 2175; // the height the desk's windows give it
  static constexpr double kTrackTop = 120;
  static constexpr double kTrackMargin = 200;   // control height - track height
  static constexpr double kThumbWidth = 285;
  static constexpr double kThumbHeight = 135;
  static constexpr double kLabelHeight = 195;

  VRLogSlider(toolkit::Window& w, std::string name, int index = -1);

  // Parts. The highlight comes before the track so that the track lies on it.
  toolkit::Shape AxisHighlight;
  toolkit::Shape Axis;
  toolkit::PictureBox picTicks;
  toolkit::PictureBox imgSlider;
  toolkit::Label lblMax;
  toolkit::Label lblMin;

  // Properties, in external units (internal / ScaleFactor).
  double MinValue() const { return min_ / scale_; }
  // Minimum = v x ScaleFactor; lblMin shows it; ticks redrawn; thumb placed.
  void setMinValue(double v);
  double MaxValue() const { return max_ / scale_; }
  void setMaxValue(double v);
  bool logAxis() const { return log_; }
  void setLogAxis(bool on);
  // The stored value, unclamped: a value outside the bounds reads back as set.
  double Value() const { return stored_ / scale_; }
  // Places the thumb from v x ScaleFactor (raises ValChange unless the
  // bounds make the position incomputable).
  void setValue(double v);
  double ScaleFactor() const { return scale_; }
  // Rescales the bounds and the stored value to the new factor; the labels
  // keep their text. A factor of 0 (or not finite) is refused.
  void setScaleFactor(double factor);

  // Raised every time the thumb is placed, with the value in external units.
  std::function<void(double value)> onValChange;
  // Raised after the operator's pointer has set a new value.
  std::function<void(double value)> onUserCursorMove;

  // The width is forced to kWidth; a change of size runs resize().
  void setGeometry(toolkit::Rect r) override;
  // Lays the parts out for the present height, redraws the ticks and places
  // the thumb from the stored value (so raises ValChange).
  void resize();

  // Pointer input on the slider's own surface, at y twips from its top:
  // any button pressed, or a move with the left button held, sets the value.
  toolkit::Gate userMouseDown(toolkit::MouseButton b, double x, double y) override;
  toolkit::Gate userMouseMove(toolkit::MouseButton b, double x, double y) override;

  // The track in twips within the slider.
  double trackTop() const { return Axis.geometry().top; }
  double trackBottom() const { return Axis.geometry().bottom(); }

  std::span<const std::string_view> propertyNames() const override;
  std::optional<PropertyValue> getProperty(std::string_view name) const override;
  bool setProperty(std::string_view name, const PropertyValue& value) override;
  toolkit::Control* part(std::string_view name) override;

 private:
  void placeThumb(double v);
  void setFromPointer(double y);
  void moveThumb(double y);
  void drawTicks();
  void drawThumb();

  double min_ = 0.1;
  double max_ = 240;
  double stored_ = 0;
  double scale_ = 1;
  bool log_ = true;
};

}  // namespace velorix::controls
