#pragma once
// The fixture file (.fxt, header "DMXFIXTUREV2"). Its second line tells the
// variant: "single" (exactly) holds one fixture record; anything else ("all"
// as the desk writes it) holds the records of fixtures 0..19. A record is
// the name, the six function names, then for pads 0..3 and buttons 0..20
// (the button running fastest) the description, the minimum, the maximum
// and the colour text: 343 lines.
//
// A load parses the file into the desk state first (parseFixtureFile, no
// window) and refreshes the chase wing in a separate step.
#include <string>

#include "files/load_report.h"
#include "files/record_file.h"

namespace velorix {

class Desk;
struct DeskState;

constexpr const char* kFixtureHeader = "DMXFIXTUREV2";
constexpr const char* kFixtureAll = "all";
constexpr const char* kFixtureSingle = "single";
constexpr const char* kFixtureRefusal = "Not a VELORIX Fixture V.2 file !";

// The bytes of all fixtures 0..19 (the chase wing's and the main desk's
// writers write these) and of the single variant holding fixture `fixture`.
std::string fixtureFileBytes(const DeskState& s);
std::string singleFixtureFileBytes(const DeskState& s, int fixture);

// What the parse step did.
struct FixtureParse {
  // Loaded, Refused (the header is not "DMXFIXTUREV2": nothing changed) or
  // Partial (a line could not be taken; what was read before it is kept).
  files::LoadResult result = files::LoadResult::Refused;
  bool single = false;    // the second line was "single"
  int fixturesRead = 0;   // whole records read
};

// Reads a fixture file from its header on into the fixture tables and
// nothing else: one record into fixture `singleTarget` (kept inside
// 0..20) for "single", fixtures 0..19 otherwise; fixture 20 of the tables
// is never read into by an all-fixtures file. A bad or missing line stops
// it, each cell keeping its value until its line is read.
FixtureParse parseFixtureFile(DeskState& s, files::RecordReader& r, int singleTarget);

// Reads the file at `path` into the fixture tables (a single fixture into
// Current_Fixture), telling the operator when it cannot be opened, is
// refused or is not read to its end. Touches no window.
files::LoadResult readFixtureFile(Desk& desk, const std::string& path);
// The chase wing after a read, if it is loaded: its fixture list and pads.
void showFixturesOnWing(Desk& desk);

// The chase wing's reader: reads, then refreshes the wing (not after a
// refusal or a file that could not be opened).
files::LoadResult loadFixtureFileIntoWing(Desk& desk, const std::string& path);

// The main desk's writer and reader on its Fixture_File, for the project
// commands. Both do nothing when Fixture_File is empty. The writer writes
// all fixtures (false, after a message and with the old file kept, when it
// could not be written); the reader refreshes no window.
bool Save_File_Fixture(Desk& desk);
files::LoadResult Load_File_Fixture(Desk& desk);

}  // namespace velorix
