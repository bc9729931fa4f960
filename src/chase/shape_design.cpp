/*
 * Finds each row's shape by name and overwrites three of its fields directly; rows ahead of a
 * failing one stay applied.
 */
#include "chase/shape_design.h"

#include <stdexcept>
#include <string>

namespace velorix::chase {

void applyShapes(toolkit::Window& w, std::span<const ShapeDesign> rows) {
  for (const ShapeDesign& d : rows) {
    toolkit::Control* c = w.find(d.name);
    if (!c || c->kind() != toolkit::ControlKind::Shape)
      throw std::logic_error("design of " + w.name() + ": no shape " + std::string(d.name));
    // The kind check above makes this downcast valid.
    auto& shape = static_cast<toolkit::Shape&>(*c);
    shape.form = d.form;
    shape.filled = d.filled;
    shape.borderColour = d.border;
  }
}

}  // namespace velorix::chase
