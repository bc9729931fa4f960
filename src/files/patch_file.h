#pragma once
// The patch file (.pat, header "DMXPATCHV3"): the three texts of each desk
// channel (description, short name, colour) and Patch_Table entries 0..64,
// 162 lines in all. Addresses 66..512 are neither written nor read.
#include <string>

#include "files/load_report.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kPatchHeader = "DMXPATCHV3";
constexpr int kPatchFileEntries = 65;

// The file's bytes for the present tables.
std::string patchFileBytes(const DeskState& s);

// Writes the patch file to Patch_File; false (after a message) when it could
// not be written, the old file then being kept.
bool Save_File_Patch(Desk& desk);
// Reads the patch file from Patch_File into the tables and refreshes the
// main desk's channel texts and the patch editor; nothing when Patch_File is
// "*.pat".
files::LoadResult Load_File_Patch(Desk& desk);

}  // namespace velorix
