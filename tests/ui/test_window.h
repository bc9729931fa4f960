/*
 * Builds a toolkit window whose constructor first lays out its controls, then installs handlers
 * that append strings to one shared log, and finally empties that log. A test or the snapshot
 * program shows the window through a renderer, acts on a control or its widget, and reads back the
 * model, the widget or the log. The log queries depend on the exact spelling the handlers write,
 * so handlers and tests must change together. Two plain fields, set before the event they affect,
 * steer what the key and unload handlers answer.
 */
#pragma once
// A small desk window with one control of each kind, laid out like the
// desk's windows, and a fixture that shows it through the renderer. Every
// event the window's handlers see is written to `log` ("Fader.Change").
#include <QApplication>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/prog_bar.h"
#include "controls/vr_log_slider.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/dialogs.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/picture_box.h"
#include "toolkit/slider.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "toolkit/timer_host.h"
#include "toolkit/window.h"

namespace velorix::uitest {

using namespace velorix::toolkit;

// The switch is on the number, so a combination of buttons, such as left and right together as 3,
// falls through to "several".
inline const char* buttonName(MouseButton b) {
  switch (static_cast<int>(b)) {
    case 0: return "none";
    case 1: return "left";
    case 2: return "right";
    case 4: return "middle";
    default: return "several";
  }
}

// The handlers capture this window's address, so it has to stay where it was built for as long as
// its controls can raise events.
class TestWindow : public Window {
 public:
  explicit TestWindow(Environment& env) : Window(env, "TestDesk", "Test Desk") {
    // Sizes are in twips: at 96 DPI, with 15 twips a pixel, this is 600 by 360 pixels.
    setClientSize(9000, 5400);
    maxButton = false;

    Name.move(120, 120, 495, 285);
    Name.setBackColour(colours::kCyan);
    Name.setAlignment(Alignment::Right);
    Name.setText("1");
    Name.setToolTip(" Ch  1");
    Level.move(120, 450, 495, 285);
    Level.setBackColour(colours::kGreen);
    Level.setAlignment(Alignment::Center);
    // Locking keeps out typed characters, not program text, so the setText below still puts "0" in
    // the box.
    Level.setLocked(true);
    Level.setText("0");
    Fader.move(120, 780, 495, 1815);
    Fader.setRange(0, 255);
    Fader.setValue(255);
    Fader.setToolTip("level on channel 1");
    Full.move(120, 2640, 495, 225);
    Full.setToolTip("Max on channel 1");
    Zero.move(120, 2910, 495, 225);

    Blackout.move(900, 120, 1215, 495);
    Blackout.setText("Black Out");
    Blackout.setGraphical(true);
    Blackout.setBackColour(colours::kRed);
    Status.move(900, 660, 1215, 285);
    Status.setLocked(true);
    Status.setBold(true);
    Status.setText(" ON");
    Status.setBackColour(colours::kGreen);

    Group.move(900, 1080, 2000, 1500);
    Group.setText("Options");
    // The casts give the list one element type; a braced list of pointers to different classes
    // would not compile.
    for (Control* c : {static_cast<Control*>(&Loop), static_cast<Control*>(&OptA), static_cast<Control*>(&OptB)})
      c->setContainer(&Group);
    Loop.move(120, 300, 1700, 285);
    Loop.setText("&Loop");
    OptA.move(120, 660, 1700, 285);
    OptA.setText("Chase A");
    OptA.setValue(true);
    OptB.move(120, 1020, 1700, 285);
    OptB.setText("Chase B");

    Caption.move(120, 3300, 1500, 255);
    Caption.setText("Channels");

    Choice.move(3200, 120, 1800, 315);
    for (const char* s : {"None", "Parallel", "USB"}) Choice.addItem(s);
    Choice.setListIndex(0);
    Screens.move(3200, 600, 1800, 1500);
    // Gives six rows, from " 0  Screen 0" to " 5  Screen 5".
    for (int i = 0; i < 6; ++i) Screens.addItem(" " + std::to_string(i) + "  Screen " + std::to_string(i));
    Notes.move(3200, 2300, 1800, 900);
    Notes.multiLine = true;
    Scroll.move(3200, 3400, 1800, 255);
    Scroll.setRange(0, 100);

    Pad.move(5300, 120, 1500, 1500);
    Pad.setBackColour(colours::kBlack);
    // Drawing on Pad then uses a 100 by 100 scale instead of twips: the box covers the left half
    // and the line crosses at half height.
    Pad.setScale(0, 0, 100, 100);
    Pad.box(0, 0, 50, 100, colours::kYellow, true);
    Pad.line(0, 50, 100, 50, colours::kWhite);
    Swatch.move(5300, 1800, 495, 495);
    Swatch.border = false;
    Swatch.setBackColour(colours::kYellow);
    Ring.move(6000, 1800, 495, 495);
    Ring.form = Shape::Form::Circle;
    Ring.setBackColour(colours::kGreen);
    Progress.move(5300, 2500, 1500, 255);
    Bar.move(7000, 2500, 255, 1500);
    Bar.setVertical(true);
    Bar.setMax(255);
    // 128 of 255 leaves the bar about half full.
    Bar.setValue(128);
    Bar.setBarColor(colours::kGreen);
    Time.move(7100, 120, 800, 2175);
    Time.setToolTip("Fade In Time");

    Tick.setInterval(100);

    PadMenu.setVisible(false);  // a pop-up menu only
    // The log slider's parts keep the handlers the slider gave them.
    for (Control* c : controls())
      if (c->container() != &Time) hook(*c);
    // These events are not among those hook() sets, so they are added one by one.
    Fader.onChange = [this] { log.push_back("Fader.Change"); };
    Fader.onScroll = [this] { log.push_back("Fader.Scroll"); };
    Scroll.onChange = [this] { log.push_back("Scroll.Change"); };
    Name.onChange = [this] { log.push_back("Name.Change"); };
    Notes.onChange = [this] { log.push_back("Notes.Change"); };
    // The new value is dropped; only the fact that the event ran is logged.
    Time.onValChange = [this](double) { log.push_back("Time.ValChange"); };
    Time.onUserCursorMove = [this](double) { log.push_back("Time.UserCursorMove"); };
    // Menu clicks are logged under the member's name, not the name given to the item: loadproject
    // appears as "LoadProject.Click".
    Properties.onClick = [this] { log.push_back("Properties.Click"); };
    LoadProject.onClick = [this] { log.push_back("LoadProject.Click"); };
    ShowOutput.onClick = [this] { log.push_back("ShowOutput.Click"); };
    File.onClick = [this] { log.push_back("File.Click"); };
    log.clear();
  }

  // Every control's common events, logged by name.
  void hook(Control& c) {
    // Each handler keeps its own copy of the name, since this local is gone when the event comes.
    // Assigning a handler replaces the earlier one, so a test that sets its own onKeyPress gets no
    // KeyPress entries for that control.
    const std::string n = c.fullName();
    c.onClick = [this, n] { log.push_back(n + ".Click"); };
    c.onDblClick = [this, n] { log.push_back(n + ".DblClick"); };
    c.onGotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
    c.onLostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
    c.onKeyPress = [this, n](int& k) {
      log.push_back(n + ".KeyPress " + std::to_string(k));
      // Runs after the logging, so a swallowed key still shows: with swallow at 'x' the log gets
      // "Name.KeyPress 120", then the code becomes 0 and no character is typed.
      if (swallow == k) k = 0;
    };
    // Makes one handler for each event word. Only the pointer to the word is kept, so pass a
    // string literal.
    auto mouse = [this, n](const char* what) {
      return [this, n, what](MouseButton b, double x, double y) {
        // Coordinates are rounded to whole twips so that tests can compare exact text. A click at
        // the centre of Name, pixel 16, 9, gives "Name.MouseUp left 240 135".
        log.push_back(n + "." + what + " " + buttonName(b) + " " + std::to_string(std::lround(x)) + " " +
                      std::to_string(std::lround(y)));
      };
    };
    c.onMouseDown = mouse("MouseDown");
    c.onMouseUp = mouse("MouseUp");
    c.onMouseMove = mouse("MouseMove");
  }

  // Matches whole entries: "Name.KeyPress 9" does not count "Name.KeyPress 97".
  int count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : log) n += e == event;
    return n;
  }
  // Looks only at the start of an entry, so "Name.KeyPress" finds a key press with any code.
  bool has(const std::string& prefix) const {
    for (const std::string& e : log)
      if (e.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // The events of one control, in order.
  std::vector<std::string> of(const std::string& name) const {
    std::vector<std::string> out;
    // The added dot keeps "Pad" from also collecting entries that start with "PadMenu.".
    for (const std::string& e : log)
      if (e.rfind(name + ".", 0) == 0) out.push_back(e);
    return out;
  }

  TextBox Name{*this, "Name"};
  TextBox Level{*this, "Level"};
  Slider Fader{*this, "Fader"};
  Button Full{*this, "Full"};
  Button Zero{*this, "Zero"};
  Button Blackout{*this, "Blackout"};
  TextBox Status{*this, "Status"};
  Frame Group{*this, "Group"};
  CheckBox Loop{*this, "Loop"};
  OptionButton OptA{*this, "OptA"};
  OptionButton OptB{*this, "OptB"};
  Label Caption{*this, "Caption"};
  ComboBox Choice{*this, "Choice"};
  ListBox Screens{*this, "Screens"};
  TextBox Notes{*this, "Notes"};
  Slider Scroll{*this, "Scroll", -1, Orientation::Horizontal, SliderStyle::ScrollBar};
  PictureBox Pad{*this, "Pad"};
  PictureBox Swatch{*this, "Swatch"};
  Shape Ring{*this, "Ring"};
  controls::ProgBar Progress{*this, "Progress"};
  controls::ProgBar Bar{*this, "Bar"};
  controls::VRLogSlider Time{*this, "Time"};
  Timer Tick{*this, "Tick"};

  // Declared ahead of the items that take its address as their parent, because members are built
  // in declaration order.
  MenuItem File{*this, "mnuFile", "&File"};
  MenuItem LoadProject{*this, "loadproject", "&Load Project", &File, "Ctrl+L"};
  MenuItem Sep{*this, "sep1", "-", &File};
  MenuItem Exit{*this, "eruit", "&Exit", &File};
  MenuItem ShowOutput{*this, "realoutput", "&Show Output"};
  MenuItem PadMenu{*this, "PadMenu", "Pad"};
  MenuItem Properties{*this, "Properties", "Properties", &PadMenu};

  std::vector<std::string> log;
  int swallow = -1;      // a key code the KeyPress handlers swallow
  int cancelUnload = 0;  // Form_QueryUnload's answer

 protected:
  // Logs the question, then overwrites cancel with cancelUnload, so a test sets that field before
  // it tries to close the window. The unload mode is not recorded.
  void Form_QueryUnload(int& cancel, UnloadMode) override {
    log.push_back("Form_QueryUnload");
    cancel = cancelUnload;
  }
};

}  // namespace velorix::uitest
