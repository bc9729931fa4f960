#pragma once
// The submix file (.sbm, header "DMXSUBMIXV4"): for each of the twelve
// submixes its name and its 32 levels, 397 lines in all.
#include <string>

#include "files/load_report.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kSubmixHeader = "DMXSUBMIXV4";

std::string submixFileBytes(const DeskState& s);

// Writes the submixes to the main desk's Submix_File; nothing when it is
// "*.sbm"; false (after a message) when the file could not be written.
bool Save_File_Submix(Desk& desk);
// Reads Submix_File into the submix tables and refreshes the playback wing's
// name boxes and fader tool tips and the main desk's Submix_Text.
files::LoadResult Load_File_Submix(Desk& desk);

}  // namespace velorix
