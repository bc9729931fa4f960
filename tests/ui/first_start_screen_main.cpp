// The desk program's first start as an operator sees it: the real program
// (its settings folder as $XDG_CONFIG_HOME says) starts, opens the windows
// named after the file one after the other as the operator would, and once
// its windows have settled the whole screen is saved to the PNG file, every
// window's frame is printed, and the desk ends through its own Exit. Run it
// on a display of the size to look at:
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" first_start_screen FILE.png [Chases Realout ...]
//
// Exit status 0 when the picture was saved, the main desk and the wing are
// whole on the screen and neither covers the other, every window opened is
// whole on the screen and leaves the main desk whole, and the desk ended.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "desk/hoofdblad.h"
#include "playback/playdesk.h"
#include "ui/desk_program.h"
#include "ui/renderer/window_view.h"

namespace {

bool check(bool ok, const char* what) {
  if (!ok) std::fprintf(stderr, "first start: %s\n", what);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.png [WINDOW...]\n", argv[0]);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  velorix::ui::setUpDeskApplication();
  velorix::ui::DeskProgram program;
  velorix::Desk& desk = program.desk();
  desk.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
  bool ok = true;

  desk.start();
  std::vector<velorix::toolkit::Window*> opened;
  for (int i = 2; i < argc; ++i) {
    QTimer::singleShot(500 * (i - 1), qApp, [&, name = std::string(argv[i])] {
      velorix::toolkit::Window* w = desk.window(name);
      if (!check(w != nullptr, "no window of that name")) return;
      w->show();
      opened.push_back(w);
    });
  }
  QTimer::singleShot(500 * argc + 500, qApp, [&] {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    std::printf("screen %s %dx%d, available %d,%d %dx%d\n", qPrintable(screen->name()), screen->size().width(),
                screen->size().height(), area.x(), area.y(), area.width(), area.height());
    for (velorix::toolkit::Window* w : desk.windows()) {
      velorix::ui::WindowView* v = program.renderer().view(*w);
      if (!v || !v->isVisible()) continue;
      const QRect f = v->frameGeometry();
      std::printf("%-12s frame %d,%d %dx%d\n", w->name().c_str(), f.x(), f.y(), f.width(), f.height());
    }
    const velorix::ui::WindowView* main = program.renderer().view(desk.Hoofdblad());
    const velorix::ui::WindowView* wing = program.renderer().view(desk.Playdesk());
    ok = check(main && wing && main->isVisible() && wing->isVisible(), "the main desk and the wing are not shown") && ok;
    if (main && wing) {
      ok = check(area.contains(main->frameGeometry()), "the main desk is not whole on the screen") && ok;
      ok = check(area.contains(wing->frameGeometry()), "the wing is not whole on the screen") && ok;
      ok = check(!main->frameGeometry().intersects(wing->frameGeometry()), "the main desk and the wing overlap") && ok;
      for (velorix::toolkit::Window* w : opened) {
        const velorix::ui::WindowView* v = program.renderer().view(*w);
        if (!check(v != nullptr, "a window opened is not shown")) continue;
        ok = check(area.contains(v->frameGeometry()), "a window opened is not whole on the screen") && ok;
        ok = check(!main->frameGeometry().intersects(v->frameGeometry()), "a window opened covers the main desk") && ok;
      }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    ok = check(screen->grabWindow(0).save(file), "the picture was not saved") && ok;
    desk.Hoofdblad().eruit.userClick();
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
  });
  const int status = QApplication::exec();
  return ok && status == 0 && check(desk.ended(), "the desk did not end") ? 0 : 1;
}
