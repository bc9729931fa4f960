#include "desk/overschuif.h"

#include <string>

#include "app/desk.h"
#include "app/system_info_tool.h"
#include "app/version.h"

namespace velorix {

overschuif::overschuif(Desk& desk) : DeskWindow(desk, kName, "About") {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  setClientSize(5730, 3240);
  setPosition(2400, 2400);

  lblTitle.move(360, 240, 5010, 480);
  lblTitle.setFont(toolkit::Font{"MS Sans Serif", 13.5, true, false});
  lblVersion.move(360, 780, 5010, 255);
  lblDescription.setText("Velorix A PC Based Lighting control Desk");
  lblDescription.move(360, 1140, 3720, 600);
  lblDescription.wordWrap = true;
  cmdOK.setText("OK");
  cmdOK.move(4260, 2160, 1260, 375);
  cmdSysInfo.setText("&System Info...");
  cmdSysInfo.move(4260, 2640, 1260, 375);
  defaultButton = &cmdOK;
  cancelButton = &cmdOK;

  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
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
