// The XY pad of the chase wing: a press inside its rectangle sets its two
// faders, whose change handlers store the levels of chase channels 22 and
// 23 and move the dot; X_text and Y_text show the faders. Only a click on
// a fader sends its level live. Nothing here is blocked while a chase runs:
// it changes the stored step, which the runner takes at its next step.
#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chase_runner.h"
#include "chase/chases.h"
#include "chase/pads.h"
#include "common/text_number.h"

namespace velorix {

namespace {

constexpr int kVertical = 22;    // chase channel of Slider7
constexpr int kHorizontal = 23;  // chase channel of Slider8

}  // namespace

chase::PadRect Chases::padRect() const { return {Pad_Left, Pad_Right, Pad_Top, Pad_Bottom}; }

void Chases::placeDot() {
  toolkit::Rect r = Shape3.geometry();
  r.left = chase::dotLeft(padRect(), Slider8.value());
  r.top = chase::dotTop(padRect(), Slider7.value());
  Shape3.setGeometry(r);
}

// The box labelled "X" shows the vertical fader, "Y" the horizontal one.
bool Chases::pointAtPad(double x, double y) {
  const std::optional<chase::PadValues> v = chase::padValues(padRect(), x, y);
  if (!v) return false;
  Slider7.setValue(v->vertical);
  Slider8.setValue(v->horizontal);
  X_text.setText(signedText(Slider7.value()));
  Y_text.setText(signedText(Slider8.value()));
  const DeskState& s = state();
  Picture1[kVertical].setBackColour(chase::levelTint(s.Chase_Levels[kVertical][step()][chase()]));
  Picture1[kHorizontal].setBackColour(chase::levelTint(s.Chase_Levels[kHorizontal][step()][chase()]));
  return true;
}

// The pad lies in the moving-light part: while that is hidden there is no
// pad to press.
void Chases::Form_MouseDown(toolkit::MouseButton, double X, double Y) {
  padHeld_ = Moving_Shown && pointAtPad(X, Y);
}

void Chases::Form_MouseMove(toolkit::MouseButton Button, double X, double Y) {
  if (!padHeld_) return;
  if (Button == toolkit::MouseButton::None) {
    padHeld_ = false;  // the release went elsewhere
    return;
  }
  pointAtPad(X, Y);
}

void Chases::Form_MouseUp(toolkit::MouseButton, double, double) { padHeld_ = false; }

void Chases::Slider7_Change() {
  storeMovingLevel(kVertical, 255 - Slider7.value());
  placeDot();
}

void Chases::Slider8_Change() {
  storeMovingLevel(kHorizontal, 255 - Slider8.value());
  placeDot();
}

void Chases::Slider7_Click() {
  storeMovingLevel(kVertical, 255 - Slider7.value());
  if (Live_Output) sendLive(kVertical);
}

void Chases::Slider8_Click() {
  storeMovingLevel(kHorizontal, 255 - Slider8.value());
  if (Live_Output) sendLive(kHorizontal);
}

}  // namespace velorix
