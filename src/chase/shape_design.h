#pragma once
// Design rows for the settings of shapes that the toolkit's rows do not
// carry: the form, whether it is filled, and its border colour.
#include <span>
#include <string_view>

#include "common/colour.h"
#include "toolkit/picture_box.h"
#include "toolkit/window.h"

namespace velorix::chase {

struct ShapeDesign {
  std::string_view name;
  toolkit::Shape::Form form = toolkit::Shape::Form::Rectangle;
  bool filled = true;
  Colour border = colours::kBlack;
};

// Applies each row to the window's shape of that name; a row that names no
// shape is a fault of the design (std::logic_error).
void applyShapes(toolkit::Window& w, std::span<const ShapeDesign> rows);

}  // namespace velorix::chase
