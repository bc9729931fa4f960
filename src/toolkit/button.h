#pragma once
// Command button with a caption or a picture; a graphical button shows its
// back colour (the desk's coloured buttons).
#include "toolkit/control.h"

namespace velorix::toolkit {

class Button : public Control {
 public:
  Button(Window& w, std::string name, int index = -1);

  // Graphical style: the back colour is painted (coloured buttons).
  bool graphical() const { return graphical_; }
  void setGraphical(bool g);
  // Name of a picture shown instead of (or with) the caption: "arrow-left",
  // "arrow-right"; empty for none. The renderer maps names to images.
  const std::string& picture() const { return picture_; }
  void setPicture(std::string name);
  void setBackColour(Colour c) override;

 private:
  bool graphical_ = false;
  std::string picture_;
};

}  // namespace velorix::toolkit
