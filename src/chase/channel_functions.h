#pragma once
// The function of a chase channel in a step: 0 "off" (the runner holds the
// channel), 1 "F" (it fades from the previous step's level), 2 "S" (it
// jumps to the step's level). Other codes can come from a file: the
// buttons show and cycle nothing for them, the runner treats them as S.
#include <cstdint>
#include <optional>

#include "common/colour.h"

namespace velorix {
struct DeskState;
}

namespace velorix::chase {

inline constexpr std::int16_t kOff = 0;
inline constexpr std::int16_t kFade = 1;
inline constexpr std::int16_t kStep = 2;

// What a function button shows for a code.
struct FunctionLook {
  const char* caption;
  Colour colour;
};
std::optional<FunctionLook> functionLook(int code);

// The next code of the cycle off -> F -> S -> off; nothing for a code that
// is no function.
std::optional<std::int16_t> nextFunction(int code);

// Gives chase channel `channel` of `chase` the function `f` in step
// `step`; with the Global Lock, in every step slot 0..Chase_Steps as well.
void giveFunction(DeskState& s, int chase, int step, int channel, std::int16_t f, bool globalLock);

}  // namespace velorix::chase
