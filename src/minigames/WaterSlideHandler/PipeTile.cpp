#include "minigames/WaterSlideHandler/PipeTile.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/WaterSlideHandler.h"

namespace MiniGames::WaterSlideHandler_Minigame {
namespace {

using namespace WaterSlideHandlerScripts;

// Each piece turns on a round plate, so that it reads as a part that turns rather than a square of a board.
constexpr float kPlateRadius = kCell * 0.47f;  // metres
constexpr float kPadDepth = 0.09f;             // metres, half the plate's thickness
constexpr int kPlateSegments = 20;
constexpr float kChuteRadius = 0.24f;  // metres: the open half pipe the guest rides in
constexpr float kChuteAxis =
    -kPadDepth - kChuteRadius;            // the half pipe's axis, towards the camera; it rests on the plate
constexpr float kShellThickness = 0.04f;  // metres
constexpr float kLipRadius = 0.045f;      // metres: the rolled lip along both edges
constexpr float kWaterInset = 0.02f;      // metres above the chute's floor
constexpr float kWaterHalfAngle = 0.22f;  // of the half circle's arc (0..0.5): the water's width
constexpr float kDetail = 1.0f;
constexpr int kAroundSegments = 8;  // around the half circle
constexpr int kStraightSegments = 2;
constexpr int kBendSegments = 6;
constexpr int kLipSides = 6;

struct Look {
    art::Colour pad;     // the plate
    art::Colour lining;  // the inside, which the guest slides on
    art::Colour shell;   // the outside
    art::Colour lip;
};

// At its angle the chute is saturated on a deep plate; to be turned it is pale on a pink one, so the hint's
// "pale" holds and the two read apart at a glance.
constexpr Look kDark{art::Hex(0x3B3F9E), art::Palette::Candy.yellow, art::Palette::Candy.orange, art::Palette::Cream};
constexpr Look kLight{art::Hex(0xFF9FCB), art::Palette::Cream, art::Hex(0xFFE6F0), art::Palette::Cream};
constexpr art::Colour kWater = art::Palette::Water;
constexpr art::Colour kWaterCrest = art::Hex(0xB8F0FF);

// Untouched, a bend opens to -x and -y and a straight run to -x and +x.
std::array<jv::vec2, 2> Openings(PipeShape shape) {
    if (shape == PipeShape::Bend) {
        return {jv::vec2(-1.0f, 0.0f), jv::vec2(0.0f, -1.0f)};
    }
    return {jv::vec2(-1.0f, 0.0f), jv::vec2(1.0f, 0.0f)};
}

jv::vec2 Turned(jv::vec2 direction, int degrees) {
    const jv::vec3 turned = jv::EulerToQuat({0.0f, 0.0f, static_cast<float>(degrees)}) * jv::vec3(direction, 0.0f);
    return {turned.x, turned.y};
}

bool Same(jv::vec2 a, jv::vec2 b) {
    return glm::length(a - b) < 0.1f;
}

// The chute's axis across the pad, from one opening (u = 0) to the other (u = 1), in the pad's plane.
struct ChuteRun {
    PipeShape shape;

    glm::vec2 At(float u) const {
        constexpr float half = kCell * 0.5f;
        if (shape == PipeShape::Straight) {
            return {-half + kCell * u, 0.0f};
        }
        // A quarter circle about the pad's (-x, -y) corner.
        const float angle = glm::half_pi<float>() * (1.0f - u);
        return glm::vec2(-half, -half) + half * glm::vec2(std::cos(angle), std::sin(angle));
    }
    glm::vec2 Along(float u) const {
        constexpr float step = 1e-3f;
        return glm::normalize(At(std::min(u + step, 1.0f)) - At(std::max(u - step, 0.0f)));
    }
    // A point of the half circle around the axis: v = 0 and 1 are the two edges, 0.5 the floor.
    glm::vec3 Around(float u, float v, float radius) const {
        const glm::vec2 along = Along(u);
        const glm::vec3 side(-along.y, along.x, 0.0f);
        const glm::vec3 back(0.0f, 0.0f, 1.0f);
        const float angle = glm::pi<float>() * v;
        return glm::vec3(At(u), kChuteAxis) + radius * (std::cos(angle) * side + std::sin(angle) * back);
    }
    int Segments() const { return shape == PipeShape::Bend ? kBendSegments : kStraightSegments; }
};

// The open half pipe: its lining faces the camera, its shell faces the pad, and a lip rolls along each edge.
void AddChute(art::MeshBuilder& builder, const ChuteRun& run, const Look& look) {
    builder.Patch({.surface = [run](float u, float v) { return run.Around(u, v, kChuteRadius); },
                   .colour = look.lining,
                   .gloss = art::Gloss::Paint,
                   .uSegments = run.Segments(),
                   .vSegments = kAroundSegments});
    const float outside = kChuteRadius + kShellThickness;
    builder.Patch({.surface = [run, outside](float u, float v) { return run.Around(u, 1.0f - v, outside); },
                   .colour = look.shell,
                   .gloss = art::Gloss::Paint,
                   .uSegments = run.Segments(),
                   .vSegments = kAroundSegments / 2});
    const float lipRadius = kChuteRadius + kShellThickness * 0.5f;
    for (float edge : {0.0f, 1.0f}) {
        std::vector<glm::vec3> lip;
        for (int i = 0; i <= run.Segments(); ++i) {
            lip.push_back(run.Around(static_cast<float>(i) / static_cast<float>(run.Segments()), edge, lipRadius));
        }
        builder.Tube({.points = lip,
                      .radii = {kLipRadius},
                      .colour = look.lip,
                      .gloss = art::Gloss::Paint,
                      .sides = kLipSides,
                      .samplesPerSpan = 1,
                      .roundCaps = false});
    }
}

void AddPlate(art::MeshBuilder& builder, art::Colour colour) {
    // A lathe's axis is +Y; turned about X it points along +Z, away from the camera.
    builder.Lathe({.rotation = jv::EulerToQuat({90.0f, 0.0f, 0.0f}),
                   .profile = {{0.0f, -kPadDepth},
                               {kPlateRadius, -kPadDepth},
                               {kPlateRadius, -kPadDepth},
                               {kPlateRadius, kPadDepth},
                               {kPlateRadius, kPadDepth},
                               {0.0f, kPadDepth}},
                   .colour = colour,
                   .gloss = art::Gloss::Paint,
                   .segments = kPlateSegments});
}

art::SharedMesh TileMesh(PipeShape shape, const Look& look, bool dark) {
    const auto key = static_cast<std::uint32_t>(shape) * 2 + (dark ? 1 : 0);
    return art::MeshCache::Shared().Get("WaterSlidePiece", key, kDetail, [shape, look](std::uint32_t, float detail) {
        art::MeshBuilder builder{detail};
        AddPlate(builder, look.pad);
        AddChute(builder, ChuteRun{shape}, look);
        return builder.Build();
    });
}

// The water along the chute's floor, with a pale crest down its middle; it never casts a shadow.
art::SharedMesh WaterMesh(PipeShape shape) {
    const auto key = static_cast<std::uint32_t>(shape);
    return art::MeshCache::Shared().GetWithoutCaster(
        "WaterSlideWater", key, kDetail, [shape](std::uint32_t, float detail) {
            const ChuteRun run{shape};
            art::MeshBuilder builder{detail};
            builder.Patch({.surface =
                               [run](float u, float v) {
                                   const float across = 0.5f + kWaterHalfAngle * (2.0f * v - 1.0f);
                                   return run.Around(u, across, kChuteRadius - kWaterInset);
                               },
                           .colourAt = [](float, float v) { return std::abs(v - 0.5f) < 0.2f ? kWaterCrest : kWater; },
                           .gloss = art::Gloss::Balloon,
                           .uSegments = run.Segments(),
                           .vSegments = 4});
            return builder.Build();
        });
}

}  // namespace

float ChuteFloorZ() {
    return -kPadDepth;
}

jv::vec3 CellPosition(int column, int row) {
    const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCell;
    const float y = kBoardBottom + static_cast<float>(kRows - 1 - row) * kCell;
    return {x, y, 0.0f};
}

PipeJoint JointBetween(jv::vec2 towardsA, jv::vec2 towardsB) {
    for (PipeShape shape : {PipeShape::Bend, PipeShape::Straight}) {
        for (int degrees = 0; degrees < 360; degrees += 90) {
            const std::array<jv::vec2, 2> open = Openings(shape);
            const jv::vec2 first = Turned(open[0], degrees);
            const jv::vec2 second = Turned(open[1], degrees);
            const bool joins =
                (Same(first, towardsA) && Same(second, towardsB)) || (Same(first, towardsB) && Same(second, towardsA));
            if (joins) {
                return {shape, degrees};
            }
        }
    }
    return {};
}

jv::Object& AddPipeTile(jv::Object& parent, const std::string& name, jv::vec3 at, PipeJoint joint) {
    jv::Object& tile = parent.AddChild(name);
    tile.SetLocalPosition(at);
    tile.SetLocalEuler({0.0f, 0.0f, static_cast<float>(joint.degrees)});
    jv::Object& dark = tile.AddChild("Dark");
    dark.Add<jv::MeshRenderer>(TileMesh(joint.shape, kDark, true), jv::Material{.perPixelLight = true});
    jv::Object& light = tile.AddChild("Light");
    light.Add<jv::MeshRenderer>(TileMesh(joint.shape, kLight, false), jv::Material{.perPixelLight = true});
    light.SetActive(false);
    jv::Object& water = tile.AddChild("Water");
    water.Add<jv::MeshRenderer>(WaterMesh(joint.shape), jv::Material{.castsShadow = false});
    water.SetActive(false);
    tile.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = {kCell, kCell, 0.5f}});
    tile.Add<PipeCellBehaviour>(PipeCellSettings{.darkPipe = &dark, .lightPipe = &light});
    return tile;
}

}  // namespace MiniGames::WaterSlideHandler_Minigame
