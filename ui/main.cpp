// The desk program: the desk on the machine's timers, dialogs, devices and
// disk, shown through the generic renderer. The main desk's load starts
// everything; the program ends when the desk's last window has gone.
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QStyle>
#include <QTimer>

#include "app/desk.h"
#include "app/linux_system_info_tool.h"
#include "output/system_devices.h"
#include "ui/app_icon.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_timer_host.h"
#include "ui/renderer/renderer.h"

namespace {

// The renderer follows every window the desk makes; unloaded windows are
// freed once the event that unloaded them is over.
class FollowDesk final : public velorix::DeskObserver {
 public:
  FollowDesk(velorix::Desk& desk, velorix::ui::Renderer& renderer) : desk_(desk), renderer_(renderer) {
    desk_.addObserver(this);
    renderer_.onUnloaded = [this](velorix::toolkit::Window&) {
      QTimer::singleShot(0, &context_, [this] { desk_.collectGarbage(); });
    };
  }
  ~FollowDesk() override {
    renderer_.onUnloaded = nullptr;
    desk_.removeObserver(this);
  }
  FollowDesk(const FollowDesk&) = delete;
  FollowDesk& operator=(const FollowDesk&) = delete;

  void windowCreated(velorix::toolkit::Window& w) override { renderer_.watch(w); }
  void windowDestroyed(velorix::toolkit::Window& w) override { renderer_.forget(w); }

 private:
  velorix::Desk& desk_;
  velorix::ui::Renderer& renderer_;
  QObject context_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velorix");
  QApplication::setApplicationVersion("10.0.43");
  // One look on every desktop: Fusion with its light palette, against which
  // the desk's own colours (cyan name boxes, green level boxes) were chosen.
  QApplication::setStyle("Fusion");
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setWindowIcon(velorix::ui::deskIcon());
  // The desk decides when the program ends (Exit may be cancelled).
  QApplication::setQuitOnLastWindowClosed(false);

  velorix::ui::QtTimerHost timers;
  velorix::ui::QtDialogs dialogs;
  velorix::LinuxSystemInfoTool systemInfo;
  velorix::SystemDevices devices;
  velorix::DeviceBackends backends = devices.backends();
  velorix::Platform platform{timers, dialogs,
                             [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); },
                             &systemInfo, nullptr, &backends, nullptr};

  velorix::Desk desk(platform);
  velorix::ui::Renderer renderer;
  FollowDesk follow(desk, renderer);
  desk.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };

  desk.start();
  if (desk.ended()) return 0;
  return QApplication::exec();
}
