// Colours, with channels from 0 to 1 and straight alpha, and the game's palette.
#pragma once

#include <cstdint>

namespace saltmarrow {

// A plain colour value whose arithmetic works on all four channels alike, alpha included. Nothing
// is clamped, so a sum can pass 1. The palette below is built from it at compile time.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour hex(std::uint32_t rgb, float alpha = 1) {
        // Picks one byte and scales it: 0x4a2418 gives 74, 36 and 24, each over 255, or about
        // 0.29, 0.14 and 0.09. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha along with the colour; withAlpha changes alpha alone.
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

namespace palette {
inline constexpr Colour white = Colour::hex(0xffffff);
inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour ink = Colour::hex(0x4a2418);
inline constexpr Colour cream = Colour::hex(0xfffdf6);
inline constexpr Colour teal = Colour::hex(0x2f9c96);
inline constexpr Colour red = Colour::hex(0xe8402f);
inline constexpr Colour gold = Colour::hex(0xf6a623);
inline constexpr Colour green = Colour::hex(0x63c53c);
inline constexpr Colour blue = Colour::hex(0x4c8fe0);
inline constexpr Colour violet = Colour::hex(0xc86bf0);
} // namespace palette

} // namespace saltmarrow
