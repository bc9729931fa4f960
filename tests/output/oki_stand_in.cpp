// A library with the two calls of the OKI interface's library: the read
// fills the buffer with the port's low byte and the unit, the write answers
// with status 0 for port 888 and 3 for any other.
#include <cstdint>

extern "C" std::int16_t Okdmx31Read(std::int16_t port, std::int16_t unit, std::uint8_t* buffer) {
  buffer[0] = static_cast<std::uint8_t>(port & 0xFF);
  buffer[512] = static_cast<std::uint8_t>(unit);
  return 0;
}

extern "C" std::int16_t Okdmx31Write(std::int16_t port, std::int16_t, std::uint8_t* buffer) {
  return port == 888 && buffer[0] == 42 ? 0 : 3;
}
