#pragma once
// The chase file (.chs, header "DMXCHASE V6"). Its second line tells the
// variant: "All" holds the chase-channel map (24 lines) and the records of
// all 33 chases; any other line ("Single" as the desk writes it) holds one
// chase record. A chase record is the name, the step count, the fixture,
// the loop flag, then for step slot 0 and each step 1..count: duration,
// fade-in time, the level and function of chase channels 0..23 and the six
// pad positions (56 lines).
//
// A load parses the file into the desk state first (parseChaseFile) and
// refreshes the windows in a separate step.
#include <cstddef>
#include <string>

#include "files/desk_files.h"
#include "files/load_report.h"
#include "files/record_file.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kChaseHeader = "DMXCHASE V6";
constexpr const char* kChaseAll = "All";
constexpr const char* kChaseSingle = "Single";

// The bytes of the "All" variant (the main desk's and the wing's writer
// both write these) and of the single variant holding chase `chase`.
std::string chaseFileBytes(const DeskState& s);
std::string singleChaseFileBytes(const DeskState& s, int chase);

// What the parse step did.
struct ChaseParse {
  enum class Outcome {
    Loaded,       // every record read
    Refused,      // the header is not "DMXCHASE V6": nothing changed
    Stopped,      // a line could not be taken; what was read before it is kept
  };
  Outcome outcome = Outcome::Refused;
  bool all = false;  // the second line was "All"
  // When stopped on a value the tables cannot hold (a step count outside
  // 0..16, a desk channel outside 0..31, a fixture or pad button outside
  // 0..20): its line and the bounds. Otherwise the reader says why.
  bool outOfRange = false;
  std::size_t line = 0;
  long long value = 0, lowest = 0, highest = 0;
};

// Reads a chase file from `r` into the tables: the map and every chase for
// "All", one chase record into chase `singleTarget` (0..32) otherwise.
// Nothing outside the tables is read or written, whatever the file holds:
// a record's step loop runs only over a count the tables can hold.
ChaseParse parseChaseFile(DeskState& s, files::RecordReader& r, int singleTarget);

// The main desk's writer and reader, on its Chase_File. The reader puts a
// single chase into chase 0; afterwards the playback wing's chase buttons
// take the chase names, Run_Chase becomes 1 and Chase_Running false. An
// empty Chase_File reads nothing and refreshes all the same.
bool Save_File_Chase(Desk& desk);
files::LoadResult Load_File_Chase(Desk& desk);
// The two steps of the main desk's load, as its file table runs them: the
// read of the file at `path` into the tables (every message said, no window
// touched), then the refresh of the windows.
files::ReadOutcome readChaseFile(Desk& desk, const std::string& path);
void showChaseFile(Desk& desk, const files::ReadOutcome& read);

// The chase wing's reader: a single chase goes into the chase the wing
// shows; afterwards the chase buttons take the names and the wing redraws.
files::LoadResult loadChaseFileIntoWing(Desk& desk, const std::string& path);

}  // namespace velorix
