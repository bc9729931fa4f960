// The patch file on any input. The reader alone, on a desk that has no
// window, must make none, and what it read must write and read back to the
// same bytes. Then the whole load and the save on a started desk with the
// patch editor and the channel properties window open, so that every
// refresh runs too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/channel_names.h"
#include "files/editpatchlist.h"
#include "files/patch_file.h"
#include "fuzz_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velorix;
  static fuzz::FuzzDesk* bare = new fuzz::FuzzDesk(false);
  static fuzz::FuzzDesk* shown = [] {
    auto* d = new fuzz::FuzzDesk(true);
    d->desk.editpatchlist().show();
    d->desk.Channel_Names().show();
    return d;
  }();
  const std::string file = fuzz::fileOf(data, size, kPatchHeader + std::string("\r\n"));

  fuzz::readAlone(*bare, file, readPatchFile, patchFileBytes);

  shown->desk.state().Patch_File = "fuzz.pat";
  shown->disk.contents = file;
  Load_File_Patch(shown->desk);
  shown->desk.Channel_Names().redraw();
  Save_File_Patch(shown->desk);
  return 0;
}
