/*
 * Turns the toolkit's design values into Qt ones: twips into pixels, desk colours into QColor,
 * fonts into QFont, captions and alignments into their Qt forms. The conversions keep no state of
 * their own, but the screen's DPI and the application palette are read afresh on each call that
 * needs them. The functions that write to a widget first compare with what it has, so repeating a
 * call with the same value changes nothing.
 */
#include "ui/renderer/look.h"

#include <QGuiApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace velorix::ui {

// Rounds to the nearest pixel, halves away from zero. At 96 DPI 22 twips are 1.47 pixels and give
// 1, while 23 are 1.53 and give 2.
int TwipScale::pxRound(double twips) const { return static_cast<int>(std::lround(px(twips))); }

// Width and height are differences of rounded edges, not rounded themselves. At 96 DPI a control
// at 7 twips, 16 wide, runs from pixel 0 to 2 and is 2 wide, although 16 twips alone round to 1; a
// neighbour starting at 23 twips begins at pixel 2, without gap or overlap. A negative extent
// becomes 0.
QRect TwipScale::rect(const toolkit::Rect& r) const {
  const int x0 = pxRound(r.left), y0 = pxRound(r.top);
  const int x1 = pxRound(r.right()), y1 = pxRound(r.bottom());
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Knows no position, so it can differ by a pixel from what rect() gives for the same extent.
QSize TwipScale::size(double widthTwips, double heightTwips) const {
  return QSize(std::max(0, pxRound(widthTwips)), std::max(0, pxRound(heightTwips)));
}

TwipScale TwipScale::screen() {
  TwipScale s;
  if (QScreen* sc = QGuiApplication::primaryScreen()) {
    const double dpi = sc->logicalDotsPerInchY();
    // A screen that reports no usable DPI leaves the default, which also keeps twips() from
    // dividing by zero.
    if (dpi > 0) s.dpi = dpi;
  }
  return s;
}

// Writes to role only when it returns true; role may be null when just the answer is wanted.
bool systemRole(Colour c, QPalette::ColorRole* role) {
  if (!isSystemColour(c)) return false;
  QPalette::ColorRole r;
  switch (systemColourIndex(c)) {
    case 0x04: r = QPalette::Window; break;           // menu
    case 0x05: r = QPalette::Base; break;             // window background
    case 0x07: r = QPalette::WindowText; break;       // menu text
    case 0x08: r = QPalette::Text; break;             // window text
    case 0x0D: r = QPalette::Highlight; break;
    case 0x0E: r = QPalette::HighlightedText; break;
    case 0x0F: r = QPalette::Button; break;           // button face
    case 0x10: r = QPalette::Dark; break;             // button shadow
    case 0x11: r = QPalette::PlaceholderText; break;  // grey text
    case 0x12: r = QPalette::ButtonText; break;
    case 0x14: r = QPalette::Light; break;            // button highlight
    case 0x15: r = QPalette::Shadow; break;           // 3-D dark shadow
    case 0x16: r = QPalette::Midlight; break;         // 3-D light
    case 0x17: r = QPalette::ToolTipText; break;
    case 0x18: r = QPalette::ToolTipBase; break;
    // An index without a matching role is no error: toQColor() then takes the colour from
    // resolveColour() instead of the palette.
    default: return false;
  }
  if (role) *role = r;
  return true;
}

// System colours are read from the Active group, so the result does not depend on which group the
// palette has current.
QColor toQColor(Colour c, const QPalette& palette) {
  QPalette::ColorRole role;
  if (systemRole(c, &role)) return palette.color(QPalette::Active, role);
  const Colour rgb = resolveColour(c);
  return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

QColor toQColor(Colour c) { return toQColor(c, QGuiApplication::palette()); }

void setRole(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  const bool textRole = role == QPalette::Text || role == QPalette::WindowText || role == QPalette::ButtonText;
  const QPalette& now = w->palette();
  // Already the widget's own colour (set, not inherited) in every group.
  auto has = [&](QPalette::ColorGroup g) { return now.isBrushSet(g, role) && now.color(g, role) == c; };
  // The disabled group is compared only for roles where it is also written. Comparing it for text
  // roles would fail whenever disabled text has its own colour, and the palette would be set again
  // on every call.
  if (has(QPalette::Active) && has(QPalette::Inactive) && (textRole || has(QPalette::Disabled))) return;
  QPalette p = now;
  p.setColor(QPalette::Active, role, c);
  p.setColor(QPalette::Inactive, role, c);
  if (!textRole) p.setColor(QPalette::Disabled, role, c);
  w->setPalette(p);
}

// A widget that already shows an equal font by inheritance is left alone and goes on inheriting.
void setFontOf(QWidget* w, const QFont& f) {
  if (w->font() != f) w->setFont(f);
}

void setStyleSheetOf(QWidget* w, const QString& sheet) {
  if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

QColor readableOn(const QColor& back) {
  // Relative luminance, roughly: a light back colour takes black text.
  const double l = 0.299 * back.redF() + 0.587 * back.greenF() + 0.114 * back.blueF();
  // Pure green comes to 0.587 and takes black text; pure red, at 0.299, takes white.
  return l >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

QFont toQFont(const toolkit::Font& f) {
  QFont font;
  const QString name = qs(f.name);
  const QString lower = name.toLower();
  QStringList families;
  if (lower.contains("courier") || lower.contains("fixedsys") || lower.contains("terminal")) {
    families = {"Liberation Mono", "Courier New", "DejaVu Sans Mono", "Monospace"};
    font.setStyleHint(QFont::TypeWriter);
  } else if (lower.contains("times") || (lower.contains("serif") && !lower.contains("sans"))) {
    // "MS Sans Serif" contains "serif" too, so names with "sans" are kept out of this branch.
    families = {"Liberation Serif", "Times New Roman", "DejaVu Serif", "Serif"};
    font.setStyleHint(QFont::Serif);
  } else {
    // The old bitmap faces ("MS Sans Serif", "Small Fonts") and Arial-like
    // faces: a sans-serif with Arial's metrics first, then DejaVu, whose
    // condensed cut is about as wide.
    families = {"Liberation Sans", "Arial", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans", "Sans Serif"};
    // Any other named face is tried first and the list serves as fallback; the bitmap names and an
    // empty name go straight to the list.
    if (!lower.startsWith("ms sans") && !lower.startsWith("small fonts") && !name.isEmpty())
      families.prepend(name);
    font.setStyleHint(QFont::SansSerif);
  }
  font.setFamilies(families);
  font.setPointSizeF(f.size > 0 ? f.size : 8.25);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

// Text with line breaks is judged by its widest line. Empty text or a width of zero or less
// returns the font unchanged.
QFont fittedFont(const QFont& font, const QString& text, int width) {
  if (text.isEmpty() || width <= 0) return font;
  double widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
  if (widest <= width) return font;
  QFont narrow = font;
  // Starts at the stretch that proportion suggests and measures again at each step, as glyph
  // widths need not scale exactly. For 100 pixels of text in 80 it tries 80, 78 and so on down to
  // 70. In 50 pixels the start is already below 70, the loop never runs, and the text stays wider
  // than asked.
  for (int stretch = static_cast<int>(100.0 * width / widest); stretch >= 70; stretch -= 2) {
    narrow.setStretch(stretch);
    double w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, QFontMetricsF(narrow).horizontalAdvance(line));
    if (w <= width) return narrow;
  }
  narrow.setStretch(70);
  return narrow;
}

// Both directions use UTF-8, so valid text survives the round trip through utf8().
QString qs(const std::string& s) { return QString::fromStdString(s); }

std::string utf8(const QString& s) { return s.toStdString(); }

// "&File" becomes "File" and "R&&D" becomes "R&D"; a lone & at the very end is dropped.
QString withoutMnemonic(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// Gives the horizontal flag only; a vertical one has to be added by the caller.
Qt::Alignment toQtAlignment(toolkit::Alignment a) {
  switch (a) {
    case toolkit::Alignment::Left: return Qt::AlignLeft;
    case toolkit::Alignment::Right: return Qt::AlignRight;
    case toolkit::Alignment::Center: return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

}  // namespace velorix::ui
