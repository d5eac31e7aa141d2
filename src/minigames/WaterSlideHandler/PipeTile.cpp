#include "minigames/WaterSlideHandler/PipeTile.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtx/quaternion.hpp>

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

constexpr float kPadHalf = kCell * 0.46f;  // metres
constexpr float kPadDepth = 0.09f;         // metres, half the pad's thickness
constexpr float kPipeRadius = 0.17f;       // metres
constexpr float kPipeFront = -0.16f;       // metres towards the camera from the pad's middle
constexpr float kRimRadius = 0.05f;        // metres: the pipe's bright lip at each opening
constexpr float kDetail = 1.0f;
constexpr int kBendSamples = 7;

struct Look {
    art::Colour pad;
    art::Colour pipe;
    art::Colour rim;
};

constexpr Look kDark{art::Hex(0x2B3F91), art::Hex(0x2FC4F2), art::Hex(0xBDF3FF)};
constexpr Look kLight{art::Hex(0xFFE7A3), art::Hex(0xFFFFFF), art::Hex(0xFF9330)};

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

std::vector<glm::vec3> PipePath(PipeShape shape) {
    std::vector<glm::vec3> points;
    if (shape == PipeShape::Straight) {
        for (float x : {-kCell * 0.5f, 0.0f, kCell * 0.5f}) {
            points.emplace_back(x, 0.0f, kPipeFront);
        }
        return points;
    }
    // A quarter circle about the pad's (-x, -y) corner.
    const glm::vec2 corner(-kCell * 0.5f, -kCell * 0.5f);
    for (int i = 0; i <= kBendSamples; ++i) {
        const float angle = 1.5707963f * (1.0f - static_cast<float>(i) / kBendSamples);
        const glm::vec2 at = corner + kCell * 0.5f * glm::vec2(std::cos(angle), std::sin(angle));
        points.emplace_back(at.x, at.y, kPipeFront);
    }
    return points;
}

art::SharedMesh TileMesh(PipeShape shape, const Look& look, bool dark) {
    const auto key = static_cast<std::uint32_t>(shape) * 2 + (dark ? 1 : 0);
    return art::MeshCache::Shared().Get("WaterSlideTile", key, kDetail, [shape, look](std::uint32_t, float detail) {
        art::MeshBuilder builder{detail};
        builder.RoundedBox({.halfSize = {kPadHalf, kPadHalf, kPadDepth}, .radius = 0.07f, .colour = look.pad});
        const std::vector<glm::vec3> path = PipePath(shape);
        builder.Tube({.points = path,
                      .radii = {kPipeRadius},
                      .colour = look.pipe,
                      .gloss = art::Gloss::Paint,
                      .sides = 12,
                      .samplesPerSpan = 3,
                      .roundCaps = false});
        for (const glm::vec3& end : {path.front(), path.back()}) {
            const glm::vec3 along = glm::normalize(end - path[path.size() / 2]);
            builder.Torus({.centre = end,
                           .rotation = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), along),
                           .radius = kPipeRadius,
                           .thickness = kRimRadius,
                           .colour = look.rim,
                           .sides = 6});
        }
        return builder.Build();
    });
}

}  // namespace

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
    tile.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = {kCell, kCell, 0.5f}});
    tile.Add<PipeCellBehaviour>(PipeCellSettings{.darkPipe = &dark, .lightPipe = &light});
    return tile;
}

}  // namespace MiniGames::WaterSlideHandler_Minigame
