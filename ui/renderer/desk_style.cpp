#include "ui/renderer/desk_style.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

namespace velorix::ui {

namespace {

// A fader's measures, in pixels. The slot (4 px and a border) runs along
// the middle of the fader and stops 7 px short of its ends; the cap (13 px
// and a border long) runs between the slot's inner ends, and across it is
// as wide as the fader less 6 px of air, kept between 10 and 30 (the same
// overhang on either side of the slot's 4 px, so rounded down to even).
constexpr int kSlotThickness = 6;
constexpr int kSlotInset = 7;
constexpr int kCapLength = 15;
constexpr int kRunInset = kSlotInset + 1;

// The kinds of picture (a fader's part takes one more when vertical).
constexpr int kSlot = 0;
constexpr int kCap = 2;
constexpr int kLineEditFrame = 4;
constexpr int kGroupBox = 5;
constexpr int kScrollBar = 6;
enum State { kNormal, kFocused, kDisabled };

int floorHalf(int x) { return x >= 0 ? x / 2 : (x - 1) / 2; }

// A rounded box with a one-pixel border, its fill inside.
void drawBox(QPainter& p, const QRect& r, const QColor& border, const QBrush& fill) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
  p.restore();
}

// The cap's face: light, with a dark line across its middle.
QBrush capFace(bool vertical) {
  QLinearGradient g(0, 0, vertical ? 0 : 1, vertical ? 1 : 0);
  g.setCoordinateMode(QGradient::ObjectBoundingMode);
  g.setStops({{0, QColor(0xfb, 0xfb, 0xfb)},
              {0.42, QColor(0xd6, 0xd6, 0xd6)},
              {0.43, QColor(0x3c, 0x3c, 0x3c)},
              {0.57, QColor(0x3c, 0x3c, 0x3c)},
              {0.58, QColor(0xd6, 0xd6, 0xd6)},
              {1, QColor(0xb4, 0xb4, 0xb4)}});
  return QBrush(g);
}

// The colours of the palette's current group, as one number: palettes that
// look the same (every text box has one of its own) share their pictures.
qint64 coloursOf(const QPalette& palette) {
  quint64 h = 14695981039346656037ull;
  auto mix = [&h](quint64 v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const QBrush& b = palette.brush(static_cast<QPalette::ColorRole>(role));
    mix(b.color().rgba());
    mix(static_cast<quint64>(b.style()));
  }
  return static_cast<qint64>(h);
}

bool isFader(const QStyleOptionComplex* opt, const QWidget* w) {
  return qstyleoption_cast<const QStyleOptionSlider*>(opt) && (!w || w->inherits("QSlider"));
}

}  // namespace

FaderParts faderParts(const QStyleOptionSlider& o) {
  const bool vertical = o.orientation == Qt::Vertical;
  const QRect& r = o.rect;
  const int across = vertical ? r.width() : r.height();
  const int length = vertical ? r.height() : r.width();
  const int slotAt = floorHalf(across - kSlotThickness);
  const int overhang = (std::clamp(across - 6, 10, 30) - 4) / 2;
  const int capAt = slotAt + 1 - overhang;
  const int capThickness = 4 + 2 * overhang;
  const int run = length - 2 * kRunInset - kCapLength;
  const int position = QStyle::sliderPositionFromValue(o.minimum, o.maximum, o.sliderPosition, run, o.upsideDown);
  auto place = [&](int along, int alongLength, int acrossAt, int acrossLength) {
    return vertical ? QRect(r.x() + acrossAt, r.y() + along, acrossLength, alongLength)
                    : QRect(r.x() + along, r.y() + acrossAt, alongLength, acrossLength);
  };
  return {place(0, length, slotAt, kSlotThickness), place(kSlotInset, length - 2 * kSlotInset, slotAt, kSlotThickness),
          place(kRunInset + position, kCapLength, capAt, capThickness)};
}

DeskStyle::DeskStyle(QStyle* base) : QProxyStyle(base) {}

DeskStyle* DeskStyle::instance() {
  static QPointer<DeskStyle> style;
  if (!style) {
    style = new DeskStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

template <typename Draw>
void DeskStyle::drawPicture(QPainter* p, const QRect& at, PictureKey key, Draw draw) const {
  if (at.isEmpty()) return;
  // The ratio of what is painted on (a widget's painting may be redirected
  // to a picture of another ratio).
  const QPaintEngine* engine = p->paintEngine();
  const QPaintDevice* target = engine && engine->paintDevice() ? engine->paintDevice() : p->device();
  const qreal ratio = target ? target->devicePixelRatio() : 1.0;
  // A picture is the same pixels only where it lands on whole device
  // pixels unscaled; elsewhere (a fractional scale, a scaled painter) the
  // part is drawn in place.
  if (ratio != std::floor(ratio) || p->transform().type() > QTransform::TxTranslate) {
    p->save();
    draw(*p, at);
    p->restore();
    return;
  }
  key.size = at.size();
  key.ratio = ratio;
  auto it = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& x) { return x.key == key; });
  if (it == pictures_.end()) {
    // Looks come and go (a scroll bar dragged along makes one per
    // position): the older half goes when there are too many.
    if (pictures_.size() >= 256) pictures_.erase(pictures_.begin(), pictures_.begin() + 128);
    QPixmap pm(at.size() * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    {
      QPainter q(&pm);
      q.setFont(p->font());
      q.setRenderHints(p->renderHints());
      draw(q, QRect(QPoint(), at.size()));
    }
    pictures_.push_back({key, pm});
    ++made_;
    it = pictures_.end() - 1;
  }
  // Unscaled, a smooth transform changes no pixel; without it the raster
  // engine blits the picture at once instead of handing tall ones to its
  // worker threads span by span.
  const bool smooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
  if (smooth) p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawPixmap(at.topLeft(), it->pixmap);
  if (smooth) p->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void DeskStyle::drawFader(const QStyleOptionSlider& o, QPainter* p) const {
  const FaderParts parts = faderParts(o);
  const bool vertical = o.orientation == Qt::Vertical;
  const bool enabled = o.state & State_Enabled;
  const int orientation = vertical ? 1 : 0;
  if (o.subControls & SC_SliderGroove) {
    const QColor border = enabled ? QColor(0x2e, 0x2e, 0x2e) : QColor(0x90, 0x90, 0x90);
    const QColor fill = enabled ? QColor(0x4a, 0x4a, 0x4a) : QColor(0xa8, 0xa8, 0xa8);
    drawPicture(p, parts.slot, {.kind = kSlot + orientation, .state = enabled ? kNormal : kDisabled},
                [&](QPainter& q, const QRect& r) { drawBox(q, r, border, fill); });
  }
  if (o.subControls & SC_SliderHandle) {
    const bool focused = enabled && (o.state & State_HasFocus);
    const QColor border = !enabled ? QColor(0xb0, 0xb0, 0xb0)
                          : focused ? o.palette.color(QPalette::Highlight)
                                    : QColor(0x5c, 0x5c, 0x5c);
    const QBrush fill = enabled ? capFace(vertical) : QBrush(QColor(0xe4, 0xe4, 0xe4));
    drawPicture(p, parts.cap,
                {.kind = kCap + orientation, .state = !enabled ? kDisabled : focused ? kFocused : kNormal,
                 .values = {border.rgb()}},
                [&](QPainter& q, const QRect& r) { drawBox(q, r, border, fill); });
  }
}

void DeskStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                   const QWidget* w) const {
  if (cc == CC_Slider && isFader(opt, w)) {
    drawFader(*qstyleoption_cast<const QStyleOptionSlider*>(opt), p);
    return;
  }
  if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(opt); cc == CC_GroupBox && box) {
    // The frame, its caption and the caption's check box as Fusion draws
    // them; the caption in the painter's font.
    const PictureKey key{.kind = kGroupBox,
                         .state = static_cast<int>(box->state),
                         .palette = coloursOf(box->palette),
                         .group = box->palette.currentColorGroup(),
                         .text = box->text,
                         .font = p->font(),
                         .values = {box->textColor.rgba(), static_cast<int>(box->subControls),
                                    static_cast<int>(box->activeSubControls), static_cast<int>(box->textAlignment),
                                    static_cast<int>(box->features), box->direction}};
    drawPicture(p, box->rect, key, [&](QPainter& q, const QRect& r) {
      QStyleOptionGroupBox at(*box);
      at.rect = r;
      QProxyStyle::drawComplexControl(cc, &at, &q, w);
    });
    return;
  }
  if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt); cc == CC_ScrollBar && bar) {
    // Arrows, groove and slider as Fusion draws them at this position.
    const PictureKey key{.kind = kScrollBar,
                         .state = static_cast<int>(bar->state),
                         .palette = coloursOf(bar->palette),
                         .group = bar->palette.currentColorGroup(),
                         .values = {bar->minimum, bar->maximum, bar->sliderPosition, bar->pageStep,
                                    static_cast<int>(bar->subControls) | static_cast<int>(bar->activeSubControls) << 16,
                                    bar->orientation | bar->upsideDown << 4 | bar->direction << 8}};
    drawPicture(p, bar->rect, key, [&](QPainter& q, const QRect& r) {
      QStyleOptionSlider at(*bar);
      at.rect = r;
      QProxyStyle::drawComplexControl(cc, &at, &q, w);
    });
    return;
  }
  QProxyStyle::drawComplexControl(cc, opt, p, w);
}

QRect DeskStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                const QWidget* w) const {
  if (cc == CC_Slider && isFader(opt, w) && (sc == SC_SliderGroove || sc == SC_SliderHandle)) {
    const FaderParts parts = faderParts(*qstyleoption_cast<const QStyleOptionSlider*>(opt));
    return sc == SC_SliderGroove ? parts.groove : parts.cap;
  }
  return QProxyStyle::subControlRect(cc, opt, sc, w);
}

void DeskStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const {
  if (pe == PE_FrameLineEdit && opt) {
    // The outline (the focus outline in the highlight colour) and its inner
    // shadow, as Fusion draws them.
    const PictureKey key{.kind = kLineEditFrame,
                         .state = static_cast<int>(opt->state),
                         .palette = coloursOf(opt->palette),
                         .group = opt->palette.currentColorGroup(),
                         .values = {opt->direction}};
    drawPicture(p, opt->rect, key, [&](QPainter& q, const QRect& r) {
      if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
        QStyleOptionFrame at(*frame);
        at.rect = r;
        QProxyStyle::drawPrimitive(pe, &at, &q, w);
      } else {
        QStyleOption at(*opt);
        at.rect = r;
        QProxyStyle::drawPrimitive(pe, &at, &q, w);
      }
    });
    return;
  }
  QProxyStyle::drawPrimitive(pe, opt, p, w);
}

}  // namespace velorix::ui
