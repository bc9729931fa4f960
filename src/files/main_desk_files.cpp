// The main desk's file commands: the table of its formats and the load and
// save commands that run a row of it.
#include <cstdlib>

#include "app/desk.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"
#include "files/desk_files.h"
#include "files/frm_open_dlg.h"
#include "files/chase_file.h"
#include "files/patch_file.h"
#include "files/project_file.h"
#include "files/show_file.h"
#include "files/submix_file.h"

namespace velorix::files {

namespace {

// The save of a show names the file in the playback wing's caption, also
// when the name is the bare pattern and nothing is written.
void nameShowOnWing(Desk& d) { d.Playdesk().setCaption("Playback desk  " + d.state().Show_File); }

const DeskFileFormat kDeskFiles[] = {
    {.which = DeskFile::Patch,
     .extension = "pat",
     .currentName = [](Desk& d) -> std::string& { return d.state().Patch_File; },
     .load = {.title = " Load Velorix Patch File", .filter = "PAT|*.pat", .defaultExt = "pat"},
     .save = {.title = " Save Velorix Patch File", .filter = "*.pat", .defaultExt = "pat"},
     .saveSkipsPattern = true,
     .read = readPatchFile,
     .refresh = showPatchFile,
     .write = Save_File_Patch},
    {.which = DeskFile::Submix,
     .extension = "sbm",
     .currentName = [](Desk& d) -> std::string& { return d.Hoofdblad().Submix_File; },
     .load = {.title = " Load Velorix Submix File", .filter = "SBM|*.sbm", .defaultExt = nullptr},
     .save = {.title = " Save Velorix Submix File", .filter = "*.sbm", .defaultExt = "sbm"},
     .saveSkipsPattern = true,
     .read = readSubmixFile,
     .refresh = showSubmixFile,
     .write = Save_File_Submix},
    {.which = DeskFile::Show,
     .extension = "sld",
     .currentName = [](Desk& d) -> std::string& { return d.state().Show_File; },
     .load = {.title = " Load Velorix Show File", .filter = "SLD|*.sld", .defaultExt = nullptr},
     .save = {.title = " Save Velorix Show File", .filter = "*.sld", .defaultExt = "sld", .named = nameShowOnWing},
     .saveSkipsPattern = true,
     .read = readShowFile,
     .refresh = showShowFile,
     .write = Save_File_Show},
    // Any chosen name but an empty one is written: the chase file has no
    // bare-pattern exception.
    {.which = DeskFile::Chase,
     .extension = "chs",
     .currentName = [](Desk& d) -> std::string& { return d.Hoofdblad().Chase_File; },
     .load = {.title = " Load Velorix Chase File", .filter = "CHS|*.chs", .defaultExt = "chs"},
     .save = {.title = " Save Velorix Chase File", .filter = "CHS|*.chs", .defaultExt = "chs"},
     .saveSkipsPattern = false,
     .read = readChaseFile,
     .refresh = showChaseFile,
     .write = Save_File_Chase},
    // Save Project itself refuses an empty name or the bare pattern, with
    // its message; a load names the project before the file is read.
    {.which = DeskFile::Project,
     .extension = "prd",
     .currentName = [](Desk& d) -> std::string& { return d.state().Project_File; },
     .load = {.title = " Load Velorix Project", .filter = "PRD|*.prd", .defaultExt = nullptr, .named = nameProject},
     .save = {.title = " Save Velorix Project", .filter = "PRD|*.prd", .defaultExt = "prd"},
     .saveSkipsPattern = false,
     .read = readProjectFile,
     .refresh = loadProjectCompanions,
     .write = Save_File_Project},
};

bool nothingLoaded(LoadResult r) { return r == LoadResult::NotOpened || r == LoadResult::Refused; }

// Every current file name and the two captions that name files, as a load
// command found them: a load that reads nothing puts them back.
class NamesKept {
 public:
  explicit NamesKept(Desk& d)
      : state_(d.state()), main_(d.Hoofdblad()), wing_(d.Playdesk()), patch_(state_.Patch_File),
        show_(state_.Show_File), project_(state_.Project_File), chase_(main_.Chase_File), submix_(main_.Submix_File),
        fixture_(main_.Fixture_File), mainCaption_(main_.caption()), wingCaption_(wing_.caption()) {}

  void putBack() const {
    state_.Patch_File = patch_;
    state_.Show_File = show_;
    state_.Project_File = project_;
    main_.Chase_File = chase_;
    main_.Submix_File = submix_;
    main_.Fixture_File = fixture_;
    main_.setCaption(mainCaption_);
    wing_.setCaption(wingCaption_);
  }

 private:
  DeskState& state_;
  Hoofdblad& main_;
  Playdesk& wing_;
  std::string patch_, show_, project_, chase_, submix_, fixture_, mainCaption_, wingCaption_;
};

// The dialog as the command sets it: the current name, else the pattern.
FileDialog& dialogFor(Desk& desk, const DeskFileFormat& f, const DialogSettings& settings) {
  FileDialog& d = sharedFileDialog(desk);
  const std::string& current = f.currentName(desk);
  d.FileName = current.empty() ? f.pattern() : current;
  if (settings.defaultExt) d.DefaultExt = settings.defaultExt;
  d.Filter = settings.filter;
  d.DialogTitle = settings.title;
  return d;
}

}  // namespace

const DeskFileFormat& deskFile(DeskFile which) {
  for (const DeskFileFormat& f : kDeskFiles)
    if (f.which == which) return f;
  std::abort();  // every DeskFile has its row
}

LoadResult loadDeskFile(Desk& desk, const DeskFileFormat& format) {
  const std::string path = format.currentName(desk);
  const ReadOutcome read = format.read(desk, path);
  if (read.changed()) format.refresh(desk, read);
  return read.result;
}

void loadCommand(Desk& desk, DeskFile which) {
  const DeskFileFormat& f = deskFile(which);
  FileDialog& d = dialogFor(desk, f, f.load);
  if (!d.ShowOpen()) return;
  const NamesKept before(desk);
  f.currentName(desk) = d.FileName;
  if (f.load.named) f.load.named(desk);
  if (nothingLoaded(loadDeskFile(desk, f))) before.putBack();
}

void saveCommand(Desk& desk, DeskFile which) {
  const DeskFileFormat& f = deskFile(which);
  FileDialog& d = dialogFor(desk, f, f.save);
  if (!d.ShowSave()) return;
  std::string& name = f.currentName(desk);
  name = d.FileName;
  if (f.save.named) f.save.named(desk);
  if (name.empty() || (f.saveSkipsPattern && name == f.pattern())) return;
  f.write(desk);
}

}  // namespace velorix::files

namespace velorix {

void Hoofdblad::loadpatch_Click() { files::loadCommand(desk(), files::DeskFile::Patch); }
void Hoofdblad::savepatch_Click() { files::saveCommand(desk(), files::DeskFile::Patch); }
void Hoofdblad::Load_Submix_Click() { files::loadCommand(desk(), files::DeskFile::Submix); }
void Hoofdblad::Save_Submix_Click() { files::saveCommand(desk(), files::DeskFile::Submix); }
void Hoofdblad::loadshow_Click() { files::loadCommand(desk(), files::DeskFile::Show); }
void Hoofdblad::saveshow_Click() { files::saveCommand(desk(), files::DeskFile::Show); }
void Hoofdblad::LoadChase_Click() { files::loadCommand(desk(), files::DeskFile::Chase); }
void Hoofdblad::SaveChase_Click() { files::saveCommand(desk(), files::DeskFile::Chase); }
void Hoofdblad::loadproject_Click() { files::loadCommand(desk(), files::DeskFile::Project); }
void Hoofdblad::Save_As_Project_Click() { files::saveCommand(desk(), files::DeskFile::Project); }
// No dialog: the current project name, as it stands.
void Hoofdblad::SaveProject_Click() { Save_File_Project(desk()); }

}  // namespace velorix
