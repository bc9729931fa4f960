#pragma once
// The page buttons of a window that shows a long table a page at a time
// (the output monitor's banks, the patch editor's addresses, the channel
// properties' channels): a left and a right arrow at the bottom left,
// declared by the window as Pannel_Dec and Pannel_Inc, whose clicks go to
// its Pannel_Dec_Click and Pannel_Inc_Click, and which stop at the first
// and the last page.
//
//   applyDesign(*this, kWindow, kDesign);
//   applyDesign(*this, pageButtonRows({"Previous Bank", "Next Bank"}, kButtonTop));
//   onPageButtons(*this);
//   ...
//   enablePageButtons(*this, Monitor_Bank, kLastBank);   // in redraw
#include <array>
#include <string_view>

#include "toolkit/control.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

struct PageButtonTips {
  std::string_view previous;  // Pannel_Dec
  std::string_view next;      // Pannel_Inc
};

// The design rows of the two buttons, on the line of the window's other
// buttons at `top` (twips).
std::array<toolkit::ControlDesign, 2> pageButtonRows(PageButtonTips tips, double top);

template <typename W>
void onPageButtons(W& w) {
  toolkit::on(w.Pannel_Dec, &toolkit::Control::onClick, &w, &W::Pannel_Dec_Click);
  toolkit::on(w.Pannel_Inc, &toolkit::Control::onClick, &w, &W::Pannel_Inc_Click);
}

// Previous is off on page 0, next on the last page.
template <typename W>
void enablePageButtons(W& w, int page, int last) {
  w.Pannel_Dec.setEnabled(page != 0);
  w.Pannel_Inc.setEnabled(page != last);
}

}  // namespace velorix
