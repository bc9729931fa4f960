#pragma once
// The desk's style: the program's Fusion, except where its drawing is too
// slow for a tick that moves fifty faders at once. The binders give it to
// their widgets; everything it does not draw itself, Fusion draws.
//
//  - Faders (QSlider) are a dark slot with a broad cap across it that has a
//    line through its middle, as wide as the fader allows. Slot and cap are
//    pictures drawn once per size and state (a style sheet drew them on
//    every paint, through rounded borders and gradients); their geometry,
//    and so where the hand finds the cap and how far a drag moves it, is
//    the one the desk's faders have always had.
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <vector>

class QStyleOptionSlider;

namespace velorix::ui {

// Where a fader's parts lie in its rectangle: the groove (the slot with the
// room the cap runs in, as long as the fader: what a press on the track
// hits), the slot as drawn, and the cap at the fader's position.
struct FaderParts {
  QRect groove;
  QRect slot;
  QRect cap;
};
FaderParts faderParts(const QStyleOptionSlider& o);

class DeskStyle : public QProxyStyle {
 public:
  // The one of the program, on a style of the application's kind (made on
  // first use, once the application has its style; it lives as long as
  // the application).
  static DeskStyle* instance();

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w = nullptr) const override;
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w = nullptr) const override;

 private:
  explicit DeskStyle(QStyle* base);

  // A picture of one part, drawn once per kind, size, state, colour and
  // device pixel ratio.
  struct Picture {
    int kind;
    QSize size;
    int state;
    QRgb colour;
    qreal ratio;
    QPixmap pixmap;
  };
  template <typename Draw>
  void drawPicture(QPainter* p, const QRect& at, int kind, int state, QRgb colour, Draw draw) const;
  void drawFader(const QStyleOptionSlider& o, QPainter* p) const;

  mutable std::vector<Picture> pictures_;
};

}  // namespace velorix::ui
