// The chase wing: its design (positions in twips), the wiring of its events,
// its window state, its opening and closing, and the moving-light part's
// two heights.
#include "chase/chases.h"

#include <algorithm>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/channel_functions.h"
#include "chase/fixture_prop.h"
#include "chase/shape_design.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "playback/playdesk.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;

namespace {

// --- The design, in twips (15 twips per pixel at 96 DPI) ----------------------
// The editing part: the chase and step rows along the top, the 18 channel
// strips under them (each 540 wide: maximum button, fader, minimum button,
// tint, function button, mapping box), then the speed and fade sliders with
// their texts, the wing's master, and a column with Go, the two bars and the
// global settings. The moving-light part below: four pads of buttons with
// their function names, the six moving-light channel strips, the XY pad.
constexpr double kStripLeft = 720, kStripPitch = 540;
// With this pitch the last fader strip, 17, starts at 720 + 17 x 540 = 9900 and ends at 10440,
// just short of the Speed column at 10560. A wider pitch would run the strips into the time
// sliders.
constexpr toolkit::Grid kStrips{.dx = kStripPitch};
// Everything in a strip is placed relative to this top. The mapping boxes end at 1020 + 3270 + 285
// = 4575, which leaves room for the Auto Inc row at 4695.
constexpr double kStripsTop = 1020;
// The column ends at 13200 + 1800 = 15000, inside the window's width of 15120.
constexpr double kRightColumn = 13200, kRightWidth = 1800;
// Slider values run against the levels: 0 is the top and full, 255 the bottom and dark. So the
// channel faders start at 255 and the wing's master, Slider2, starts at 0.
constexpr toolkit::Range kLevels{0, 255};
// The same range that chase::progress keeps its results in, so a bar position can be given to a
// bar without converting it.
constexpr toolkit::Range kProgress{1, 101};
// The column pitch of 1200 has to hold a button of 975 and its indicator, which starts 990 after
// the button's left edge and is 120 wide, ending at 1110.
constexpr toolkit::Grid kPadButtons{.rows = 10, .dx = 1200, .dy = 345};
constexpr toolkit::Grid kRangeButtons{.rows = 3, .dy = 345};
constexpr double kPadTop = 6195;
// Pad 3 shares this left edge with the moving-light strips. Strip 23 starts at 4920 + 5 x 540 =
// 7620 and ends at 8160, level with the right edge of Slider6.
constexpr double kMovingStripsLeft = 4920, kMovingStripsTop = 8340;

const toolkit::Font kSmallFont{"Small Fonts", 6.75, false, false};
const toolkit::Font kGoFont{"MS Sans Serif", 18, true, false};

// The border is fixed and there is no maximise button, so the height is changed by setMovingShown,
// which switches between kEditingHeight and kMovingHeight.
const toolkit::WindowDesign kWindow{.width = 15120, .height = Chases::kEditingHeight, .left = 450, .top = 450,
                                    .border = toolkit::BorderStyle::Fixed, .noMaxButton = true};

// A control array can have several entries here. Text1 has one for the whole array, one that gives
// box 0 its tip and one that moves box 18 into the moving-light part. The constructor places boxes
// 19..23 after that, so a change to the position of strip 18 moves all six strips.
const toolkit::ControlDesign kDesign[] = {
    // Chase and step.
    {.name = "Chase_Sel", .at = {120, 120, 2280, 315}, .tip = "Select Chase"},
    {.name = "Label_Chase_Name", .at = {2520, 150, 1020, 255}, .text = "Chase Name", .align = Alignment::Right},
    {.name = "Chase_Name", .at = {3600, 120, 2400, 315}, .back = colours::kWhite},
    {.name = "Label_Steps", .at = {6120, 150, 540, 255}, .text = "Steps", .align = Alignment::Right},
    {.name = "Steps", .at = {6720, 120, 480, 315}, .tip = "Number Of steps in Current Chase", .bold = true,
     .align = Alignment::Center, .locked = true},
    {.name = "Steps_Add", .at = {7230, 120, 330, 315}, .text = "+", .tip = "Increase Number of Steps"},
    {.name = "Steps_subtract", .at = {7590, 120, 330, 315}, .text = "-", .tip = "Decrease Number of Steps"},
    {.name = "Label_Step", .at = {8040, 150, 480, 255}, .text = "Step", .align = Alignment::Right},
    {.name = "Step_Display", .at = {8580, 120, 480, 315}, .tip = "Current Chase Step", .bold = true,
     .align = Alignment::Center, .locked = true},
    {.name = "Chase_Plus", .at = {9090, 120, 330, 315}, .text = "+", .tip = "Increase Chase Step"},
    {.name = "Chase_Minus", .at = {9450, 120, 330, 315}, .text = "-", .tip = "Decrease Chase Step"},
    {.name = "Loop_Box", .at = {120, 570, 1320, 285}, .text = "Loop Chase", .value = 1},
    {.name = "Live_Mode_Sel", .at = {1500, 570, 1200, 285}, .text = "Live Mode", .tip = "Show Output Live",
     .value = 0},
    {.name = "Insert", .at = {2880, 540, 960, 360}, .text = "Insert", .tip = "Insert New Chase Step"},
    {.name = "Remove_Step", .at = {3900, 540, 960, 360}, .text = "Remove", .tip = "Remove Chase Step"},
    {.name = "Command_Copy", .at = {4920, 540, 960, 360}, .text = "Copy", .tip = "Copy Chase Step"},
    {.name = "Command_Paste", .at = {5940, 540, 960, 360}, .text = "Paste", .tip = "Paste Copied Chase Step"},
    {.name = "Command3", .at = {6960, 540, 960, 360}, .text = "Clear", .tip = "Clear Fader Settings"},
    {.name = "Show_Moving", .at = {8340, 540, 1440, 360}, .text = "Show Moving", .tip = "Show Changing fixture desk"},

    // Channel strips 0..17, and the tint, function and mapping of 0..23
    // (18..23 are placed in the moving-light part below).
    {.name = "Command1", .at = {kStripLeft + 105, kStripsTop, 330, 180}, .grid = kStrips},
    {.name = "Slider1", .at = {kStripLeft + 90, kStripsTop + 210, 360, 2220}, .grid = kStrips, .range = kLevels,
     .value = 255, .largeChange = 16},
    {.name = "Command2", .at = {kStripLeft + 105, kStripsTop + 2460, 330, 180}, .grid = kStrips},
    {.name = "Picture1", .at = {kStripLeft + 105, kStripsTop + 2685, 330, 210}, .grid = kStrips,
     .back = colours::kWhite},
    {.name = "Ch_Function", .at = {kStripLeft + 45, kStripsTop + 2940, 450, 285}, .grid = kStrips, .text = "off",
     .graphical = true},
    {.name = "Text1", .at = {kStripLeft + 45, kStripsTop + 3270, 450, 285}, .grid = kStrips, .text = "{n}",
     .back = colours::kWhite, .font = kSmallFont, .align = Alignment::Center},
    {.name = "Text1", .index = 0, .tip = "Desk Chase Channel"},
    {.name = "Ch_Function_All", .at = {120, kStripsTop + 2940, 510, 285}, .text = "off", .graphical = true},
    {.name = "Check1", .at = {kStripLeft, 4695, 240, 255}, .tip = "Auto Increment of Desk Channels"},
    {.name = "Label_Auto", .at = {kStripLeft + 270, 4695, 420, 255}, .text = "Auto"},
    {.name = "Label_Inc", .at = {kStripLeft + 690, 4695, 1080, 255}, .text = "Inc Channel"},
    {.name = "Global_fade_sw", .at = {kStripLeft + 1980, 4680, 1500, 285}, .text = "Global Lock"},

    // Times, master.
    {.name = "Label_Speed", .at = {10560, kStripsTop, 800, 240}, .text = "Speed", .align = Alignment::Center},
    {.name = "LogSlider3", .at = {10560, kStripsTop + 240, 800, 2175}, .tip = "Step Duration Time"},
    {.name = "Text7", .at = {10560, kStripsTop + 2460, 800, 285}, .text = "1.0",
     .tip = "Speed of Current Chase in Steps/s", .align = Alignment::Center, .locked = true},
    {.name = "Label_Fade", .at = {11580, kStripsTop, 800, 240}, .text = "Fade", .align = Alignment::Center},
    {.name = "LogSlider4", .at = {11580, kStripsTop + 240, 800, 2175}, .tip = "Fade In Time"},
    {.name = "Text2", .at = {11580, kStripsTop + 2460, 800, 285}, .text = "1.0", .tip = "Fade Time",
     .align = Alignment::Center, .locked = true},
    {.name = "Label_Level", .at = {12480, kStripsTop, 600, 240}, .text = "Level", .align = Alignment::Center},
    {.name = "Slider2", .at = {12600, kStripsTop + 240, 360, 2175}, .tip = "Main Level", .range = kLevels,
     .value = 0, .largeChange = 16},

    // Go, the bars and the global settings.
    {.name = "Chase_Go_Button", .at = {kRightColumn, 120, kRightWidth, 780}, .text = "Go",
     .tip = "Go / Stop On selected Chase", .back = colours::kGreen, .font = kGoFont, .graphical = true},
    {.name = "Label_Step_Bar", .at = {kRightColumn, kStripsTop, kRightWidth, 240}, .text = "Step"},
    {.name = "Step_Bar", .at = {kRightColumn, kStripsTop + 240, kRightWidth, 255}, .tip = "Step Position",
     .range = kProgress, .value = 1, .accent = colours::kYellow},
    {.name = "Label_Fade_Bar", .at = {kRightColumn, kStripsTop + 600, kRightWidth, 240}, .text = "Fade In"},
    {.name = "Fade_Bar", .at = {kRightColumn, kStripsTop + 840, kRightWidth, 255}, .tip = "Fade in Position",
     .range = kProgress, .value = 1, .accent = colours::kGreen},
    {.name = "Label_Global", .at = {kRightColumn, kStripsTop + 1320, kRightWidth, 240}, .text = "Global Settings",
     .bold = true},
    {.name = "Global_Speed", .at = {kRightColumn, kStripsTop + 1590, kRightWidth, 285}, .text = "Speed",
     .tip = "Apply Ssame speed to all steps"},
    {.name = "Global_fade", .at = {kRightColumn, kStripsTop + 1905, kRightWidth, 285}, .text = "Fade",
     .tip = "Apply same fade to all steps"},
    {.name = "Speed_Fade_Lock", .at = {kRightColumn, kStripsTop + 2220, kRightWidth, 285}, .text = "Lock ",
     .tip = "Apply same fade and speed to all steps"},
    // The step timer gets its interval at each step; the fade tick runs
    // every 100 ms. Both stand still until Go.
    {.name = "Timer1", .stopped = true},
    {.name = "Timer2", .interval = 100, .stopped = true},

    // --- The moving-light part ---------------------------------------------------
    {.name = "Label_Fixture", .at = {120, 5460, 840, 255}, .text = "Fixture"},
    {.name = "Fixture_Sel", .at = {960, 5430, 2280, 315}, .tip = "Select Fixture for Moving Desk"},
    {.name = "Function_txt", .index = 0, .at = {120, 5850, 2280, 285}, .text = "Function A"},
    {.name = "Function_txt", .index = 1, .at = {2520, 5850, 2280, 285}, .text = "Function B"},
    {.name = "Function_txt", .index = 2, .at = {kMovingStripsLeft, 5850, 1560, 285}, .text = "Function C"},
    {.name = "Function_txt", .index = 3, .at = {6600, 5850, 1560, 285}, .text = "Function D"},
    {.name = "Function_txt", .index = 4, .at = {13560, 5520, 1320, 285}, .text = "Function F"},
    {.name = "Function_txt", .back = colours::kButtonFace, .locked = true},
    // The pads' buttons and indicators are shown by the fixture of the chase.
    {.name = "move1", .at = {120, kPadTop, 975, 300}, .grid = kPadButtons, .font = kSmallFont, .hidden = true,
     .graphical = true},
    {.name = "ind1", .at = {1110, kPadTop + 45, 120, 210}, .grid = kPadButtons, .back = colours::kRed,
     .hidden = true},
    {.name = "move2", .at = {2520, kPadTop, 975, 300}, .grid = kPadButtons, .font = kSmallFont, .hidden = true,
     .graphical = true},
    {.name = "ind2", .at = {3510, kPadTop + 45, 120, 210}, .grid = kPadButtons, .back = colours::kRed,
     .hidden = true},
    {.name = "move3", .at = {kMovingStripsLeft, kPadTop, 975, 300}, .grid = kRangeButtons, .font = kSmallFont,
     .hidden = true, .graphical = true},
    {.name = "ind3", .at = {kMovingStripsLeft + 990, kPadTop + 45, 120, 210}, .grid = kRangeButtons,
     .back = colours::kRed, .hidden = true},
    {.name = "Slider5", .at = {6120, kPadTop, 360, 1995}, .range = kLevels, .value = 255, .largeChange = 16},
    {.name = "move4", .at = {6600, kPadTop, 975, 300}, .grid = kRangeButtons, .font = kSmallFont, .hidden = true,
     .graphical = true},
    {.name = "ind4", .at = {7590, kPadTop + 45, 120, 210}, .grid = kRangeButtons, .back = colours::kRed,
     .hidden = true},
    {.name = "Slider6", .at = {7800, kPadTop, 360, 1995}, .range = kLevels, .value = 255, .largeChange = 16},
    // The moving-light channel strips 18..23.
    {.name = "Picture1", .index = 18, .at = {kMovingStripsLeft + 105, kMovingStripsTop, 330, 210}},
    {.name = "Ch_Function", .index = 18, .at = {kMovingStripsLeft + 45, kMovingStripsTop + 255, 450, 285}},
    {.name = "Text1", .index = 18, .at = {kMovingStripsLeft + 45, kMovingStripsTop + 585, 450, 285}},
    // The XY pad (the pointer area is Shape1's rectangle), its sliders and texts.
    {.name = "Shape1", .at = {10560, 5520, 2415, 2535}, .back = colours::kBlack},
    {.name = "Shape2", .at = {10890, 5865, 1755, 1755}, .back = colours::kBlack},
    {.name = "Line1", .at = {10560, 6780, 2415, 15}, .back = colours::kGreen},
    {.name = "Line2", .at = {11760, 5520, 15, 2535}, .back = colours::kGreen},
    {.name = "Shape3", .at = {11640, 6660, 255, 255}, .back = colours::kRed},
    {.name = "Slider7", .at = {13095, 5520, 360, 2535}, .tip = "Set Level Required", .range = kLevels, .value = 255,
     .largeChange = 16},
    {.name = "Slider8", .at = {10560, 8160, 2415, 285}, .tip = "Select Movement", .range = kLevels, .value = 255,
     .largeChange = 16},
    {.name = "Label_X", .at = {13560, 5940, 240, 255}, .text = "X"},
    {.name = "X_text", .at = {13800, 5895, 900, 315}, .align = Alignment::Center, .locked = true},
    {.name = "Label_Y", .at = {13560, 6360, 240, 255}, .text = "Y"},
    {.name = "Y_text", .at = {13800, 6315, 900, 315}, .align = Alignment::Center, .locked = true},
};

// The XY pad's shapes: a filled rectangle, an outlined circle, two thin
// filled lines and the filled dot.
const chase::ShapeDesign kShapes[] = {
    {.name = "Shape1", .form = toolkit::Shape::Form::Rectangle, .filled = true, .border = colours::kGreen},
    {.name = "Shape2", .form = toolkit::Shape::Form::Circle, .filled = false, .border = colours::kGreen},
    {.name = "Line1", .form = toolkit::Shape::Form::Rectangle, .filled = true, .border = colours::kGreen},
    {.name = "Line2", .form = toolkit::Shape::Form::Rectangle, .filled = true, .border = colours::kGreen},
    {.name = "Shape3", .form = toolkit::Shape::Form::Circle, .filled = true, .border = colours::kRed},
};

}  // namespace

// The order matters. The design comes first because the moving-light strips are placed from the
// geometry it gives strip 18. Events are wired after the design, so initial values set by it reach
// none of the wing's handlers, which would otherwise write into the desk state while the window is
// still being built.
Chases::Chases(Desk& desk) : DeskWindow(desk, kName, "Chase Desk") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  // The moving-light strips 19..23 follow strip 18 at the strips' pitch.
  const auto follow = [](toolkit::Control& c, const toolkit::Control& first, double dx) {
    // Only the left edge changes; top, width and height are taken from strip 18, so the row stays
    // aligned.
    toolkit::Rect r = first.geometry();
    r.left += dx;
    c.setGeometry(r);
  };
  for (int n = 19; n < kChaseChannels; ++n) {
    // The distance is counted from strip 18 and not from the strip before: strip 19 lies 540 to
    // its right, strip 23 lies 5 x 540 = 2700.
    const double dx = (n - 18) * kStripPitch;
    follow(Picture1[n], Picture1[18], dx);
    follow(Ch_Function[n], Ch_Function[18], dx);
    follow(Text1[n], Text1[18], dx);
  }
  chase::applyShapes(*this, kShapes);
  // The fixture menu belongs to the moving-light part and is shown and hidden with it by
  // setMovingShown.
  mnuFixture.setVisible(false);
  mnuPopup.popupOnly = true;
  mnuPopup.setVisible(false);
  wireEvents();
  registerWindowState();
}

// Connects each control's events to the wing's handlers. Handlers of control arrays receive the
// index of the element, which is also the channel or button number. Change handlers run for values
// set by code as well as by the user, and the redraw procedures count on that, so a handler wired
// here must cope with being called in the middle of a redraw.
void Chases::wireEvents() {
  using controls::VRLogSlider;
  using toolkit::Control;
  using toolkit::on;
  using toolkit::Slider;
  using toolkit::TextBox;
  using toolkit::Timer;
  using W = Chases;
  // Chase_Redraw also gets here by selecting entry 0 after it has refilled the list, which is how
  // the wing falls back to chase 0.
  on(Chase_Sel, &Control::onClick, this, &W::Chase_Sel_Click);
  on(Chase_Name, &TextBox::onChange, this, &W::Chase_Name_Change);
  on(Steps_Add, &Control::onClick, this, &W::Steps_Add_Click);
  on(Steps_subtract, &Control::onClick, this, &W::Steps_subtract_Click);
  on(Chase_Plus, &Control::onClick, this, &W::Chase_Plus_Click);
  on(Chase_Minus, &Control::onClick, this, &W::Chase_Minus_Click);
  on(Loop_Box, &Control::onClick, this, &W::Loop_Box_Click);
  on(Live_Mode_Sel, &Control::onClick, this, &W::Live_Mode_Sel_Click);
  on(Insert, &Control::onClick, this, &W::Insert_Click);
  on(Remove_Step, &Control::onClick, this, &W::Remove_Step_Click);
  on(Command_Copy, &Control::onClick, this, &W::Command_Copy_Click);
  on(Command_Paste, &Control::onClick, this, &W::Command_Paste_Click);
  on(Command3, &Control::onClick, this, &W::Command3_Click);
  on(Show_Moving, &Control::onClick, this, &W::Show_Moving_Click);

  // Moving a fader from code stores a level too. Step_Redraw uses this to store level 0 for an off
  // channel, and Go can drop all the faders only because the handler stores nothing while a chase
  // runs.
  on(Slider1, &Slider::onChange, this, &W::Slider1_Change);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(Command2, &Control::onClick, this, &W::Command2_Click);
  // This handler sets the text of the next box and so calls itself along the row. With Auto Inc
  // ticked, 30 entered in box 1 puts 31 in box 2 and 32 in box 3, and there the chain ends, since
  // 32 is the last desk channel.
  on(Text1, &TextBox::onChange, this, &W::Text1_Change);
  on(Text1, &Control::onClick, this, &W::Text1_Click);
  on(Ch_Function, &Control::onClick, this, &W::Ch_Function_Click);
  on(Ch_Function_All, &Control::onClick, this, &W::Ch_Function_All_Click);

  on(Chase_Go_Button, &Control::onClick, this, &W::Chase_Go_Button_Click);
  // Chase_Go_Button_Click also calls this handler directly on Stop, after clearing Chase_Running,
  // so it must work when no chase is marked as running.
  on(Timer1, &Timer::onTimer, this, &W::Timer1_Timer);
  on(Timer2, &Timer::onTimer, this, &W::Timer2_Timer);
  // Step_Redraw sets the fade-in slider before this one. With Speed_Fade_Lock ticked, this handler
  // stores the duration as the fade-in time too, so it has the last word on both times.
  on(LogSlider3, &VRLogSlider::onValChange, this, &W::LogSlider3_ValChange);
  on(LogSlider4, &VRLogSlider::onValChange, this, &W::LogSlider4_ValChange);
  on(Speed_Fade_Lock, &Control::onClick, this, &W::Speed_Fade_Lock_Click);

  on(Load_File, &Control::onClick, this, &W::Load_File_Click);
  on(Single_Save, &Control::onClick, this, &W::Single_Save_Click);
  on(Save_all, &Control::onClick, this, &W::Save_all_Click);
  on(Exit, &Control::onClick, this, &W::Exit_Click);
  on(Show_Moving_Menu, &Control::onClick, this, &W::Show_Moving_Menu_Click);
  on(Fixture_Properties, &Control::onClick, this, &W::Fixture_Properties_Click);
  on(Load_Fixture, &Control::onClick, this, &W::Load_Fixture_Click);
  on(Save_Fixtures, &Control::onClick, this, &W::Save_Fixtures_Click);
  on(Save_Fixture, &Control::onClick, this, &W::Save_Fixture_Click);
  on(Clear_Fixture, &Control::onClick, this, &W::Clear_Fixture_Click);
  on(Popup_Properties, &Control::onClick, this, &W::Popup_Properties_Click);
  on(Fixture_Sel, &Control::onClick, this, &W::Fixture_Sel_Click);

  on(move1, &Control::onClick, this, &W::move1_Click);
  on(move2, &Control::onClick, this, &W::move2_Click);
  on(move3, &Control::onClick, this, &W::move3_Click);
  on(move4, &Control::onClick, this, &W::move4_Click);
  on(move1, &Control::onMouseDown, this, &W::move1_MouseDown);
  on(move2, &Control::onMouseDown, this, &W::move2_MouseDown);
  on(move3, &Control::onMouseDown, this, &W::move3_MouseDown);
  on(move4, &Control::onMouseDown, this, &W::move4_MouseDown);
  on(Slider5, &Slider::onChange, this, &W::Slider5_Change);
  on(Slider6, &Slider::onChange, this, &W::Slider6_Change);
  on(Slider7, &Slider::onChange, this, &W::Slider7_Change);
  on(Slider8, &Slider::onChange, this, &W::Slider8_Change);
  on(Slider7, &Control::onClick, this, &W::Slider7_Click);
  on(Slider8, &Control::onClick, this, &W::Slider8_Click);
  // The window's own pointer events, where the pointer is over no control
  // (the XY pad's shapes take none).
  onMouseDown = [this](toolkit::MouseButton b, double x, double y) { Form_MouseDown(b, x, y); };
  onMouseMove = [this](toolkit::MouseButton b, double x, double y) { Form_MouseMove(b, x, y); };
  onMouseUp = [this](toolkit::MouseButton b, double x, double y) { Form_MouseUp(b, x, y); };
}

// Registers the wing's own variables by name. The fields of Copied and Run are entered one by one,
// so a field added to CopiedStep or RunState is not registered until it gets a line here. The
// nesting count redrawing_ and the flag padHeld_ are not among them.
void Chases::registerWindowState() {
  using toolkit::stateRef;
  registerState("Current_Chase", stateRef(Current_Chase));
  registerState("Current_Step", stateRef(Current_Step));
  registerState("Previous_Step", stateRef(Previous_Step));
  registerState("Copied_Levels", stateRef(Copied.Copied_Levels));
  registerState("Copied_Functions", stateRef(Copied.Copied_Functions));
  registerState("Copied_Fade", stateRef(Copied.Copied_Fade));
  registerState("Copied_Time", stateRef(Copied.Copied_Time));
  registerState("Live_Output", stateRef(Live_Output));
  registerState("Moving_Shown", stateRef(Moving_Shown));
  registerState("Fade_Level", stateRef(Run.Fade_Level));
  registerState("Fade_Increment", stateRef(Run.Fade_Increment));
  registerState("Fade_Elapsed", stateRef(Run.Fade_Elapsed));
  registerState("Step_Elapsed", stateRef(Run.Step_Elapsed));
  // The two global boxes as they stood at Go. They matter only during a run, when both boxes are
  // forced on and disabled; stopped() puts these values back.
  registerState("Saved_Global_Speed", stateRef(Saved_Global_Speed));
  registerState("Saved_Global_Fade", stateRef(Saved_Global_Fade));
  registerState("All_Function", stateRef(All_Function));
  // The four pad edges are derived values: Form_Load works them out again from Shape1 each time
  // the wing loads.
  registerState("Pad_Left", stateRef(Pad_Left));
  registerState("Pad_Right", stateRef(Pad_Right));
  registerState("Pad_Top", stateRef(Pad_Top));
  registerState("Pad_Bottom", stateRef(Pad_Bottom));
}

// --- Opening and closing -------------------------------------------------------

void Chases::Form_Load() {
  // Sets the wing to chase 0, step 1 before anything is drawn, because the redraw procedures read
  // the current chase and step to decide what to show and which table cells the change handlers
  // write to.
  DeskState& s = state();
  Current_Chase = 0;
  // Steps count from 1 on the controls and in the step timer, which returns to 1 when a chase
  // loops. Slot 0 exists in the tables but is not where a chase starts.
  Current_Step = 1;
  Previous_Step = 1;
  // These three lie in the shared desk state and not in the window, so opening the wing resets
  // them for any other code that reads them.
  s.Current_Fixture = 0;
  s.Current_Move = 0;
  s.Current_Button = 0;
  // The XY pad's rectangle, in whole twips.
  const toolkit::Rect pad = Shape1.geometry();
  // With the designed rectangle the edges are 10560 and 10560 + 2415 = 12975 across, 5520 and 5520
  // + 2535 = 8055 down.
  Pad_Left = static_cast<std::int32_t>(nearest(pad.left));
  Pad_Right = static_cast<std::int32_t>(nearest(pad.left + pad.width));
  Pad_Top = static_cast<std::int32_t>(nearest(pad.top));
  Pad_Bottom = static_cast<std::int32_t>(nearest(pad.top + pad.height));
  clearPopup();
  padHeld_ = false;
  // The dot shows where the XY faders stand.
  placeDot();
  // Comes before Chase_Redraw, whose Step_Redraw looks at Moving_Shown and leaves out the
  // moving-light channels and pads while the part is hidden.
  setMovingShown(false);
  // Fills the list, the tips and the mapping boxes, clears Chase_Running and ends by showing step
  // 1, so it has to follow all the settings above.
  Chase_Redraw();
}

void Chases::Form_QueryUnload(int& Cancel, toolkit::UnloadMode mode) {
  // Only the close box is turned into hiding. Any other reason to unload, such as unload() from
  // Exit_Click, passes through and leads to Form_Unload.
  if (mode != toolkit::UnloadMode::CloseBox) return;
  // A nonzero Cancel refuses the unload, so the window and its variables survive. Nothing is
  // stopped here: the timers and Chase_Output are left as they are, and a running chase is not
  // ended by this handler.
  Cancel = 1;
  hide();
}

// Whatever the wing was sending (a running chase, live edits) goes with it:
// no control would be left to take it off the stage.
void Chases::Form_Unload(int&) {
  // Only the desk state is written. Chase_Stop would clear the same two things, but it also sets
  // controls and shows the step again, which would run change handlers while the window is
  // closing.
  DeskState& s = state();
  s.Chase_Output.fill(0);
  s.Chase_Running = kFalse16;
}

void Chases::Exit_Click() {
  DeskState& s = state();
  Playdesk& wing = desk().Playdesk();
  // Chase k goes to playback button k. An unnamed chase leaves its button empty; the " -None- "
  // text belongs to this wing's own list.
  for (int k = 0; k < kShownChases; ++k) wing.Command1[k].setText(s.Chase_Names[k]);
  // The fixture editor is closed along with the wing, and only if it is loaded already.
  if (Fixture_Prop* editor = desk().ifLoaded<Fixture_Prop>()) editor->unload();
  // Stays the last statement, so that nothing uses the window's members after it has been
  // unloaded.
  unload();
}

// --- The moving-light part -------------------------------------------------------

// Showing the part does not show the step again (nothing is stored), but
// its channels' function buttons, boxes and tints tell the step shown
// rather than what they last showed.
void Chases::setMovingShown(bool shown) {
  // Set before the rest because Step_Redraw goes by this flag, not by the window's height, when it
  // decides whether to draw the moving-light part.
  Moving_Shown = shown;
  Show_Moving.setText(shown ? "Hide Moving" : "Show Moving");
  setClientSize(width(), shown ? kMovingHeight : kEditingHeight);
  mnuFixture.setVisible(shown);
  // While the part was hidden, Step_Redraw returned before reaching channels 18..23, so a step
  // chosen in the meantime has not been shown on them. The pads are not redrawn here.
  if (shown) showMovingChannels();
}

// The button toggles the part, while the menu entry below only ever shows it.
void Chases::Show_Moving_Click() { setMovingShown(!Moving_Shown); }
void Chases::Show_Moving_Menu_Click() { setMovingShown(true); }

// --- Helpers of the handlers -------------------------------------------------------

int Chases::chase() const { return std::clamp<int>(Current_Chase, 0, chase::kLastChase); }
// Like chase(), gives an index that fits the tables whatever the variable holds: 40 reads as 16
// and -3 as 0. The variable itself is not corrected, so table access should go through these two
// and not through Current_Step or Current_Chase.
int Chases::step() const { return std::clamp<int>(Current_Step, 0, chase::kLastStep); }
// The flag is a 16-bit value in the desk state and not a member of the window, so a change made to
// it elsewhere counts here at once.
bool Chases::running() const { return isTrue16(state().Chase_Running); }

void Chases::edited() {
  // Showing a step runs the change handlers, which store values and call this method, but looking
  // at a step must not mark the project as changed. The redraws can nest, as Chase_Redraw calls
  // Step_Redraw, hence the comparison with zero.
  if (redrawing_ == 0) state().Project_Changed = kTrue16;
}

// Sends one chase channel's stored level to its desk channel. It does not look at Live_Output, so
// the caller has to decide whether live mode applies, and n must be 0..23 since it indexes the map
// unchecked.
void Chases::sendLive(int n) {
  DeskState& s = state();
  const int d = s.Chase_Channel_Map[n];
  // The map counts desk channels from 0, one less than the boxes show. An entry outside 0..31
  // sends nothing.
  if (d < 0 || d >= chase::kDeskChannels) return;
  // Replaces the entry, unlike fadeTick, where the highest level wins: of two chase channels
  // mapped to one desk channel, the one sent last stands. Level 200 with the master at 51 gives
  // 200 x 204 / 255 = 160.
  s.Chase_Output[d] = chase::scaledOutput(s.Chase_Levels[n][step()][chase()], Slider2.value());
}

void Chases::showFunction(int n, int f) {
  const std::optional<chase::FunctionLook> look = chase::functionLook(f);
  // A code without a look, which a step's table may hold, leaves the button with the caption and
  // colour it had before.
  if (!look) return;
  Ch_Function[n].setText(look->caption);
  Ch_Function[n].setBackColour(look->colour);
}

void Chases::enableStrip(int n, bool on) {
  // Channels 18..23 have no fader, maximum or minimum button, so without this test the three
  // arrays would be indexed past their 18 elements. The function button is left alone for every
  // channel, which keeps it usable on one that is off.
  if (n < kFaderChannels) {
    Slider1[n].setEnabled(on);
    Command1[n].setEnabled(on);
    Command2[n].setEnabled(on);
  }
  Text1[n].setEnabled(on);
}

}  // namespace velorix
