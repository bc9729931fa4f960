/*
 * Stores the submix names and levels as record lines and reads them back into the desk state. As
 * with the show file, reading changes tables only, and a separate step then updates the windows
 * from the outcome's record count.
 */
#include "files/submix_file.h"

#include "app/desk.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "files/loading_file.h"
#include "files/record_file.h"

namespace velorix {

std::string submixFileBytes(const DeskState& s) {
  files::RecordWriter w;
  w.text(kSubmixHeader);
  for (int k = 0; k < 12; ++k) {
    w.text(s.Submix_Names[k]);
    // The table is indexed channel first, but the file runs submix by submix; the reader must keep
    // the same nesting.
    for (int c = 0; c < 32; ++c) w.integer(s.Submix_Levels[c][k]);
  }
  return w.bytes();
}

bool Save_File_Submix(Desk& desk) {
  const std::string& path = desk.Hoofdblad().Submix_File;
  if (path == "*.sbm") return true;
  return files::writeFileOrSay(desk, path, submixFileBytes(desk.state()));
}

files::ReadOutcome readSubmixFile(Desk& desk, const std::string& path) {
  files::LoadingFile file(desk, path, "*.sbm", kSubmixHeader, "Not a DMX SUBMIX V.4 file !");
  if (!file.open()) return file.notRead();
  DeskState& s = desk.state();
  files::RecordReader& r = file.reader();
  bool complete = true;
  int named = 0;
  for (int k = 0; k < 12 && complete; ++k) {
    if (!r.text(s.Submix_Names[k])) {
      complete = false;
      break;
    }
    // Counted before the levels, so a file that breaks off in the levels of the fifth submix
    // reports 5 and that submix's new name is still shown.
    ++named;
    for (int c = 0; c < 32 && complete; ++c) complete = r.integer(s.Submix_Levels[c][k]);
  }
  return file.finish(complete, named);
}

void showSubmixFile(Desk& desk, const files::ReadOutcome& read) {
  const DeskState& s = desk.state();
  Hoofdblad& main = desk.Hoofdblad();
  for (int k = 0; k < read.records && k < 12; ++k) main.showSubmixOnWing(k, s.Submix_Names[k]);
  const int current = s.Current_Submix;
  // Set whatever the number of records, but only when the current submix is a valid index.
  if (current >= 0 && current < 12) main.Submix_Text.setText(s.Submix_Names[current]);
}

files::LoadResult Load_File_Submix(Desk& desk) {
  return files::loadDeskFile(desk, files::deskFile(files::DeskFile::Submix));
}

}  // namespace velorix
