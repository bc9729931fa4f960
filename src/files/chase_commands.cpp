// The main desk's chase file commands: each sets the shared file dialog,
// shows it, takes the chosen name as Chase_File and loads or writes all
// chases. A cancelled dialog changes nothing; a file that could not be
// opened, or that was refused, does not become the current one.
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "files/chase_file.h"
#include "files/frm_open_dlg.h"

namespace velorix {

namespace {

std::string currentOr(const std::string& current, const char* pattern) {
  return current.empty() ? pattern : current;
}

}  // namespace

void Hoofdblad::LoadChase_Click() {
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentOr(Chase_File, "*.chs");
  d.DefaultExt = "chs";
  d.Filter = "CHS|*.chs";
  d.DialogTitle = " Load Velorix Chase File";
  if (!d.ShowOpen()) return;
  const std::string previous = Chase_File;
  Chase_File = d.FileName;
  const files::LoadResult r = Load_File_Chase(desk());
  if (r == files::LoadResult::NotOpened || r == files::LoadResult::Refused) Chase_File = previous;
}

// The chase file has no bare-pattern exception: any name but an empty one
// is written.
void Hoofdblad::SaveChase_Click() {
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentOr(Chase_File, "*.chs");
  d.DefaultExt = "chs";
  d.Filter = "CHS|*.chs";
  d.DialogTitle = " Save Velorix Chase File";
  if (!d.ShowSave()) return;
  Chase_File = d.FileName;
  if (Chase_File.empty()) return;
  Save_File_Chase(desk());
}

}  // namespace velorix
