/*
 * Picks the binder class that matches a control's kind and builds it over the control and the
 * window view. The kind tag alone decides: each case that builds a binder first casts the control
 * to that binder's concrete type. The caller owns the result and has to allow for null.
 */
#include "ui/renderer/binder_factory.h"

#include "controls/prog_bar.h"
#include "controls/vr_log_slider.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "ui/binders/button_binder.h"
#include "ui/binders/check_box_binder.h"
#include "ui/binders/combo_box_binder.h"
#include "ui/binders/frame_binder.h"
#include "ui/binders/label_binder.h"
#include "ui/binders/list_box_binder.h"
#include "ui/binders/log_slider_binder.h"
#include "ui/binders/picture_box_binder.h"
#include "ui/binders/prog_bar_binder.h"
#include "ui/binders/shape_binder.h"
#include "ui/binders/slider_binder.h"
#include "ui/binders/text_box_binder.h"

namespace velorix::ui {

using toolkit::ControlKind;

// The casts are static and so unchecked: kind() must agree with the object's real class, or a
// binder would work on an object of another type. A new kind needs its own case here, with a cast
// to the class that reports it.
std::unique_ptr<Binder> makeBinder(toolkit::Control& c, WindowView& view) {
  switch (c.kind()) {
    case ControlKind::Slider: return std::make_unique<SliderBinder>(static_cast<toolkit::Slider&>(c), view);
    case ControlKind::Button: return std::make_unique<ButtonBinder>(static_cast<toolkit::Button&>(c), view);
    case ControlKind::CheckBox: return std::make_unique<CheckBoxBinder>(static_cast<toolkit::CheckBox&>(c), view);
    case ControlKind::OptionButton:
      return std::make_unique<OptionButtonBinder>(static_cast<toolkit::OptionButton&>(c), view);
    case ControlKind::TextBox: return std::make_unique<TextBoxBinder>(static_cast<toolkit::TextBox&>(c), view);
    case ControlKind::Label: return std::make_unique<LabelBinder>(static_cast<toolkit::Label&>(c), view);
    case ControlKind::Frame: return std::make_unique<FrameBinder>(static_cast<toolkit::Frame&>(c), view);
    case ControlKind::ComboBox: return std::make_unique<ComboBoxBinder>(static_cast<toolkit::ComboBox&>(c), view);
    case ControlKind::ListBox: return std::make_unique<ListBoxBinder>(static_cast<toolkit::ListBox&>(c), view);
    case ControlKind::PictureBox:
      return std::make_unique<PictureBoxBinder>(static_cast<toolkit::PictureBox&>(c), view);
    case ControlKind::Shape: return std::make_unique<ShapeBinder>(static_cast<toolkit::Shape&>(c), view);
    case ControlKind::LogSlider:
      return std::make_unique<LogSliderBinder>(static_cast<controls::VRLogSlider&>(c), view);
    case ControlKind::ProgBar: return std::make_unique<ProgBarBinder>(static_cast<controls::ProgBar&>(c), view);
    // These two kinds are listed by name instead of falling under a default, so a compiler that
    // warns about unhandled enumerators can point out a kind added later.
    case ControlKind::Timer:
    case ControlKind::MenuItem: return nullptr;
  }
  // Reached only when kind() holds a value that none of the cases names.
  return nullptr;
}

}  // namespace velorix::ui
