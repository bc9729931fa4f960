// The submix file on any input. The reader alone, on a desk that has no
// window, must make none, and what it read must write and read back to the
// same bytes. Then the whole load and the save on a started desk, so that
// the playback wing and the main desk are refreshed too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desk/hoofdblad.h"
#include "files/submix_file.h"
#include "fuzz_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velorix;
  static fuzz::FuzzDesk* bare = new fuzz::FuzzDesk(false);
  static fuzz::FuzzDesk* shown = new fuzz::FuzzDesk(true);
  const std::string file = fuzz::fileOf(data, size, kSubmixHeader + std::string("\r\n"));

  fuzz::readAlone(*bare, file, readSubmixFile, submixFileBytes);

  shown->desk.Hoofdblad().Submix_File = "fuzz.sbm";
  shown->disk.contents = file;
  // The selected submix comes from the input too, inside and outside 0..11.
  shown->desk.state().Current_Submix = static_cast<std::int16_t>(size > 1 ? static_cast<std::int8_t>(data[1]) % 14 : 0);
  Load_File_Submix(shown->desk);
  Save_File_Submix(shown->desk);
  return 0;
}
