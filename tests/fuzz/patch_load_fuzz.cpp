// The patch loader on any file, with the patch editor and the channel
// properties window open so that their refresh runs too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/channel_names.h"
#include "files/editpatchlist.h"
#include "files/patch_file.h"
#include "fuzz_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static velorix::fuzz::FuzzDesk* fd = [] {
    auto* d = new velorix::fuzz::FuzzDesk;
    d->desk.editpatchlist().show();
    d->desk.Channel_Names().show();
    return d;
  }();
  velorix::DeskState& s = fd->desk.state();
  s.Patch_File = "fuzz.pat";
  // A header is most inputs' first hurdle: half of them get it for free.
  fd->disk.contents.clear();
  if (size > 0 && (data[0] & 1)) fd->disk.contents = "DMXPATCHV3\r\n";
  fd->disk.contents.append(reinterpret_cast<const char*>(data), size);
  velorix::Load_File_Patch(fd->desk);
  fd->desk.Channel_Names().redraw();
  velorix::Save_File_Patch(fd->desk);
  return 0;
}
