// The whole desk through the renderer, offscreen: the program's start-up
// shows its windows, every other window opens, each is grabbed to a PNG in
// the build folder (ui-snapshots/), and none of it may make Qt warn. The
// desk runs on virtual time with scripted dialogs and recording devices.
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>

#include "desk_rig.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desk_follower.h"
#include "ui/qt_messages.h"

namespace velorix::uitest {
namespace {

class UiDeskSmoke : public ::testing::Test {
 protected:
  UiDeskSmoke() { warnings.ignore(QRegularExpression("This plugin does not support")); }

  // Grabs the view of `w` to ui-snapshots/<name>.png.
  void snapshot(toolkit::Window& w) {
    ui::WindowView* v = renderer.view(w);
    ASSERT_NE(v, nullptr) << w.name();
    QDir().mkpath("ui-snapshots");
    EXPECT_TRUE(v->grab().save(QString("ui-snapshots/%1.png").arg(QString::fromStdString(w.name()))));
  }

  ui::MessageCapture warnings;
  testing::DeskRig rig{{.start = false, .today = [] { return std::string("22/12/2026"); }, .systemInfo = false}};
  Desk& desk = rig.desk;
  ui::Renderer renderer{ui::Renderer::Options{96}};
  ui::DeskFollower follow{desk, renderer, {.freeUnloadedWindows = false}};
};

TEST_F(UiDeskSmoke, EveryWindowOpensAndRendersWithoutWarnings) {
  desk.start();
  rig.timers.advance(700);  // ten output ticks
  QCoreApplication::processEvents();
  for (const std::string& name : desk.windowNames()) {
    SCOPED_TRACE(name);
    toolkit::Window* w = desk.window(name);
    ASSERT_NE(w, nullptr);
    if (name == "frmOpenDlg") continue;  // the file dialog's host is never shown
    w->show();
    QCoreApplication::processEvents();
    snapshot(*w);
  }
  rig.timers.advance(700);
  QCoreApplication::processEvents();
  EXPECT_TRUE(warnings.empty()) << warnings.report().toStdString();
}

TEST_F(UiDeskSmoke, ClosingTheMainDeskEndsTheProgram) {
  bool ended = false;
  desk.onEnded = [&] { ended = true; };
  desk.start();
  QCoreApplication::processEvents();
  toolkit::Window* main = desk.loadedWindow("Hoofdblad");
  ASSERT_NE(main, nullptr);
  ui::WindowView* v = renderer.view(*main);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->close());
  EXPECT_TRUE(ended);
  desk.collectGarbage();  // between events, as the program does
  QCoreApplication::processEvents();
  EXPECT_EQ(renderer.view(*desk.window("Hoofdblad")), nullptr);
  EXPECT_TRUE(warnings.empty()) << warnings.report().toStdString();
}

}  // namespace
}  // namespace velorix::uitest
