// The show file's parse on any bytes, with no desk and no windows: the
// tables it fills, on a desk state that starts each run as an empty show.
// Whatever the file holds, the parse stays inside the tables, leaves
// Screen_Count at a screen there is, and what it read is written and read
// back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/desk_state.h"
#include "files/record_file.h"
#include "files/show_file.h"

namespace {

using velorix::DeskState;

void emptyShow(DeskState& s) {
  s.clearScreens(32);
  s.Screen_Count = 1;
  for (int b = 0; b <= 6; ++b) {
    s.Flash_Buttons[0][b] = "Flash " + std::to_string(b + 1);
    s.Flash_Buttons[1][b] = "-2147483633";
    s.Flash_Levels[b] = 255;
    for (int slot = 0; slot <= 6; ++slot) s.Flash_Channels[slot][b] = static_cast<std::int16_t>(slot == 0 ? b + 1 : 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velorix;
  static DeskState* state = new DeskState;
  static DeskState* again = new DeskState;
  static std::string flashBlock = [] {
    // The header and the flash buttons of an empty show, so the fuzzer
    // reaches the screen count and the screens without finding 55 lines.
    emptyShow(*state);
    const std::string bytes = showFileBytes(*state);
    std::size_t at = 0;
    for (int line = 0; line < 55; ++line) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at);
  }();

  // The first byte picks the start: the input alone, the header before it,
  // or the header and a whole flash block before it.
  std::string bytes;
  if (size > 0 && (data[0] & 3) == 1) bytes = std::string(kShowHeader) + "\r\n";
  if (size > 0 && (data[0] & 3) == 2) bytes = flashBlock;
  bytes.append(reinterpret_cast<const char*>(data), size);

  emptyShow(*state);
  files::RecordReader reader(bytes);
  const ShowParse parse = parseShowFile(reader, *state);
  if (state->Screen_Count < 0 || state->Screen_Count > kShowHighestScreen) std::abort();
  if (parse.flashButtonsRead < 0 || parse.flashButtonsRead > 6) std::abort();
  if (parse.result == files::LoadResult::Refused && parse.flashButtonsRead != 0) std::abort();

  // What is in the tables now makes a whole file that reads back the same.
  const std::string written = showFileBytes(*state);
  emptyShow(*again);
  files::RecordReader back(written);
  if (parseShowFile(back, *again).result != files::LoadResult::Loaded || !back.atEnd()) std::abort();
  if (showFileBytes(*again) != written) std::abort();
  return 0;
}
