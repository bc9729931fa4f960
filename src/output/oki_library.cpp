/*
 * Finds the two Okdmx31 calls in a shared library at run time and forwards to them. Both calls and
 * loaded() go through load(), which returns at once when a handle is held and otherwise tries
 * again. The handle and both pointers are set together, and only after both symbols were found.
 */
#include "output/oki_library.h"

#include <dlfcn.h>

#ifndef VELORIX_OKI_LIBRARY
#define VELORIX_OKI_LIBRARY "libokdmx31.so"
#endif

namespace velorix {

namespace {
constexpr std::int16_t kMissing = -1;
}

const char* okiLibraryFileName() { return VELORIX_OKI_LIBRARY; }

DlopenOkiLibrary::DlopenOkiLibrary(std::string fileName) : fileName_(std::move(fileName)) {}

DlopenOkiLibrary::~DlopenOkiLibrary() {
  if (handle_) dlclose(handle_);
}

void DlopenOkiLibrary::load() {
  if (handle_) return;
  if (fileName_.empty()) {
    problem_ = "the desk was built without the library's name";
    return;
  }
  // RTLD_NOW makes a library with unresolved symbols fail here instead of at its first call.
  void* h = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    // dlerror clears its message when read, so it is called once and kept.
    const char* why = dlerror();
    problem_ = why ? why : fileName_ + " cannot be loaded";
    return;
  }
  auto* read = reinterpret_cast<ReadCall>(dlsym(h, "Okdmx31Read"));
  auto* write = reinterpret_cast<WriteCall>(dlsym(h, "Okdmx31Write"));
  if (!read || !write) {
    problem_ = fileName_ + " has no Okdmx31Read and Okdmx31Write";
    dlclose(h);
    return;
  }
  problem_.clear();
  handle_ = h;
  read_ = read;
  write_ = write;
}

bool DlopenOkiLibrary::loaded() {
  load();
  return handle_ != nullptr;
}

std::int16_t DlopenOkiLibrary::Okdmx31Read(std::int16_t portAddress, std::int16_t unit, std::uint8_t* buffer) {
  load();
  return read_ ? read_(portAddress, unit, buffer) : kMissing;
}

std::int16_t DlopenOkiLibrary::Okdmx31Write(std::int16_t portAddress, std::int16_t unit, const std::uint8_t* buffer) {
  load();
  // The library takes the buffer by address and only reads it.
  return write_ ? write_(portAddress, unit, const_cast<std::uint8_t*>(buffer)) : kMissing;
}

}  // namespace velorix
