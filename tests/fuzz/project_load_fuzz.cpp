// The project loader on any bytes: the project file alone, on a desk that
// has no window, with no companion read. Whatever the file holds, the read
// makes no window, keeps every chase-channel map entry a desk channel
// (0..31), leaves entries 19..24 to the chase file, and what it read is
// written and read back to the same bytes (the information text included:
// no line is added at its end).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/project_file.h"
#include "fuzz_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velorix;
  static fuzz::FuzzDesk* bare = [] {
    auto* d = new fuzz::FuzzDesk(false);
    // Entries the project file never holds, marked so that a write shows.
    for (int p = velorix::kProjectMapEntries; p < 25; ++p) d->desk.state().Chase_Channel_Map[p] = 99;
    return d;
  }();
  // Odd first bytes get the header, and with it the fields after it.
  const std::string file = fuzz::fileOf(data, size, std::string(kProjectHeader) + "\r\n");

  bare->disk.contents = file;
  const files::ReadOutcome read = readProjectFile(bare->desk, "fuzz");
  if (!bare->desk.windows().empty()) std::abort();
  const DeskState& s = bare->desk.state();
  for (int p = 0; p < 25; ++p) {
    const int entry = s.Chase_Channel_Map[p];
    if (p < kProjectMapEntries ? entry < 0 || entry > 31 : entry != 99) std::abort();
  }
  if (read.result == files::LoadResult::Loaded && file.rfind(kProjectHeader, 0) != 0) std::abort();

  // What was read, written, read back and written again: the same bytes.
  const std::string once = projectFileBytes(s);
  bare->disk.contents = once;
  if (readProjectFile(bare->desk, "fuzz").result != files::LoadResult::Loaded) std::abort();
  if (projectFileBytes(bare->desk.state()) != once) std::abort();
  return 0;
}
