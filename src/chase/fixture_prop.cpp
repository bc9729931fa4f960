// The fixture editor: its design, the wiring of its events, opening it, its
// two lists and what it shows of the button edited. The edits, OK, Exit and
// the File menu are in fixture_prop_edits.cpp.
#include "chase/fixture_prop.h"

#include <algorithm>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/fixtures.h"
#include "chase/showing.h"
#include "common/colour.h"
#include "common/text_number.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;

namespace {

// --- The design, in twips ----------------------------------------------------
// The fixture and function rows along the top; under them the pad buttons
// on the left (two columns of ten for pads 0 and 1, one of three for pads 2
// and 3, in the same place) and the button edited on the right; OK at the
// bottom right.
constexpr double kMargin = 120, kRowHeight = 315;
constexpr double kLabelWidth = 900, kFieldLeft = kMargin + kLabelWidth + 60;
constexpr double kClientWidth = 5010, kClientHeight = 6135;
constexpr double kFieldWidth = kClientWidth - kMargin - kFieldLeft;
constexpr double kButtonsTop = 1500, kPadButtonWidth = 1140, kPadButtonHeight = 300;
// Ten rows end at 1500 + 9 * 345 + 300 = 4905, and the second column ends at 120 + 1200 + 1140 =
// 2460, clear of the side that starts at 2700.
constexpr toolkit::Grid kPadButtons{.rows = 10, .dx = 1200, .dy = 345};
constexpr toolkit::Grid kRangeButtons{.rows = 3, .dy = 345};
constexpr double kSideLeft = 2700, kSideWidth = kClientWidth - kMargin - kSideLeft;
constexpr double kSideFieldLeft = kSideLeft + 1260, kSideFieldWidth = kClientWidth - kMargin - kSideFieldLeft;
constexpr double kOkWidth = 1200, kOkHeight = 420;

// A row of the side: a label on the left, its box on the right, `top` the box's.
constexpr toolkit::Rect sideLabel(double top) { return {kSideLeft, top + 45, 1200, 255}; }
constexpr toolkit::Rect sideField(double top) { return {kSideFieldLeft, top, kSideFieldWidth, kRowHeight}; }

const toolkit::WindowDesign kWindow{.width = kClientWidth, .height = kClientHeight, .left = 2400, .top = 1800,
                                    .border = toolkit::BorderStyle::Fixed, .noMaxButton = true};

// The names are those the class gives its controls. The hidden flags suit pad 0, on which
// Form_Load opens; after that Fixture_Redraw decides which of the overlapping controls are
// visible.
const toolkit::ControlDesign kDesign[] = {
    {.name = "Label_Fixture_Sel", .at = {kMargin, 165, kLabelWidth, 255}, .text = "Fixture"},
    {.name = "Fixture_Sel", .at = {kFieldLeft, 120, kFieldWidth, kRowHeight}},
    {.name = "Label_Fixture_txt", .at = {kMargin, 585, kLabelWidth, 255}, .text = "Fixture"},
    {.name = "Fixture_txt", .at = {kFieldLeft, 540, kFieldWidth, kRowHeight}, .back = colours::kWhite},
    {.name = "Function_Sel", .at = {kMargin, 960, 2280, kRowHeight}, .text = "Select 1"},
    {.name = "Label_Function", .at = {2520, 1005, 780, 255}, .text = "Function", .align = Alignment::Right},
    {.name = "Function_txt", .at = {3360, 960, kClientWidth - kMargin - 3360, kRowHeight}, .locked = true},

    {.name = "move1", .at = {kMargin, kButtonsTop, kPadButtonWidth, kPadButtonHeight}, .grid = kPadButtons,
     .graphical = true},
    {.name = "move3", .at = {kMargin, kButtonsTop, kPadButtonWidth, kPadButtonHeight}, .grid = kRangeButtons,
     .hidden = true, .graphical = true},

    {.name = "Label_Button", .at = sideLabel(kButtonsTop), .text = "Button"},
    {.name = "Button_Sel", .at = {kSideFieldLeft, kButtonsTop, 600, kRowHeight}, .bold = true,
     .align = Alignment::Center, .locked = true},
    {.name = "Check1", .at = {kSideLeft, kButtonsTop + 450, kSideWidth, 285}, .text = "Enabled"},
    {.name = "Label_Description", .at = {kSideLeft, kButtonsTop + 870, kSideWidth, 255}, .text = "Button Description"},
    {.name = "Button", .at = {kSideLeft, kButtonsTop + 1140, kSideWidth, kRowHeight}, .back = colours::kWhite},
    {.name = "Label_Colour", .at = sideLabel(kButtonsTop + 1620), .text = "Colour"},
    {.name = "colour_bx", .at = {kSideFieldLeft, kButtonsTop + 1620, 600, kRowHeight}, .tip = "Choose Colour"},
    // Output (pads 0 and 1) stands where Min Output (pads 2 and 3) does.
    {.name = "Label_Output", .at = sideLabel(kButtonsTop + 2100), .text = "Output"},
    {.name = "Output", .at = sideField(kButtonsTop + 2100), .back = colours::kWhite, .align = Alignment::Center},
    {.name = "Label_Min", .at = sideLabel(kButtonsTop + 2100), .text = "Min Output", .hidden = true},
    {.name = "min_txt", .at = sideField(kButtonsTop + 2100), .back = colours::kWhite, .align = Alignment::Center,
     .hidden = true},
    {.name = "Label_Max", .at = sideLabel(kButtonsTop + 2520), .text = "Max Output", .hidden = true},
    {.name = "max_txt", .at = sideField(kButtonsTop + 2520), .back = colours::kWhite, .align = Alignment::Center,
     .hidden = true},
    {.name = "Label_Required", .at = {kSideLeft, kButtonsTop + 2940, kSideWidth, 255}, .text = "DMX Output Required",
     .align = Alignment::Center},
    {.name = "Command1", .at = {kClientWidth - kMargin - kOkWidth, kClientHeight - kMargin - kOkHeight, kOkWidth,
                                kOkHeight},
     .text = "OK"},
};

// The caption of a pad button in the editor: its description, or its number.
std::string buttonCaption(const std::string& description, int i) {
  // Captions count from 1 while indexes count from 0: button 3 without a description reads "
  // Button 4".
  return description.empty() ? " Button " + plainText(i + 1) : description;
}

}  // namespace

Fixture_Prop::Fixture_Prop(Desk& desk) : DeskWindow(desk, kName, "Fixture Propertises") {
  // The design comes before the wiring, so the texts it sets reach none of the handlers.
  toolkit::applyDesign(*this, kWindow, kDesign);
  wireEvents();
  registerState("Edit_Fixture", toolkit::stateRef(Edit_Fixture));
  registerState("Edit_Function", toolkit::stateRef(Edit_Function));
  registerState("Edit_Button", toolkit::stateRef(Edit_Button));
}

// A text or selection set by the program can raise the same events as the operator does. The edit
// handlers therefore test showing_ and the two list handlers test selecting_.
void Fixture_Prop::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using toolkit::TextBox;
  using W = Fixture_Prop;
  on(Fixture_Sel, &Control::onClick, this, &W::Fixture_Sel_Click);
  on(Function_Sel, &Control::onClick, this, &W::Function_Sel_Click);
  on(move1, &Control::onClick, this, &W::move1_Click);
  on(move3, &Control::onClick, this, &W::move3_Click);
  on(Fixture_txt, &TextBox::onChange, this, &W::Fixture_txt_Change);
  on(Check1, &Control::onClick, this, &W::Check1_Click);
  on(Button, &TextBox::onChange, this, &W::Button_Change);
  on(Output, &TextBox::onChange, this, &W::Output_Change);
  on(min_txt, &TextBox::onChange, this, &W::min_txt_Change);
  on(max_txt, &TextBox::onChange, this, &W::max_txt_Change);
  on(colour_bx, &Control::onClick, this, &W::colour_bx_Click);
  on(Command1, &Control::onClick, this, &W::Command1_Click);
  on(mnuLoad, &Control::onClick, this, &W::mnuLoad_Click);
  on(mnuSave_Single, &Control::onClick, this, &W::mnuSave_Single_Click);
  on(mnuSave_All, &Control::onClick, this, &W::mnuSave_All_Click);
  on(mnuClear_Fixture, &Control::onClick, this, &W::mnuClear_Fixture_Click);
  on(mnuExit, &Control::onClick, this, &W::mnuExit_Click);
}

// --- Helpers ------------------------------------------------------------------------

int Fixture_Prop::fixture() const { return std::clamp<int>(Edit_Fixture, 0, chase::kLastFixture); }
// remote() copies desk values into the Edit_ fields unchecked, so table indexes go through these
// clamps: an Edit_Function of 7 reads function 5.
int Fixture_Prop::function() const { return std::clamp<int>(Edit_Function, 0, chase::kFunctions - 1); }
int Fixture_Prop::button() const { return std::clamp<int>(Edit_Button, 0, chase::kLastButton); }
// Tests the field itself, not function(): an Edit_Function of -1 is read as function 0 but counts
// as no pad, so the button's edit handlers store nothing.
bool Fixture_Prop::editingPad() const { return Edit_Function >= 0 && Edit_Function < chase::kPads; }

// --- Opening -------------------------------------------------------------------------

// Selecting the first fixture in the list chooses it.
void Fixture_Prop::Form_Load() {
  // These are set first because Fixture_List_Redraw selects by them.
  Edit_Fixture = 0;
  Edit_Function = 0;
  Edit_Button = 0;
  Fixture_List_Redraw();
  Fixture_Redraw();
}

// The fixture list is only selected here, not filled, so the window must be loaded first, as
// Popup_Properties_Click does with load().
void Fixture_Prop::remote() {
  const DeskState& s = state();
  {
    // The selection is silent because chooseFixture below does the work, also for fixture 20,
    // which the tables hold but the list does not show.
    chase::Showing quiet(selecting_);
    Fixture_Sel.setListIndex(s.Current_Fixture >= 0 && s.Current_Fixture < chase::kShownFixtures ? s.Current_Fixture
                                                                                                 : -1);
  }
  chooseFixture(s.Current_Fixture);
  Edit_Function = s.Current_Move;
  Function_List_Redraw();
  // Set last, since chooseFixture and Function_Sel_Click both put Edit_Button back to 0: a pop-up
  // opened on button 7 would otherwise show button 0.
  Edit_Button = s.Current_Button;
  Fixture_Redraw();
}

// --- The lists -----------------------------------------------------------------------

void Fixture_Prop::Fixture_List_Redraw() {
  const DeskState& s = state();
  {
    chase::Showing quiet(selecting_);
    Fixture_Sel.clear();
    for (int x = 0; x < chase::kShownFixtures; ++x)
      Fixture_Sel.addItem(s.Fixture_Names[x].empty() ? "-none- " + plainText(x) : s.Fixture_Names[x]);
  }
  // This must stay outside the block above, where selecting_ would make Fixture_Sel_Click return
  // without choosing anything.
  Fixture_Sel.setListIndex(Edit_Fixture >= 0 && Edit_Fixture < chase::kShownFixtures ? Edit_Fixture : -1);
  // Needed for a fixture the list cannot select, such as 20, whose name no click has shown. The
  // guard also keeps Fixture_txt_Change, which calls this method, from being entered again through
  // setText.
  chase::Showing showing(showing_);
  Fixture_txt.setText(s.Fixture_Names[fixture()]);
}

void Fixture_Prop::Function_List_Redraw() {
  const DeskState& s = state();
  {
    chase::Showing quiet(selecting_);
    Function_Sel.clear();
    for (int f = 0; f < chase::kFunctions; ++f) {
      const std::string& name = s.Fixture_Functions[f][fixture()];
      // An unnamed function 2 reads "Select 3"; with the name "Gobo" it reads "3 Gobo".
      Function_Sel.addItem(name.empty() ? "Select " + plainText(f + 1) : plainText(f + 1) + " " + name);
    }
  }
  Function_Sel.setListIndex(Edit_Function >= 0 && Edit_Function < chase::kFunctions ? Edit_Function : -1);
}

void Fixture_Prop::chooseFixture(int x) {
  Edit_Fixture = static_cast<std::int16_t>(x);
  Edit_Button = 0;
  {
    chase::Showing showing(showing_);
    Fixture_txt.setText(state().Fixture_Names[fixture()]);
  }
  Function_List_Redraw();
  // When Edit_Function is out of range the list above selects nothing and no click redraws the
  // buttons, so it is done here.
  Fixture_Redraw();
}

void Fixture_Prop::Fixture_Sel_Click() {
  // An index of -1 means no selection; passed on, it would be clamped to fixture 0 and later edits
  // would land there.
  if (selecting_ > 0 || Fixture_Sel.listIndex() < 0) return;
  chooseFixture(Fixture_Sel.listIndex());
}

void Fixture_Prop::Function_Sel_Click() {
  if (selecting_ > 0 || Function_Sel.listIndex() < 0) return;
  Edit_Function = static_cast<std::int16_t>(Function_Sel.listIndex());
  // A button such as 12 on pad 0 has no counterpart among the three of pad 2, so a newly chosen
  // function starts from button 0.
  Edit_Button = 0;
  Fixture_Redraw();
}

void Fixture_Prop::move1_Click(int Index) {
  Edit_Button = static_cast<std::int16_t>(Index);
  Fixture_Redraw();
}

void Fixture_Prop::move3_Click(int Index) {
  Edit_Button = static_cast<std::int16_t>(Index);
  Fixture_Redraw();
}

// --- What the editor shows -------------------------------------------------------------

void Fixture_Prop::Fixture_Redraw() {
  // Held until the method returns, so that the edit handlers ignore the texts and ticks set below.
  // Otherwise Check1_Click could replace a range maximum of 200 by 1, the value it stores for a
  // tick.
  chase::Showing showing(showing_);
  const DeskState& s = state();
  const int x = fixture(), f = function(), b = button();
  Function_txt.setText(s.Fixture_Functions[f][x]);
  const bool pad = editingPad();
  // Pads 0 and 1 use twenty buttons and one output, pads 2 and 3 three buttons and a range.
  // Functions 4 and 5 have only a name, so both flags are false and both button sets are hidden.
  const bool twoColumns = pad && f < 2;
  const auto showButtons = [&](auto& buttons, bool shown) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      toolkit::Button& key = buttons[i];
      if (shown) {
        key.setText(buttonCaption(s.Fixture_Buttons[i][f][x], static_cast<int>(i)));
        // The button edited is red whatever its stored colour, which colour_bx shows instead.
        key.setBackColour(static_cast<int>(i) == b ? colours::kRed
                                                      : chase::buttonColour(s.Fixture_Colours[i][f][x]));
        toolkit::Font font = key.font();
        // A maximum of 0 means disabled. The key stays visible in italics, so it can still be
        // picked and enabled again, whereas the wing hides such a button.
        font.italic = s.Fixture_Max[i][f][x] == 0;
        key.setFont(font);
      }
      key.setVisible(shown);
    }
  };
  showButtons(move1, twoColumns);
  showButtons(move3, pad && !twoColumns);
  Label_Output.setVisible(twoColumns);
  Output.setVisible(twoColumns);
  for (toolkit::Control* c : {static_cast<toolkit::Control*>(&Label_Min), static_cast<toolkit::Control*>(&min_txt),
                              static_cast<toolkit::Control*>(&Label_Max), static_cast<toolkit::Control*>(&max_txt)})
    c->setVisible(pad && !twoColumns);
  // This enables by function; the end of the method narrows it for a disabled button. Check1 is
  // left out there, as it is the way to enable that button again.
  for (toolkit::Control* c : {static_cast<toolkit::Control*>(&Check1), static_cast<toolkit::Control*>(&Button),
                              static_cast<toolkit::Control*>(&colour_bx), static_cast<toolkit::Control*>(&Button_Sel),
                              static_cast<toolkit::Control*>(&Label_Description),
                              static_cast<toolkit::Control*>(&Label_Colour),
                              static_cast<toolkit::Control*>(&Label_Button)})
    c->setEnabled(pad);
  // The button tables cover pads 0..3 only, so for functions 4 and 5 nothing is read and the
  // disabled controls keep their last contents.
  if (!pad) return;
  Button.setText(s.Fixture_Buttons[b][f][x]);
  // Output and min_txt show the same cell: the single level of pads 0 and 1, or the low end of the
  // range of pads 2 and 3.
  Output.setText(plainText(s.Fixture_Min[b][f][x]));
  min_txt.setText(plainText(s.Fixture_Min[b][f][x]));
  max_txt.setText(plainText(s.Fixture_Max[b][f][x]));
  colour_bx.setBackColour(chase::buttonColour(s.Fixture_Colours[b][f][x]));
  Button_Sel.setText(plainText(b + 1));
  // Fixture_Max doubles as the enable flag. On pads 2 and 3 it is also the top of the range, so a
  // maximum typed as 0 shows the button as disabled at the next redraw.
  const bool enabled = s.Fixture_Max[b][f][x] > 0;
  Check1.setValue(enabled ? 1 : 0);
  colour_bx.setEnabled(enabled);
  min_txt.setEnabled(enabled);
  max_txt.setEnabled(enabled);
  Button.setEnabled(enabled);
}

}  // namespace velorix
