// Renders the test window offscreen to a PNG, so that a person can see how
// the renderer draws each kind of control. Arguments: the file, then
// optionally a device pixel ratio and a part (x y width height).
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "tests/ui/test_window.h"
#include "ui/qt_messages.h"
#include "ui/renderer/renderer.h"
#include "ui/renderer/window_view.h"
#include "virtual_environment.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("test-desk.png");
  const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
  velorix::ui::MessageCapture warnings;
  velorix::testing::VirtualEnvironment platform;
  velorix::uitest::TestWindow w(platform.env);
  {
    velorix::ui::Renderer renderer(velorix::ui::Renderer::Options{96});
    renderer.watch(w);
    w.show();
    w.Fader.setValue(100);
    w.Level.setText("155");
    w.Screens.setListIndex(2);
    w.Time.setValue(4.899);
    QApplication::processEvents();
    velorix::ui::WindowView* view = renderer.view(w);
    QPixmap pm(view->size() * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    view->render(&pm);
    if (argc > 6) {  // a part only: x y width height, in logical pixels
      const QRect part(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
      const QRect device(part.topLeft() * scale, part.size() * scale);
      pm = pm.copy(device);
    }
    if (!pm.save(out)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
      return 1;
    }
    renderer.forget(w);
  }
  if (!warnings.empty()) {
    std::fprintf(stderr, "Qt warnings:\n%s\n", qPrintable(warnings.report()));
    return 1;
  }
  return 0;
}
