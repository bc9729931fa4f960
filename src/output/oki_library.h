#pragma once
// The OKI DMX 3-1 interface's vendor library as the OKI transfer calls it:
// a read into a 513-byte buffer and a write of one, both returning a 16-bit
// status (0 success). Backends: the library loaded with dlopen
// (DlopenOkiLibrary) and the scriptable fake (fake_devices.h).
#include <cstdint>
#include <string>

namespace velorix {

class OkiLibrary {
 public:
  virtual ~OkiLibrary() = default;
  virtual std::int16_t Okdmx31Read(std::int16_t portAddress, std::int16_t unit, std::uint8_t* buffer) = 0;
  virtual std::int16_t Okdmx31Write(std::int16_t portAddress, std::int16_t unit, const std::uint8_t* buffer) = 0;

  // The library is there with both calls (asked after a call failed, to
  // tell a missing library from an interface that did not answer).
  virtual bool libraryFound() { return true; }
  // Why the library could not be loaded (the loader's words); "" when it
  // was, or nothing more is known.
  virtual std::string libraryProblem() const { return {}; }
};

// Loads the library of that file name when a call needs it and it is not
// loaded yet, so one installed later is found (the dynamic loader's
// search path, never the current folder unless the name has a slash); a
// library that is missing, or lacks either call, fails both calls with
// status -1, as a missing library counts as a failed call.
class DlopenOkiLibrary final : public OkiLibrary {
 public:
  explicit DlopenOkiLibrary(std::string fileName);
  ~DlopenOkiLibrary() override;
  DlopenOkiLibrary(const DlopenOkiLibrary&) = delete;
  DlopenOkiLibrary& operator=(const DlopenOkiLibrary&) = delete;

  std::int16_t Okdmx31Read(std::int16_t portAddress, std::int16_t unit, std::uint8_t* buffer) override;
  std::int16_t Okdmx31Write(std::int16_t portAddress, std::int16_t unit, const std::uint8_t* buffer) override;

  // True once the library was loaded with both calls.
  bool loaded();
  bool libraryFound() override { return loaded(); }
  std::string libraryProblem() const override { return problem_; }
  const std::string& fileName() const { return fileName_; }

 private:
  using ReadCall = std::int16_t (*)(std::int16_t, std::int16_t, std::uint8_t*);
  using WriteCall = std::int16_t (*)(std::int16_t, std::int16_t, std::uint8_t*);
  void load();
  std::string fileName_;
  std::string problem_;
  void* handle_ = nullptr;
  ReadCall read_ = nullptr;
  WriteCall write_ = nullptr;
};

// The library file name the build names (VELORIX_OKI_LIBRARY).
const char* okiLibraryFileName();

}  // namespace velorix
