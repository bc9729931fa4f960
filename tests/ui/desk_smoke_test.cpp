// The whole desk through the renderer, offscreen: the program's start-up
// shows its windows, every other window opens as the operator opens it (its
// menu item's action or its button, in the Qt widgets), each is grabbed to
// a PNG in the build folder (ui-snapshots/), and none of it may make Qt
// warn. The desk runs on virtual time with scripted dialogs and recording
// devices.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "files/project_text.h"
#include "toolkit/menu.h"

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

  // The operator's way into a window: a menu item (its path of captions)
  // or a button, on a window that is on the screen.
  struct Step {
    const char* on;
    std::vector<std::string> menu;
    const char* button = nullptr;
  };

  // Does the step through the Qt widgets: triggers the item's action or
  // clicks the button's widget.
  void take(const Step& step) {
    SCOPED_TRACE(step.on);
    toolkit::Window* w = desk.loadedWindow(step.on);
    ASSERT_NE(w, nullptr);
    ui::WindowView* v = renderer.view(*w);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    if (step.button) {
      toolkit::Control* c = w->find(step.button);
      ASSERT_NE(c, nullptr) << step.button;
      QWidget* widget = v->widget(*c);
      ASSERT_NE(widget, nullptr) << step.button;
      QTest::mouseClick(widget, Qt::LeftButton);
    } else {
      toolkit::MenuItem* item = w->findMenu(step.menu);
      ASSERT_NE(item, nullptr) << step.menu.back();
      QAction* action = v->action(*item);
      ASSERT_NE(action, nullptr) << step.menu.back();
      ASSERT_TRUE(action->isVisible() && action->isEnabled()) << step.menu.back();
      action->trigger();
    }
    QCoreApplication::processEvents();
  }

  // The window is loaded and on the screen.
  void expectShown(const std::string& name) {
    toolkit::Window* w = desk.loadedWindow(name);
    ASSERT_NE(w, nullptr) << name << " did not open";
    ui::WindowView* v = renderer.view(*w);
    ASSERT_NE(v, nullptr) << name;
    EXPECT_TRUE(v->isVisible()) << name;
  }

  ui::MessageCapture warnings;
  testing::DeskRig rig{{.start = false, .today = [] { return std::string("22/12/2026"); }, .systemInfo = false}};
  Desk& desk = rig.desk;
  ui::Renderer renderer{ui::Renderer::Options{96}};
  ui::DeskFollower follow{desk, renderer, {.freeUnloadedWindows = false}};
};

TEST_F(UiDeskSmoke, EveryWindowOpensFromItsMenuOrButtonAndRendersWithoutWarnings) {
  // Each window, and the operator's steps that open it, in an order in
  // which every step's window is on the screen already.
  struct Opening {
    const char* window;
    std::vector<Step> steps;
  };
  const Opening openings[] = {
      {"Playdesk", {{"Hoofdblad", {}, "Command21"}}},
      {"Realout", {{"Hoofdblad", {}, "Command22"}}},
      {"Chases", {{"Hoofdblad", {}, "Command3"}}},
      {"Fixture_Prop", {{"Chases", {"&Moving", "Show Moving"}}, {"Chases", {"&Fixture", "Properties"}}}},
      {"overschuif", {{"Hoofdblad", {"&?", "&About"}}}},
      {"Portsetup", {{"Hoofdblad", {"&Setup", "&Port Setup"}}}},
      {"Network_Output", {{"Hoofdblad", {"&Setup", "Network Output..."}}}},
      {"Device_Diagnostics", {{"Hoofdblad", {"&Setup", "Device Diagnostics..."}}}},
      {"editpatchlist", {{"Hoofdblad", {"&DMX patch", "&Edit Patches"}}}},
      {"Channel_Names", {{"Hoofdblad", {"&Channel Edit"}}}},
      {"flash_buts", {{"Playdesk", {"Flash buttons"}}}},
      {"namedit", {{"Playdesk", {"&Edit Screens"}}}},
      {"instant_screen", {{"Playdesk", {}, "Instant_screens"}}},
      {"Project_text", {{"Hoofdblad", {"&Project Info"}}}},
  };
  desk.start();
  rig.timers.advance(700);  // ten output ticks
  QCoreApplication::processEvents();
  // A project to describe, so that its window shows its boxes filled.
  rig.st.Project_Info = "Spring show\r\nAct one: warm wash, then the chase";
  rig.st.Project_Author = "Stage crew";
  rig.st.Project_Date = "22/12/2026";
  rig.st.Project_Version = 3;
  // Two screens recorded with the wing's Record button, for the screen
  // editor and the instant panel to show.
  for (const char* screen : {"Warm wash", "Cool wash"}) {
    rig.wing().screen_txt.userReplace(screen);
    take({"Playdesk", {}, "Screen_Prog"});
  }
  ASSERT_EQ(rig.st.Screen_Names[1], "Warm wash");
  std::set<std::string> grabbed;
  for (const char* name : {"Hoofdblad", "Playdesk"}) {
    expectShown(name);
    snapshot(*desk.loadedWindow(name));
    grabbed.insert(name);
  }
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.window);
    for (const Step& step : o.steps) take(step);
    expectShown(o.window);
    if (toolkit::Window* w = desk.loadedWindow(o.window)) snapshot(*w);
    grabbed.insert(o.window);
  }
  // The playback wing's own "&Project Info" opens the same window.
  desk.loadedWindow("Project_text")->unload();
  QCoreApplication::processEvents();
  take({"Playdesk", {"&Project Info"}});
  expectShown("Project_text");

  // Every window the desk has was reached (its file dialog's host is never shown).
  for (const std::string& name : desk.windowNames()) {
    if (name == "frmOpenDlg") continue;
    EXPECT_TRUE(grabbed.count(name)) << name << " has no way in here";
  }
  rig.timers.advance(700);
  QCoreApplication::processEvents();
  EXPECT_TRUE(warnings.empty()) << warnings.report().toStdString();
}

// The project information window used through its widgets: the text typed
// over two lines and the author, OK; opened again it shows them.
TEST_F(UiDeskSmoke, TheProjectInformationIsTypedAndTakenThroughItsWidgets) {
  desk.start();
  QCoreApplication::processEvents();
  take({"Hoofdblad", {"&Project Info"}});
  auto& info = desk.window<Project_text>();
  ui::WindowView* v = renderer.view(info);
  ASSERT_NE(v, nullptr);
  auto* text = qobject_cast<QPlainTextEdit*>(v->widget(info.Text1));
  auto* author = qobject_cast<QLineEdit*>(v->widget(info.Prj_Name));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(author, nullptr);
  v->activateWindow();
  text->setFocus();
  QTest::keyClicks(text, "Spring show");
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClicks(text, "Act one");
  author->setFocus();
  QTest::keyClicks(author, "Anne");
  QCoreApplication::processEvents();
  EXPECT_EQ(info.Text1.text(), "Spring show\r\nAct one");
  take({"Project_text", {}, "OKButton"});
  EXPECT_EQ(rig.st.Project_Info, "Spring show\r\nAct one");
  EXPECT_EQ(rig.st.Project_Author, "Anne");
  EXPECT_EQ(rig.st.Project_Changed, -1);
  EXPECT_FALSE(info.loaded());

  take({"Playdesk", {"&Project Info"}});
  auto& again = desk.window<Project_text>();
  ui::WindowView* shown = renderer.view(again);
  ASSERT_NE(shown, nullptr);
  auto* box = qobject_cast<QPlainTextEdit*>(shown->widget(again.Text1));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), "Spring show\nAct one");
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
