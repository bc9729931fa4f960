// The fixture loader's parse step on any bytes, with no desk and no
// windows: whatever the file holds, it reads only the fixture tables (a
// single fixture into a target inside 0..20, all fixtures into 0..19,
// never 20), and what it read is written in the variant read and reads
// back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/desk_state.h"
#include "files/fixture_file.h"
#include "files/record_file.h"

namespace {

using velorix::DeskState;
using velorix::FixtureParse;

constexpr const char* kMark = "untouched";

// The fixture tables as an empty desk holds them, fixture 20 marked so
// that a write into it shows.
void clearFixtures(DeskState& s) {
  for (auto& name : s.Fixture_Names) name.clear();
  for (auto& f : s.Fixture_Functions)
    for (auto& name : f) name.clear();
  for (auto& b : s.Fixture_Buttons)
    for (auto& m : b)
      for (auto& text : m) text.clear();
  for (auto& b : s.Fixture_Colours)
    for (auto& m : b)
      for (auto& text : m) text.clear();
  s.Fixture_Min = {};
  s.Fixture_Max = {};
  s.Fixture_Names[20] = kMark;
}

// Writes, reads back into other tables, writes again: the same bytes.
void roundTrip(const std::string& written, int target, bool single) {
  static DeskState* echo = new DeskState;
  velorix::files::RecordReader r(written);
  const FixtureParse p = velorix::parseFixtureFile(*echo, r, target);
  if (p.result != velorix::files::LoadResult::Loaded || p.single != single || !r.atEnd()) std::abort();
  const std::string again =
      single ? velorix::singleFixtureFileBytes(*echo, target) : velorix::fixtureFileBytes(*echo);
  if (again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The header is most inputs' first hurdle: half of them get it for free,
  // and half of those the "single" line too.
  std::string bytes;
  if (size > 0 && (data[0] & 1)) bytes = (data[0] & 2) ? "DMXFIXTUREV2\r\nsingle\r\n" : "DMXFIXTUREV2\r\n";
  bytes.append(reinterpret_cast<const char*>(data), size);
  // The single fixture's target, inside and outside the tables' 0..20.
  const int target = size > 1 ? static_cast<int>(data[1] % 30) - 4 : 0;

  static DeskState* s = new DeskState;
  clearFixtures(*s);
  velorix::files::RecordReader r(bytes);
  const FixtureParse p = velorix::parseFixtureFile(*s, r, target);
  const int shown = target < 0 ? 0 : target > 20 ? 20 : target;
  if (p.fixturesRead < 0 || p.fixturesRead > (p.single ? 1 : 20)) std::abort();
  if (p.result == velorix::files::LoadResult::Refused && p.fixturesRead != 0) std::abort();
  // Fixture 20 is read into only by a single file aimed at it.
  if (!(p.single && shown == 20) && s->Fixture_Names[20] != kMark) std::abort();

  // The variant the file was read as, written and read back.
  if (p.single) roundTrip(velorix::singleFixtureFileBytes(*s, shown), shown, true);
  else roundTrip(velorix::fixtureFileBytes(*s), 0, false);
  return 0;
}
