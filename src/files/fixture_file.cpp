/*
 * Turns the desk's fixture tables into the lines of a fixture file and back. Saving builds the
 * complete bytes in memory, and only then does a path come into play. Loading parses straight into
 * the live DeskState, so a load that stops part way leaves the tables partly changed. Messages to
 * the operator come after the parse, and the chase wing is redrawn by a further step that only the
 * wing's own loader takes.
 */
#include "files/fixture_file.h"

#include <algorithm>

#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chases.h"
#include "desk/hoofdblad.h"

namespace velorix {

namespace {

constexpr int kStoredFixtures = 20;  // fixture 20 of the tables is not stored
constexpr int kLastFixture = 20;
constexpr int kFunctions = 6;
constexpr int kPads = 4;
constexpr int kButtons = 21;

// The order of fields here is the file format: readRecord must take them in the same order and
// number. A record comes to 1 + 6 + 4 * 21 * 4 = 343 lines, so a file of all fixtures has 2 + 20 *
// 343 = 6862.
void writeRecord(files::RecordWriter& w, const DeskState& s, int f) {
  w.text(s.Fixture_Names[f]);
  for (int k = 0; k < kFunctions; ++k) w.text(s.Fixture_Functions[k][f]);
  for (int m = 0; m < kPads; ++m)
    for (int b = 0; b < kButtons; ++b) {
      w.text(s.Fixture_Buttons[b][m][f]);
      w.integer(s.Fixture_Min[b][m][f]);
      w.integer(s.Fixture_Max[b][m][f]);
      w.text(s.Fixture_Colours[b][m][f]);
    }
}

// Stops at the first field that fails, so a record can end up half new and half old.
bool readRecord(files::RecordReader& r, DeskState& s, int f) {
  if (!r.text(s.Fixture_Names[f])) return false;
  for (int k = 0; k < kFunctions; ++k)
    if (!r.text(s.Fixture_Functions[k][f])) return false;
  for (int m = 0; m < kPads; ++m)
    for (int b = 0; b < kButtons; ++b)
      if (!(r.text(s.Fixture_Buttons[b][m][f]) && r.integer(s.Fixture_Min[b][m][f]) &&
            r.integer(s.Fixture_Max[b][m][f]) && r.text(s.Fixture_Colours[b][m][f])))
        return false;
  return true;
}

}  // namespace

std::string fixtureFileBytes(const DeskState& s) {
  files::RecordWriter w;
  w.text(kFixtureHeader);
  w.text(kFixtureAll);
  for (int f = 0; f < kStoredFixtures; ++f) writeRecord(w, s, f);
  return w.bytes();
}

std::string singleFixtureFileBytes(const DeskState& s, int fixture) {
  files::RecordWriter w;
  w.text(kFixtureHeader);
  w.text(kFixtureSingle);
  // An index outside the tables is pulled to the nearest end: -1 writes fixture 0, 25 writes
  // fixture 20.
  writeRecord(w, s, std::clamp(fixture, 0, kLastFixture));
  return w.bytes();
}

FixtureParse parseFixtureFile(DeskState& s, files::RecordReader& r, int singleTarget) {
  FixtureParse out;
  std::string line;
  if (!r.next(line) || line != kFixtureHeader) return out;
  // From here on every early return reports Partial, even when no table cell has been changed yet.
  out.result = files::LoadResult::Partial;
  std::string variant;
  if (!r.text(variant)) return out;
  // Only "single", exactly, is the file of one fixture.
  out.single = variant == kFixtureSingle;
  if (out.single) {
    if (!readRecord(r, s, std::clamp(singleTarget, 0, kLastFixture))) return out;
    out.fixturesRead = 1;
  } else {
    for (int f = 0; f < kStoredFixtures; ++f) {
      if (!readRecord(r, s, f)) return out;
      // Counted only after a whole record: a bad line in the record of fixture 3 leaves 3 here,
      // though some cells of fixture 3 may be new.
      out.fixturesRead = f + 1;
    }
  }
  // Lines after the last expected record are not looked at, so they do not stop a file from
  // counting as Loaded.
  out.result = files::LoadResult::Loaded;
  return out;
}

files::LoadResult readFixtureFile(Desk& desk, const std::string& path) {
  const std::optional<std::string> bytes = files::readFileOrSay(desk, path);
  if (!bytes) return files::LoadResult::NotOpened;
  files::RecordReader r(*bytes);
  DeskState& s = desk.state();
  const FixtureParse p = parseFixtureFile(s, r, s.Current_Fixture);
  if (p.result == files::LoadResult::Refused) files::refuse(desk, kFixtureRefusal);
  else if (p.result == files::LoadResult::Partial) files::sayStopped(desk, path, r);
  return p.result;
}

void showFixturesOnWing(Desk& desk) {
  Chases* wing = desk.ifLoaded<Chases>();
  if (!wing) return;
  wing->move_fixture_redraw();
  wing->Move_Redraw();
}

files::LoadResult loadFixtureFileIntoWing(Desk& desk, const std::string& path) {
  const files::LoadResult result = readFixtureFile(desk, path);
  // A partial read has already changed the tables, so the wing is redrawn for it too.
  if (result == files::LoadResult::Loaded || result == files::LoadResult::Partial) showFixturesOnWing(desk);
  return result;
}

bool Save_File_Fixture(Desk& desk) {
  const std::string& path = desk.Hoofdblad().Fixture_File;
  // Having no file name counts as success, so a caller cannot tell it from a completed save; the
  // reader returns Skipped instead.
  if (path.empty()) return true;
  return files::writeFileOrSay(desk, path, fixtureFileBytes(desk.state()));
}

files::LoadResult Load_File_Fixture(Desk& desk) {
  const std::string path = desk.Hoofdblad().Fixture_File;
  if (path.empty()) return files::LoadResult::Skipped;
  return readFixtureFile(desk, path);
}

}  // namespace velorix
