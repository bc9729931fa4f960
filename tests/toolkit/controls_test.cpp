// Faders, buttons, check and option boxes, lists and menus: what the
// operator can and cannot do to them, and which events follow.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rig.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"

namespace velorix::toolkit::testing {
namespace {

// Base of the fixtures here: one window on the rig's environment and one log that the handlers
// append to, so that a single comparison checks both which events came and in what order. `form`
// is built from rig.env, so `rig` has to be declared before it.
class OperatorControls : public ::testing::Test {
 protected:
  // The window is shown at once because operator actions on a window that is not shown are
  // answered with Gate::WindowNotShown.
  OperatorControls() { form.show(); }
  Rig rig;
  Form form{rig.env};
  Log log;
};

// ---- The gate: operator actions reach only enabled, visible controls of a
// shown window, and a frame passes its state on to what it holds.

enum class Closer { None, ControlDisabled, ControlHidden, FrameDisabled, FrameHidden, OuterFrameDisabled,
                    WindowHidden, WindowUnloaded };

// One way of closing the gate, and the answer that the operator actions must then give. `closer`
// is applied after the controls are built and their handlers connected.
struct GateCase {
  const char* name;
  Closer closer;
  Gate expected;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class GateTest : public OperatorControls, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, OperatorActionsPassOnlyAnOpenGateProgramChangesAlways) {
  const GateCase& c = GetParam();
  Frame outer(form, "Frame1");
  Frame inner(form, "Frame2");
  // The controls sit two frames deep, so the OuterFrameDisabled case passes only if the state of
  // the outer frame reaches them through the inner one.
  inner.setContainer(&outer);
  Slider slider(form, "Slider1");
  Button button(form, "Command1");
  CheckBox check(form, "Check1");
  OptionButton option(form, "Option1");
  TextBox text(form, "Text1");
  ListBox list(form, "List1");
  std::vector<Control*> controls{&slider, &button, &check, &option, &text, &list};
  for (Control* ctl : controls) ctl->setContainer(&inner);
  // With two entries, userSelect(1) below names a real entry, so a closed gate is what keeps the
  // choice from moving. Adding entries chooses none: the index is still -1 afterwards.
  list.addItem("a");
  list.addItem("b");

  // The handlers are connected before the gate is closed and the log is not cleared in between, so
  // an event raised by the closing itself would also fail the empty-log check below.
  slider.onScroll = [&] { log.push_back("slider scroll"); };
  slider.onChange = [&] { log.push_back("slider change"); };
  button.onClick = [&] { log.push_back("button click"); };
  button.onMouseDown = [&](MouseButton, double, double) { log.push_back("button down"); };
  button.onDblClick = [&] { log.push_back("button dblclick"); };
  check.onClick = [&] { log.push_back("check click"); };
  option.onClick = [&] { log.push_back("option click"); };
  text.onKeyPress = [&](int&) { log.push_back("text key"); };
  text.onChange = [&] { log.push_back("text change"); };
  list.onClick = [&] { log.push_back("list click"); };

  switch (c.closer) {
    case Closer::None: break;
    case Closer::ControlDisabled: for (Control* ctl : controls) ctl->setEnabled(false); break;
    case Closer::ControlHidden: for (Control* ctl : controls) ctl->setVisible(false); break;
    case Closer::FrameDisabled: inner.setEnabled(false); break;
    case Closer::FrameHidden: inner.setVisible(false); break;
    case Closer::OuterFrameDisabled: outer.setEnabled(false); break;
    case Closer::WindowHidden: form.hide(); break;
    case Closer::WindowUnloaded: form.unload(); break;
  }

  // The elements of a braced list are evaluated from left to right, so the actions run in the
  // order written, and all of them have run before the first answer is compared.
  const std::vector<Gate> gates{
      slider.userDrag(100), slider.userSet(50), button.userClick(), button.userDblClick(),
      button.userMouseDown(MouseButton::Left, 1, 1), check.userClick(), option.userClick(),
      text.userType("ab"), text.userKey('c'), text.userReplace("zz"), list.userSelect(1), list.userFocus(),
  };
  for (Gate g : gates) EXPECT_EQ(g, c.expected) << gateText(g);

  // For an open gate it is enough here that something was logged; the tests further down check the
  // exact events. The rest of this test describes untouched controls and would not hold.
  if (c.expected == Gate::Open) {
    EXPECT_FALSE(log.empty());
    return;
  }
  // A refused action must leave no trace: no event, no new value, no choice in the list and no
  // focus, even for text.userReplace("zz") and list.userFocus().
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(check.value(), 0);
  EXPECT_FALSE(option.value());
  EXPECT_EQ(text.text(), "");
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(form.focus(), nullptr);

  // The program is never gated, and its changes raise the events.
  slider.setValue(7);
  // One event per change, also on a hidden or unloaded window. A value set by the program raises a
  // slider's change without a scroll, and a check box or option button answers it with a click.
  check.setValue(1);
  option.setValue(true);
  text.setText("p");
  list.setListIndex(0);
  EXPECT_EQ(log, (Log{"slider change", "check click", "option click", "text change", "list click"}));
}

// A closed frame gives the same answer as a control closed itself: Disabled or Hidden. Hiding and
// unloading the window both give WindowNotShown.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, GateTest,
    ::testing::Values(GateCase{"Open", Closer::None, Gate::Open},
                      GateCase{"ControlDisabled", Closer::ControlDisabled, Gate::Disabled},
                      GateCase{"ControlHidden", Closer::ControlHidden, Gate::Hidden},
                      GateCase{"FrameDisabled", Closer::FrameDisabled, Gate::Disabled},
                      GateCase{"FrameHidden", Closer::FrameHidden, Gate::Hidden},
                      GateCase{"OuterFrameDisabled", Closer::OuterFrameDisabled, Gate::Disabled},
                      GateCase{"WindowHidden", Closer::WindowHidden, Gate::WindowNotShown},
                      GateCase{"WindowUnloaded", Closer::WindowUnloaded, Gate::WindowNotShown}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Faders

struct ClampCase {
  // The range is set first, then `start`, then `set`; only the last of these is counted in
  // `changes`.
  int min, max, start, set;
  int value;    // after set
  int changes;  // raised by set
};
void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << c.min << ".." << c.max << " from " << c.start << " set " << c.set;
}

class SliderClamp : public OperatorControls, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamp, ProgramValueIsClampedAndChangeFollowsOnlyARealChange) {
  const ClampCase& c = GetParam();
  Slider s(form, "Slider1");
  s.setRange(c.min, c.max);
  s.setValue(c.start);
  int changes = 0;
  // -1000 lies outside the ranges of the table, so it cannot pass for a value the handler has
  // read.
  int seen = -1000;
  // Connected after the range and the start value are in place, so that their changes are not
  // counted.
  s.onChange = [&] { ++changes; seen = s.value(); };
  s.setValue(c.set);
  EXPECT_EQ(s.value(), c.value);
  EXPECT_EQ(changes, c.changes);
  if (c.changes) {
    EXPECT_EQ(seen, c.value) << "the handler sees the new value";
  }
}

// What counts is the value after clamping, not the one asked for: 300 from 0 ends on 255 and
// raises one change, while 999 from 255 ends on 255 again and raises none. With the ends swapped
// (255, 0) the same limits hold: 300 gives 255 and -1 gives 0.
INSTANTIATE_TEST_SUITE_P(Toolkit, SliderClamp,
                         ::testing::Values(ClampCase{0, 255, 0, 100, 100, 1},    //
                                           ClampCase{0, 255, 0, 300, 255, 1},    // above the range
                                           ClampCase{0, 255, 10, -5, 0, 1},      // below the range
                                           ClampCase{0, 255, 0, -5, 0, 0},       // clamped onto the same value
                                           ClampCase{0, 255, 255, 999, 255, 0},  //
                                           ClampCase{0, 255, 40, 40, 40, 0},     // the same value
                                           ClampCase{255, 0, 9, 300, 255, 1},    // min above max
                                           ClampCase{255, 0, 9, -1, 0, 1},       //
                                           ClampCase{-10, 10, 0, -50, -10, 1}));

// The value goes 200, then 100 under 0..100, stays 100 under 0..300, and is lifted to 150 by
// 150..300. A wider range does not bring the old 200 back.
TEST_F(OperatorControls, SliderNewRangeClampsTheValueWithOneChange) {
  Slider s(form, "Slider1");
  s.setValue(200);
  s.onChange = [&] { log.push_back("change " + std::to_string(s.value())); };
  s.setRange(0, 100);
  s.setRange(0, 300);  // the value fits: no change
  s.setRange(150, 300);
  EXPECT_EQ(log, (Log{"change 100", "change 150"}));
}

// `log` holds the events expected from the drag alone; the start value is set before the handlers
// are connected.
struct DragCase {
  const char* name;
  int start, drag;
  Log log;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class SliderDrag : public OperatorControls, public ::testing::WithParamInterface<DragCase> {};

// Both handlers log the slider's value, which shows that it is already moved and clamped when the
// scroll is raised, not just at the change that follows.
TEST_P(SliderDrag, DragNotificationThenChange) {
  const DragCase& c = GetParam();
  Slider s(form, "Slider1");
  s.setValue(c.start);
  s.onScroll = [&] { log.push_back("scroll " + std::to_string(s.value())); };
  s.onChange = [&] { log.push_back("change " + std::to_string(s.value())); };
  EXPECT_EQ(s.userDrag(c.drag), Gate::Open);
  EXPECT_EQ(log, c.log);
}

// A drag raises a scroll even when the value stays: 10 to 10 gives "scroll 10" alone. Dragging to
// 999 from 255 is clamped onto 255, so it too has a scroll and no change.
INSTANTIATE_TEST_SUITE_P(Toolkit, SliderDrag,
                         ::testing::Values(DragCase{"Moves", 10, 20, {"scroll 20", "change 20"}},
                                           DragCase{"StaysPut", 10, 10, {"scroll 10"}},
                                           DragCase{"PastTheEnd", 10, 999, {"scroll 255", "change 255"}},
                                           DragCase{"PastTheEndAtTheEnd", 255, 999, {"scroll 255"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OperatorControls, ChangeHandlersNestSynchronously) {
  // A fader's handler moves another fader; that one's handler runs inside.
  Slider master(form, "Slider1"), follower(form, "Slider2");
  // Dragging the master to 5 logs "master 5" and sets the follower to 255 - 5 = 250. The
  // follower's handler logs before setValue returns, so "master done" comes last; a queued event
  // would put "follower 250" after it.
  master.onChange = [&] {
    log.push_back("master " + std::to_string(master.value()));
    follower.setValue(255 - master.value());
    log.push_back("master done");
  };
  follower.onChange = [&] { log.push_back("follower " + std::to_string(follower.value())); };
  master.userDrag(5);
  EXPECT_EQ(log, (Log{"master 5", "follower 250", "master done"}));
}

// ---- Check boxes and option buttons

TEST_F(OperatorControls, CheckBoxClickTogglesAndProgramChangeClicks) {
  CheckBox box(form, "Check1");
  box.onClick = [&] { log.push_back(std::to_string(box.value())); };
  // The box starts at 0, so two clicks give 1 and then 0. The program's first setValue(1) is a
  // real change and raises the third click.
  box.userClick();
  box.userClick();
  box.setValue(1);
  box.setValue(1);  // no change, no click
  EXPECT_EQ(log, (Log{"1", "0", "1"}));
  // The operator's click also moves the focus to the control.
  EXPECT_EQ(form.focus(), &box);
}

// Three groups in one window: w1 and w2 on the window itself, a1 and a2 in the left frame, b1
// alone in the right one. A choice in one group must leave the other two as they are.
TEST_F(OperatorControls, OptionButtonsAreExclusiveWithinTheirContainer) {
  Frame left(form, "Frame1"), right(form, "Frame2");
  OptionButton w1(form, "Option1", 0), w2(form, "Option1", 1);  // on the window itself
  OptionButton a1(form, "Option2", 0), a2(form, "Option2", 1);
  OptionButton b1(form, "Option3");
  a1.setContainer(&left);
  a2.setContainer(&left);
  b1.setContainer(&right);
  std::vector<OptionButton*> all{&w1, &w2, &a1, &a2, &b1};
  // `o` is captured by value because the loop variable is gone by the time the handler runs; the
  // log is a member of the fixture and is captured by reference.
  for (OptionButton* o : all) o->onClick = [&log = log, o] { log.push_back(o->fullName()); };
  // One digit per option in the order w1, w2, a1, a2, b1: "10010" means that w1 and a2 are chosen.
  auto chosen = [&] {
    std::string s;
    for (OptionButton* o : all) s += o->value() ? '1' : '0';
    return s;
  };

  w1.userClick();
  EXPECT_EQ(chosen(), "10000");
  a1.userClick();
  EXPECT_EQ(chosen(), "10100");
  a2.userClick();  // clears a1 only
  EXPECT_EQ(chosen(), "10010");
  b1.setValue(true);
  EXPECT_EQ(chosen(), "10011");
  w2.setValue(true);
  EXPECT_EQ(chosen(), "01011");
  // Clicking the chosen option changes no value but still raises a click, which is the second
  // "Option2(1)" at the end of the log. This differs from setValue on a check box, where an equal
  // value raises nothing.
  a2.userClick();  // the chosen one, clicked again
  EXPECT_EQ(chosen(), "01011");
  a2.setValue(false);  // leaves its group with none, no click
  EXPECT_EQ(chosen(), "01001");
  // A click for each choice; none for the options that were cleared.
  EXPECT_EQ(log, (Log{"Option1(0)", "Option2(0)", "Option2(1)", "Option3", "Option1(1)", "Option2(1)"}));
}

// ---- Lists and combo boxes

TEST_F(OperatorControls, ListIndexChangeRaisesOneClick) {
  // List boxes and combo boxes share these rules through ListControl, so one body runs over both.
  // The log is cleared for each, as they write to the same one.
  ListBox list(form, "List1");
  ComboBox combo(form, "Combo1");
  for (ListControl* l : {static_cast<ListControl*>(&list), static_cast<ListControl*>(&combo)}) {
    SCOPED_TRACE(l->name());
    log.clear();
    for (const char* item : {"a", "b", "c"}) l->addItem(item);
    l->onClick = [&log = log, l] { log.push_back(std::to_string(l->listIndex())); };
    // From no choice (-1) the index goes to 1, 2, -1 and 0, and clear() takes it back to -1: five
    // clicks. Setting 1 again raises none, and taking the choice away counts as a change like any
    // other.
    l->setListIndex(1);
    l->setListIndex(1);
    EXPECT_EQ(l->userSelect(2), Gate::Open);
    // The gate tells whether the control could be reached, not whether the action had an effect,
    // so an entry past the end is still answered with Open.
    EXPECT_EQ(l->userSelect(3), Gate::Open);  // no such entry: nothing happens
    l->setListIndex(-1);
    l->setListIndex(0);
    l->clear();
    EXPECT_EQ(log, (Log{"1", "2", "-1", "0", "-1"}));
    EXPECT_EQ(l->count(), 0);
  }
}

TEST_F(OperatorControls, ComboTextIsTheChosenEntry) {
  ComboBox combo(form, "Combo1");
  for (const char* item : {"888", "632", "OKI"}) combo.addItem(item);
  // The handler logs the text at the moment of the click, so the log also shows that the text has
  // followed the index by then. The renaming below leaves no line in it.
  combo.onClick = [&] { log.push_back(combo.text()); };
  combo.setListIndex(2);
  combo.setItem(2, "USB");  // renaming the chosen entry changes the text, not the choice
  EXPECT_EQ(combo.text(), "USB");
  combo.setListIndex(-1);
  EXPECT_EQ(combo.text(), "");
  EXPECT_EQ(log, (Log{"OKI", ""}));
}

// Each case starts from the entries a, b, c, d with index 2 chosen and removes the entry `at`.
struct RemoveCase {
  int at;
  int index;  // afterwards; "c" was chosen (index 2)
  int clicks;
  const char* text;
};
void PrintTo(const RemoveCase& c, std::ostream* os) { *os << "remove " << c.at; }

class ListRemove : public OperatorControls, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(ListRemove, RemovingAnEntryKeepsTheChoiceOnItsEntry) {
  const RemoveCase& c = GetParam();
  ComboBox combo(form, "Combo1");
  for (const char* item : {"a", "b", "c", "d"}) combo.addItem(item);
  combo.setListIndex(2);
  int clicks = 0;
  // Connected after the choice is made, so the clicks counted are those of the removal.
  combo.onClick = [&] { ++clicks; };
  combo.removeItem(c.at);
  EXPECT_EQ(combo.listIndex(), c.index);
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_EQ(combo.text(), c.text);
  // With the chosen entry removed the index is -1, which must not be used to look into items().
  if (c.index >= 0) {
    EXPECT_EQ(combo.items()[c.index], "c");
  }
}

// Removing 0 leaves b, c, d: "c" is now at 1, and since the same entry is still chosen there is no
// click. Removing 2 takes the chosen entry itself, so the index becomes -1 with one click. The
// positions 4 and -1 are ignored.
INSTANTIATE_TEST_SUITE_P(Toolkit, ListRemove,
                         ::testing::Values(RemoveCase{0, 1, 0, "c"},    // before the choice: it moves up
                                           RemoveCase{1, 1, 0, "c"},    //
                                           RemoveCase{2, -1, 1, ""},    // the chosen entry: no choice
                                           RemoveCase{3, 2, 0, "c"},    // after the choice
                                           RemoveCase{4, 2, 0, "c"},    // no such entry
                                           RemoveCase{-1, 2, 0, "c"}));

// ---- MenuItems

class MenuItems : public OperatorControls {
 protected:
  // File, Edit and Pop stand on the bar; Open and Recent are under File, One is under Recent and
  // Properties under Pop. A parent is passed by address to its children, so it is declared before
  // them.
  MenuItem file{form, "mnuFile", "&File"};
  MenuItem open{form, "mnuOpen", "&Open", &file, "Ctrl+O"};
  MenuItem recent{form, "mnuRecent", "&Recent", &file};
  MenuItem one{form, "mnuOne", "One", &recent};
  MenuItem edit{form, "mnuEdit", "&Edit"};
  MenuItem pop{form, "mnuPop", "Pop"};
  MenuItem properties{form, "mnuProperties", "Properties", &pop};
};

TEST_F(MenuItems, FindMenuFollowsACaptionPath) {
  struct Case {
    std::vector<std::string> path;
    MenuItem* found;
  };
  // The path starts at the bar and takes one level per caption, each compared whole. A path that
  // runs on past a last item, or an empty one, finds nothing.
  const std::vector<Case> cases{
      {{"&File"}, &file},
      {{"&File", "&Open"}, &open},
      {{"&File", "&Recent", "One"}, &one},
      {{"&Edit"}, &edit},
      {{"&Open"}, nullptr},           // not a bar item
      {{"&File", "&Edit"}, nullptr},  // not under File
      {{"File"}, nullptr},            // the & belongs to the caption
      {{"&File", "&Recent", "One", "More"}, nullptr},
      {{}, nullptr},
  };
  for (const Case& c : cases) {
    std::string path;
    for (const std::string& p : c.path) path += "/" + p;
    EXPECT_EQ(form.findMenu(c.path), c.found) << path;
  }
}

TEST_F(MenuItems, ADisabledOrHiddenItemOrParentBlocksTheClick) {
  struct Case {
    const char* name;
    std::function<void()> close;
    Gate expected;
  };
  // One lies two levels below File, so the cases close the item, its parent and the top of its
  // branch in turn. The cases work on the same items, and what one closes stays closed until it is
  // opened again.
  const std::vector<Case> cases{
      {"open", [] {}, Gate::Open},
      {"item disabled", [&] { one.setEnabled(false); }, Gate::Disabled},
      {"parent disabled", [&] { recent.setEnabled(false); }, Gate::Disabled},
      {"top disabled", [&] { file.setEnabled(false); }, Gate::Disabled},
      {"parent hidden", [&] { recent.setVisible(false); }, Gate::Hidden},
      {"window hidden", [&] { form.hide(); }, Gate::WindowNotShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the case before has closed; otherwise a disabled item would spoil the answers of
    // the cases after it.
    for (MenuItem* m : {&file, &recent, &one}) {
      m->setEnabled(true);
      m->setVisible(true);
    }
    form.show();
    int clicks = 0;
    // Connected anew each time, because `clicks` belongs to this turn of the loop and the handler
    // holds a reference to it.
    one.onClick = [&] { ++clicks; };
    c.close();
    EXPECT_EQ(one.userClick(), c.expected);
    EXPECT_EQ(clicks, c.expected == Gate::Open ? 1 : 0);
  }
}

TEST_F(MenuItems, AHiddenMenuShownAsAPopUpHasWorkingItems) {
  pop.popupOnly = true;
  pop.setVisible(false);
  int clicks = 0;
  properties.onClick = [&] { ++clicks; };
  // Properties is visible itself; it is the hidden parent that refuses the click. Once popupMenu()
  // shows that parent, the same click passes although setVisible(false) still stands.
  EXPECT_EQ(properties.userClick(), Gate::Hidden);  // not shown anywhere
  form.popupMenu(pop);
  EXPECT_EQ(form.shownPopup(), &pop);
  EXPECT_EQ(properties.userClick(), Gate::Open);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.shownPopup(), nullptr) << "choosing an item closes the pop-up";

  // Being shown as a pop-up lifts the hidden state of the menu, not the disabled state of an item
  // in it.
  properties.setEnabled(false);
  form.popupMenu(pop);
  EXPECT_EQ(properties.userClick(), Gate::Disabled);
  EXPECT_EQ(clicks, 1);
}

// ---- Observers

TEST_F(OperatorControls, EveryObserverHearsOfTheEndOnceEvenWhenTheyLeaveOnHearing) {
  // Leaves the observer list from inside the notification, so the list shrinks while the control
  // is going through it. With three observers, a plain walk by index would tell the first, then
  // the third, and pass over the second.
  struct Leaver : ControlObserver {
    int told = 0;
    void controlChanged(Control&, Property) override {}
    void controlDestroyed(Control& c) override {
      ++told;
      c.removeObserver(this);
    }
  };
  // Declared outside the block so that the observers outlive the button and can be asked
  // afterwards.
  std::vector<Leaver> leavers(3);
  {
    Button b(form, "Command1");
    for (Leaver& l : leavers) b.addObserver(&l);
  }
  for (const Leaver& l : leavers) EXPECT_EQ(l.told, 1);
  // The window must drop a destroyed control too, or a search by name would return a dangling
  // pointer.
  EXPECT_EQ(form.find("Command1"), nullptr);
}

}  // namespace
}  // namespace velorix::toolkit::testing
