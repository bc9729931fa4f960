#include "common/numbers.h"

#include <cmath>

namespace velorix {

long long nearest(double x) {
  // rint follows the current rounding mode, which is round-half-even unless
  // someone changes it; do the tie-break explicitly so nothing can.
  double floorX = std::floor(x);
  double diff = x - floorX;
  long long base = static_cast<long long>(floorX);
  if (diff > 0.5) return base + 1;
  if (diff < 0.5) return base;
  return (base % 2 == 0) ? base : base + 1;
}

}  // namespace velorix
