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
//  - Text box frames and framed group boxes, which Fusion strokes as
//    anti-aliased rounded outlines (and a group box as a stretched
//    picture) on every paint, and scroll bars, which it draws with
//    gradients, come from pictures of Fusion's own drawing, made once per
//    size, state, palette and caption (and a scroll bar's position).
#include <QFont>
#include <QPixmap>
#include <QProxyStyle>
#include <QRect>
#include <QString>
#include <array>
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
  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;

  // What a picture shows: everything its drawing depends on but where.
  struct PictureKey {
    int kind = 0;
    QSize size{};
    int state = 0;
    qint64 palette = 0;  // the colours of its current group
    int group = 0;
    QString text{};
    QFont font{};
    std::array<qint64, 6> values{};  // whatever else the kind's drawing reads
    qreal ratio = 1;
    bool operator==(const PictureKey&) const = default;
  };
  // Pictures made so far (for tests: a second paint of the same look makes
  // none).
  int picturesMade() const { return made_; }

 private:
  explicit DeskStyle(QStyle* base);

  struct Picture {
    PictureKey key;
    QPixmap pixmap;
  };
  // Paints what `draw` draws in `at` (in a painter, at a rectangle) from a
  // picture of it, made the first time `key` is asked for.
  template <typename Draw>
  void drawPicture(QPainter* p, const QRect& at, PictureKey key, Draw draw) const;
  void drawFader(const QStyleOptionSlider& o, QPainter* p) const;

  mutable std::vector<Picture> pictures_;
  mutable int made_ = 0;
};

}  // namespace velorix::ui
