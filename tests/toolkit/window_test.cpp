// Window life: load, show, hide, unload (which the window may refuse) and
// the close box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "rig.h"
#include "toolkit/button.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace velorix::toolkit::testing {
namespace {

// Follows a window through load, show, hide and unload by gathering two sources in one log: the
// form's own handlers and the events told to its observers. The fixture is itself the observer,
// and eventText turns the events it follows into log text. Tests act on the form and then call
// take, which returns the log and empties it, so each comparison covers just the steps since the
// last one.
const char* eventText(WindowEvent e) {
  switch (e) {
    case WindowEvent::Loaded: return "Loaded";
    case WindowEvent::Shown: return "Shown";
    case WindowEvent::Hidden: return "Hidden";
    case WindowEvent::Unloaded: return "Unloaded";
    case WindowEvent::BroughtToFront: return "BroughtToFront";
    // windowChanged drops these, so events outside a window's life do not disturb the exact
    // comparisons.
    default: return "other";
  }
}

class WindowLife : public ::testing::Test, private WindowObserver {
 protected:
  WindowLife() {
    form.addObserver(this);
    form.onLoad = [&] { log.push_back("Form_Load"); };
    form.onQueryUnload = [&](int&, UnloadMode mode) {
      log.push_back(mode == UnloadMode::CloseBox ? "QueryUnload close box" : "QueryUnload code");
    };
    form.onUnload = [&](int&) { log.push_back("Form_Unload"); };
  }
  // The body runs before the members are destroyed, so the form is still there to be left and does
  // not tell this observer of its end.
  ~WindowLife() override { form.removeObserver(this); }

  Log take() { return std::exchange(log, {}); }

  Rig rig;
  Form form{rig.env};
  Log log;

 private:
  void windowChanged(Window&, WindowEvent what) override {
    // Made a std::string so that the text is compared, not the pointers.
    if (std::string(eventText(what)) != "other") log.push_back(eventText(what));
  }
};

TEST_F(WindowLife, LoadShowHideUnloadAndLoadAgain) {
  form.load();
  // A second load adds nothing to the log: Form_Load runs once for each time the window is loaded.
  form.load();
  EXPECT_TRUE(form.loaded());
  EXPECT_FALSE(form.shown());
  EXPECT_EQ(take(), (Log{"Form_Load", "Loaded"}));

  form.show();
  // Showing a shown window does not raise Shown again; it brings the window to the front.
  form.show();
  EXPECT_EQ(take(), (Log{"Shown", "BroughtToFront"}));

  form.hide();
  EXPECT_TRUE(form.loaded());
  EXPECT_FALSE(form.shown());
  EXPECT_EQ(take(), (Log{"Hidden"}));

  EXPECT_TRUE(form.unload());
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(take(), (Log{"QueryUnload code", "Form_Unload", "Unloaded"}));
  EXPECT_TRUE(form.unload()) << "unloading an unloaded window is a no-op";
  EXPECT_EQ(take(), Log{});

  form.show();  // a fresh load
  EXPECT_EQ(take(), (Log{"Form_Load", "Loaded", "Shown"}));
}

struct CancelCase {
  const char* name;
  // What each handler writes to cancel. Any value but 0 keeps the window open, -1 as well as 1.
  int cancelInQuery, cancelInUnload;
  bool unloaded;
  Log log;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class UnloadCancel : public WindowLife, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(UnloadCancel, EitherHandlerMayKeepTheWindowOpen) {
  const CancelCase& c = GetParam();
  // The button, timer and menu item give the window a focus, a running timer and an open popup, so
  // the checks below can tell that a refused unload leaves all three alone and a completed one
  // clears them.
  Button ok(form, "OK");
  Timer tick(form, "Timer1");
  tick.setInterval(10);
  MenuItem pop(form, "mnuPop", "Pop");
  form.show();
  ok.setFocus();
  form.popupMenu(pop);
  form.onQueryUnload = [&](int& cancel, UnloadMode) {
    log.push_back("QueryUnload");
    cancel = c.cancelInQuery;
  };
  form.onUnload = [&](int& cancel) {
    log.push_back("Form_Unload");
    cancel = c.cancelInUnload;
  };
  // Discards what showing the window logged, so that the log begins with the unload.
  take();

  EXPECT_EQ(form.unload(), c.unloaded);
  EXPECT_EQ(take(), c.log);
  EXPECT_EQ(form.loaded(), !c.unloaded);
  EXPECT_EQ(form.shown(), !c.unloaded);
  EXPECT_EQ(rig.timers.isRunning(tick), !c.unloaded);
  EXPECT_EQ(form.focus(), c.unloaded ? nullptr : &ok);
  EXPECT_EQ(form.shownPopup(), c.unloaded ? nullptr : &pop);
}

// The query comes first and its refusal ends the unload, so Form_Unload is missing from those
// logs. When Form_Unload refuses, both have run, but Unloaded is not told.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, UnloadCancel,
    ::testing::Values(CancelCase{"NotCancelled", 0, 0, true, {"QueryUnload", "Form_Unload", "Unloaded"}},
                      CancelCase{"QueryUnloadCancels", 1, 0, false, {"QueryUnload"}},
                      CancelCase{"QueryUnloadCancelsWithMinusOne", -1, 0, false, {"QueryUnload"}},
                      CancelCase{"FormUnloadCancels", 0, 1, false, {"QueryUnload", "Form_Unload"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLife, CloseBoxUnloadsAShownWindowOnly) {
  form.load();
  take();
  // The window is loaded but not shown, so the close box is refused before either handler is
  // asked, and the log stays empty.
  EXPECT_EQ(form.userClose(), Gate::WindowNotShown);
  EXPECT_TRUE(form.loaded());
  EXPECT_EQ(take(), Log{});

  form.show();
  take();
  EXPECT_EQ(form.userClose(), Gate::Open);
  EXPECT_FALSE(form.loaded());
  // The handler's mode tells this from unload() called by the program, which logs "QueryUnload
  // code".
  EXPECT_EQ(take(), (Log{"QueryUnload close box", "Form_Unload", "Unloaded"}));
}

TEST_F(WindowLife, ControlsAreFoundByNameAndIndex) {
  Button single(form, "Command1");
  // Two controls may share a name when their indexes differ; name and index together pick one out.
  Button first(form, "Command2", 0), second(form, "Command2", 1);
  EXPECT_EQ(form.find("Command1"), &single);
  EXPECT_EQ(form.find("Command2", 1), &second);
  EXPECT_EQ(form.find("Command2"), nullptr) << "an array element needs its index";
  EXPECT_EQ(form.find("Command1", 0), nullptr);
  EXPECT_EQ(second.fullName(), "Command2(1)");
}

}  // namespace
}  // namespace velorix::toolkit::testing
