// Draws the desk's icon, as the program paints it, at the sizes of the
// hicolor icon theme: DIR/hicolor/NxN/apps/velorix.png for each N. The
// build runs it once so that `cmake --install` has the pictures to put into
// share/icons; no picture is kept in the sources.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const QIcon icon = velorix::ui::deskIcon();
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QString("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(side);
    const QPixmap picture = icon.pixmap(QSize(side, side));
    if (!QDir().mkpath(folder) || picture.width() != side || picture.height() != side ||
        !picture.save(QDir(folder).filePath("velorix.png"))) {
      std::fprintf(stderr, "%s: cannot draw the %dx%d icon into %s\n", argv[0], side, side, qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
