#pragma once
// The About window: the program's title, version and description, an OK
// button and a button that starts the system information program.
#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/label.h"

namespace velorix {

class overschuif : public DeskWindow {
 public:
  static constexpr const char* kName = "overschuif";
  explicit overschuif(Desk& desk);

  toolkit::Label lblTitle{*this, "lblTitle"};
  toolkit::Label lblVersion{*this, "lblVersion"};
  toolkit::Label lblDescription{*this, "lblDescription"};
  toolkit::Button cmdOK{*this, "cmdOK"};
  toolkit::Button cmdSysInfo{*this, "cmdSysInfo"};

  void cmdOK_Click();
  void cmdSysInfo_Click();
  // Starts the platform's system information program, or says it cannot.
  void StartSysInfo();

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
};

}  // namespace velorix
