#pragma once
// The project information window: the free text that describes the
// project, its author, and the date and counter of its last save. OK takes
// the text and the author into the desk state; Cancel leaves them. It fills
// its boxes when it opens, and it is modeless.
#include "base/desk_window.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

namespace velorix {

class Project_text : public DeskWindow {
 public:
  static constexpr const char* kName = "Project_text";
  explicit Project_text(Desk& desk);

  toolkit::Label Label_By{*this, "Label_By"};
  toolkit::TextBox Prj_Name{*this, "Prj_Name"};
  toolkit::Label Label_Date{*this, "Label_Date"};
  toolkit::TextBox Prj_Date{*this, "Prj_Date"};
  toolkit::Label Label_Version{*this, "Label_Version"};
  toolkit::TextBox Prj_Version{*this, "Prj_Version"};
  toolkit::TextBox Text1{*this, "Text1"};
  toolkit::Button OKButton{*this, "OKButton"};
  toolkit::Button CancelButton{*this, "CancelButton"};

  // The four boxes from Project_Info, Project_Author, Project_Date and
  // Project_Version.
  void fill();

  void OKButton_Click();
  void CancelButton_Click();

 protected:
  void Form_Load() override;

 private:
  void wireEvents();
};

// An open information window after a project was loaded: it shows the
// loaded project. Nothing when it is not open.
void showProjectInformation(Desk& desk);
// An open information window after a save: its date and counter show the
// save (the text and the author being edited are left as they are).
void showProjectSaved(Desk& desk);

}  // namespace velorix
