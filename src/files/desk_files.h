#pragma once
// The main desk's file formats as one table, one row per format: its
// extension, its current file name, the settings its load and save commands
// give the shared file dialog, its reader, the refresh of the windows after
// a read, and its writer. The menu commands of the main desk run a row; a
// new format is a new row.
//
// A load is two steps: the reader reads the file into the desk state (the
// record reader and the tables only, no window), then the refresh shows on
// the windows what the reader changed.
#include <string>

#include "files/load_report.h"

namespace velorix {
class Desk;
}

namespace velorix::files {

// How a read ended, and how many of the format's records it reached (the
// one it stopped in included); the refresh shows those.
struct ReadOutcome {
  LoadResult result = LoadResult::Skipped;
  int records = 0;
  // The file held its format's whole set (a chase file's "All" variant).
  bool wholeSet = false;
  // Tables may have changed, so the windows are refreshed.
  bool changed() const { return result == LoadResult::Loaded || result == LoadResult::Partial; }
};

// What a command sets in the shared dialog before it shows it.
struct DialogSettings {
  const char* title;       // DialogTitle
  const char* filter;      // Filter
  const char* defaultExt;  // DefaultExt; nullptr: kept as the last command left it
  // Runs once the command has taken the chosen name as the current one,
  // before anything is read or written (a caption that names the file, or
  // the names a project gives its companions); nullptr: nothing.
  void (*named)(Desk&) = nullptr;
};

enum class DeskFile { Patch, Submix, Show, Chase, Project };

struct DeskFileFormat {
  DeskFile which;
  // "pat": the file name's extension; "*.pat" is proposed in the dialog
  // when there is no current name.
  const char* extension;
  std::string& (*currentName)(Desk&);
  DialogSettings load;
  DialogSettings save;
  // The save writes nothing when the chosen name is the bare pattern.
  bool saveSkipsPattern;
  // Reads the file at `path` into the desk state. Messages go to the
  // platform's dialogs; no window is made or touched.
  ReadOutcome (*read)(Desk&, const std::string& path);
  // Shows what the read changed on the windows.
  void (*refresh)(Desk&, const ReadOutcome&);
  // Writes the file to the current name; false (after a message) when it
  // could not be written.
  bool (*write)(Desk&);

  std::string pattern() const { return std::string("*.") + extension; }
};

const DeskFileFormat& deskFile(DeskFile which);

// Reads the format's current file, then refreshes the windows if the read
// changed anything.
LoadResult loadDeskFile(Desk& desk, const DeskFileFormat& format);

// The main desk's menu commands. Load: the dialog, then the chosen name
// becomes the current one and is loaded; a file that could not be opened,
// or that was refused, does not become the current one, and every current
// name and caption the command changed is put back. Save: the dialog,
// then the chosen name becomes the current one and is written unless it is
// empty (or the bare pattern, where the row says so). A cancelled dialog
// changes nothing.
void loadCommand(Desk& desk, DeskFile which);
void saveCommand(Desk& desk, DeskFile which);

}  // namespace velorix::files
