#pragma once
// Colour values as the desk stores them: 0x00BBGGRR for an RGB colour,
// 0x800000nn for system colour nn.
#include <cstdint>
#include <string>

namespace velorix {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

namespace colours {
constexpr Colour kButtonFace = 0x8000000F;
constexpr Colour kHighlight = 0x8000000D;
constexpr Colour kButtonShadow = 0x80000010;
constexpr Colour kButtonText = 0x80000012;
constexpr Colour kWindowBackground = 0x80000005;
constexpr Colour kWindowText = 0x80000008;
constexpr Colour kHighlightText = 0x8000000E;
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kCyan = rgb(0, 255, 255);  // 16776960
}  // namespace colours

constexpr bool isSystemColour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }
constexpr int systemColourIndex(Colour c) { return static_cast<int>(c & 0xFFu); }

// A concrete RGB for a system colour (a classic light desktop scheme); RGB
// colours come back unchanged. The renderer paints with this.
Colour resolveColour(Colour c);

// The signed decimal text record files and tables use: -2147483633, 16776960.
std::string colourText(Colour c);
// The colour of such a text; `ok` false (and 0) when it is not a number.
Colour colourFromText(const std::string& text, bool* ok = nullptr);

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace velorix
