#pragma once
// A window's colour chooser (the control a form keeps for it): it shows the
// platform's chooser with a title and gives back a colour, the one the
// operator chose, or, when the operator cancels, the one it gave last —
// black until its first choice. Each window has its own, so a window that
// is opened afresh starts again from black.
#include <string>

#include "common/colour.h"
#include "toolkit/dialogs.h"

namespace velorix::toolkit {

class ColourChooser {
 public:
  Colour choose(Dialogs& dialogs, const std::string& title) {
    if (const std::optional<Colour> chosen = dialogs.chooseColour(title, last_)) last_ = *chosen;
    return last_;
  }
  Colour last() const { return last_; }

 private:
  Colour last_ = colours::kBlack;
};

}  // namespace velorix::toolkit
