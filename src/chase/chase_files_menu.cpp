// The chase wing's File menu: load a chase file, save the chase shown, save
// all chases. Each asks for a file anew (the wing keeps no current name)
// and sets no dialog title of its own.
#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chases.h"
#include "files/chase_file.h"
#include "files/frm_open_dlg.h"
#include "files/load_report.h"

namespace velorix {

namespace {

FileDialog& chaseDialog(Desk& desk, const std::string* fileName) {
  return wingFileDialog(desk, "CHS", "CHS|*.CHS", fileName);
}

}  // namespace

void Chases::Load_File_Click() {
  FileDialog& d = chaseDialog(desk(), nullptr);
  if (!d.ShowOpen()) return;
  loadChaseFileIntoWing(desk(), d.FileName);
}

void Chases::Single_Save_Click() {
  const std::string none;
  FileDialog& d = chaseDialog(desk(), &none);
  if (!d.ShowSave() || d.FileName.empty()) return;
  files::writeFileOrSay(desk(), d.FileName, singleChaseFileBytes(state(), chase()));
}

// The caption names the file only once it holds the chases.
void Chases::Save_all_Click() {
  const std::string none;
  FileDialog& d = chaseDialog(desk(), &none);
  if (!d.ShowSave() || d.FileName.empty()) return;
  const std::string path = d.FileName;
  if (files::writeFileOrSay(desk(), path, chaseFileBytes(state()))) setCaption(" Chase Desk    " + path);
}

}  // namespace velorix
