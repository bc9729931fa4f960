/*
 * Lays out the project information window and moves values between its boxes and the desk state.
 * Loading the form fills the boxes from that state; OK copies two of them back, while Cancel just
 * unloads, so edits live only in the boxes until OK. The two free functions let a window that is
 * already open follow a project load or a save, and they do nothing when none is loaded.
 */
#include "files/project_text.h"

#include "app/desk.h"
#include "base/desk_state.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

using toolkit::Alignment;

namespace {

// The design, in twips: the author on top, the date and the counter below
// it, the text filling the middle, OK and Cancel at the bottom right.
constexpr double kMargin = 120;
constexpr double kLabelWidth = 720, kBoxLeft = kMargin + kLabelWidth + 60;
constexpr double kBoxHeight = 300, kRowPitch = 420;
constexpr double kClientWidth = 6360;
// The text starts below two rows: 120 + 2 * 420 + 60 = 1020. The button top (1020 + 2880 + 180 =
// 4080) and the client height (4080 + 420 + 120 = 4620) follow from it, so a change here moves
// everything beneath.
constexpr double kTextTop = kMargin + 2 * kRowPitch + 60, kTextHeight = 2880;
constexpr double kButtonWidth = 1200, kButtonHeight = 420;
constexpr double kButtonTop = kTextTop + kTextHeight + 180;
constexpr double kClientHeight = kButtonTop + kButtonHeight + kMargin;

// The label of a row, right-aligned against its box.
constexpr toolkit::Rect rowLabel(double left, int row, double width) {
  // The 45 twips added to the top are taken off the height, so a label ends level with its box:
  // row 1 runs from 585 to 840, its box from 540 to 840.
  return {left, kMargin + row * kRowPitch + 45, width, kBoxHeight - 45};
}

const toolkit::WindowDesign kWindow{.width = kClientWidth, .height = kClientHeight, .left = 2400, .top = 1800,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true,
                                    .noMinButton = true, .noTaskbar = true};

// Each name repeats the string its control is given in the class; keep the two in step.
const toolkit::ControlDesign kDesign[] = {
    {.name = "Label_By", .at = rowLabel(kMargin, 0, kLabelWidth), .text = "By", .align = Alignment::Right},
    {.name = "Prj_Name", .at = {kBoxLeft, kMargin, kClientWidth - kMargin - kBoxLeft, kBoxHeight}},
    {.name = "Label_Date", .at = rowLabel(kMargin, 1, kLabelWidth), .text = "Date", .align = Alignment::Right},
    {.name = "Prj_Date", .at = {kBoxLeft, kMargin + kRowPitch, 1800, kBoxHeight}, .locked = true},
    {.name = "Label_Version", .at = rowLabel(kBoxLeft + 1800 + 120, 1, 960), .text = "Version",
     .align = Alignment::Right},
    {.name = "Prj_Version", .at = {kBoxLeft + 1800 + 120 + 960 + 60, kMargin + kRowPitch, 900, kBoxHeight},
     .align = Alignment::Right, .locked = true},
    {.name = "Text1", .at = {kMargin, kTextTop, kClientWidth - 2 * kMargin, kTextHeight},
     .tip = "Enter some Text to Describe the Project", .multiLine = true},
    {.name = "OKButton", .at = {kClientWidth - kMargin - 2 * kButtonWidth - 120, kButtonTop, kButtonWidth, kButtonHeight},
     .text = "OK", .tip = "Save and Exit"},
    {.name = "CancelButton", .at = {kClientWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight},
     .text = "Cancel", .tip = "Cancel and Exit"},
};

}  // namespace

Project_text::Project_text(Desk& desk) : DeskWindow(desk, kName, "Project Information") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  wireEvents();
}

void Project_text::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using W = Project_text;
  on(OKButton, &Control::onClick, this, &W::OKButton_Click);
  on(CancelButton, &Control::onClick, this, &W::CancelButton_Click);
}

void Project_text::Form_Load() { fill(); }

// Replaces whatever is being edited in the boxes, so call it only when the state is to win.
void Project_text::fill() {
  const DeskState& s = state();
  Text1.setText(s.Project_Info);
  Prj_Name.setText(s.Project_Author);
  Prj_Date.setText(s.Project_Date);
  Prj_Version.setText(plainText(s.Project_Version));
}

void Project_text::OKButton_Click() {
  DeskState& s = state();
  s.Project_Info = Text1.text();
  s.Project_Author = Prj_Name.text();
  // Set on every OK, even when neither text differs from the state.
  s.Project_Changed = kTrue16;
  unload();
}

void Project_text::CancelButton_Click() { unload(); }

void showProjectInformation(Desk& desk) {
  if (Project_text* info = desk.ifLoaded<Project_text>()) info->fill();
}

// Sets two boxes by hand instead of calling fill(), which would overwrite a text or author not yet
// confirmed with OK.
void showProjectSaved(Desk& desk) {
  Project_text* info = desk.ifLoaded<Project_text>();
  if (!info) return;
  const DeskState& s = desk.state();
  info->Prj_Date.setText(s.Project_Date);
  info->Prj_Version.setText(plainText(s.Project_Version));
}

}  // namespace velorix
