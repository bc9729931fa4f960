#pragma once
// Reading and setting what a target names: control, window and menu item
// properties and table or window state cells. Setting is done as the
// program would, so the control's events follow.
#include "lexer.h"
#include "target.h"
#include "value.h"

namespace velorix::script {

// Both throw ScriptError for an unknown property or a value that does not fit.
Value propertyValue(const Target& t);
void setProperty(const Target& t, const Word& v);

Value cellValue(const toolkit::StateRef& ref, long offset);
void setCell(const toolkit::StateRef& ref, long offset, const Word& v);

}  // namespace velorix::script
