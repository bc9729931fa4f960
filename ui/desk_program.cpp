#include "ui/desk_program.h"

#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QStyle>

#include "network/network_settings.h"
#include "ui/app_icon.h"

namespace velorix::ui {

void setUpDeskApplication() {
  QApplication::setApplicationName("Velorix");
  QApplication::setApplicationVersion("10.0.43");
  // The desktop entry installed beside the program (packaging/desktop/).
  QGuiApplication::setDesktopFileName("velorix");
  // One look on every desktop: Fusion with its light palette, against which
  // the desk's own colours (cyan name boxes, green level boxes) were chosen.
  QApplication::setStyle("Fusion");
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setWindowIcon(deskIcon());
  // The desk decides when the program ends (Exit may be cancelled).
  QApplication::setQuitOnLastWindowClosed(false);
}

DeskProgram::DeskProgram()
    : backends_(devices_.backends()),
      settings_(userSettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))),
      network_(network::makeOlaClientBackend(network::readOlaRpcPort(settings_))),
      log_(deskLogFile(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")), &std::cerr),
      desk_(Platform{timers_, dialogs_,
                     [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); },
                     &systemInfo_, nullptr, &backends_, nullptr, &settings_, &network_, &log_, &clipboard_,
                     [this] { arranger_.resetLayout(); }}),
      follow_(desk_, renderer_),
      arranger_(desk_, renderer_, settings_) {
  network_.startSenderThread();
}

}  // namespace velorix::ui
