#pragma once

#include <cstdint>

namespace quirzo {

/// A colour as red, green, blue from 0 to 255.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Colour&) const = default;
};

constexpr Colour Rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

/// The desktop colours the screens name, as the classic Windows scheme has them.
namespace SystemColour {
constexpr Colour WindowText = Rgb(0, 0, 0);
constexpr Colour HighlightText = Rgb(255, 255, 255);
constexpr Colour ButtonFace = Rgb(212, 208, 200);
constexpr Colour ButtonText = Rgb(0, 0, 0);
constexpr Colour ButtonShadow = Rgb(128, 128, 128);
constexpr Colour ButtonHighlight = Rgb(255, 255, 255);
constexpr Colour Window = Rgb(255, 255, 255);
constexpr Colour Highlight = Rgb(10, 36, 106);
} // namespace SystemColour

} // namespace quirzo
