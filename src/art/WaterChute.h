#pragma once
// A straight water chute of parallel lanes, as a park's water slide: each lane a shallow trough of water
// that rises a little towards its edges, candy-striped rounded dividers between the lanes, a striped rail
// on each outer wall and the chute's painted outside down to the ground. It runs along +Z from z = 0 to
// z = `length`, centred on x = 0, its foot on y = 0. The stripes along the dividers and rails are what a
// rider sees rush past.
//
// The sheen is a second mesh of light streaks lying on the water, repeating every `sheenPeriod` metres and
// covering the chute less one period; a ScrollLoop moving it forward by up to one period makes the water
// flow.

#include <cstdint>

#include <glm/glm.hpp>

#include "art/MeshCache.h"
#include "art/Palette.h"
#include "engine/scene/Component.h"

namespace art {

struct WaterChuteSettings {
    int lanes = 3;
    float laneWidth = 1.5f;      // metres between lane middles
    float length = 100.0f;       // metres
    float waterHeight = 0.6f;    // the water at a lane's middle, metres above the foot
    float trough = 0.08f;        // metres the water rises from a lane's middle to its edges
    float dividerRadius = 0.1f;  // metres
    float wallHeight = 0.4f;     // metres of outer wall above the water
    float railRadius = 0.12f;    // metres
    float stripeLength = 2.0f;   // metres of one colour along dividers and rails
    float sheenPeriod = 6.0f;    // metres after which the streaks repeat
    bool nearEnd = true;         // close the frame at z = 0; a section that follows another needs none
    Colour water = Palette::Water;
    Colour shallows = Hex(0x8FE3FF);  // the water's colour at a lane's edges
    Colour stripe = Palette::Cream;
    Colour stripeOther = Palette::Candy.red;
    Colour outside = Palette::Candy.purple;
    Colour sheen = Hex(0xE4FAFF);
};

// The water's height at `x` across the chute (metres above the foot).
float WaterChuteSurface(const WaterChuteSettings& settings, float x);

// Built once for each settings key and detail, and shared. `key` must differ for differing settings.
// The chute is two meshes: its frame (walls, rails, dividers, the near end) and the water in its lanes,
// which is flat along the chute and so looks the same lit per vertex as per pixel, at far less cost.
// A long chute may be laid as sections end to end, each `length` long and a whole number of stripe
// pairs, so that the stripes run on across the joints.
SharedMesh WaterChuteMesh(const WaterChuteSettings& settings, std::uint32_t key, float detail);
SharedMesh WaterChuteWaterMesh(const WaterChuteSettings& settings, std::uint32_t key, float detail);
SharedMesh WaterSheenMesh(const WaterChuteSettings& settings, std::uint32_t key, float detail);

// Moves its object along `axis` (local space) at `speed` metres a second from where it stood at creation,
// wrapping back after `period` metres: flowing water, belts, anything whose pattern repeats. Scaled time.
struct ScrollLoopSettings {
    glm::vec3 axis{0.0f, 0.0f, 1.0f};
    float speed = 3.0f;
    float period = 6.0f;
};

class ScrollLoop : public jv::Component {
public:
    explicit ScrollLoop(ScrollLoopSettings settings) : _settings(settings) {}

    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    ScrollLoopSettings _settings;
    glm::vec3 _start{0.0f};
    float _travelled = 0.0f;
};

}  // namespace art
