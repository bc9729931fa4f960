#include "base/page_buttons.h"

namespace velorix {

namespace {

// Twips: both arrows 600 wide, 60 apart, at the window's left margin.
constexpr double kLeft = 120, kWidth = 600, kGap = 60, kHeight = 420;

}  // namespace

std::array<toolkit::ControlDesign, 2> pageButtonRows(PageButtonTips tips, double top) {
  return {{
      {.name = "Pannel_Dec", .at = {kLeft, top, kWidth, kHeight}, .tip = tips.previous, .picture = "arrow-left"},
      {.name = "Pannel_Inc", .at = {kLeft + kWidth + kGap, top, kWidth, kHeight}, .tip = tips.next,
       .picture = "arrow-right"},
  }};
}

}  // namespace velorix
