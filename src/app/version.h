#pragma once
// The program's version, as the project's build declares it.
#if !defined(VELORIX_VERSION_MAJOR) || !defined(VELORIX_VERSION_MINOR) || !defined(VELORIX_VERSION_REVISION)
#error "the build defines VELORIX_VERSION_MAJOR, _MINOR and _REVISION"
#endif

namespace velorix {

struct ProgramVersion {
  int major;
  int minor;
  int revision;
};

inline constexpr ProgramVersion kProgramVersion{VELORIX_VERSION_MAJOR, VELORIX_VERSION_MINOR,
                                                VELORIX_VERSION_REVISION};

}  // namespace velorix
