/*
 * Builds labels and frames by passing their kind, name and index to Control, adding no behaviour.
 */
#include "toolkit/label.h"

namespace velorix::toolkit {

Label::Label(Window& w, std::string name, int index)
    : Control(w, ControlKind::Label, std::move(name), index) {}

Frame::Frame(Window& w, std::string name, int index)
    : Control(w, ControlKind::Frame, std::move(name), index) {}

}  // namespace velorix::toolkit
