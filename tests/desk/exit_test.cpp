// Stopping the desk: Exit and the main desk's close box, with and without
// an unsaved project.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "desk/overschuif.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

// Notes the order in which windows finish unloading.
class UnloadLog final : public toolkit::WindowObserver {
 public:
  std::vector<std::string> names;
  void windowChanged(toolkit::Window& w, toolkit::WindowEvent what) override {
    if (what == toolkit::WindowEvent::Unloaded) names.push_back(w.name());
  }
};

struct ExitCase {
  const char* name;
  bool closeBox;  // the main desk's close box instead of "&Exit"
  bool unsaved;
  toolkit::MsgAnswer answer;
  bool ends;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class Stopping : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Stopping, AsksOnlyForAnUnsavedProjectAndUnloadsEverything) {
  const ExitCase& c = GetParam();
  DeskRig rig;
  rig.desk.overschuif().show();
  UnloadLog log;
  for (toolkit::Window* w : rig.desk.windows()) w->addObserver(&log);
  rig.st.Project_Changed = c.unsaved ? -1 : 0;
  rig.dialogs.queueAnswer(c.answer);

  if (c.closeBox) rig.main().userClose();
  else rig.main().eruit.userClick();

  ASSERT_EQ(rig.dialogs.messages().size(), c.unsaved ? 1u : 0u);
  if (c.unsaved) {
    const toolkit::MessageBoxRequest& q = rig.dialogs.messages()[0].request;
    EXPECT_EQ(q.text, "Current Project is not saved Are You Sure ");
    EXPECT_EQ(q.title, " Reset Desk");
    EXPECT_EQ(q.icon, toolkit::MsgIcon::Question);
    EXPECT_EQ(q.buttons, toolkit::MsgButtons::OKCancel);
    EXPECT_EQ(q.defaultButton, toolkit::MsgAnswer::Cancel);
  }
  EXPECT_EQ(rig.desk.ended(), c.ends);
  if (c.ends) {
    EXPECT_EQ(rig.st.Project_Changed, 0);
    EXPECT_EQ(rig.output.usbCloses, 1);
    // The About window goes before the main desk; the wing goes from inside
    // the main desk's unload, so the main desk finishes last.
    EXPECT_EQ(log.names, (std::vector<std::string>{"overschuif", "Playdesk", "Hoofdblad"}));
  } else {
    EXPECT_EQ(rig.st.Project_Changed, -1);
    EXPECT_EQ(rig.output.usbCloses, 0);
    EXPECT_TRUE(log.names.empty());
    EXPECT_TRUE(rig.main().shown());
    EXPECT_TRUE(rig.wing().shown());
    EXPECT_TRUE(rig.desk.overschuif().shown());
  }
}

using toolkit::MsgAnswer;
const ExitCase kExitCases[] = {
    {"ExitSaved", false, false, MsgAnswer::Cancel, true},
    {"ExitUnsavedOk", false, true, MsgAnswer::OK, true},
    {"ExitUnsavedCancel", false, true, MsgAnswer::Cancel, false},
    {"CloseSaved", true, false, MsgAnswer::Cancel, true},
    {"CloseUnsavedOk", true, true, MsgAnswer::OK, true},
    {"CloseUnsavedCancel", true, true, MsgAnswer::Cancel, false},
};

INSTANTIATE_TEST_SUITE_P(MainDesk, Stopping, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Observes every window and the desk, counting what it is told.
struct Watcher final : toolkit::WindowObserver, DeskObserver {
  explicit Watcher(int& t) : told(&t) {}
  void windowChanged(toolkit::Window&, toolkit::WindowEvent) override { ++*told; }
  void windowDestroyed(toolkit::Window&) override { ++*told; }
  void windowCreated(toolkit::Window&) override { ++*told; }
  int* told;
};

TEST(Stopping, AnObserverThatEndsBeforeTheDeskIsToldNothingMore) {
  int told = 0;
  DeskRig rig;
  {
    Watcher watcher(told);
    for (toolkit::Window* w : rig.desk.windows()) w->addObserver(&watcher);
    rig.desk.addObserver(&watcher);
  }
  rig.main().eruit.userClick();  // every window unloads
  rig.desk.collectGarbage();     // and is freed
  rig.desk.Realout();            // a window made afresh
  EXPECT_EQ(told, 0);
}

TEST(Stopping, TheOutputTimerStopsWithTheMainDesk) {
  DeskRig rig;
  rig.main().eruit.userClick();
  EXPECT_FALSE(rig.timers.isRunning(rig.main().Timer1));
}

}  // namespace
}  // namespace velorix::testing
