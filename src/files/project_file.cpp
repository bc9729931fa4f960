#include "files/project_file.h"

#include <cstdint>
#include <limits>
#include <span>

#include "app/desk.h"
#include "base/desk_state.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "files/chase_file.h"
#include "files/file_system.h"
#include "files/fixture_file.h"
#include "files/patch_file.h"
#include "files/project_text.h"
#include "files/show_file.h"
#include "files/submix_file.h"
#include "playback/playdesk.h"

namespace velorix {

namespace {

constexpr int kLastDeskChannel = 31;

// The name less its last `n` characters (a character of UTF-8 counts once).
std::string withoutLast(const std::string& name, int n) {
  std::size_t end = name.size();
  for (int i = 0; i < n; ++i) {
    if (end == 0) return {};
    --end;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  }
  return name.substr(0, end);
}

// The names Save Project does not write to: no name, the bare pattern, a
// name that leaves no base name, or one that is a companion of its own
// (gala.sld: the show would be written over the project file).
bool validSaveName(const std::string& name) {
  if (name.empty() || name == "*.prd" || projectBase(name).empty()) return false;
  const ProjectFiles f = projectFiles(name);
  for (const std::string* companion : f.inSaveOrder())
    if (companion != &f.project && *companion == name) return false;
  return true;
}

std::string today(Desk& desk) {
  const auto& today = desk.platform().today;
  return today ? today() : std::string();
}

// "a", "a and b", "a, b and c".
std::string listed(std::span<const files::FileToSave> files) {
  std::string out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) out += i + 1 == files.size() ? " and " : ", ";
    out += files[i].path;
  }
  return out;
}

// What the operator is told after a failed save: the file that could not
// be written, why, and what each file of the project on disk holds now.
void sayNotSaved(Desk& desk, std::span<const files::FileToSave> set, const files::SetSaveFailure& f) {
  const std::string& failed = set[f.file].path;
  std::string text = "Cannot save the project: the file " + failed + " could not be written (" + f.failure.error + "). ";
  const auto before = set.first(f.replaced);
  const auto after = set.subspan(f.file + 1);
  if (before.empty() && f.failure.left != files::SaveLeft::PartialFile) {
    text += "Nothing of the project was saved: its files on disk are as they were.";
  } else {
    text += "The project on disk is saved only in part: ";
    if (!before.empty()) text += listed(before) + (before.size() == 1 ? " holds" : " hold") + " the new project; ";
    switch (f.failure.left) {
      case files::SaveLeft::OldFile: text += failed + " is as it was"; break;
      case files::SaveLeft::NoFile: text += "no file " + failed + " was made"; break;
      case files::SaveLeft::OtherThing: text += failed + " was not changed"; break;
      case files::SaveLeft::PartialFile:
        text += failed + " was rewritten only in part, and its whole new contents are kept as " + f.failure.copy;
        break;
    }
    if (!after.empty()) text += "; " + listed(after) + (after.size() == 1 ? " is as it was" : " are as they were") + " before";
    text += ".";
  }
  desk.dialogs().message(text, toolkit::MsgIcon::Warning, toolkit::MsgButtons::OK);
}

}  // namespace

std::string projectBase(const std::string& projectFile) { return withoutLast(projectFile, 4); }

ProjectFiles projectFiles(const std::string& projectFile) {
  const std::string base = projectBase(projectFile);
  return {.project = projectFile,
          .chase = base + ".chs",
          .patch = base + ".pat",
          .submix = base + ".sbm",
          .show = base + ".sld",
          .fixture = base + ".fxt"};
}

std::string projectFileBytes(const DeskState& s) {
  files::RecordWriter w;
  w.text(kProjectHeader);
  w.integer(s.Output_Device);
  w.integer(s.Port_Address);
  for (int p = 0; p < kProjectMapEntries; ++p) w.integer(s.Chase_Channel_Map[p]);
  w.text(s.Project_Author);
  w.text(s.Project_Date);
  w.integer(s.Project_Version);
  // The text's own CR LF end its lines; the file's last line end follows it.
  w.textBlock(s.Project_Info);
  return w.bytes();
}

ProjectParse parseProjectFile(DeskState& s, files::RecordReader& r) {
  ProjectParse out;
  std::string line;
  if (!r.next(line) || line != kProjectHeader) return out;
  out.result = files::LoadResult::Partial;
  if (!r.integer(s.Output_Device) || !r.integer(s.Port_Address)) return out;
  for (int p = 0; p < kProjectMapEntries; ++p) {
    std::int16_t entry = 0;
    if (!r.integer(entry)) return out;
    // The chase runner drives the desk channel an entry names.
    if (entry < 0 || entry > kLastDeskChannel) {
      out.outOfRange = true;
      out.line = r.lineNumber();
      out.value = entry;
      return out;
    }
    s.Chase_Channel_Map[p] = entry;
  }
  if (!r.text(s.Project_Author) || !r.text(s.Project_Date) || !r.integer(s.Project_Version)) return out;
  // The lines up to the end of the file, joined by CR LF and with no line
  // break after the last: the text that was saved, exactly.
  s.Project_Info.clear();
  for (bool first = true; r.next(line); first = false) {
    if (!first) s.Project_Info += "\r\n";
    s.Project_Info += line;
  }
  out.result = files::LoadResult::Loaded;
  return out;
}

files::ReadOutcome readProjectFile(Desk& desk, const std::string& path) {
  if (path == "*.prd") return {files::LoadResult::Skipped};
  const std::optional<std::string> bytes = files::readFileOrSay(desk, path);
  if (!bytes) return {files::LoadResult::NotOpened};
  files::RecordReader r(*bytes);
  const ProjectParse p = parseProjectFile(desk.state(), r);
  if (p.result == files::LoadResult::Refused) {
    files::refuse(desk, kProjectRefusal);
  } else if (p.result == files::LoadResult::Partial) {
    if (p.outOfRange) files::sayOutOfRange(desk, path, p.line, p.value, 0, kLastDeskChannel);
    else files::sayStopped(desk, path, r);
  }
  return {p.result};
}

void nameProject(Desk& desk) {
  DeskState& s = desk.state();
  desk.Playdesk().setCaption("Playback desk  " + s.Project_File);
  Hoofdblad& main = desk.Hoofdblad();
  main.setCaption(" Velorix   " + s.Project_File);
  const ProjectFiles f = projectFiles(s.Project_File);
  main.Chase_File = f.chase;
  s.Patch_File = f.patch;
  main.Submix_File = f.submix;
  s.Show_File = f.show;
  main.Fixture_File = f.fixture;
}

void loadProjectCompanions(Desk& desk, const files::ReadOutcome&) {
  showProjectInformation(desk);
  // Each with its own header check, messages and refresh.
  Load_File_Chase(desk);
  Load_File_Patch(desk);
  Load_File_Submix(desk);
  Load_File_Show(desk);
  Load_File_Fixture(desk);
}

bool Save_File_Project(Desk& desk) {
  DeskState& s = desk.state();
  if (!validSaveName(s.Project_File)) {
    // Whichever button is pressed, nothing is written.
    desk.dialogs().message("Invalid Save Name ", toolkit::MsgIcon::Question, toolkit::MsgButtons::OKCancel,
                           " Save Project", toolkit::MsgAnswer::Cancel);
    return false;
  }
  nameProject(desk);

  // Counted and dated as it is written; a save that fails counts for
  // nothing. (The counter stops at the largest number it holds.)
  const std::int16_t version = s.Project_Version;
  const std::string date = s.Project_Date;
  if (s.Project_Version < std::numeric_limits<std::int16_t>::max()) ++s.Project_Version;
  s.Project_Date = today(desk);

  const Hoofdblad& main = desk.Hoofdblad();
  const files::FileToSave set[] = {
      {s.Project_File, projectFileBytes(s)}, {main.Chase_File, chaseFileBytes(s)},
      {s.Patch_File, patchFileBytes(s)},     {main.Submix_File, submixFileBytes(s)},
      {s.Show_File, showFileBytes(s)},       {main.Fixture_File, fixtureFileBytes(s)},
  };
  files::SetSaveFailure failure;
  if (!desk.fileSystem().writeSet(set, failure)) {
    s.Project_Version = version;
    s.Project_Date = date;
    sayNotSaved(desk, set, failure);
    return false;
  }
  s.Project_Changed = kFalse16;
  showProjectSaved(desk);
  return true;
}

}  // namespace velorix
