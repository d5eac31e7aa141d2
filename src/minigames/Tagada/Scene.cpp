// Tagada's scene: the park, and the ride, a round dish that bounces and rocks, with a tall striped wall
// round its back, a padded bench along it, bulbs on the rim and riders sitting on the bench. The rider
// of the selected rewarded item sits in the middle, large before the camera. The canvas holds the parts'
// tap buttons, which follow the loose parts, and the hint with a hand that points at the first loose
// part; both leave at the first tap. Winning throws confetti and the riders cheer; losing lets the rider
// go limp and fly at the camera while the others scream. Behind the wall a crowd watches from a stand under
// a painted crown, cheering, and gasping whenever a part flies loose.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "components/HideWhileCovered.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/Tagada/Tagada.h"
#include "minigames/Tagada/TagadaButtonPlacer.h"
#include "minigames/Tagada/TagadaCrowd.h"
#include "minigames/Tagada/TagadaRiderPose.h"
#include "minigames/Tagada/Tagada_Gameplay.h"
#include "minigames/Tagada/Tagada_Minigame.h"
#include "minigames/Tagada/Tagada_Player.h"
#include "minigames/Tagada/Tagada_RagdollComponent.h"

namespace MiniGames::Tagada_Minigame {
namespace {

using namespace TagadaScripts;

constexpr int kEndGameScore = 150;
constexpr int kItemPrice = 500;  // primary money for the offered item: a few won levels' worth
constexpr std::uint32_t kParkSeed = 25;
constexpr float kPropDetail = 1.0f;
constexpr glm::vec3 kGroundCentre{0.0f, 0.0f, -2.0f};
constexpr glm::vec3 kFloorCentre{0.0f, -0.5f, 0.0f};  // the top at the ground, in the ground's frame
constexpr glm::vec3 kFloorSize{24.0f, 1.0f, 24.0f};

// The dish: its centre lies ahead of the rider, so that the rider sits at its back rim facing it.
constexpr glm::vec3 kDishCentre{0.0f, 0.0f, -3.2f};
constexpr float kDishRadius = 4.3f;
constexpr float kDishTop = 0.42f;
constexpr float kBenchRadius = 3.55f;  // from the dish centre to the bench's middle
constexpr float kSeatHeight = 0.84f;
constexpr float kWallRadius = 4.05f;
constexpr float kWallTop = 2.45f;
constexpr float kWallHalfDegrees = 80.0f;  // the wall and bench reach this far either side of the back
constexpr int kWallStripes = 16;
constexpr int kBulbs = 15;
// Bulbs are a few pixels across: a coarse ball looks round at that size.
constexpr int kBulbSegments = 6;
constexpr int kBulbRings = 5;
constexpr glm::vec3 kBulbGlow{0.35f, 0.3f, 0.1f};
// The rider sits on the bench straight behind the dish centre; hips at seat height.
constexpr float kRiderHipLift = 0.36f;

constexpr float kBounceSeconds = 0.8f;
constexpr float kBounceHeight = 0.16f;
constexpr float kRockDegrees = 4.0f;

constexpr art::CameraPreset kCamera{
    .verticalFovDegrees = 46.0f, .pitchDownDegrees = 15.0f, .height = 3.2f, .back = 6.4f, .fogNear = 20.0f};

// Co-riders along the bench, by their angle from the middle (degrees); their looks are a crowd's.
constexpr std::array<float, 6> kCoRiderDegrees{-30.0f, -52.0f, -72.0f, 30.0f, 52.0f, 72.0f};
constexpr std::uint32_t kCoRiderSeed = 61;
constexpr std::uint32_t kCoRiderReroll = 101;  // seeds apart, to find a look without a hat

glm::vec3 OnRing(float radius, float degrees, float height) {
    const float angle = glm::radians(degrees);
    return kDishCentre + glm::vec3(radius * std::sin(angle), height, radius * std::cos(angle));
}

// The floor dips towards the middle, so that the dish reads as a bowl: level under the bench and the feet,
// lowest at the hub.
constexpr float kFloorDip = 0.22f;       // metres below the dish's top at the middle
constexpr float kFloorLevelFrom = 3.0f;  // metres from the middle, where the floor is level
constexpr float kHubRadius = 0.95f;      // metres: flat round the middle, where the star lies
constexpr int kBowlStripes = 12;         // pairs of rays, painted from the hub out

float FloorHeight(float radius) {
    const float level = std::clamp((radius - kHubRadius) / (kFloorLevelFrom - kHubRadius), 0.0f, 1.0f);
    return kDishTop - kFloorDip * (1.0f - level) * (1.0f - level);
}

// The bowl of the dish, padded in rays of two blues from the hub to the rim.
void AddBowlShapes(art::MeshBuilder& b) {
    // Bottom to top: across the underside, up the outside of the rim and in over the floor to the hub, so
    // that every face looks outwards.
    std::vector<glm::vec2> profile{
        {0.0f, 0.05f}, {kDishRadius, 0.05f}, {kDishRadius, kDishTop - 0.1f}, {kDishRadius - 0.2f, kDishTop}};
    constexpr int kFloorSteps = 4;
    for (int step = kFloorSteps; step >= 0; --step) {
        const float radius = glm::mix(kHubRadius, kFloorLevelFrom, static_cast<float>(step) / kFloorSteps);
        profile.emplace_back(radius, FloorHeight(radius));
    }
    profile.emplace_back(0.0f, FloorHeight(0.0f));
    b.Lathe({.base = kDishCentre,
             .profile = profile,
             .colour = art::Palette::Candy.blue,
             .stripes = kBowlStripes,
             .stripeColour = art::Hex(0x7FCBFF),
             .gloss = art::Gloss::Paint,
             .segments = 48});
}

// The gold rim and the paint on the floor: round and glossy.
void AddDishTrimShapes(art::MeshBuilder& b) {
    b.Torus({.centre = kDishCentre + glm::vec3(0.0f, kDishTop, 0.0f),
             .radius = kDishRadius - 0.08f,
             .thickness = 0.1f,
             .colour = art::Palette::Gold,
             .gloss = art::Gloss::Paint,
             .segments = 48,
             .sides = 6});
    // A painted ring and a gold star on the floor, so that the dish reads as a bowl from the riders' side.
    constexpr float kPaintLift = 0.015f;
    constexpr float kPaintRing = kDishRadius * 0.55f;
    b.Torus({.centre = kDishCentre + glm::vec3(0.0f, FloorHeight(kPaintRing), 0.0f),
             .radius = kPaintRing,
             .thickness = 0.07f,
             .colour = art::Palette::Candy.pink,
             .gloss = art::Gloss::Paint,
             .segments = 40,
             .sides = 5});
    b.Star({.centre = kDishCentre + glm::vec3(0.0f, FloorHeight(0.0f) + kPaintLift, 0.0f),
            .rotation = art::Euler(90.0f, 0.0f, 0.0f),
            .radius = kHubRadius * 0.9f,
            .depth = 0.04f,
            .puff = 0.03f});
}

// Padded rolls standing up the middle of every coloured stripe, so that the wall reads as a padded backrest
// with light and shade across it rather than a flat sheet of paint.
constexpr float kPadRadius = 0.19f;  // metres
constexpr int kPadSides = 8;

void AddWallPadShapes(art::MeshBuilder& b, float rimFrom) {
    const auto colours = art::Palette::Candy.All();
    const float bottom = kDishTop + kPadRadius;
    const float top = kDishTop + rimFrom * (kWallTop - kDishTop) - kPadRadius;
    for (int stripe = 1; stripe < kWallStripes; stripe += 2) {
        const float middle = (static_cast<float>(stripe) + 0.5f) / kWallStripes;
        const float degrees = (1.0f - middle * 2.0f) * kWallHalfDegrees;
        // Sunk nearly to their middles in the wall, so that the grab handles stay in front of them.
        const float radius = kWallRadius - 0.02f;
        b.Tube({.points = {OnRing(radius, degrees, bottom), OnRing(radius, degrees, top)},
                .radii = {kPadRadius},
                .colour = colours[4],
                .gloss = art::Gloss::Cloth,
                .sides = kPadSides,
                .samplesPerSpan = 1});
    }
}

// The wall behind the bench: candy stripes up to a gold rim. Each stripe and the rim is a patch of its own,
// so that the colours meet at a sharp edge instead of blending across a row of vertices. The patches run
// from the right to the left end, so that they face the dish: the camera turns with the ride and never sees
// the wall from outside.
void AddWallShapes(art::MeshBuilder& b) {
    constexpr float kRimFrom = 0.9f;  // of the wall's height
    const auto colours = art::Palette::Candy.All();
    const auto wall = [](float from, float to, float low, float high) {
        return [=](float u, float v) {
            const float degrees = (glm::mix(to, from, u) * 2.0f - 1.0f) * kWallHalfDegrees;
            return OnRing(kWallRadius, degrees, kDishTop + glm::mix(low, high, v) * (kWallTop - kDishTop));
        };
    };
    // The wall is upright, so one row of a patch shades it as well as six.
    for (int stripe = 0; stripe < kWallStripes; ++stripe) {
        const float from = static_cast<float>(stripe) / kWallStripes;
        const float to = static_cast<float>(stripe + 1) / kWallStripes;
        b.Patch({.surface = wall(from, to, 0.0f, kRimFrom),
                 .colour = stripe % 2 ? colours[4] : art::Palette::Cream,
                 .gloss = art::Gloss::Paint,
                 .uSegments = 2,
                 .vSegments = 1});
    }
    AddWallPadShapes(b, kRimFrom);
    b.Patch({.surface = wall(0.0f, 1.0f, kRimFrom, 1.0f),
             .colour = art::Palette::Gold,
             .gloss = art::Gloss::Paint,
             .uSegments = kWallStripes * 4,
             .vSegments = 1});
    b.Tube({.points = {OnRing(kWallRadius, -kWallHalfDegrees, kWallTop), OnRing(kWallRadius, -40.0f, kWallTop),
                       OnRing(kWallRadius, 0.0f, kWallTop), OnRing(kWallRadius, 40.0f, kWallTop),
                       OnRing(kWallRadius, kWallHalfDegrees, kWallTop)},
            .radii = {0.09f},
            .colour = art::Palette::Gold,
            .gloss = art::Gloss::Paint,
            .samplesPerSpan = 8});
}

// Behind the wall stands the onlookers' stand, still while the dish bounces and rocks before it: a deck
// high enough to show the crowd on it from the chest up over the bulbs on the wall's rim, and at its back a
// board under the painted crown. The crowd stands far enough back to look smaller than the riders. The
// stand turns with the camera, so the crowd keeps its place in the picture.
constexpr float kDeckFrom = kWallRadius + 0.25f;        // metres from the dish centre
constexpr float kOnlookerRadius = kWallRadius + 2.45f;  // where the crowd stands
constexpr float kBoardRadius = kWallRadius + 3.25f;     // the board at the stand's back
constexpr float kDeckTop = 1.7f;                        // metres
constexpr float kOnlookerScale = 0.9f;

// The painted crown over the stand's board: a half sun of rays round a red hub with a gold star, edged
// in red with a row of bulbs (CrownBulbMesh). It stands a hair before the board on the board's ring, whose
// top it hides. Positions are in the crown's own plane: across (metres along the ring) and up.
// Its size and height make it fill the picture over the rim, with its hub behind the crowd's heads.
constexpr float kCrownRadius = kBoardRadius - 0.03f;  // metres from the dish centre
constexpr float kCrownScale = 1.44f;
constexpr float kCrownCentre = 2.4f;                     // metres: the hub's height
constexpr float kCrownHub = 0.3f * kCrownScale;          // metres, upwards
constexpr float kCrownRays = 0.78f * kCrownScale;        // metres from the hub's middle to the rays' ends, upwards
constexpr float kCrownEdge = 0.16f * kCrownScale;        // metres of red edging beyond the rays, upwards
constexpr float kCrownBulbRadius = 0.08f * kCrownScale;  // metres
// The crown is a flattened half sun, this many times wider than high: across the back behind the riders,
// low enough to leave the park in view above it at the camera's distance.
constexpr float kCrownWidening = 2.9f;
constexpr float kCrownBelowDegrees = 12.0f;  // the rays reach this far below level at both sides
constexpr int kCrownRayCount = 12;
constexpr int kCrownBulbs = 15;

glm::vec3 OnCrown(float radius, float degrees) {
    const float angle = glm::radians(degrees);
    const float across = radius * kCrownWidening * std::cos(angle);
    return OnRing(kCrownRadius, glm::degrees(across / kCrownRadius), kCrownCentre + radius * std::sin(angle));
}

// A band of the crown between two radii and two angles; u runs with the angle, v outwards, so that the
// band faces the dish as the wall's stripes do.
art::PatchShape CrownBand(float inner, float outer, float fromDegrees, float toDegrees, art::Colour colour,
                          int segments) {
    return {.surface = [=](float u,
                           float v) { return OnCrown(glm::mix(inner, outer, v), glm::mix(fromDegrees, toDegrees, u)); },
            .colour = colour,
            .gloss = art::Gloss::Paint,
            .uSegments = segments,
            .vSegments = 2};
}

void AddCrownShapes(art::MeshBuilder& b) {
    const float from = -kCrownBelowDegrees;
    const float span = 180.0f + 2.0f * kCrownBelowDegrees;
    for (int ray = 0; ray < kCrownRayCount; ++ray) {
        const float a = from + span * static_cast<float>(ray) / kCrownRayCount;
        const float c = from + span * static_cast<float>(ray + 1) / kCrownRayCount;
        const art::Colour colour = ray % 2 ? art::Palette::Cream : art::Palette::Candy.yellow;
        b.Patch(CrownBand(kCrownHub, kCrownRays, a, c, colour, 2));
    }
    b.Patch(CrownBand(kCrownRays, kCrownRays + kCrownEdge, from, from + span, art::Palette::Candy.red, 24));
    b.Patch(CrownBand(0.0f, kCrownHub, from, from + span, art::Palette::Candy.red, 12));
    b.Star({.centre = OnCrown(0.0f, 0.0f) + glm::vec3(0.0f, kCrownHub * 0.35f, -0.06f),
            .radius = kCrownHub,
            .depth = 0.08f,
            .puff = 0.05f});
}

// The stand's board and deck, both facing the dish. The deck lies hidden behind the wall, but the crowd
// stands on it, and the board fills the gap between the wall's rim and the crown.
void AddStandShapes(art::MeshBuilder& b) {
    const float boardDegrees = glm::degrees((kCrownRays + kCrownEdge) * kCrownWidening / kBoardRadius);
    b.Patch({.surface =
                 [=](float u, float v) {
                     return OnRing(kBoardRadius, glm::mix(boardDegrees, -boardDegrees, u),
                                   glm::mix(kDeckTop, kCrownCentre, v));
                 },
             .colour = art::Palette::Candy.purple,
             .gloss = art::Gloss::Paint,
             .uSegments = 12,
             .vSegments = 1});
    b.Patch({.surface =
                 [=](float u, float v) {
                     return OnRing(glm::mix(kBoardRadius, kDeckFrom, v), glm::mix(boardDegrees, -boardDegrees, u),
                                   kDeckTop);
                 },
             .colour = art::Palette::Wood,
             .uSegments = 12,
             .vSegments = 1});
}

// A padded roll following the bench's arc.
struct Cushion {
    float radius;     // metres from the dish centre
    float height;     // metres
    float thickness;  // metres, the roll's radius
    art::Colour colour;
};

void AddCushion(art::MeshBuilder& b, const Cushion& cushion) {
    constexpr float kStepDegrees = 20.0f;
    std::vector<glm::vec3> points;
    for (float degrees = -kWallHalfDegrees; degrees <= kWallHalfDegrees; degrees += kStepDegrees) {
        points.push_back(OnRing(cushion.radius, degrees, cushion.height));
    }
    b.Tube({.points = points,
            .radii = {cushion.thickness},
            .colour = cushion.colour,
            .gloss = art::Gloss::Cloth,
            .sides = 10,
            .samplesPerSpan = 4});
}

// The padded bench and its back cushion.
void AddCushionShapes(art::MeshBuilder& b) {
    AddCushion(
        b,
        {.radius = kBenchRadius, .height = kSeatHeight - 0.17f, .thickness = 0.2f, .colour = art::Palette::Candy.red});
    AddCushion(b, {.radius = kWallRadius - 0.2f,
                   .height = kSeatHeight + 0.45f,
                   .thickness = 0.18f,
                   .colour = art::Palette::Candy.pink});
}

// Gold grab handles on the back cushion between the riders' places, so that the bench reads as a row of seats.
constexpr std::array<float, 6> kHandleDegrees{-15.0f, -41.0f, -62.0f, 15.0f, 41.0f, 62.0f};
constexpr float kHandleHalfDegrees = 3.2f;
constexpr float kHandleRadius = kWallRadius - 0.24f;  // metres: on the back cushion's face
constexpr float kHandleFoot = kSeatHeight + 0.5f;     // metres
constexpr float kHandleTop = kSeatHeight + 0.86f;     // metres

void AddHandleShapes(art::MeshBuilder& b) {
    for (float degrees : kHandleDegrees) {
        const float left = degrees - kHandleHalfDegrees;
        const float right = degrees + kHandleHalfDegrees;
        b.Tube({.points = {OnRing(kHandleRadius, left, kHandleFoot), OnRing(kHandleRadius, left, kHandleTop),
                           OnRing(kHandleRadius, right, kHandleTop), OnRing(kHandleRadius, right, kHandleFoot)},
                .radii = {0.035f},
                .colour = art::Palette::Gold,
                .gloss = art::Gloss::Paint,
                .sides = 5,
                .samplesPerSpan = 2});
    }
}

void AddBenchLegShapes(art::MeshBuilder& b) {
    for (float degrees : {-60.0f, -20.0f, 20.0f, 60.0f}) {  // none under the rider's feet
        b.RoundedBox({.centre = OnRing(kBenchRadius, degrees, (kDishTop + kSeatHeight) * 0.5f - 0.1f),
                      .halfSize = {0.12f, (kSeatHeight - kDishTop) * 0.5f, 0.12f},
                      .radius = 0.05f,
                      .colour = art::Palette::Ink,
                      .gloss = art::Gloss::Paint});
    }
}

// The dish's trim and the bench's legs: round and glossy, close to the camera.
art::SharedMesh RideTrimMesh() {
    return art::MeshCache::Shared().Get("TagadaRideTrim", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddBenchLegShapes(builder);
        AddHandleShapes(builder);
        AddDishTrimShapes(builder);
        return builder.Build();
    });
}

// The cushions: cloth, nearly matt, so they look the same lit per vertex.
art::SharedMesh CushionMesh() {
    return art::MeshCache::Shared().Get("TagadaCushions", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddCushionShapes(builder);
        return builder.Build();
    });
}

art::SharedMesh BowlMesh() {
    return art::MeshCache::Shared().Get("TagadaBowl", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddBowlShapes(builder);
        return builder.Build();
    });
}

art::SharedMesh WallMesh() {
    return art::MeshCache::Shared().Get("TagadaWall", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddWallShapes(builder);
        return builder.Build();
    });
}

art::SharedMesh StandMesh() {
    return art::MeshCache::Shared().GetWithoutCaster("TagadaStand", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        AddStandShapes(builder);
        AddCrownShapes(builder);
        return builder.Build();
    });
}

art::SharedMesh BulbMesh() {
    return art::MeshCache::Shared().Get("TagadaBulbs", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder builder(detail);
        for (int i = 0; i < kBulbs; ++i) {
            const float degrees =
                -kWallHalfDegrees + 2.0f * kWallHalfDegrees * static_cast<float>(i) / static_cast<float>(kBulbs - 1);
            builder.Ellipsoid({.centre = OnRing(kWallRadius - 0.1f, degrees, kWallTop + 0.12f),
                               .radii = glm::vec3(0.09f),
                               .colour = i % 2 ? art::Palette::Candy.yellow : art::Hex(0xFFF5B0),
                               .gloss = art::Gloss::Balloon,
                               .segments = kBulbSegments,
                               .rings = kBulbRings});
        }
        return builder.Build();
    });
}

art::SharedMesh CrownBulbMesh() {
    return art::MeshCache::Shared().GetWithoutCaster(
        "TagadaCrownBulbs", 0, kPropDetail, [](std::uint32_t, float detail) {
            art::MeshBuilder builder(detail);
            for (int i = 0; i < kCrownBulbs; ++i) {
                const float degrees = 180.0f * static_cast<float>(i) / static_cast<float>(kCrownBulbs - 1);
                builder.Ellipsoid(
                    {.centre = OnCrown(kCrownRays + kCrownEdge * 0.5f, degrees) - glm::vec3(0.0f, 0.0f, 0.05f),
                     .radii = glm::vec3(kCrownBulbRadius),
                     .colour = i % 2 ? art::Hex(0xFFF5B0) : art::Palette::Candy.yellow,
                     .gloss = art::Gloss::Balloon,
                     .segments = kBulbSegments,
                     .rings = kBulbRings});
            }
            return builder.Build();
        });
}

std::shared_ptr<const jv::AnimatorController> BounceController() {
    const float half = kBounceSeconds * 0.5f;
    const auto bounce = jv::Clip::Make("Bounce", kBounceSeconds)
                            .Loop()
                            .Smooth()
                            .Position("", {{0.0f, jv::vec3(0.0f)},
                                           {half * 0.4f, jv::vec3(0.0f, kBounceHeight, 0.0f)},
                                           {half, jv::vec3(0.0f)},
                                           {half * 1.4f, jv::vec3(0.0f, kBounceHeight * 0.6f, 0.0f)},
                                           {kBounceSeconds, jv::vec3(0.0f)}})
                            .Euler("", {{0.0f, jv::vec3(0.0f, 0.0f, -kRockDegrees)},
                                        {half, jv::vec3(kRockDegrees * 0.4f, 0.0f, kRockDegrees)},
                                        {kBounceSeconds, jv::vec3(0.0f, 0.0f, -kRockDegrees)}})
                            .Build();
    return jv::AnimatorController::Builder().State("Bounce", bounce).Build();
}

// The ride turns to and fro about the dish's middle, carrying the camera with it: the rider stays where the
// player taps while the park swings past behind.
constexpr float kSwaySeconds = 7.0f;
constexpr float kSwayDegrees = 16.0f;

std::shared_ptr<const jv::AnimatorController> SwayController() {
    const float quarter = kSwaySeconds * 0.25f;
    const auto sway = jv::Clip::Make("Sway", kSwaySeconds)
                          .Loop()
                          .Smooth()
                          .Euler("", {{0.0f, jv::vec3(0.0f)},
                                      {quarter, jv::vec3(0.0f, kSwayDegrees, 0.0f)},
                                      {quarter * 2.0f, jv::vec3(0.0f)},
                                      {quarter * 3.0f, jv::vec3(0.0f, -kSwayDegrees, 0.0f)},
                                      {kSwaySeconds, jv::vec3(0.0f)}})
                          .Build();
    return jv::AnimatorController::Builder().State("Sway", sway).Build();
}

// The turning frame, in which the ride and the camera keep the places they are given.
jv::Object& AddTurntable(jv::Object& root) {
    jv::Object& turntable = root.AddChild("Turntable");
    turntable.SetLocalPosition(kDishCentre);
    turntable.Add<jv::Animator>(jv::AnimatorSettings{.controller = SwayController()});
    jv::Object& frame = turntable.AddChild("Frame");
    frame.SetLocalPosition(-kDishCentre);
    return frame;
}

// The seed, or one a few apart whose guest wears no hat: the hat is the cowboy rider's.
std::uint32_t SeedWithoutHat(std::uint32_t seed) {
    while (art::GuestLook::FromSeed(seed).hairStyle == art::HairStyle::Hat) {
        seed += kCoRiderReroll;
    }
    return seed;
}

std::vector<art::GuestRig*> AddCoRiders(jv::Object& dish) {
    std::vector<art::GuestRig*> riders;
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(kCoRiderSeed, static_cast<int>(kCoRiderDegrees.size()));
    for (std::size_t i = 0; i < kCoRiderDegrees.size(); ++i) {
        const float degrees = kCoRiderDegrees[i];
        const std::uint32_t seed = SeedWithoutHat(seeds[i]);
        jv::Object& guest = dish.AddChild("CoRider");
        guest.SetLocalPosition(OnRing(kBenchRadius, degrees, kSeatHeight - kRiderHipLift));
        guest.SetLocalEuler({0.0f, degrees, 0.0f});  // a guest faces -Z: turned by its angle, it faces the centre
        riders.push_back(&guest.Add<art::GuestRig>(art::GuestRigSettings{
            .seed = seed,
            .detail = 0.65f,
            .clip = art::ClipId::Sit,
            .clipOffset = degrees * 0.01f,
            .groundShadow = false,
            .mood = art::Mood::Joy,
            .triggers = {{.name = "Cheer", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy},
                         {.name = "Scream", .clip = art::ClipId::Scared, .mood = art::Mood::Scared}}}));
    }
    return riders;
}

// The crowd on the stand, by their angle from the middle (degrees), left to right so that neighbours dress
// apart: off the middle, where the rider's head and its loose parts fly, and out to the edges of a 3:4 screen.
// They are far and only seen in part, so they take the crowd's coarse form; the sun behind the camera would
// throw their shadows behind them, on the deck that the wall hides, so they cast none.
constexpr std::array<float, 6> kOnlookerDegrees{-26.0f, -17.0f, -8.0f, 8.0f, 17.0f, 26.0f};
constexpr std::uint32_t kOnlookerSeed = 83;
constexpr float kOnlookerDetail = 0.5f;
constexpr float kOnlookerOffsetSeconds = 0.37f;  // between neighbours' clips, so that they are not in step

std::vector<art::GuestRig*> AddOnlookers(jv::Object& stand) {
    std::vector<art::GuestRig*> onlookers;
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(kOnlookerSeed, static_cast<int>(kOnlookerDegrees.size()));
    for (std::size_t i = 0; i < kOnlookerDegrees.size(); ++i) {
        const float degrees = kOnlookerDegrees[i];
        jv::Object& guest = stand.AddChild("Onlooker");
        guest.SetLocalPosition(OnRing(kOnlookerRadius, degrees, kDeckTop));
        guest.SetLocalEuler({0.0f, degrees, 0.0f});  // facing the dish
        guest.SetLocalScale(glm::vec3(kOnlookerScale));
        onlookers.push_back(&guest.Add<art::GuestRig>(
            art::GuestRigSettings{.seed = SeedWithoutHat(seeds[i]),
                                  .detail = kOnlookerDetail,
                                  .clip = TagadaCrowd::CheeringClip(static_cast<int>(i)),
                                  .clipOffset = kOnlookerOffsetSeconds * static_cast<float>(i),
                                  .castsShadow = false,
                                  .groundShadow = false}));
    }
    return onlookers;
}

// The stand, in the turning frame: it turns with the camera but does not bounce with the dish.
std::vector<art::GuestRig*> AddStand(jv::Object& frame) {
    jv::Object& stand = frame.AddChild("Stand");
    stand.AddChild("Board").Add<jv::MeshRenderer>(StandMesh(), jv::Material{.castsShadow = false});
    stand.AddChild("CrownBulbs")
        .Add<jv::MeshRenderer>(CrownBulbMesh(), jv::Material{.emission = kBulbGlow, .castsShadow = false});
    return AddOnlookers(stand);
}

struct Ride {
    jv::Object* dish = nullptr;
    jv::Object* seat = nullptr;
    Tagada_Machine* machine = nullptr;
    std::vector<art::GuestRig*> coRiders;
};

Ride AddRide(jv::Object& root) {
    jv::Object& ride = root.AddChild("Tagada");
    jv::Object& dish = ride.AddChild("Dish");
    dish.Add<jv::Animator>(jv::AnimatorSettings{.controller = BounceController()});
    dish.AddChild("Ride").Add<jv::MeshRenderer>(RideTrimMesh(), jv::Material{.perPixelLight = true});
    dish.AddChild("Cushions").Add<jv::MeshRenderer>(CushionMesh(), jv::Material{});
    // The bowl's paint is glossy and its floor a few large faces: lit per vertex, its glint would spread
    // into bands.
    dish.AddChild("Bowl").Add<jv::MeshRenderer>(BowlMesh(), jv::Material{.perPixelLight = true});
    // The wall fills much of the screen; its stripes are dense enough to be lit per vertex, as they look
    // the same that way at a fraction of the cost. Drawn after the bench in front of it, whose pixels it
    // then need not shade.
    dish.AddChild("Wall").Add<jv::MeshRenderer>(WallMesh(), jv::Material{});
    dish.AddChild("Bulbs").Add<jv::MeshRenderer>(BulbMesh(), jv::Material{.emission = kBulbGlow, .castsShadow = false});
    jv::Object& seat = dish.AddChild("Seat");
    seat.SetLocalPosition(OnRing(kBenchRadius, 0.0f, kSeatHeight - kRiderHipLift));
    return {&dish, &seat, &ride.Add<Tagada_Machine>(), AddCoRiders(dish)};
}

void AddPark(jv::Object& root) {
    art::SpawnBackdrop(root, {.seed = kParkSeed, .detail = 0.5f, .nearEdge = 5.0f});
    jv::Object& ground = root.AddChild("Ground");
    ground.SetLocalPosition(kGroundCentre);
    ground.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Ground, kParkSeed, 1.0f), jv::Material{.softShadow = true});
    AddFloor(ground, kFloorCentre, kFloorSize);  // where a flung rider lands
}

jv::Object& AddCamera(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), kCamera);
    jv::Object& camera = root.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(kCamera, {0.0f, kSeatHeight - kRiderHipLift, 0.0f});
    camera.SetLocalPose(pose.position, pose.rotation);
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>(art::CameraSettingsOf(kCamera));
    return camera;
}

// The hint and a hand pointing at the first part that comes loose; both leave at the first tap.
class TagadaTutorial : public jv::Component {
public:
    TagadaTutorial(jv::Object& tutorial, jv::RectTransform& hand) : _tutorial(&tutorial), _hand(&hand) {}

    void Watch(jv::Button& button) {
        _buttons.push_back(&button.GetObject());
        button.Clicked.Subscribe(this, &TagadaTutorial::Dismiss);
    }

protected:
    void OnLateFrame() override {
        jv::Object* tutorial = _tutorial.Get();
        jv::RectTransform* hand = _hand.Get();
        if (!tutorial || !hand) {
            return;
        }
        const jv::Object* shown = FirstShown();
        hand->GetObject().SetActive(shown != nullptr);
        if (shown) {
            hand->anchoredPosition = shown->Get<jv::RectTransform>()->anchoredPosition + kHandOffset;
        }
    }

private:
    static constexpr jv::vec2 kHandOffset{60.0f, -175.0f};  // the fingertip on the button's lower rim

    const jv::Object* FirstShown() const {
        for (const jv::Ref<jv::Object>& button : _buttons) {
            if (button.Get() && button->ActiveInHierarchy()) {
                return button.Get();
            }
        }
        return nullptr;
    }

    void Dismiss() {
        if (jv::Object* tutorial = _tutorial.Get()) {
            tutorial->SetActive(false);
        }
        SetEnabled(false);
    }

    jv::Ref<jv::Object> _tutorial;
    jv::Ref<jv::RectTransform> _hand;
    std::vector<jv::Ref<jv::Object>> _buttons;
};

// The result's moment: on a win the parts settle back, confetti flies and everyone cheers; on a loss the
// rider goes limp and leaves the bouncing dish as it flies, and the others scream.
class TagadaMoments : public jv::Component {
public:
    TagadaMoments(Tagada_Gameplay& gameplay, std::vector<art::GuestRig*> coRiders, art::Effect& confetti)
        : _gameplay(&gameplay), _confetti(&confetti) {
        for (art::GuestRig* rider : coRiders) {
            _coRiders.emplace_back(rider);
        }
        gameplay.GameFinished.Subscribe(this, &TagadaMoments::Show);
    }

private:
    static constexpr glm::vec3 kConfettiAbove{0.0f, 1.9f, -0.4f};

    void Show(bool success) {
        Tagada_Player* player = _gameplay ? _gameplay->CurrentPlayer() : nullptr;
        TagadaRiderPose* pose = player ? player->GetObject().Get<TagadaRiderPose>() : nullptr;
        for (const jv::Ref<art::GuestRig>& rider : _coRiders) {
            if (rider.Get()) {
                rider->Trigger(success ? "Cheer" : "Scream");
            }
        }
        if (!pose) {
            return;
        }
        if (success) {
            Celebrate(*pose);
        } else {
            pose->SetMood(art::Mood::Sick);
            pose->GetObject().SetParent(&GetObject(), true);
        }
    }

    void Celebrate(TagadaRiderPose& pose) {
        pose.SetMood(art::Mood::Joy);
        pose.Settle();
        if (art::Effect* confetti = _confetti.Get()) {
            confetti->Burst(pose.GetObject().Position() + kConfettiAbove);
        }
    }

    jv::Ref<Tagada_Gameplay> _gameplay;
    jv::Ref<art::Effect> _confetti;
    std::vector<jv::Ref<art::GuestRig>> _coRiders;
};

jv::Object& AddCanvas(jv::Object& root) {
    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    return canvas;
}

TagadaTutorial& AddTutorial(jv::Object& canvas, const std::vector<Tagada_Player*>& riders) {
    jv::Object& tutorial = jv::CreateStretched(canvas, "Tutorial");
    // Both hide while the rider offer covers them, so that the hand never points at the offer's buttons.
    art::AddHint(tutorial, "TAP THE LOOSE PART FAST!").GetObject().Add<UseReadyComponents::HideWhileCovered>();
    jv::Text& hand = art::AddHand(tutorial, "Hand", art::At({0.5f, 0.5f}, {0, 0}, {216, 216}));
    hand.GetObject().Add<UseReadyComponents::HideWhileCovered>();
    hand.GetObject().SetActive(false);
    for (jv::Graphic* graphic : tutorial.GetAllInChildren<jv::Graphic>(true)) {
        graphic->raycastTarget = false;
    }
    auto& watcher = canvas.Add<TagadaTutorial>(tutorial, *hand.GetObject().Get<jv::RectTransform>());
    for (Tagada_Player* rider : riders) {
        for (Tagada_RagdollComponent* part : rider->Controllers()) {
            watcher.Watch(*part->TapButton());
        }
    }
    return watcher;
}

void BuildMiniGame(jv::Object& root) {
    jv::Object& turntable = AddTurntable(root);
    jv::Object& camera = AddCamera(turntable);
    AddPark(root);
    const Ride ride = AddRide(turntable);
    const std::vector<art::GuestRig*> onlookers = AddStand(turntable);
    jv::Object& canvas = AddCanvas(root);
    jv::Object& buttons = jv::CreateStretched(canvas, "PartButtons");
    auto& placer = buttons.Add<TagadaButtonPlacer>(camera.Get<jv::Camera>());
    const std::vector<Tagada_Player*> riders = BuildRiders(*ride.seat, placer);
    AddTutorial(canvas, riders);

    jv::Object& gameplayObject = root.AddChild("Gameplay");
    auto& gameplay = gameplayObject.Add<Tagada_Gameplay>(GameplaySettings{.players = riders, .machine = ride.machine});
    auto& confetti = gameplayObject.Add<art::Effect>(art::EffectSettings::Confetti());
    gameplayObject.Add<TagadaMoments>(gameplay, ride.coRiders, confetti);
    gameplayObject.Add<TagadaCrowd>(gameplay, onlookers);

    // The offer shows the cowboy rider (item 1) as a picture.
    MiniGameSystem::MiniGameManagerSettings base{.gameType = MiniGameSystem::MiniGameTypes::Tagada,
                                                 .endGameScore = kEndGameScore};
    base.hasRewardedObjects = true;
    base.objectPrizeForRewardedObjectPopupWithMoney = kItemPrice;
    base.rewardedObjectsShowIs2D = true;
    base.rewardedObjectSprites = {kCowboyRiderPicture};
    root.Add<Tagada_Minigame>(
        std::move(base),
        MinigameSettings{.miniGameCamera = camera.Get<jv::Camera>(), .miniGameCanvas = &canvas, .gameplay = &gameplay});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("Tagada", BuildMiniGame, false);
}

}  // namespace MiniGames::Tagada_Minigame
