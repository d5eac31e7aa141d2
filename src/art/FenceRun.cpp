/*
 * Builds a fence as a single mesh, with its origin at the first post's foot, and shares it through
 * the mesh cache. FenceRunMesh packs the settings into a key and hands the cache a builder that
 * calls BuildFenceRun.
 */
#include "art/FenceRun.h"

#include <cmath>

#include "art/MeshBuilder.h"
#include "art/Palette.h"

namespace art {
namespace {

constexpr float kPostRadius = 0.07f;  // metres
constexpr float kPostHeight = 0.9f;
constexpr float kBallRadius = 0.08f;
constexpr float kRailHalfHeight = 0.06f;
constexpr float kRailHalfDepth = 0.04f;
constexpr float kRailHeights[] = {0.35f, 0.7f};

jv::MeshData BuildFenceRun(const FenceRunSettings& settings, float detail) {
    MeshBuilder b(detail);
    // This counts the gaps, and the loop builds one post more: 16 m at 2 m spacing gives 8 gaps
    // and 9 posts. The last post meets the rails' end only if the length is a whole multiple of
    // the spacing.
    const int posts = static_cast<int>(std::round(settings.length / settings.postSpacing));
    for (int i = 0; i <= posts; ++i) {
        const float z = settings.postSpacing * static_cast<float>(i);
        // Six-sided posts: at a fence's size and distance a round post reads as well as a bevelled one.
        b.Tube({.points = {{0.0f, 0.0f, z}, {0.0f, kPostHeight, z}},
                .radii = {kPostRadius},
                .colour = Palette::Cream,
                .sides = 6,
                .samplesPerSpan = 1,
                .roundCaps = false});
        b.Ellipsoid({.centre = {0.0f, kPostHeight + kBallRadius * 0.6f, z},
                     .radii = glm::vec3(kBallRadius),
                     .colour = Palette::Candy.red,
                     .gloss = Gloss::Paint,
                     .segments = 8,
                     .rings = 5});
    }
    for (float y : kRailHeights) {
        b.RoundedBox({.centre = {0.0f, y, settings.length / 2.0f},
                      .halfSize = {kRailHalfDepth, kRailHalfHeight, settings.length / 2.0f},
                      .radius = 0.025f,
                      .colour = Palette::Wood,
                      .bevelSegments = 1});
    }
    return b.Build();
}

}  // namespace

SharedMesh FenceRunMesh(const FenceRunSettings& settings, float detail) {
    constexpr float kKeyScale = 10.0f;  // decimetres
    constexpr std::uint32_t kSpacingKeys = 1000;
    // Both sizes go in as decimetres: 16 m and 2 m give 160 * 1000 + 20 = 160020. The rounded
    // spacing must stay below 1000 to keep out of the length's digits, and sizes that round alike
    // share a key.
    const auto key = static_cast<std::uint32_t>(std::round(settings.length * kKeyScale)) * kSpacingKeys +
                     static_cast<std::uint32_t>(std::round(settings.postSpacing * kKeyScale));
    return MeshCache::Shared().Get("FenceRun", key, detail,
                                   [settings](std::uint32_t, float d) { return BuildFenceRun(settings, d); });
}

}  // namespace art
