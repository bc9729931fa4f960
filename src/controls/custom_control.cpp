#include "controls/custom_control.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace velorix::controls {

namespace {

// True is -1 wherever a Boolean becomes a number.
constexpr std::int32_t kTrueNumber = -1;

std::optional<long long> wholeOf(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // Outside this span the conversion to long long would overflow.
  if (x < -9.0e18 || x > 9.0e18) return std::nullopt;
  return nearest(x);
}

}  // namespace

double realOf(const PropertyValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? kTrueNumber : 0;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const Colour* c = std::get_if<Colour>(&v)) return *c;
  return std::get<double>(v);
}

std::optional<std::int32_t> integerOf(const PropertyValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? kTrueNumber : 0;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return *i;
  // A colour is a 32-bit pattern; as a whole number it reads signed.
  if (const Colour* c = std::get_if<Colour>(&v)) return static_cast<std::int32_t>(*c);
  std::optional<long long> n = wholeOf(std::get<double>(v));
  if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
      *n > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*n);
}

bool booleanOf(const PropertyValue& v) { return realOf(v) != 0; }

std::optional<Colour> colourOf(const PropertyValue& v) {
  if (const Colour* c = std::get_if<Colour>(&v)) return *c;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return static_cast<Colour>(*i);
  if (const bool* b = std::get_if<bool>(&v)) return *b ? static_cast<Colour>(kTrueNumber) : 0;
  // Signed (-2147483633) and unsigned (2147483663) texts of a colour both fit.
  std::optional<long long> n = wholeOf(std::get<double>(v));
  if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
      *n > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return static_cast<Colour>(static_cast<std::uint32_t>(*n));
}

std::string CustomControl::partName(std::string_view part) const {
  std::string n = fullName();
  n += '.';
  n += part;
  return n;
}

}  // namespace velorix::controls
