/*
 * Turns stored colours into paintable RGB and converts them to and from decimal text; the top byte
 * decides whether resolving goes through the system table.
 */
#include "common/colour.h"

#include <cerrno>
#include <cstdlib>

namespace velorix {

Colour resolveColour(Colour c) {
  if (!isSystemColour(c)) return c & 0x00FFFFFFu;
  switch (systemColourIndex(c)) {
    case 0x05: return rgb(255, 255, 255);  // window background
    case 0x08: return rgb(0, 0, 0);        // window text
    case 0x0D: return rgb(0, 120, 215);    // highlight
    case 0x0E: return rgb(255, 255, 255);  // highlight text
    case 0x0F: return rgb(240, 240, 240);  // button face
    case 0x10: return rgb(160, 160, 160);  // button shadow
    case 0x12: return rgb(0, 0, 0);        // button text
    case 0x14: return rgb(255, 255, 255);  // button highlight
    // An index without a case still gets a paintable grey.
    default: return rgb(240, 240, 240);
  }
}

std::string colourText(Colour c) {
  return std::to_string(static_cast<std::int32_t>(c));
}

Colour colourFromText(const std::string& text, bool* ok) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(begin, &end, 10);
  // Both readings of one bit pattern pass: -2147483633 and 2147483663 each end as 0x8000000F. A
  // number beyond these limits is refused, not wrapped.
  bool good = end != begin && errno == 0 && v >= INT32_MIN && v <= UINT32_MAX;
  if (ok) *ok = good;
  if (!good) return 0;
  return static_cast<Colour>(static_cast<std::int64_t>(v) & 0xFFFFFFFFll);
}

}  // namespace velorix
