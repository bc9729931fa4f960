#pragma once
// How the toolkit's design data looks on screen: twips to pixels, desk
// colours (system colours through the palette), fonts, captions.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string>

#include "common/colour.h"
#include "toolkit/geometry.h"

class QWidget;

namespace velorix::ui {

// Twips (1/1440 inch) to device-independent pixels at a logical DPI; 96 DPI
// gives 15 twips per pixel. Qt's high-DPI scaling maps these pixels to the
// device, so a window keeps its design size on any screen.
struct TwipScale {
  double dpi = 96;

  double px(double twips) const { return twips * dpi / 1440.0; }
  int pxRound(double twips) const;
  double twips(double px) const { return px * 1440.0 / dpi; }
  // A rectangle whose edges are rounded one by one, so that controls that
  // touch in the design touch on screen.
  QRect rect(const toolkit::Rect& r) const;
  QSize size(double widthTwips, double heightTwips) const;

  // The logical DPI of the primary screen (96 when there is none).
  static TwipScale screen();
};

// A desk colour as a QColor. System colours (0x800000nn) come from the roles
// of `palette` (the application's when none is given), so the desk follows
// the palette of the program; RGB colours are 0x00BBGGRR.
QColor toQColor(Colour c, const QPalette& palette);
QColor toQColor(Colour c);
// The palette role a system colour stands for, if it is one of the roles.
bool systemRole(Colour c, QPalette::ColorRole* role);

// Sets `role` of every colour group to `c` (the disabled group keeps its
// text colours so that disabled controls still look disabled).
void setRole(QWidget* w, QPalette::ColorRole role, const QColor& c);
// Gives `w` the font `f` unless it has it already.
void setFontOf(QWidget* w, const QFont& f);
// Gives `w` the style sheet `sheet` unless it has it already (a new sheet
// polishes the widget again).
void setStyleSheetOf(QWidget* w, const QString& sheet);
// Black or white, whichever reads better on `back`.
QColor readableOn(const QColor& back);

// A desk font: the design names old bitmap faces ("MS Sans Serif"); they
// become a sans-serif of the same point size that is on this machine.
QFont toQFont(const toolkit::Font& f);

// `font`, narrowed (down to 70 % of its width) so that one line of `text`
// fits in `width` pixels: the design's bitmap faces were narrower than any
// face a modern machine has, and a caption must not be cut off.
QFont fittedFont(const QFont& font, const QString& text, int width);

QString qs(const std::string& s);
std::string utf8(const QString& s);
// A caption with its & mnemonic markers removed ("&&" shows one "&").
QString withoutMnemonic(const QString& caption);

Qt::Alignment toQtAlignment(toolkit::Alignment a);

}  // namespace velorix::ui
