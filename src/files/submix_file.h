#pragma once
// The submix file (.sbm, header "DMXSUBMIXV4"): for each of the twelve
// submixes its name and its 32 levels, 397 lines in all.
#include <string>

#include "files/desk_files.h"
#include "files/load_report.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kSubmixHeader = "DMXSUBMIXV4";

std::string submixFileBytes(const DeskState& s);

// Writes the submixes to the main desk's Submix_File; nothing when it is
// "*.sbm"; false (after a message) when the file could not be written.
bool Save_File_Submix(Desk& desk);
// Reads the submix file at `path` into the submix tables, and touches no
// window; nothing when `path` is "*.sbm". Its records are the submixes: the
// reader reaches one when it has read its name.
files::ReadOutcome readSubmixFile(Desk& desk, const std::string& path);
// After a read: the playback wing's name boxes and fader tool tips of the
// submixes the reader reached, and the main desk's Submix_Text.
void showSubmixFile(Desk& desk, const files::ReadOutcome& read);
// Reads the main desk's Submix_File, then refreshes the windows.
files::LoadResult Load_File_Submix(Desk& desk);

}  // namespace velorix
