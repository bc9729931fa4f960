// The main desk's show file commands, "&Save Show" and "&Load Show": each
// sets the shared file dialog, shows it, takes the chosen name as Show_File
// and writes or loads the show. A cancelled dialog changes nothing; a file
// that could not be opened, or that was refused, does not become the
// current one.
#include "app/desk.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "files/frm_open_dlg.h"
#include "files/show_file.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

bool nothingLoaded(files::LoadResult r) {
  return r == files::LoadResult::NotOpened || r == files::LoadResult::Refused;
}

std::string currentElse(const std::string& current, const char* pattern) {
  return current.empty() ? pattern : current;
}

}  // namespace

void Hoofdblad::loadshow_Click() {
  DeskState& s = state();
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentElse(s.Show_File, "*.sld");
  // The default extension is kept from the last command.
  d.Filter = "SLD|*.sld";
  d.DialogTitle = " Load Velorix Show File";
  if (!d.ShowOpen()) return;
  const std::string previous = s.Show_File;
  s.Show_File = d.FileName;
  if (nothingLoaded(Load_File_Show(desk()))) s.Show_File = previous;
}

void Hoofdblad::saveshow_Click() {
  DeskState& s = state();
  FileDialog& d = sharedFileDialog(desk());
  d.FileName = currentElse(s.Show_File, "*.sld");
  d.DefaultExt = "sld";
  d.Filter = "*.sld";
  d.DialogTitle = " Save Velorix Show File";
  if (!d.ShowSave()) return;
  s.Show_File = d.FileName;
  desk().Playdesk().setCaption("Playback desk  " + s.Show_File);
  if (s.Show_File.empty() || s.Show_File == "*.sld") return;
  Save_File_Show(desk());
}

}  // namespace velorix
