/*
 * Draws the icon in code on a grid of 32 units scaled to each pixel size, and gathers the results
 * in one QIcon; QPixmap needs the running Qt application first.
 */
#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace velorix::ui {

namespace {

QPixmap drawIcon(int side) {
  QPixmap pm(side, side);
  // A new pixmap starts with undefined pixels, which would show outside the rounded corners.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double u = side / 32.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 44, 52));
  p.drawRoundedRect(QRectF(1 * u, 1 * u, 30 * u, 30 * u), 5 * u, 5 * u);
  const double levels[] = {0.75, 0.35, 0.55};  // cap positions from the top
  const QColor caps[] = {QColor(0, 230, 230), QColor(0, 220, 0), QColor(255, 60, 60)};
  for (int i = 0; i < 3; ++i) {
    const double x = (8 + 8 * i) * u;
    p.setBrush(QColor(12, 12, 14));
    p.drawRoundedRect(QRectF(x - 1.2 * u, 5 * u, 2.4 * u, 22 * u), 1.2 * u, 1.2 * u);
    p.setBrush(caps[i]);
    // Level 0.75 puts the first cap's centre at 5 + 22 * 0.75 = 21.5 units.
    const double y = (5 + 22 * levels[i]) * u;
    p.drawRoundedRect(QRectF(x - 3.4 * u, y - 2.2 * u, 6.8 * u, 4.4 * u), 1 * u, 1 * u);
  }
  return pm;
}

}  // namespace

QIcon deskIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawIcon(side));
  return icon;
}

}  // namespace velorix::ui
