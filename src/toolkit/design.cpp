/*
 * Looks controls up in the window by name and puts on them what each row gives. applyDesign
 * decides whether a row means one element, a single control or a whole array; applyRow then sets
 * the common properties and applyKind those of the kind. Rows are taken in order, and a name not
 * found throws at once, leaving the rows before it applied.
 */
#include "toolkit/design.h"

#include <stdexcept>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace velorix::toolkit {

// With 16 columns, dx 600 and dy 3600, element 17 falls in column 1, row 1, so a first left of 240
// and top of 750 become 840 and 4350. With 4 rows instead, element 6 gives column 1, row 2. If
// both counts are given, columns wins.
Rect Grid::place(const Rect& first, int i) const {
  int column = i, row = 0;
  if (columns > 0) {
    column = i % columns;
    row = i / columns;
  } else if (rows > 0) {
    column = i / rows;
    row = i % rows;
  }
  return Rect{first.left + column * dx, first.top + row * dy, first.width, first.height};
}

std::string designText(std::string_view pattern, int index) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Needs two more characters after the brace, so a pattern ending in one is not read past its
    // end; other text in braces is copied as it stands.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        (pattern[i + 1] == 'n' || pattern[i + 1] == 'i')) {
      out += std::to_string(pattern[i + 1] == 'n' ? index + 1 : index);
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

namespace {

// The settings of the toolkit's own kinds; custom controls take theirs in
// applyKindDesign.
void applyKind(Control& c, const ControlDesign& d) {
  // The casts below rely on kind(): a control must report one of these kinds only if it is of that
  // class.
  switch (c.kind()) {
    case ControlKind::TextBox: {
      auto& box = static_cast<TextBox&>(c);
      if (d.locked) box.setLocked(true);
      if (d.maxLength > 0) box.setMaxLength(d.maxLength);
      if (d.multiLine) box.multiLine = true;
      break;
    }
    case ControlKind::Slider: {
      auto& fader = static_cast<Slider&>(c);
      // The range goes in first, so the row's value is set with the row's own range in place.
      if (d.range) fader.setRange(d.range->min, d.range->max);
      if (d.value) fader.setValue(*d.value);
      if (d.largeChange > 0) fader.largeChange = d.largeChange;
      break;
    }
    case ControlKind::Button: {
      auto& button = static_cast<Button&>(c);
      if (d.graphical) button.setGraphical(true);
      if (!d.picture.empty()) button.setPicture(std::string(d.picture));
      break;
    }
    case ControlKind::CheckBox:
      if (d.value) static_cast<CheckBox&>(c).setValue(*d.value);
      break;
    case ControlKind::Label: {
      auto& label = static_cast<Label&>(c);
      if (d.noBorder) label.border = false;
      if (d.wordWrap) label.wordWrap = true;
      break;
    }
    case ControlKind::PictureBox:
      if (d.noBorder) static_cast<PictureBox&>(c).border = false;
      break;
    case ControlKind::Timer: {
      auto& timer = static_cast<Timer&>(c);
      if (d.precise) timer.precise = true;
      if (d.stopped) timer.setTimerEnabled(false);
      if (d.interval) timer.setInterval(*d.interval);
      break;
    }
    default:
      break;
  }
  // Every kind gets here, as the cases break rather than return.
  c.applyKindDesign(d);
}

void applyRow(Window& w, Control& c, const ControlDesign& d, int element) {
  if (!d.in.empty()) {
    Control* container = w.find(d.in);
    if (!container) throw std::logic_error("design of " + w.name() + ": no container " + std::string(d.in));
    c.setContainer(container);
  }
  // A rectangle of four zeros means the row gives no place, and the control keeps its own.
  const bool placed = d.at.width != 0 || d.at.height != 0 || d.at.left != 0 || d.at.top != 0;
  // The grid shifts elements only when the row covers the array; a row with its own index gives
  // that element's place directly.
  if (placed) c.setGeometry(element >= 0 && d.index < 0 ? d.grid.place(d.at, element) : d.at);
  if (!d.text.empty()) c.setText(designText(d.text, element));
  if (!d.tip.empty()) c.setToolTip(designText(d.tip, element));
  if (d.back) c.setBackColour(*d.back);
  if (d.fore) c.setForeColour(*d.fore);
  if (d.font) c.setFont(*d.font);
  // Comes after the font, which carries a bold flag of its own and would otherwise overwrite this.
  if (d.bold) c.setBold(true);
  if (d.align) c.setAlignment(*d.align);
  if (d.hidden) c.setVisible(false);
  if (d.disabled) c.setEnabled(false);
  applyKind(c, d);
}

// The button Enter or Escape presses.
Control& dialogButton(Window& w, std::string_view name) {
  Control* c = w.find(name);
  if (!c) throw std::logic_error("design of " + w.name() + ": no button " + std::string(name));
  return *c;
}

}  // namespace

void applyDesign(Window& w, std::span<const ControlDesign> rows) {
  for (const ControlDesign& d : rows) {
    if (d.index >= 0) {
      Control* c = w.find(d.name, d.index);
      if (!c) throw std::logic_error("design of " + w.name() + ": no control " + std::string(d.name) +
                                     "(" + std::to_string(d.index) + ")");
      applyRow(w, *c, d, d.index);
      continue;
    }
    if (Control* single = w.find(d.name)) {
      applyRow(w, *single, d, -1);
      continue;
    }
    int element = 0;
    // Counts up until an index is missing, so an array must run from 0 without gaps to be covered
    // whole. Stopping at 0 means the name fits nothing.
    for (; Control* c = w.find(d.name, element); ++element) applyRow(w, *c, d, element);
    if (element == 0) throw std::logic_error("design of " + w.name() + ": no control " + std::string(d.name));
  }
}

void applyDesign(Window& w, const WindowDesign& window, std::span<const ControlDesign> rows) {
  if (window.border) w.borderStyle = *window.border;
  if (window.noMaxButton) w.maxButton = false;
  if (window.noMinButton) w.minButton = false;
  if (window.noTaskbar) w.showInTaskbar = false;
  if (window.keyPreview) w.keyPreview = true;
  w.setClientSize(window.width, window.height);
  w.setPosition(window.left, window.top);
  applyDesign(w, rows);
  if (!window.defaultButton.empty()) w.defaultButton = &dialogButton(w, window.defaultButton);
  if (!window.cancelButton.empty()) w.cancelButton = &dialogButton(w, window.cancelButton);
}

}  // namespace velorix::toolkit
