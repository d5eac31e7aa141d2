#pragma once
// The scene of a stall game: the stall's counter and poles framing the picture, the guest being
// served behind the counter, a queue on the paving behind, framing balloons at the sides and the
// park beyond, all at the look's stall camera and day light. A mini-game builds it, then puts its
// own things (a pump, moles, a balloon) on the counter or in the hero's hands.
//
// Coordinates: the counter's front edge is at z = kCounterZ, the hero stands at the origin.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "art/Backdrop.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "engine/scene/Object.h"

namespace art {

struct StallSceneSettings {
    std::uint32_t seed = 1;   // the queue and the park
    int queueLength = 5;      // guests waiting behind the hero
    float heroScale = 1.15f;  // the served guest is drawn larger than life: the subject is half the frame
    bool counter = true;      // false leaves only the poles and awning, for a game's own cabinet in the opening
    LightPreset light = LightPresets::Day();
};

struct StallScene {
    jv::Object* root = nullptr;
    jv::Object* camera = nullptr;
    jv::Object* counter = nullptr;  // things on the counter go under this; y = 0 is its top (where it has one)
    GuestRig* hero = nullptr;
    std::vector<GuestRig*> queue;
};

inline constexpr float kCounterZ = -1.55f;        // metres: the counter's middle
inline constexpr std::uint32_t kRedTentSeed = 1;  // the park's tent of this seed is striped red and white
inline constexpr float kCounterHeight = 0.94f;    // metres: its top

// Builds the scene under a new child "Stall" of `parent` and sets the scene drawer's lighting.
StallScene BuildStallScene(jv::Object& parent, const StallSceneSettings& settings = {});

// A piece standing on the ground, as a circle on the ground plan (x, z), metres.
struct Footprint {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
};
// What a backdrop's layout stands on the ground: tents, trees, the castle, lamps, hedges; not the
// ground itself, nor what hangs or flies.
std::vector<Footprint> StandingFootprints(const std::vector<PlacedMesh>& layout);
// Whether `wanted` keeps clear of every footprint in `taken`: the smaller of two may reach halfway into
// the larger's edge, as foliage touches, but no further.
bool IsClear(const std::vector<Footprint>& taken, const Footprint& wanted);

}  // namespace art
