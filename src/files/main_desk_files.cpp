// The main desk's patch and submix file commands: each sets the shared file
// dialog, shows it, takes the chosen name as the current file name and
// loads or writes the file. A cancelled dialog changes nothing; a file that
// could not be opened, or that was refused, does not become the current one.
#include "app/desk.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "files/frm_open_dlg.h"
#include "files/patch_file.h"
#include "files/submix_file.h"

namespace velorix {

namespace {

bool nothingLoaded(files::LoadResult r) {
  return r == files::LoadResult::NotOpened || r == files::LoadResult::Refused;
}

std::string currentElse(const std::string& current, const char* pattern) {
  return current.empty() ? pattern : current;
}

}  // namespace

void Hoofdblad::loadpatch_Click() {
  DeskState& s = state();
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentElse(s.Patch_File, "*.pat");
  d.DefaultExt = "pat";
  d.Filter = "PAT|*.pat";
  d.DialogTitle = " Load Velorix Patch File";
  if (!d.ShowOpen()) return;
  const std::string previous = s.Patch_File;
  s.Patch_File = d.FileName;
  if (nothingLoaded(Load_File_Patch(desk()))) s.Patch_File = previous;
}

void Hoofdblad::savepatch_Click() {
  DeskState& s = state();
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentElse(s.Patch_File, "*.pat");
  d.DefaultExt = "pat";
  d.Filter = "*.pat";
  d.DialogTitle = " Save Velorix Patch File";
  if (!d.ShowSave()) return;
  s.Patch_File = d.FileName;
  if (s.Patch_File.empty() || s.Patch_File == "*.pat") return;
  Save_File_Patch(desk());
}

void Hoofdblad::Load_Submix_Click() {
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentElse(Submix_File, "*.sbm");
  // The default extension is kept from the last command.
  d.Filter = "SBM|*.sbm";
  d.DialogTitle = " Load Velorix Submix File";
  if (!d.ShowOpen()) return;
  const std::string previous = Submix_File;
  Submix_File = d.FileName;
  if (nothingLoaded(Load_File_Submix(desk()))) Submix_File = previous;
}

void Hoofdblad::Save_Submix_Click() {
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentElse(Submix_File, "*.sbm");
  d.DefaultExt = "sbm";
  d.Filter = "*.sbm";
  d.DialogTitle = " Save Velorix Submix File";
  if (!d.ShowSave()) return;
  Submix_File = d.FileName;
  if (Submix_File.empty() || Submix_File == "*.sbm") return;
  Save_File_Submix(desk());
}

}  // namespace velorix
