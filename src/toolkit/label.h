#pragma once
// Label (a caption) and frame (a captioned group box that holds controls).
#include "toolkit/control.h"

namespace velorix::toolkit {

class Label : public Control {
 public:
  Label(Window& w, std::string name, int index = -1);
  // Transparent labels show what is behind them.
  bool transparent = true;
  bool wordWrap = false;
  bool border = false;
};

class Frame : public Control {
 public:
  Frame(Window& w, std::string name, int index = -1);
};

}  // namespace velorix::toolkit
