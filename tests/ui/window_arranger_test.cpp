// The whole desk through the renderer and the window arranger, offscreen on
// screens of a fixed size (ctest runs this program once per screen set in
// tests/ui/screens/, each with the suites written for it; the offscreen
// platform draws a 2-pixel frame round every window once it is shown, as a
// window manager would). The desk runs on virtual time with scripted
// dialogs; the user's settings are a file in a folder of the test's own.
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "chase/chases.h"
#include "desk/realout.h"
#include "desk_rig.h"
#include "ui/desk_follower.h"
#include "ui/renderer/window_view.h"
#include "ui/window_arranger.h"
#include "ui/window_places.h"

namespace velorix::uitest {
namespace {

// The desk program's parts that place windows, on a settings file.
struct Program {
  Program(const std::filesystem::path& file, ui::WindowArranger::Options options)
      : settings(file), arranger(rig.desk, renderer, settings, options) {}

  // Members are built in this order and destroyed in reverse. The rig is given the address of the
  // settings, and the arranger takes the rig's desk, the renderer and the settings, so the
  // arranger must stay last.
  UserSettings settings;
  // The desk is not started here: the fixture calls start() once the arranger exists. The callback
  // captures this and touches the arranger only when it runs, which must not happen before the
  // constructor is done.
  testing::DeskRig rig{{.start = false, .settings = &settings, .resetWindowLayout = [this] { arranger.resetLayout(); }}};
  ui::Renderer renderer{ui::Renderer::Options{96}};
  ui::DeskFollower follow{rig.desk, renderer, {.freeUnloadedWindows = false}};
  ui::WindowArranger arranger;
};

// processEvents() does not delete objects that wait on deleteLater(), so those events are sent by
// name. The second pass handles what the deletions posted in turn.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// One program runs at a time, while the settings file lasts for the whole test. A second start()
// in a test therefore reads what the first program left on the disk.
class Arranged : public ::testing::Test {
 protected:
  // The program starts as the operator starts it: the main desk and the wing.
  Program& start(ui::WindowArranger::Options options = {.settleMs = 0, .saveDelayMs = 60'000}) {
    // The previous program ends before the next one is built, so that its last write is in the
    // file when the new one reads it.
    ended();
    program = std::make_unique<Program>(file, options);
    program->rig.desk.start();
    settle();
    return *program;
  }
  // The operator ends it through the main desk's Exit.
  void ended() {
    // Nothing to do when the test ended the program itself, or when SetUp failed and the test body
    // never started one.
    if (!program) return;
    program->rig.main().eruit.userClick();
    settle();
    program.reset();
    settle();
  }
  void TearDown() override { ended(); }

  Desk& desk() { return program->rig.desk; }
  // A window without a view throws with the window's name, so the test fails there instead of
  // following a null pointer.
  ui::WindowView& view(toolkit::Window& w) {
    ui::WindowView* v = program->renderer.view(w);
    if (!v) throw std::runtime_error("no view of " + w.name());
    return *v;
  }
  // The frame counts here: these are outer rectangles, including the 2 pixels drawn on each side
  // once the window is shown.
  QRect frame(toolkit::Window& w) { return view(w).frameGeometry(); }
  toolkit::Window& open(toolkit::Window& w) {
    w.show();
    settle();
    return w;
  }
  // The settings file as it is on the disk now.
  std::string onDisk() const {
    // Opened anew at each call. A file that does not exist yet reads as empty text, so a check
    // that a key is absent holds for it too.
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the whole file, making its folder first. The stream is a temporary, closed at the end
  // of the statement, so a program started next reads all of the text.
  void writeSettings(const std::string& text) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static QString primaryName() { return QGuiApplication::primaryScreen()->name(); }
  // True only when one screen holds the whole rectangle; a window astride two screens is on
  // neither.
  static bool onSomeScreen(const QRect& r) {
    for (QScreen* s : QGuiApplication::screens())
      if (s->availableGeometry().contains(r)) return true;
    return false;
  }

  // The folder goes with the fixture. It is declared before the path, which is taken from it.
  QTemporaryDir dir;
  std::filesystem::path file = dir.filePath("velorix/settings").toStdString();
  std::unique_ptr<Program> program;
};

// Suites for one screen set check that they run on it.
class Screen1920x1080 : public Arranged {
  // A failed assertion here skips the test body, so the wrong screen set gives this message and
  // not a row of misplaced windows.
  void SetUp() override { ASSERT_EQ(available(), QRect(0, 0, 1920, 1080)) << "run with screens/1920x1080.json"; }
};
class Screen1280x720 : public Arranged {
  void SetUp() override { ASSERT_EQ(available(), QRect(0, 0, 1280, 720)) << "run with screens/1280x720.json"; }
};
class TwoScreens : public Arranged {
  void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with screens/two_screens.json"; }
};
using AnyScreen = Arranged;

// --- The first start ---------------------------------------------------------------

TEST_F(AnyScreen, TheMainDeskStartsWholeAtTheTopLeftInFront) {
  start();
  const QRect main = frame(desk().Hoofdblad()), wing = frame(desk().Playdesk());
  EXPECT_EQ(main.topLeft(), available().topLeft());
  EXPECT_TRUE(available().contains(main));
  EXPECT_TRUE(available().contains(wing)) << "the wing at " << wing.x() << "," << wing.y();
  EXPECT_EQ(QApplication::activeWindow(), &view(desk().Hoofdblad()));
  // The desk's own windows keep their design positions.
  EXPECT_EQ(desk().Hoofdblad().left(), 300);
  EXPECT_EQ(desk().Playdesk().left(), 600);
}

TEST_F(Screen1920x1080, TheWingStartsBelowTheMainDesk) {
  start();
  const QRect main = frame(desk().Hoofdblad()), wing = frame(desk().Playdesk());
  EXPECT_FALSE(main.intersects(wing));
  // QRect::bottom() is the last row inside the rectangle: a frame 500 pixels high at 0 has bottom
  // 499, and the one below it starts at 500.
  EXPECT_EQ(wing.topLeft(), QPoint(main.left(), main.bottom() + 1));
}

TEST_F(Screen1280x720, TheWingCoversTheMainDeskAsLittleAsTheScreenAllows) {
  start();
  const QRect main = frame(desk().Hoofdblad()), wing = frame(desk().Playdesk());
  // The wing (1208 pixels wide) fits neither beside nor below the main
  // desk: it sits behind it where it covers the least of it.
  const std::vector<ui::layout::Screen> screens = ui::WindowArranger::screens();
  const std::vector<ui::layout::Size> sizes{{main.width(), main.height()}, {wing.width(), wing.height()}};
  // Places come back in the order of the sizes: [0] is the main desk, [1] the wing.
  const ui::layout::Point least = ui::layout::firstLayout(screens, sizes)[1];
  EXPECT_EQ(wing.topLeft(), QPoint(least.x, least.y));
  // This pins the place without asking firstLayout. With the main desk at the top left, the far
  // corner covers least: a wing 1208 wide on 1280 pixels starts at x = 72.
  EXPECT_EQ(wing.bottomRight(), available().bottomRight());
}

TEST_F(Screen1920x1080, TheChaseWingAndTheMonitorOpenBesideTheDesks) {
  start();
  const QRect main = frame(desk().Hoofdblad()), wing = frame(desk().Playdesk());
  const QRect chase = frame(open(desk().window<Chases>()));
  EXPECT_EQ(chase.topLeft(), QPoint(main.right() + 1, main.top()));
  EXPECT_TRUE(available().contains(chase));
  EXPECT_FALSE(chase.intersects(wing));
  // The wing is not among the checks below: 1920 - 1208 leaves 712 pixels beside it, and the
  // monitor is wider than that (882 in the layout tests).
  const QRect monitor = frame(open(desk().Realout()));
  EXPECT_TRUE(available().contains(monitor));
  EXPECT_FALSE(monitor.intersects(main));
  EXPECT_FALSE(monitor.intersects(chase));
}

TEST_F(TwoScreens, WhatDoesNotFitBesideTheDesksOpensOnTheSecondScreen) {
  start();
  // Qt lists the primary screen first, so index 1 is the other one.
  const QRect second = QGuiApplication::screens().at(1)->availableGeometry();
  const QRect chase = frame(open(desk().window<Chases>()));
  const QRect monitor = frame(open(desk().Realout()));
  EXPECT_FALSE(second.intersects(chase));
  EXPECT_EQ(monitor.topLeft(), second.topLeft());
  for (toolkit::Window* w : desk().windows()) {
    if (w->shown() && w != &desk().Realout()) {
      EXPECT_FALSE(frame(*w).intersects(monitor)) << w->name();
    }
  }
}

TEST_F(AnyScreen, AChaseWingThatGrowsStaysWholeOnTheScreen) {
  start();
  Chases& chases = static_cast<Chases&>(open(desk().window<Chases>()));
  // The click makes the window larger while it is open, so the arranger has to correct a place it
  // has already given.
  chases.Show_Moving.userClick();
  settle();
  EXPECT_TRUE(onSomeScreen(frame(chases))) << frame(chases).y() << " + " << frame(chases).height();
}

// --- Remembered places -----------------------------------------------------------

TEST_F(AnyScreen, TheOperatorsPlaceIsWrittenWhenTheDeskEndsAndUsedAtTheNextStart) {
  start();
  const QPoint wingAt = available().topLeft() + QPoint(40, 60);
  view(desk().Playdesk()).move(wingAt);
  // For a window, move() places the frame but resize() sets the inside without it. That is why the
  // checks after the next start read frame() for the place and size() for the size.
  view(desk().Playdesk()).resize(1220, 540);
  settle();
  // The default options delay the save by 60 seconds, so only the end of the desk can account for
  // the keys found below.
  EXPECT_EQ(onDisk().find("layout."), std::string::npos) << "written before its time";
  ended();
  EXPECT_NE(onDisk().find("layout.Playdesk.x=40\n"), std::string::npos) << onDisk();
  EXPECT_EQ(onDisk().find("layout.Hoofdblad"), std::string::npos) << "the main desk was not moved";

  start();
  EXPECT_EQ(frame(desk().Playdesk()).topLeft(), wingAt);
  EXPECT_EQ(view(desk().Playdesk()).size(), QSize(1220, 540));
  EXPECT_EQ(frame(desk().Hoofdblad()).topLeft(), available().topLeft());
  EXPECT_EQ(desk().Playdesk().left(), 600);  // the design keeps its own
}

TEST_F(AnyScreen, AMoveIsWrittenAMomentLaterAndAWindowClosingWritesAtOnce) {
  // Without a delay the save falls due within settle().
  start({.settleMs = 0, .saveDelayMs = 0});
  view(desk().Playdesk()).move(available().topLeft() + QPoint(10, 20));
  settle();
  EXPECT_NE(onDisk().find("layout.Playdesk.y=20\n"), std::string::npos) << onDisk();

  // Back to the long delay: what is on the disk after the chase wing closes was written by the
  // closing, not by the timer.
  start({.settleMs = 0, .saveDelayMs = 60'000});
  Chases& chases = static_cast<Chases&>(open(desk().window<Chases>()));
  view(chases).move(available().topLeft() + QPoint(30, 50));
  settle();
  chases.userClose();
  settle();
  EXPECT_NE(onDisk().find("layout.Chases.y=50\n"), std::string::npos) << onDisk();
  EXPECT_EQ(onDisk().find("layout.Chases.width"), std::string::npos) << "the chase wing has no size of its own";
  open(chases);
  EXPECT_EQ(frame(chases).topLeft(), available().topLeft() + QPoint(30, 50));
}

TEST_F(AnyScreen, APlaceThatNoLongerExistsGivesTheFirstLayout) {
  start();
  // The reference comes from a start without a settings file; each case below must come out at
  // this same frame.
  const QRect first = frame(desk().Playdesk());
  ended();
  const std::string screen = primaryName().toStdString();
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"the screen unplugged", "screen=HDMI-9\nlayout.Playdesk.x=40\nlayout.Playdesk.y=60\n"},
      {"off the screen", "screen=" + screen + "\nlayout.Playdesk.x=5000\nlayout.Playdesk.y=60\n"},
      {"partly off the screen", "screen=" + screen + "\nlayout.Playdesk.x=-300\nlayout.Playdesk.y=60\n"},
      {"a size the screen no longer has",
       "screen=" + screen + "\nlayout.Playdesk.x=0\nlayout.Playdesk.y=0\nlayout.Playdesk.width=3000\nlayout.Playdesk.height=600\n"},
      {"a damaged file", "screen=" + screen + "\nlayout.Playdesk.x=forty\nlayout.Playdesk.y=60\n"},
  };
  for (const Case& c : cases) {
    // The keys of a case begin with a bare "screen=", which this prefix completes to
    // "layout.Playdesk.screen="; the further keys are written out in full.
    writeSettings("layout.Playdesk." + c.keys);
    start();
    // The whole frame is compared, so a remembered size must be dropped along with its place.
    EXPECT_EQ(frame(desk().Playdesk()), first) << c.what;
  }
}

TEST_F(TwoScreens, AWindowRememberedOnTheSecondScreenOpensThereWhereverThatScreenStands) {
  // The kept x and y count from the screen's own corner: x = 100 on a screen that starts at 1920
  // gives 2020 on the desktop. There are no size keys, and the place is used without them.
  writeSettings("layout.Realout.screen=HDMI-2\nlayout.Realout.x=100\nlayout.Realout.y=200\n");
  start();
  EXPECT_EQ(frame(open(desk().Realout())).topLeft(), QPoint(1920 + 100, 200));
}

// --- Reset Window Layout -------------------------------------------------------------

TEST_F(AnyScreen, ResetPutsEveryWindowBackAndForgetsTheirPlaces) {
  // The first layout of the main desk, the wing and the chase wing.
  start();
  open(desk().window<Chases>());
  const QRect main = frame(desk().Hoofdblad()), wing = frame(desk().Playdesk()),
              chase = frame(desk().window<Chases>());
  ended();

  // This place fits even the 1280x720 screen: with its frame the wing is 1224x534, so it ends at
  // 30 + 1224 = 1254 and 40 + 534 = 574. The network key stands for settings the reset must leave
  // alone.
  writeSettings("network.universe=7\nlayout.Playdesk.screen=" + primaryName().toStdString() +
                "\nlayout.Playdesk.x=30\nlayout.Playdesk.y=40\nlayout.Playdesk.width=1220\nlayout.Playdesk.height=530\n");
  start();
  Chases& chases = static_cast<Chases&>(open(desk().window<Chases>()));
  view(chases).move(available().topLeft() + QPoint(5, 5));
  view(desk().Hoofdblad()).move(available().topLeft() + QPoint(50, 70));
  settle();
  // Had the remembered place been ignored, the wing would stand at its first place already and the
  // check after the reset would prove nothing.
  ASSERT_NE(frame(desk().Playdesk()), wing);

  desk().Hoofdblad().reset_window_layout.userClick();
  settle();
  EXPECT_EQ(frame(desk().Hoofdblad()), main);
  EXPECT_EQ(frame(desk().Playdesk()), wing);
  EXPECT_EQ(frame(chases), chase);
  // The save delay is 60 seconds here, so the reset itself must have written the file.
  EXPECT_EQ(onDisk().find("layout."), std::string::npos) << onDisk();
  EXPECT_NE(onDisk().find("network.universe=7"), std::string::npos) << onDisk();

  // Forgotten: the next start is a first start again.
  start();
  // start() ended the old program first, so this also shows that its ending did not write the
  // forgotten places again.
  EXPECT_EQ(frame(desk().Playdesk()), wing);
}

}  // namespace
}  // namespace velorix::uitest
