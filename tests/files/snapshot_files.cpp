// Renders the patch editor (pages 0 and 12) and the channel properties
// window offscreen through the renderer and saves them as PNG files in the
// folder given (default: the working folder), so a person can look at them.
// Fails on a Qt warning.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "app/desk.h"
#include "files/channel_names.h"
#include "files/editpatchlist.h"
#include "output/dmx_output.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"
#include "ui/qt_messages.h"
#include "ui/renderer/renderer.h"
#include "ui/renderer/window_view.h"

namespace {

bool save(velorix::ui::Renderer& renderer, velorix::toolkit::Window& w, const QString& file) {
  QApplication::processEvents();
  velorix::ui::WindowView* view = renderer.view(w);
  if (!view) {
    std::fprintf(stderr, "%s has no view\n", w.name().c_str());
    return false;
  }
  const QPixmap pm = view->grab();
  if (!pm.save(file)) {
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
  velorix::ui::MessageCapture warnings;
  // The offscreen platform cannot raise a window; that is all it says.
  warnings.ignore(QRegularExpression("does not support raise"));
  bool ok = true;
  {
    velorix::toolkit::VirtualTimerHost timers;
    velorix::toolkit::ScriptedDialogs dialogs;
    velorix::RecordingDmxOutput output;
    velorix::Desk desk{velorix::Platform{.timers = timers,
                                         .dialogs = dialogs,
                                         .today = [] { return std::string("01/02/2026"); },
                                         .output = &output}};
    desk.start();
    velorix::ui::Renderer renderer(velorix::ui::Renderer::Options{96});
    velorix::DeskState& s = desk.state();
    s.Patch_File = "/home/show/gala.pat";
    s.Patch_Table[40] = 5;
    s.Patch_Table[100] = 5;
    s.Patch_Table[500] = 12;

    velorix::editpatchlist& editor = desk.editpatchlist();
    renderer.watch(editor);
    editor.show();
    ok = save(renderer, editor, out.filePath("editpatchlist-page0.png")) && ok;
    editor.Patch_Page = 12;
    editor.redraw();
    ok = save(renderer, editor, out.filePath("editpatchlist-page12.png")) && ok;

    s.Edit_Channel = 4;
    s.Channel_Info[1][4] = "Front wash";
    s.Channel_Info[2][4] = "Fron";
    s.Channel_Info[3][4] = "33023";
    velorix::Channel_Names& props = desk.Channel_Names();
    renderer.watch(props);
    props.show();
    props.Slider1.setValue(80);
    ok = save(renderer, props, out.filePath("channel-properties.png")) && ok;
    renderer.forget(props);
    renderer.forget(editor);
  }
  if (!warnings.empty()) {
    std::fprintf(stderr, "Qt warnings:\n%s\n", qPrintable(warnings.report()));
    return 1;
  }
  return ok ? 0 : 1;
}
