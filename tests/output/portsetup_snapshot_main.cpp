// Renders the port setup window for each device choice to PNG files,
// offscreen, for a person to look at. Argument: the folder for the files
// (default: the working folder). Fails on a Qt warning.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "output/fake_devices.h"
#include "output/portsetup.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"
#include "ui/qt_messages.h"
#include "ui/renderer/renderer.h"
#include "ui/renderer/window_view.h"

namespace {

using namespace velorix;

class RenderEveryWindow final : public DeskObserver {
 public:
  explicit RenderEveryWindow(ui::Renderer& r) : renderer_(&r) {}
  void windowCreated(toolkit::Window& w) override { renderer_->watch(w); }
  void windowDestroyed(toolkit::Window& w) override { renderer_->forget(w); }

 private:
  ui::Renderer* renderer_;
};

bool save(ui::Renderer& renderer, toolkit::Window& w, const QString& file) {
  QApplication::processEvents();
  ui::WindowView* view = renderer.view(w);
  if (!view) {
    std::fprintf(stderr, "%s has no view\n", w.name().c_str());
    return false;
  }
  if (!view->grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  ui::MessageCapture warnings;
  bool ok = true;
  {
    toolkit::VirtualTimerHost timers;
    toolkit::ScriptedDialogs dialogs;
    FakeDevices fakes{[&timers] { return timers.now(); }};
    DeviceBackends backends = fakes.backends();
    ui::Renderer renderer(ui::Renderer::Options{96});
    RenderEveryWindow follow(renderer);
    Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = nullptr,
                       .devices = &backends}};
    desk.addObserver(&follow);
    desk.start();

    const char* const names[] = {"none", "parallel", "oki", "usb", "interface"};
    for (int device = 0; device < 5; ++device) {
      Portsetup& w = desk.Portsetup();
      w.show();
      w.Combo1.userSelect(device);
      if (device == 1) w.HScroll1.userDrag(120);
      ok = save(renderer, w, out.filePath(QString("portsetup_%1.png").arg(names[device]))) && ok;
      w.Command2.userClick();
      desk.collectGarbage();
    }
    fakes.usb.setDriverFound(false);
    Portsetup& w = desk.Portsetup();
    w.show();
    w.Combo1.userSelect(3);
    ok = save(renderer, w, out.filePath("portsetup_usb_no_driver.png")) && ok;
    ok = save(renderer, desk.Hoofdblad(), out.filePath("main_desk_usb_no_driver.png")) && ok;

    desk.removeObserver(&follow);
    for (toolkit::Window* win : desk.windows()) renderer.forget(*win);
  }
  if (!warnings.empty()) {
    std::fprintf(stderr, "Qt warnings:\n%s\n", qPrintable(warnings.report()));
    return 1;
  }
  return ok ? 0 : 1;
}
