#pragma once
// A chase player's variables held on their own, so the players' computing
// steps can be run on a bare desk state without a window.
#include <array>
#include <cstdint>

#include "playback/chase_players.h"

namespace velorix::testing {

struct PlayerVars {
  std::int16_t chase = kNoChase;
  std::int16_t step = 1;
  std::int16_t nextStep = 1;
  std::array<double, kPlayerChannels> levels{};
  std::array<double, kPlayerChannels> increments{};
  double elapsed = 0;

  ChasePlayerRef ref() { return {chase, step, nextStep, levels, increments, elapsed}; }
};

}  // namespace velorix::testing
