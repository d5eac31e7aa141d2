#include "art/Light.h"

namespace art {

LightPreset LightPresets::Day() {
    return LightPreset{};
}

// Low warm sun from the side, pink-violet sky.
LightPreset LightPresets::Dusk() {
    LightPreset dusk;
    dusk.toSun = {-0.8f, 0.3f, -0.35f};
    dusk.sun = {1.08f, 0.82f, 0.66f};
    dusk.ambientDown = {0.86f, 0.62f, 0.72f};
    dusk.ambientUp = {0.66f, 0.58f, 0.96f};
    dusk.skyHorizon = Hex(0xFFC6A8);
    dusk.skyMid = Hex(0xF58FB8);
    dusk.skyTop = Hex(0x7A5CE0);
    dusk.cloudLow = Hex(0xF7A8C8);
    dusk.cloudHigh = Hex(0xFFE2D2);
    dusk.fog = Hex(0xFFC6A8);
    return dusk;
}

// Moonlight: cool and dim, but shade stays violet and saturated, never black.
LightPreset LightPresets::Night() {
    LightPreset night;
    night.toSun = {0.35f, 0.8f, -0.3f};
    night.sun = {0.62f, 0.66f, 0.95f};
    night.shadowFloor = 0.2f;
    night.ambientDown = {0.5f, 0.38f, 0.62f};
    night.ambientUp = {0.44f, 0.46f, 0.86f};
    night.rim = {0.6f, 0.75f, 1.0f};
    night.rimBase = 0.24f;
    night.skyHorizon = Hex(0x5B4FB8);
    night.skyMid = Hex(0x35318C);
    night.skyTop = Hex(0x1C1A5E);
    night.cloudLow = Hex(0x4A4496);
    night.cloudHigh = Hex(0x7C74C8);
    night.fog = Hex(0x4A3F9E);
    night.fogMax = 0.55f;
    return night;
}

// A tent or room: light from above the camera, warm ambient, no sky.
LightPreset LightPresets::Indoors() {
    LightPreset indoors;
    indoors.toSun = {-0.2f, 0.9f, -0.4f};
    indoors.sun = {1.0f, 0.95f, 0.88f};
    indoors.shadowFloor = 0.3f;
    indoors.ambientDown = {0.9f, 0.7f, 0.78f};
    indoors.ambientUp = {0.8f, 0.72f, 0.95f};
    indoors.skyHorizon = Hex(0x6E3FC8);
    indoors.skyMid = Hex(0x5A2FB0);
    indoors.skyTop = Hex(0x3E1E8A);
    indoors.fog = Hex(0x5A2FB0);
    indoors.fogMax = 0.0f;
    return indoors;
}

}  // namespace art
