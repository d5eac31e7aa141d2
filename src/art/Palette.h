/*
 * Turns 24-bit RGB literals into float colours in constant expressions, so the palette has no
 * runtime state and no initialisation order to respect. Hex converts each literal, two small
 * structs bundle related results, and Palette holds them as static constants. Mesh recipes read a
 * colour by name or index into an array, often with a seeded random number, so an array's order
 * helps decide what a given seed looks like.
 */
#pragma once
// The park's named colours. Every colour in 3D content comes from here, so the picture keeps one
// palette: saturated candy hues, violet shade, ink instead of black, cream instead of white.
// Colours are linear 0..1 RGB as they should appear on screen; nothing converts gamma.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace art {

using Colour = glm::vec3;

// Red sits in bits 16-23, green in 8-15, blue in 0-7; higher bits are masked off. Hex(0xFF9330)
// gives 255/255, 147/255 and 48/255, about (1, 0.576, 0.188).
constexpr Colour Hex(std::uint32_t rgb) {
    constexpr float byteToUnit = 1.0f / 255.0f;
    return Colour{static_cast<float>((rgb >> 16) & 0xFF) * byteToUnit,
                  static_cast<float>((rgb >> 8) & 0xFF) * byteToUnit, static_cast<float>(rgb & 0xFF) * byteToUnit};
}

struct CandyColours {
    Colour red, orange, yellow, green, teal, blue, purple, pink;
    // Park.cpp indexes this with Range(0, 8) and % 8, so a change of length must be matched there.
    constexpr std::array<Colour, 8> All() const { return {red, orange, yellow, green, teal, blue, purple, pink}; }
};

// Filled by position, light first: swapped literals would still compile.
struct TwoTone {
    Colour light, dark;
};

struct Palette {
    static constexpr CandyColours Candy{Hex(0xFF4757), Hex(0xFF9330), Hex(0xFFD22E), Hex(0x4FD65A),
                                        Hex(0x1FD1C1), Hex(0x2F9BFF), Hex(0x9B5CFF), Hex(0xFF6FB5)};
    static constexpr Colour Cream = Hex(0xFFF8EC);
    static constexpr Colour Ink = Hex(0x33205E);
    static constexpr Colour Gold = Hex(0xFFC21F);
    static constexpr Colour Wood = Hex(0xF2A962);

    static constexpr TwoTone Grass{Hex(0x9BE551), Hex(0x62CF4A)};
    static constexpr Colour Path = Hex(0xFFDDA4);
    static constexpr TwoTone Paving{Hex(0xD6CCFA), Hex(0xC2B4F5)};
    static constexpr Colour Water = Hex(0x30C4F5);

    // Order matters: Tree draws from entries 0-2 and takes entry 3, the pink, for its blossom
    // trees, while Conifer darkens entry 1 towards Ink.
    static constexpr std::array<Colour, 4> Foliage{Hex(0x5FD648), Hex(0x3CC65A), Hex(0x8FE03F), Hex(0xFF9FCB)};
    static constexpr Colour Trunk = Hex(0xB9744A);

    static constexpr std::array<Colour, 5> Skin{Hex(0xFFDDC2), Hex(0xFFCBA4), Hex(0xF7B888), Hex(0xE09E6C),
                                                Hex(0xB87850)};
    static constexpr std::array<Colour, 6> Hair{Hex(0x54322E), Hex(0xA85A2C), Hex(0xFFD24F),
                                                Hex(0xFF7A2E), Hex(0x40345E), Hex(0xFF7EC0)};
    static constexpr std::array<Colour, 4> Trousers{Hex(0x3F72F0), Hex(0x6555CC), Hex(0x2AA3C9), Hex(0xF7F0E4)};

    // Face colours.
    static constexpr Colour EyeWhite = Hex(0xFFFFFF);
    static constexpr Colour Pupil = Hex(0x2B1A3A);
    static constexpr Colour Iris = Hex(0x3F7FE8);
    static constexpr Colour Mouth = Hex(0x7A1638);
    static constexpr Colour Tongue = Hex(0xFF7088);
    static constexpr Colour Blush = Hex(0xFF5C7A);
    static constexpr Colour ScaredCheek = Hex(0x8FB8FF);
    static constexpr Colour SickCheek = Hex(0x9BE06A);
    static constexpr Colour Tear = Hex(0x6FD3FF);

    // Light and sky.
    static constexpr Colour SkyHorizon = Hex(0xC7EDFF);
    static constexpr Colour SkyMid = Hex(0x66C7FF);
    static constexpr Colour SkyTop = Hex(0x2994FF);
    static constexpr Colour CloudLow = Hex(0xCFE6FF);
    static constexpr Colour CloudHigh = Hex(0xFFFFFF);
    static constexpr Colour GuestShadow = Hex(0x8A70B8);
    static constexpr Colour White = Hex(0xFFFFFF);
};

}  // namespace art
