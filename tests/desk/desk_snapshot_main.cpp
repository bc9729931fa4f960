// Renders the main desk with a submix recalled and the output monitor on
// its first and last bank to PNG files, offscreen, for a person to look at.
// Argument: the folder for the files (default: the working folder). Fails
// on a Qt warning.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"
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
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
    return 1;
  }
  ui::MessageCapture warnings;
  bool ok = true;
  {
    toolkit::VirtualTimerHost timers;
    toolkit::ScriptedDialogs dialogs;
    RecordingDmxOutput output;
    ui::Renderer renderer(ui::Renderer::Options{96});
    RenderEveryWindow follow(renderer);
    Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output}};
    desk.addObserver(&follow);
    desk.start();

    // Submix 3, "Stage left", stored from a fan of levels, then recalled.
    Hoofdblad& main = desk.Hoofdblad();
    main.Submix_Plus.userClick();
    main.Submix_Plus.userClick();
    main.Submix_Text.userReplace("Stage left");
    for (int c = 0; c < 32; ++c) main.Slider1[c].setValue(255 - (c * 8 + 7));
    main.Submix_Prog.userClick();
    main.Clearall.userClick();
    main.Submix_Recal.userClick();
    main.Submix.setValue(64);
    main.Timer1_Timer();
    ok = save(renderer, main, out.filePath("main_desk_submix.png")) && ok;
    ok = save(renderer, desk.Playdesk(), out.filePath("playdesk_submix.png")) && ok;

    // The monitor: channels on every address, bank 0, then the last bank.
    DeskState& s = desk.state();
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    main.Command22.userClick();
    main.Timer1_Timer();
    Realout& monitor = desk.Realout();
    ok = save(renderer, monitor, out.filePath("realout_bank0.png")) && ok;
    for (int i = 0; i < 3; ++i) monitor.Pannel_Inc.userClick();
    main.Timer1_Timer();
    ok = save(renderer, monitor, out.filePath("realout_bank3.png")) && ok;

    desk.removeObserver(&follow);
    for (toolkit::Window* w : desk.windows()) renderer.forget(*w);
  }
  if (!warnings.empty()) {
    std::fprintf(stderr, "Qt warnings:\n%s\n", qPrintable(warnings.report()));
    return 1;
  }
  return ok ? 0 : 1;
}
