#pragma once
// The show file (.sld, header "DMX Show1"): the six flash buttons, nine
// lines each (name, colour, level, six channels), then Screen_Count and the
// screens 0..Screen_Count, 55 lines each (name, next, chase, instant, five
// wing settings, 13 submix levels, 33 channel levels). An empty desk's show
// stores screens 0 and 1: 166 lines.
#include <optional>
#include <string>

#include "files/desk_files.h"
#include "files/load_report.h"
#include "files/record_file.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kShowHeader = "DMX Show1";
// The tables hold screens 0..99: no show stores or loads more.
constexpr int kShowHighestScreen = 99;

// The file's bytes for the present tables. A Screen_Count of 100 (recording
// screen 99 gives it) is written as 99, the highest screen there is, so the
// file stays whole and loadable.
std::string showFileBytes(const DeskState& s);

// How far the parse of a show file got.
struct ShowParse {
  // Loaded, Refused (wrong header: nothing changed) or Partial.
  files::LoadResult result = files::LoadResult::Refused;
  // The flash buttons whose nine lines were all read, from button 0 on.
  int flashButtonsRead = 0;
  // A stored screen count outside 0..kShowHighestScreen: neither it nor
  // any screen was read.
  std::optional<long long> countOutOfRange;
};

// Reads a show file from its header on into the flash and screen tables,
// each cell as its line comes, and nothing else: no window is read or
// written. A bad or missing line stops it, the cells before it keeping their
// new values and the others their old ones (`reader` then says where and why).
ShowParse parseShowFile(files::RecordReader& reader, DeskState& s);

// The playback wing after a parse that was not refused: the caption and
// colour of each flash button read in full that has a name, the caption
// "Playback desk  " + Show_File, and the name of the screen in its Screen_num
// box.
void showShowOnWing(Desk& desk, const ShowParse& parse);

// The two steps of a load, as the main desk's file table runs them: the
// read of the file at `path` into the tables (nothing for "*.sld"; every
// message said, no window touched), then the wing's refresh.
files::ReadOutcome readShowFile(Desk& desk, const std::string& path);
void showShowFile(Desk& desk, const files::ReadOutcome& read);

// Writes the show to Show_File; nothing when it is "*.sld"; false (after a
// message, the old file being kept) when the file could not be written.
bool Save_File_Show(Desk& desk);
// Reads Show_File (nothing when it is "*.sld"), then refreshes the wing;
// says so when the file was refused, could not be opened or was not read to
// its end.
files::LoadResult Load_File_Show(Desk& desk);

}  // namespace velorix
