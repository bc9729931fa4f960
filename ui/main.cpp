// The desk program: the desk on the machine's timers, dialogs, devices and
// disk, shown through the generic renderer. The main desk's load starts
// everything; the program ends when the desk's last window has gone.
//
// One option, a test aid: --smoke-test DIR runs the desk as usual for a
// second, opens the About window from the main desk's menu, grabs the main
// desk, the playback wing and the About window to DIR/<name>.png and ends
// through the desk's own Exit. The exit status is 0 only when every grab
// was saved, Qt said no warning and the desk ended.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "ui/desk_program.h"
#include "ui/qt_messages.h"
#include "ui/renderer/renderer.h"
#include "ui/renderer/window_view.h"

namespace {

// The smoke run's steps, on the program's own event loop and timers.
class SmokeRun {
 public:
  SmokeRun(velorix::Desk& desk, velorix::ui::Renderer& renderer, QString dir)
      : desk_(desk), renderer_(renderer), dir_(std::move(dir)) {}

  // After start-up: the output timer ticks for a second first.
  void begin() {
    QTimer::singleShot(1000, &context_, [this] { openAbout(); });
  }

  // The run's verdict, once the event loop is over.
  int verdict(const velorix::ui::MessageCapture& warnings) const {
    bool ok = failures_.isEmpty();
    for (const QString& f : failures_) std::fprintf(stderr, "smoke test: %s\n", qPrintable(f));
    if (!desk_.ended()) {
      std::fprintf(stderr, "smoke test: the desk did not end through Exit\n");
      ok = false;
    }
    if (!warnings.empty()) {
      std::fprintf(stderr, "smoke test: Qt warned:\n%s\n", qPrintable(warnings.report()));
      ok = false;
    }
    return ok ? 0 : 1;
  }

 private:
  void openAbout() {
    const velorix::toolkit::Gate g = desk_.Hoofdblad().Aboutmenu.userClick();
    if (g != velorix::toolkit::Gate::Open) fail(QString("About: %1").arg(velorix::toolkit::gateText(g)));
    // The new window is bound, laid out and painted once its events ran.
    QTimer::singleShot(250, &context_, [this] { grabAndExit(); });
  }

  void grabAndExit() {
    if (!QDir().mkpath(dir_)) fail("cannot make the folder " + dir_);
    for (const char* name : {"Hoofdblad", "Playdesk", "overschuif"}) grab(name);
    const velorix::toolkit::Gate g = desk_.Hoofdblad().eruit.userClick();
    if (g != velorix::toolkit::Gate::Open) fail(QString("Exit: %1").arg(velorix::toolkit::gateText(g)));
    // Exit ends the program by itself; this is only for a desk that stays.
    QTimer::singleShot(5000, &context_, [] { QCoreApplication::exit(1); });
  }

  void grab(const char* name) {
    velorix::toolkit::Window* w = desk_.loadedWindow(name);
    velorix::ui::WindowView* v = w ? renderer_.view(*w) : nullptr;
    if (!v || !v->isVisible()) return fail(QString("%1 is not on the screen").arg(name));
    const QPixmap picture = v->grab();
    const QString file = QDir(dir_).filePath(QString("%1.png").arg(name));
    if (picture.isNull() || !picture.save(file)) fail("cannot save " + file);
  }

  void fail(const QString& what) { failures_ << what; }

  velorix::Desk& desk_;
  velorix::ui::Renderer& renderer_;
  QString dir_;
  QStringList failures_;
  QObject context_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velorix::ui::setUpDeskApplication();

  QCommandLineParser options;
  options.setApplicationDescription("The Velorix lighting desk.");
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption smokeOption(
      "smoke-test", "Test aid: run the desk for a moment, save its windows as PNG files in <dir>, then exit.", "dir");
  options.addOption(smokeOption);
  options.process(app);
  // A smoke run keeps every warning from here on; the offscreen platform
  // says nothing during a run, so none is excused.
  std::optional<velorix::ui::MessageCapture> warnings;
  if (options.isSet(smokeOption)) warnings.emplace();

  velorix::ui::DeskProgram program;
  velorix::Desk& desk = program.desk();
  velorix::ui::Renderer& renderer = program.renderer();
  desk.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };

  std::unique_ptr<SmokeRun> smoke;
  if (warnings) smoke = std::make_unique<SmokeRun>(desk, renderer, options.value(smokeOption));

  desk.start();
  if (smoke) {
    if (desk.ended()) {
      std::fprintf(stderr, "smoke test: the desk ended at start-up\n");
      return 1;
    }
    smoke->begin();
    QApplication::exec();
    // The windows and their views go now, so that what they say counts too.
    desk.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return smoke->verdict(*warnings);
  }
  if (desk.ended()) return 0;
  return QApplication::exec();
}
