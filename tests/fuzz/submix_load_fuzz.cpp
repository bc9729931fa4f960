// The submix loader on any file, with the wing and the main desk refreshed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desk/hoofdblad.h"
#include "files/submix_file.h"
#include "fuzz_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static velorix::fuzz::FuzzDesk* fd = new velorix::fuzz::FuzzDesk;
  fd->desk.Hoofdblad().Submix_File = "fuzz.sbm";
  fd->disk.contents.clear();
  if (size > 0 && (data[0] & 1)) fd->disk.contents = "DMXSUBMIXV4\r\n";
  fd->disk.contents.append(reinterpret_cast<const char*>(data), size);
  // The selected submix comes from the input too, inside and outside 0..11.
  fd->desk.state().Current_Submix = static_cast<std::int16_t>(size > 1 ? static_cast<std::int8_t>(data[1]) % 14 : 0);
  velorix::Load_File_Submix(fd->desk);
  velorix::Save_File_Submix(fd->desk);
  return 0;
}
