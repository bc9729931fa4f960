#pragma once
// The patch file (.pat, header "DMXPATCHV3"): the three texts of each desk
// channel (description, short name, colour) and Patch_Table entries 0..64,
// 162 lines in all. Addresses 66..512 are neither written nor read.
#include <string>

#include "files/desk_files.h"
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
// Reads the patch file at `path` into Channel_Info and Patch_Table, and
// touches no window; nothing when `path` is "*.pat". Its records are the
// channel strips: the reader reaches a strip when it starts on its texts.
files::ReadOutcome readPatchFile(Desk& desk, const std::string& path);
// After a read: the main desk's strips the reader reached show their texts,
// and the patch editor, if loaded, its caption and entries.
void showPatchFile(Desk& desk, const files::ReadOutcome& read);
// Reads Patch_File, then refreshes the windows.
files::LoadResult Load_File_Patch(Desk& desk);

}  // namespace velorix
