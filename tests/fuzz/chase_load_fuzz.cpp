// The chase loader's parse step on any file, with no window: whatever the
// file holds, the tables keep what they can hold (step counts 0..16, desk
// channels 0..31, fixtures and pad buttons 0..20), and what is then
// written in the variant read reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/desk_state.h"
#include "files/chase_file.h"
#include "files/record_file.h"

namespace {

using velorix::ChaseParse;
using velorix::DeskState;

void checkBounds(const DeskState& s) {
  for (int q = 0; q <= 32; ++q) {
    if (s.Chase_Steps[q] < 0 || s.Chase_Steps[q] > 16) std::abort();
    if (s.Chase_Fixture[q] < 0 || s.Chase_Fixture[q] > 20) std::abort();
    for (int i = 0; i <= 16; ++i)
      for (int k = 0; k < 4; ++k)
        if (s.Step_Moves[k][i][q] < 0 || s.Step_Moves[k][i][q] > 20) std::abort();
  }
  for (int p = 0; p < 24; ++p)
    if (s.Chase_Channel_Map[p] < 0 || s.Chase_Channel_Map[p] > 31) std::abort();
}

// The chase tables as a fresh desk state holds them (all zero), so that
// every input starts from the same tables without building a whole state.
void clearChases(DeskState& s) {
  for (auto& name : s.Chase_Names) name.clear();
  s.Chase_Steps.fill(0);
  s.Chase_Fixture.fill(0);
  s.Chase_Loop.fill(false);
  s.Chase_Channel_Map.fill(0);
  s.Step_Time = {};
  s.Step_Fade = {};
  s.Chase_Levels = {};
  s.Chase_Functions = {};
  s.Step_Moves = {};
}

// Writes, reads back into other tables, writes again: the same bytes.
// Every line written is read back, so what the tables held before does not
// matter.
void roundTrip(const std::string& written, int target, bool single) {
  static DeskState* echo = new DeskState;
  velorix::files::RecordReader r(written);
  if (velorix::parseChaseFile(*echo, r, target).outcome != ChaseParse::Outcome::Loaded) std::abort();
  const std::string again = single ? velorix::singleChaseFileBytes(*echo, target) : velorix::chaseFileBytes(*echo);
  if (again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A header is most inputs' first hurdle: half of them get it for free,
  // and half of those the "All" line too.
  std::string bytes;
  if (size > 0 && (data[0] & 1)) bytes = (data[0] & 2) ? "DMXCHASE V6\r\nAll\r\n" : "DMXCHASE V6\r\n";
  bytes.append(reinterpret_cast<const char*>(data), size);
  // The single chase's target, inside and outside the tables' 0..32.
  const int target = size > 1 ? static_cast<int>(data[1] % 40) - 4 : 0;

  static DeskState* s = new DeskState;
  clearChases(*s);
  velorix::files::RecordReader r(bytes);
  const ChaseParse p = velorix::parseChaseFile(*s, r, target);
  checkBounds(*s);

  // The variant the file was read as, written and read back.
  if (p.all) {
    roundTrip(velorix::chaseFileBytes(*s), 0, false);
  } else {
    const int shown = target < 0 ? 0 : target > 32 ? 32 : target;
    roundTrip(velorix::singleChaseFileBytes(*s, shown), shown, true);
  }
  return 0;
}
