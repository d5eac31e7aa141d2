#include "art/Backdrop.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/Guest.h"
#include "art/MeshBuilder.h"
#include "art/Park.h"
#include "engine/base/Random.h"

namespace art {
namespace {

constexpr float kWheelHubHeight = 4.8f;  // matches the Ferris stand
constexpr float kLampHeight = 3.4f;      // where bunting hangs

struct Layout {
    const BackdropSettings& settings;
    jv::RandomStream random;
    std::vector<PlacedMesh> placed;

    void Add(Piece piece, glm::vec3 at, float yawDegrees = 0.0f, float scale = 1.0f, Motion motion = Motion::Still,
             float speed = 0.0f) {
        auto seed = static_cast<std::uint32_t>(random.Range(0, 1 << 16));
        placed.push_back({ParkPiece(piece, seed, settings.detail), Place(at, Euler(0, yawDegrees, 0), glm::vec3(scale)),
                          motion, speed});
    }
};

void AddLandmarks(Layout& layout, float near) {
    float side = layout.random.Value() < 0.5f ? -1.0f : 1.0f;
    glm::vec3 wheel{side * layout.random.Range(3.0f, 6.0f), 0, near + layout.random.Range(12.0f, 16.0f)};
    layout.Add(Piece::FerrisStand, wheel);
    layout.Add(Piece::FerrisWheel, wheel + glm::vec3(0, kWheelHubHeight, -0.1f), 0, 1, Motion::Spin, 6.0f);
    layout.Add(Piece::Castle, {-side * layout.random.Range(5.0f, 8.0f), 0, near + layout.random.Range(16.0f, 22.0f)},
               layout.random.Range(-15.0f, 15.0f));
    int tents = layout.random.Range(2, 4);
    for (int i = 0; i < tents; ++i) {
        float x = (float(i) - float(tents - 1) * 0.5f) * 6.5f + layout.random.Range(-1.0f, 1.0f);
        layout.Add(Piece::Tent, {x, 0, near + layout.random.Range(3.0f, 7.0f)}, layout.random.Range(0.0f, 360.0f),
                   layout.random.Range(0.9f, 1.2f));
    }
}

void AddTrees(Layout& layout, float near) {
    constexpr int kTrees = 14;
    for (int i = 0; i < kTrees; ++i) {
        float x = layout.random.Range(-22.0f, 22.0f);
        float z = near + layout.random.Range(6.0f, 26.0f);
        if (std::abs(x) < 2.5f && z < near + 10.0f) {
            x += 5.0f;  // keep the view down the middle open
        }
        layout.Add(Piece::Tree, {x, 0, z}, layout.random.Range(0.0f, 360.0f), layout.random.Range(0.9f, 1.4f));
    }
}

void AddLampsAndBunting(Layout& layout, float near) {
    constexpr int kLamps = 4;
    constexpr float kSpacing = 6.0f;
    float z = near + 1.0f;
    for (int i = 0; i < kLamps; ++i) {
        float x = (float(i) - float(kLamps - 1) * 0.5f) * kSpacing;
        layout.Add(Piece::Lamp, {x, 0, z});
        if (i + 1 < kLamps) {
            layout.Add(Piece::Bunting, {x + kSpacing * 0.5f, kLampHeight, z}, 0, 1, Motion::Sway, 3.0f);
        }
    }
}

void AddSky(Layout& layout, float near) {
    constexpr int kClouds = 5;
    for (int i = 0; i < kClouds; ++i) {
        glm::vec3 at{layout.random.Range(-30.0f, 30.0f), layout.random.Range(12.0f, 20.0f),
                     near + layout.random.Range(35.0f, 55.0f)};
        layout.Add(Piece::Cloud, at, 0, layout.random.Range(1.6f, 2.6f), Motion::Drift,
                   layout.random.Range(0.2f, 0.5f));
    }
}

void AddStrollers(Layout& layout, float near) {
    std::vector<std::uint32_t> seeds = CrowdSeeds(layout.settings.seed, layout.settings.strollingGuests);
    for (std::uint32_t seed : seeds) {
        glm::vec3 at{layout.random.Range(-8.0f, 8.0f), 0, near + layout.random.Range(0.5f, 2.5f)};
        float speed = layout.random.Range(0.5f, 0.9f) * (layout.random.Value() < 0.5f ? -1.0f : 1.0f);
        GuestMeshes guest = GuestMeshesFor(seed, layout.settings.detail);
        float yaw = speed > 0.0f ? -90.0f : 90.0f;  // facing the way it walks
        layout.placed.push_back({guest.body, Place(at, Euler(0, yaw, 0)), Motion::Stroll, speed, seed});
        layout.placed.push_back({guest.Face(Mood::Joy), Place(at, Euler(0, yaw, 0)), Motion::Stroll, speed, seed});
    }
}

}  // namespace

std::vector<PlacedMesh> BuildBackdrop(const BackdropSettings& settings) {
    Layout layout{settings, jv::RandomStream(settings.seed * 0x2545F4914F6CDD1Dull + 17u), {}};
    float near = settings.nearEdge;
    layout.Add(Piece::Grass, {0, 0, near + 20.0f});
    layout.Add(Piece::Ground, {0, 0, 0});
    AddLandmarks(layout, near);
    AddTrees(layout, near);
    AddLampsAndBunting(layout, near);
    AddSky(layout, near);
    AddStrollers(layout, near);
    return std::move(layout.placed);
}

}  // namespace art
