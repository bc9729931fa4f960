/*
 * Takes a picture program from its first Qt call to its exit code. The platform is settled while
 * the base class's argument is evaluated, so before QApplication starts. The rig then starts a
 * desk under a renderer, and save() turns one window's view into a file. exitCode() belongs at the
 * end, since it judges by the warnings gathered until then.
 */
#include "snapshot_rig.h"

#include <QPixmap>
#include <cstdio>

#include "ui/renderer/window_view.h"

namespace velorix::testing {

namespace {

// Chooses the platform before the application starts.
int& offscreenUnlessChosen(int& argc) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return argc;
}

}  // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv) : QApplication(offscreenUnlessChosen(argc), argv) {
  setStyle("Fusion");
}

// QApplication takes its own options out of argc and argv, so the folder is read after app_ is
// built; this rests on the order of the members.
SnapshotProgram::SnapshotProgram(int& argc, char** argv)
    : app_(argc, argv), out_(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")),
      ready_(out_.mkpath(".")) {
  if (!ready_) std::fprintf(stderr, "cannot make %s\n", qPrintable(out_.path()));
}

int SnapshotProgram::exitCode(bool ok) const {
  if (!warnings_.empty()) {
    std::fprintf(stderr, "Qt warnings:\n%s\n", qPrintable(warnings_.report()));
    return 1;
  }
  return ok ? 0 : 1;
}

SnapshotRig::SnapshotRig(Options options)
    : DeskRig({.start = false, .today = options.today, .fakeDevices = options.fakeDevices, .systemInfo = false,
               .network = options.network}) {
  // The follower is in place before the desk starts, which is why DeskRig is told not to start it.
  if (options.followEveryWindow) follower_.emplace(desk, renderer, ui::DeskFollower::Options{.freeUnloadedWindows = false});
  desk.start();
}

SnapshotRig::~SnapshotRig() {
  follower_.reset();
  // Windows the caller watched itself.
  for (toolkit::Window* w : desk.windows()) renderer.forget(*w);
}

bool SnapshotRig::save(toolkit::Window& w, const QString& file) {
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

}  // namespace velorix::testing
