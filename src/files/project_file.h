#pragma once
// The project file (.prd, header "DMX Project v1") and the project it ties
// together. The file holds the output device, the port address, entries
// 0..18 of the chase-channel map, the author, the date of the last save,
// the save counter and, up to the end of the file, the information text,
// one line of the file for each of its lines. Beside it, under its name
// less the last four characters (gala.prd gives gala), stand the project's
// chase (.chs), patch (.pat), submix (.sbm), show (.sld) and fixture (.fxt)
// files.
//
// A load reads the project file into the desk state first (readProjectFile,
// no window), then loads the five companions, each with its own header
// check, messages and refresh (loadProjectCompanions).
#include <array>
#include <cstddef>
#include <string>

#include "files/desk_files.h"
#include "files/load_report.h"
#include "files/record_file.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kProjectHeader = "DMX Project v1";
constexpr const char* kProjectRefusal = "Not a DMX Project file !";
// The entries of Chase_Channel_Map the project file holds: 0..18.
constexpr int kProjectMapEntries = 19;

// The project's name less its last four characters ("gala.prdx" gives
// "gala.p"); empty when the name has no more than four.
std::string projectBase(const std::string& projectFile);

// The six files of a project, in the order a save writes them: the project
// file, then the chase, patch, submix, show and fixture files.
struct ProjectFiles {
  std::string project, chase, patch, submix, show, fixture;
  std::array<const std::string*, 6> inSaveOrder() const { return {&project, &chase, &patch, &submix, &show, &fixture}; }
};
ProjectFiles projectFiles(const std::string& projectFile);

// The file's bytes for the present state; the information text's own line
// breaks (CR LF) split it over as many lines as it has.
std::string projectFileBytes(const DeskState& s);

// How far the parse of a project file got.
struct ProjectParse {
  // Loaded, Refused (the header is not "DMX Project v1": nothing changed)
  // or Partial (a line could not be taken; what was read before it is kept).
  files::LoadResult result = files::LoadResult::Refused;
  // A map entry outside the desk channels 0..31 stopped it: its line and value.
  bool outOfRange = false;
  std::size_t line = 0;
  long long value = 0;
};

// Reads a project file from its header on into the desk state: the device,
// the port address, map entries 0..18, author, date and counter, then every
// remaining line into Project_Info, the lines joined by CR LF. A text saved
// and loaded again therefore comes back exactly as it was. Nothing else is
// read or written.
ProjectParse parseProjectFile(DeskState& s, files::RecordReader& r);

// The read step of a load: the project file at `path` into the desk state,
// every message said, no window touched; nothing for "*.prd".
files::ReadOutcome readProjectFile(Desk& desk, const std::string& path);
// What naming a project does: both captions name it and the five companion
// names are made from its base name.
void nameProject(Desk& desk);
// The rest of a load once the project file was read: an open information
// window shows what was loaded, then the chase, patch, submix, show and
// fixture files are loaded from their companion names; one that is missing
// or refused says so and the others load all the same.
void loadProjectCompanions(Desk& desk, const files::ReadOutcome& read);

// Save Project: refuses a name that is empty, the bare pattern "*.prd", or
// one that has no base name or is one of its own companions; names the
// project in the captions and the companion names; counts the save, dates
// it, and writes the six files as one set. A failed save tells which file
// could not be written and what the project on disk holds; the counter,
// the date and Project_Changed then stay as they were. True when saved.
bool Save_File_Project(Desk& desk);

}  // namespace velorix
