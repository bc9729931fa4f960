#include "desk/overschuif.h"

#include <string>

#include "app/desk.h"
#include "app/system_info_tool.h"
#include "app/version.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace velorix {

namespace {

// The design, in twips: the title, version and description down the left,
// OK and System Info on the right below them.
const toolkit::WindowDesign kWindow{.width = 5730, .height = 3240, .left = 2400, .top = 2400,
                                    .border = toolkit::BorderStyle::FixedDialog, .noMaxButton = true,
                                    .noMinButton = true, .noTaskbar = true, .defaultButton = "cmdOK",
                                    .cancelButton = "cmdOK"};

const toolkit::ControlDesign kDesign[] = {
    {.name = "lblTitle", .at = {360, 240, 5010, 480}, .font = toolkit::Font{"MS Sans Serif", 13.5, true, false}},
    {.name = "lblVersion", .at = {360, 780, 5010, 255}},
    {.name = "lblDescription", .at = {360, 1140, 3720, 600}, .text = "Velorix A PC Based Lighting control Desk",
     .wordWrap = true},
    {.name = "cmdOK", .at = {4260, 2160, 1260, 375}, .text = "OK"},
    {.name = "cmdSysInfo", .at = {4260, 2640, 1260, 375}, .text = "&System Info..."},
};

}  // namespace

overschuif::overschuif(Desk& desk) : DeskWindow(desk, kName, "About") {
  toolkit::applyDesign(*this, kWindow, kDesign);
  wireEvents();
}

void overschuif::wireEvents() {
  using toolkit::Control;
  using toolkit::on;
  using W = overschuif;
  on(cmdOK, &Control::onClick, this, &W::cmdOK_Click);
  on(cmdSysInfo, &Control::onClick, this, &W::cmdSysInfo_Click);
}

void overschuif::Form_Load() {
  const std::string& title = desk().dialogs().applicationTitle();
  setCaption("About " + title);
  lblTitle.setText(title);
  lblVersion.setText("Version " + std::to_string(kProgramVersion.major) + "." +
                     std::to_string(kProgramVersion.minor) + "." + std::to_string(kProgramVersion.revision));
}

void overschuif::cmdOK_Click() { unload(); }

void overschuif::cmdSysInfo_Click() { StartSysInfo(); }

void overschuif::StartSysInfo() {
  // The platform looks the program up in a fixed list (there is no registry
  // to ask here) and starts it without a shell.
  if (SystemInfoTool* tool = desk().platform().systemInfo) {
    if (const auto program = tool->find(); program && tool->start(*program)) return;
  }
  desk().dialogs().message("System Information Is Unavailable At This Time");
}

}  // namespace velorix
