// The observer list of controls and windows: observers that join or leave
// while the list tells them, observers that end before their subject, and a
// subject that ends while it tells.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "rig.h"
#include "toolkit/button.h"

namespace velorix::toolkit::testing {
namespace {

// Notes its name in the log each time it is told; `once` runs the first
// time it is told of a change.
struct Probe final : ControlObserver {
  Probe(std::string n, Log& l) : name(std::move(n)), log(&l) {}
  void controlChanged(Control&, Property) override {
    log->push_back(name);
    if (once) std::exchange(once, nullptr)();
  }
  void controlDestroyed(Control&) override { log->push_back(name + " end"); }
  std::string name;
  Log* log;
  std::function<void()> once;
};

struct WindowProbe final : WindowObserver {
  explicit WindowProbe(Log& l) : log(&l) {}
  void windowChanged(Window&, WindowEvent) override { log->push_back("window"); }
  void windowDestroyed(Window&) override { log->push_back("window end"); }
  Log* log;
};

class Observers : public ::testing::Test {
 public:
  Observers() {
    for (auto& p : probes) button.addObserver(&*p);
  }
  // One change told to every observer; what they heard.
  Log round(const char* text) {
    log.clear();
    button.setText(text);
    return log;
  }
  Probe& probe(char name) { return *probes[name - 'a']; }

  Rig rig;
  Form form{rig.env};
  Log log;
  Button button{form, "Command1"};
  std::optional<Probe> probes[3] = {Probe("a", log), Probe("b", log), Probe("c", log)};
  Probe d{"d", log};
};

struct DuringCase {
  const char* name;
  char who;                        // the observer that acts the first time it is told
  std::function<void(Observers&)>* act;
  Log first, second;               // what the first round and the next one tell
};
void PrintTo(const DuringCase& c, std::ostream* os) { *os << c.name; }

class WhileTelling : public Observers, public ::testing::WithParamInterface<DuringCase> {};

TEST_P(WhileTelling, NobodyIsSkippedOrToldAfterLeaving) {
  const DuringCase& c = GetParam();
  probe(c.who).once = [this, &c] { (*c.act)(*this); };
  EXPECT_EQ(round("one"), c.first);
  EXPECT_EQ(round("two"), c.second);
}

std::function<void(Observers&)> removeA = [](Observers& t) { t.button.removeObserver(&t.probe('a')); };
std::function<void(Observers&)> removeC = [](Observers& t) { t.button.removeObserver(&t.probe('c')); };
std::function<void(Observers&)> addD = [](Observers& t) { t.button.addObserver(&t.d); };
std::function<void(Observers&)> addB = [](Observers& t) { t.button.addObserver(&t.probe('b')); };
std::function<void(Observers&)> endC = [](Observers& t) { t.probes[2].reset(); };
std::function<void(Observers&)> endA = [](Observers& t) { t.probes[0].reset(); };
// Leaves c out, then changes the button again from inside the telling: the
// inner round tells a (which acts no more) and b; the outer one goes on.
std::function<void(Observers&)> removeCAndTellAgain = [](Observers& t) {
  t.button.removeObserver(&t.probe('c'));
  t.button.setText("inner");
};

const DuringCase kDuringCases[] = {
    {"LeavesItself", 'a', &removeA, {"a", "b", "c"}, {"b", "c"}},
    {"TakesOutALaterOne", 'a', &removeC, {"a", "b"}, {"a", "b"}},
    {"TakesOutAnEarlierOne", 'c', &removeA, {"a", "b", "c"}, {"b", "c"}},
    {"BringsInANewOneWhoHearsTheSameChange", 'b', &addD, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
    {"BringsInOneAlreadyIn", 'a', &addB, {"a", "b", "c"}, {"a", "b", "c"}},
    {"EndsALaterOne", 'b', &endC, {"a", "b"}, {"a", "b"}},
    {"EndsAnEarlierOne", 'b', &endA, {"a", "b", "c"}, {"b", "c"}},
    {"TellsAgainFromInside", 'a', &removeCAndTellAgain, {"a", "a", "b", "b"}, {"a", "b"}},
};

INSTANTIATE_TEST_SUITE_P(Observers, WhileTelling, ::testing::ValuesIn(kDuringCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Observers, AnObserverThatEndsLeavesEveryListItIsIn) {
  Log heard;
  auto other = std::make_unique<Button>(form, "Command2");
  std::optional<Probe> p;
  p.emplace("p", heard);
  std::optional<WindowProbe> w;
  w.emplace(heard);
  button.addObserver(&*p);
  other->addObserver(&*p);
  form.addObserver(&*w);
  EXPECT_EQ(p->listCount(), 2u);
  p.reset();
  w.reset();

  button.setText("after");
  other->setText("after");
  form.show();
  other.reset();  // its end is told to nobody
  EXPECT_EQ(heard, Log{});
  EXPECT_EQ(round("again"), (Log{"a", "b", "c"}));
}

TEST_F(Observers, ASubjectThatEndsLetsItsObserversGo) {
  Log heard;
  Probe p("p", heard);
  {
    Button gone(form, "Command2");
    gone.addObserver(&p);
    button.addObserver(&p);
  }
  EXPECT_EQ(heard, Log{"p end"});
  EXPECT_EQ(p.listCount(), 1u);
  // p ends after the button it heard the end of: nothing points back at it.
}

TEST_F(Observers, AnObserverMayEndTheSubjectItIsToldAbout) {
  auto doomed = std::make_unique<Button>(form, "Command2");
  for (auto& p : probes) doomed->addObserver(&*p);
  probe('a').once = [&doomed] { doomed.reset(); };
  doomed->setText("last");
  // a ends the button while it hears the change: everyone hears the end,
  // and nobody hears the change from a button that is gone.
  EXPECT_EQ(log, (Log{"a", "a end", "b end", "c end"}));
  for (auto& p : probes) EXPECT_EQ(p->listCount(), 1u) << p->name;
}

TEST_F(Observers, AnObserverThatThrowsLeavesTheListWorking) {
  probe('b').once = [] { throw std::runtime_error("refused"); };
  EXPECT_THROW(round("one"), std::runtime_error);
  // The telling is over: leaving now takes effect at once, and the next
  // change reaches everyone left.
  button.removeObserver(&probe('a'));
  EXPECT_EQ(round("two"), (Log{"b", "c"}));
}

}  // namespace
}  // namespace velorix::toolkit::testing
