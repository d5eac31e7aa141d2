// WaterSlideHandler's scene: a water slide tower on a pool deck, its face a grid of sockets for the chute
// pieces, with the fixed inlet under the start deck and the outlet over the splash pool at the foot. The
// guest waits on the deck behind its railing, swimmers and floats keep the pool moving, parasols and candy
// poles frame the tower, and the park lies beyond under the kit's sky. A still camera, and the mini-game's
// canvas with a hand on one wrong tile and the hint. Once the slide is whole, water runs down the chute with
// foam on it, the guest rides it in a spray and lands in the pool with a splash. Layouts come from Levels.cpp.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/FenceRun.h"
#include "art/FitWidth.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/Park.h"
#include "art/Stream.h"
#include "art/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/PipeTile.h"
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"
#include "minigames/WaterSlideHandler/WaterSlideHandleGuestBehaviour.h"
#include "minigames/WaterSlideHandler/WaterSlideHandler.h"

namespace MiniGames::WaterSlideHandler_Minigame {
namespace {

using namespace WaterSlideHandlerScripts;

constexpr int kEndGameScore = 150;
constexpr std::uint32_t kParkSeed = 35;
constexpr std::uint32_t kGuestSeed = 12;
constexpr int kShuffledPipeCount = 20;  // every tile of the shorter slides, most of the longest
constexpr float kDetail = 1.0f;
constexpr float kPropDetail = 0.6f;  // the deck's dressing, seen from 15 m
// Guests are seen from 15 m: the guest about 120 pixels tall at 1080 x 1920, the rider and swimmers less.
constexpr float kGuestDetail = 0.75f;
constexpr float kRiderDetail = 0.6f;
constexpr float kSwimmerDetail = 0.55f;

constexpr art::CameraPreset kTowerCamera{.verticalFovDegrees = 50.0f,
                                         .pitchDownDegrees = 3.0f,
                                         .height = 5.4f,
                                         .back = 15.0f,
                                         .fogNear = 30.0f,
                                         .fogFar = 160.0f};

// The tower: its face stands at z = 0, the tiles in front of it.
constexpr float kBoardMargin = 0.3f;  // metres of face around the grid
constexpr float kBoardDepth = 0.6f;   // metres
constexpr float kBoardBehind = 0.4f;  // metres from the tiles' middle to the face's middle
// The face is clad in upright boards of two tones and braced by a frame of girders and crossed struts, so
// that it reads as a tower's side and the pipe pieces as mounted on it.
constexpr int kBoards = 8;
const art::Colour kBoardLight = art::Hex(0xC3B5FF);
const art::Colour kBoardDark = art::Hex(0xAD9CF7);
const art::Colour kBoardColour = kBoardDark;  // the tower's sides and back
const art::Colour kGirderColour = art::Palette::Cream;
const art::Colour kStrutColour = art::Palette::Candy.pink;
constexpr float kGirderRadius = 0.08f;  // metres
constexpr float kStrutRadius = 0.05f;   // metres
constexpr int kRowsPerBay = 2;          // a girder every second row boundary
const art::Colour kDeckColour = art::Palette::Candy.pink;
constexpr float kFrameWidth = 0.12f;      // metres of cream rim round the face
constexpr float kFrameSetBack = 0.06f;    // metres behind the face
constexpr float kDeckHalfHeight = 0.12f;  // metres
constexpr float kDeckFront = -0.55f;      // metres: the start deck reaches this far towards the camera
constexpr float kDeckOverhang = 0.12f;    // metres past the tower's right side
constexpr float kPoleRadius = 0.16f;      // the candy poles at the tower's sides
constexpr float kPoleBand = 0.55f;        // metres of each colour up a pole
constexpr float kLadderGap = 0.4f;        // metres between the tower's right side and the ladder
constexpr float kLadderHalfWidth = 0.3f;
constexpr float kRungEvery = 0.45f;       // metres
constexpr float kPoleAboveDeck = 1.0f;    // metres
constexpr float kLadderAboveDeck = 0.9f;  // metres: the rails end at a hand's height over the deck
constexpr float kRailInset = 0.1f;        // metres from the deck's front edge
constexpr float kRailPostSpacing = 0.8f;  // metres
// A striped canopy over the start deck on two posts at its back, with a pennant on top: the tower's crown.
constexpr float kCanopyAboveDeck = 2.0f;  // metres from the deck to the canopy's hem
constexpr float kCanopyRadius = 1.9f;     // metres
constexpr float kCanopyRise = 0.8f;       // metres from the hem to the peak
constexpr float kCanopyValance = 0.3f;    // metres
constexpr int kCanopyStripes = 6;
constexpr float kCanopyPostRadius = 0.06f;
constexpr float kCanopyPostInset = 0.15f;  // metres in from the deck's ends
constexpr float kPennantMast = 0.6f;       // metres above the peak
constexpr jv::vec2 kPennantSize{0.55f, 0.32f};

// The pool deck at the tower's foot and the pool under the outlet.
constexpr float kPoolForward = 1.7f;    // metres from the face towards the camera
constexpr float kPoolSideways = -0.4f;  // metres from under the outlet: the guest lands well inside it
constexpr float kPoolScale = 0.8f;      // of the park's 5 m pond
constexpr float kPondRadius = 2.5f;     // metres, the park's pond at scale 1
const art::Colour kPoolRim = art::Palette::Cream;
constexpr jv::vec3 kPoolDeckHalfSize{6.5f, 0.02f, 4.6f};  // the sandy deck round the pool, metres
constexpr float kPoolDeckBehind = 0.8f;                   // metres it reaches behind the tower's face
constexpr jv::vec3 kParasolAt{3.6f, 0.0f, -0.6f};         // the right one; the left is its mirror
constexpr jv::vec3 kTreeAt{5.4f, 0.0f, 3.0f};

// The guest: waits on the deck, walks to the inlet and drops in; comes out of the outlet into the pool.
constexpr float kGuestScale = 0.75f;
constexpr float kWalkSeconds = 2.6f;
constexpr float kHopSeconds = 0.25f;  // off the deck's edge to over the inlet
constexpr float kDropSeconds = 0.35f;
constexpr float kEdgeStep = 0.2f;    // metres in from the deck's edge where the guest stops
constexpr float kHopHeight = 0.25f;  // metres
constexpr float kFlySeconds = 0.7f;
constexpr float kSwimSeconds = 0.4f;
constexpr float kDeckWaitColumn = 2.0f;  // grid columns from the left where the guest waits

// The hand and hint.
constexpr jv::vec2 kHandSize{216.0f, 216.0f};
constexpr float kHandTapScale = 0.85f;
constexpr float kHandTapSeconds = 0.35f;

jv::vec3 InletMouth() {
    return CellPosition(kInletColumn, -1) + jv::vec3(0.0f, kCell * 0.5f, 0.0f);
}

jv::vec3 OutletMouth() {
    return CellPosition(kOutletColumn, kRows) - jv::vec3(0.0f, kCell * 0.5f, 0.0f);
}

float TowerTop() {
    return CellPosition(0, -1).y + kCell * 0.5f + kBoardMargin;
}

// Where the guest's feet stand on the start deck.
float DeckTop() {
    return TowerTop() + kDeckHalfHeight;
}

float TowerHalfWidth() {
    return kColumns * kCell * 0.5f + kBoardMargin;
}

float DeckLeft() {
    return InletMouth().x + kCell * 0.5f;
}

jv::vec3 PoolCentre() {
    return {OutletMouth().x + kPoolSideways, 0.02f, -kPoolForward};
}

// A cream pole with red bands and a gold ball on top, standing at `base`.
void AddCandyPole(art::MeshBuilder& builder, jv::vec3 base, float height) {
    std::vector<glm::vec2> profile;
    std::vector<float> bands;
    for (float y = 0.0f; y < height; y += kPoleBand) {
        profile.emplace_back(kPoleRadius, y);
        bands.push_back(y);
    }
    profile.emplace_back(kPoleRadius, height);
    profile.emplace_back(0.0f, height);
    builder.Lathe({.base = base,
                   .profile = profile,
                   .colour = art::Palette::Candy.red,
                   .bands = bands,
                   .bandColour = art::Palette::Cream,
                   .gloss = art::Gloss::Paint,
                   .segments = 10});
    builder.Ellipsoid({.centre = base + jv::vec3(0.0f, height + 0.12f, 0.0f),
                       .radii = jv::vec3(0.22f),
                       .colour = art::Palette::Gold,
                       .gloss = art::Gloss::Paint});
}

// The ladder up to the start deck, beside the tower and facing the camera, its middle at `x`.
void AddLadder(art::MeshBuilder& builder, float x, float height) {
    for (float side : {-1.0f, 1.0f}) {
        builder.Tube({.points = {{x + side * kLadderHalfWidth, 0.0f, kBoardBehind},
                                 {x + side * kLadderHalfWidth, height, kBoardBehind}},
                      .radii = {0.05f},
                      .colour = art::Palette::Candy.blue,
                      .gloss = art::Gloss::Paint,
                      .sides = 6,
                      .samplesPerSpan = 1});
    }
    for (float y = kRungEvery; y < height - kRungEvery * 0.5f; y += kRungEvery) {
        builder.Tube({.points = {{x - kLadderHalfWidth, y, kBoardBehind}, {x + kLadderHalfWidth, y, kBoardBehind}},
                      .radii = {0.03f},
                      .colour = art::Palette::Cream,
                      .sides = 4,
                      .samplesPerSpan = 1,
                      .roundCaps = false});
    }
}

// The face's boards, each a patch of its own so that the tones meet at a sharp edge. A patch faces the
// camera when it runs from right to left.
void AddBoards(art::MeshBuilder& builder, float half, float top) {
    const float z = kBoardBehind - kBoardDepth * 0.5f - 0.005f;  // a hair proud of the face
    const float width = 2.0f * half / kBoards;
    for (int board = 0; board < kBoards; ++board) {
        const float left = -half + width * static_cast<float>(board);
        builder.Patch({.surface = [=](float u, float v) { return jv::vec3(left + width * (1.0f - u), top * v, z); },
                       .colour = board % 2 ? kBoardDark : kBoardLight,
                       .uSegments = 1,
                       .vSegments = 1});
    }
}

// Girders across the face at every second row boundary, and a pair of crossed struts in each bay between
// them: seen in the gaps between the pieces, they make the face a frame.
void AddBracing(art::MeshBuilder& builder, float half) {
    const float z = kBoardBehind - kBoardDepth * 0.5f - kGirderRadius * 0.5f;
    const float left = -half + kGirderRadius;
    const float right = half - kGirderRadius;
    std::vector<float> heights;
    for (int row = kRows; row >= -1; row -= kRowsPerBay) {
        heights.push_back(CellPosition(0, row).y + kCell * 0.5f);
    }
    for (float y : heights) {
        builder.Tube({.points = {{left, y, z}, {right, y, z}},
                      .radii = {kGirderRadius},
                      .colour = kGirderColour,
                      .gloss = art::Gloss::Paint,
                      .sides = 6,
                      .samplesPerSpan = 1});
    }
    const float middle = 0.0f;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
        const float low = heights[i];
        const float high = heights[i + 1];
        for (const auto& [from, to] : {std::pair{left, middle}, std::pair{middle, right}}) {
            for (const auto& [a, b] : {std::pair{low, high}, std::pair{high, low}}) {
                builder.Tube({.points = {{from, a, z + kStrutRadius}, {to, b, z + kStrutRadius}},
                              .radii = {kStrutRadius},
                              .colour = kStrutColour,
                              .gloss = art::Gloss::Paint,
                              .sides = 5,
                              .samplesPerSpan = 1,
                              .roundCaps = false});
            }
        }
    }
}

// The canopy over the start deck; the camera sees it from below, so its underside is striped too.
void AddCanopy(art::MeshBuilder& builder, float left, float right, float deckTop) {
    const float back = kBoardBehind;
    const jv::vec3 hem((left + right) * 0.5f, deckTop + kCanopyAboveDeck, (kDeckFront + back) * 0.5f);
    // One striped surface from the middle of the underside out to the hem, down the valance and up over the
    // roof to the peak: the stripes show from below as well as from the side.
    builder.Lathe({.base = hem,
                   .profile = {{0.0f, kCanopyRise * 0.5f},
                               {kCanopyRadius, -kCanopyValance},
                               {kCanopyRadius, -kCanopyValance},
                               {kCanopyRadius, 0.0f},
                               {kCanopyRadius, 0.0f},
                               {kCanopyRadius * 0.5f, kCanopyRise * 0.6f},
                               {0.0f, kCanopyRise}},
                   .colour = art::Palette::Cream,
                   .stripes = kCanopyStripes,
                   .stripeColour = art::Palette::Candy.teal,
                   .gloss = art::Gloss::Cloth,
                   .segments = kCanopyStripes * 4});
    for (float x : {left + kCanopyPostInset, right - kCanopyPostInset}) {
        builder.Tube({.points = {{x, deckTop, back}, {x, hem.y + 0.1f, back}},
                      .radii = {kCanopyPostRadius},
                      .colour = art::Palette::Cream,
                      .gloss = art::Gloss::Paint,
                      .sides = 6,
                      .samplesPerSpan = 1});
    }
    const jv::vec3 peak = hem + jv::vec3(0.0f, kCanopyRise, 0.0f);
    const jv::vec3 mastTop = peak + jv::vec3(0.0f, kPennantMast, 0.0f);
    builder.Tube({.points = {peak, mastTop},
                  .radii = {0.03f},
                  .colour = art::Palette::Gold,
                  .gloss = art::Gloss::Paint,
                  .sides = 4,
                  .samplesPerSpan = 1});
    builder.Patch({.surface =
                       [mastTop](float u, float v) {
                           const float along = u * kPennantSize.x;
                           const float across = (v - 0.5f) * kPennantSize.y * (1.0f - u);
                           return mastTop + jv::vec3(along, across - kPennantSize.y * 0.5f, 0.0f);
                       },
                   .colour = art::Palette::Candy.yellow,
                   .gloss = art::Gloss::Cloth,
                   .uSegments = 3,
                   .vSegments = 1,
                   .doubleSided = true});
}

// The face clad in boards and braced, the start deck on top under its canopy, candy poles up both sides and
// a ladder on the right.
art::SharedMesh TowerMesh() {
    return art::MeshCache::Shared().Get("WaterSlideTower", 3, kDetail, [](std::uint32_t, float d) {
        const float half = TowerHalfWidth();
        const float top = TowerTop();
        art::MeshBuilder builder{d};
        builder.RoundedBox({.centre = {0.0f, top * 0.5f, kBoardBehind},
                            .halfSize = {half, top * 0.5f, kBoardDepth * 0.5f},
                            .radius = 0.18f,
                            .colour = kBoardColour,
                            .bevelSegments = 2});
        // A cream frame round the face, set back so that it shows only as a rim.
        builder.RoundedBox({.centre = {0.0f, top * 0.5f, kBoardBehind + kFrameSetBack},
                            .halfSize = {half + kFrameWidth, top * 0.5f + kFrameWidth, kBoardDepth * 0.5f},
                            .radius = 0.2f,
                            .colour = art::Palette::Cream,
                            .bevelSegments = 2});
        // The deck stops short of the inlet, which opens below the gap for the guest to drop into.
        const float deckDepth = kBoardBehind + kBoardDepth * 0.5f - kDeckFront;
        const float deckLeft = DeckLeft();
        const float deckRight = half + kDeckOverhang;
        builder.RoundedBox({.centre = {(deckLeft + deckRight) * 0.5f, top, kDeckFront + deckDepth * 0.5f},
                            .halfSize = {(deckRight - deckLeft) * 0.5f, kDeckHalfHeight, deckDepth * 0.5f},
                            .radius = 0.1f,
                            .colour = kDeckColour,
                            .bevelSegments = 2});
        AddBoards(builder, half, top);
        AddBracing(builder, half);
        for (float side : {-1.0f, 1.0f}) {
            AddCandyPole(builder, {side * (half + kPoleRadius), 0.0f, kBoardBehind - kBoardDepth * 0.5f},
                         top + kPoleAboveDeck);
        }
        AddLadder(builder, half + kLadderGap + kLadderHalfWidth, top + kLadderAboveDeck);
        AddCanopy(builder, deckLeft, deckRight, top + kDeckHalfHeight);
        return builder.Build();
    });
}

void AddTower(jv::Object& root) {
    // Lit per vertex: the face is large, plain and matt, and per-pixel light there is most of a frame's cost.
    root.AddChild("Tower").Add<jv::MeshRenderer>(TowerMesh(), jv::Material{});
    // The deck's railing, open above the inlet where the guest drops in.
    const float railStart = DeckLeft() + kRailInset;
    const float railEnd = TowerHalfWidth();
    jv::Object& rail = root.AddChild("Railing");
    rail.SetLocalPosition({railStart, DeckTop(), kDeckFront + kRailInset});
    rail.SetLocalEuler({0.0f, 90.0f, 0.0f});  // a run goes along z; this one goes along x
    rail.Add<jv::MeshRenderer>(
        art::FenceRunMesh({.length = railEnd - railStart, .postSpacing = kRailPostSpacing}, kPropDetail),
        jv::Material{});
}

// A beach parasol: a striped cone on a pole.
art::SharedMesh ParasolMesh(std::uint32_t seed) {
    return art::MeshCache::Shared().Get("WaterSlideParasol", seed, kPropDetail, [](std::uint32_t which, float d) {
        const art::CandyColours& candy = art::Palette::Candy;
        const art::Colour stripe = which % 2 == 0 ? candy.teal : candy.orange;
        art::MeshBuilder builder{d};
        builder.Tube({.points = {{0.0f, 0.0f, 0.0f}, {0.0f, 2.3f, 0.0f}},
                      .radii = {0.04f},
                      .colour = art::Palette::Cream,
                      .sides = 6,
                      .samplesPerSpan = 1});
        builder.Lathe({.base = {0.0f, 1.8f, 0.0f},
                       .profile = {{1.2f, 0.0f}, {1.2f, 0.0f}, {0.6f, 0.3f}, {0.0f, 0.5f}},
                       .colour = art::Palette::Cream,
                       .stripes = 4,
                       .stripeColour = stripe,
                       .gloss = art::Gloss::Cloth,
                       .segments = 16});
        return builder.Build();
    });
}

// An inflatable ring for the pool.
art::SharedMesh FloatMesh(std::uint32_t seed) {
    return art::MeshCache::Shared().Get("WaterSlideFloat", seed, kPropDetail, [](std::uint32_t which, float d) {
        art::MeshBuilder builder{d};
        builder.Torus({.radius = 0.3f,
                       .thickness = 0.12f,
                       .colour = which % 2 == 0 ? art::Palette::Candy.red : art::Palette::Candy.yellow,
                       .gloss = art::Gloss::Balloon,
                       .segments = 16,
                       .sides = 8});
        return builder.Build();
    });
}

// A thin ring on the water that grows and fades, again and again.
art::SharedMesh RippleMesh() {
    return art::MeshCache::Shared().GetWithoutCaster("WaterSlideRipple", 1, kPropDetail, [](std::uint32_t, float d) {
        art::MeshBuilder builder{d};
        builder.Torus({.radius = 0.5f, .thickness = 0.04f, .colour = art::Palette::White, .segments = 24, .sides = 3});
        return builder.Build();
    });
}

constexpr float kRippleSeconds = 1.8f;
constexpr float kRippleFrom = 0.35f;  // of the ring's size
constexpr float kRippleTo = 1.5f;
constexpr float kRippleAlpha = 0.9f;

void AddRipples(jv::Object& parent, jv::vec3 centre, int rings, float firstDelay) {
    for (int i = 0; i < rings; ++i) {
        jv::Object& ring = parent.AddChild("Ripple");
        ring.SetLocalPosition(centre + jv::vec3(0.0f, 0.02f, 0.0f));
        ring.SetLocalScale(jv::vec3(kRippleFrom));
        auto& renderer = ring.Add<jv::MeshRenderer>(RippleMesh(), jv::Material{.tint = {1.0f, 1.0f, 1.0f, 0.0f},
                                                                               .transparent = true,
                                                                               .unlit = true,
                                                                               .castsShadow = false,
                                                                               .receivesShadow = false});
        const float delay = firstDelay + kRippleSeconds * static_cast<float>(i) / static_cast<float>(rings);
        jv::Tweens::Scale(ring, jv::vec3(kRippleTo), kRippleSeconds)
            .SetEase(jv::Ease::OutSine)
            .SetDelay(delay)
            .SetLoops(jv::kLoopForever);
        jv::MeshRenderer* tinted = &renderer;
        jv::Tweens::Value(ring, kRippleAlpha, 0.0f, kRippleSeconds,
                          [tinted](float alpha) { tinted->material.tint.a = alpha; })
            .SetDelay(delay)
            .SetLoops(jv::kLoopForever);
    }
}

// Two swimmers splashing about and two floats bobbing, each with rings spreading round it. The swimmers
// swim a little across the camera's view, so that their faces show above the water and not only their hair.
struct Swimmer {
    jv::vec3 offset;  // metres from the pool's middle
    float heading;    // degrees about Y
    std::uint32_t seed;
};
constexpr std::array<Swimmer, 2> kSwimmers{{
    {.offset = {-1.1f, 0.0f, 0.6f}, .heading = -30.0f, .seed = 19},
    {.offset = {1.0f, 0.0f, -0.2f}, .heading = 40.0f, .seed = 24},
}};
constexpr std::array<jv::vec3, 2> kFloats{{{-0.3f, 0.0f, 1.1f}, {-0.9f, 0.0f, -0.7f}}};  // from the pool's middle
constexpr float kFloatRide = 0.04f;        // metres of a float above the water
constexpr float kFloatBob = 0.06f;         // metres up and down
constexpr float kFloatBobSeconds = 1.1f;   // one way
constexpr float kOutOfStepSeconds = 0.3f;  // between neighbours' clips, bobs and rings

void AddPoolLife(jv::Object& root) {
    jv::Object& pool = root.AddChild("PoolLife");
    const jv::vec3 centre = PoolCentre();
    for (std::size_t i = 0; i < kSwimmers.size(); ++i) {
        const float step = kOutOfStepSeconds * static_cast<float>(i);
        jv::Object& swimmer = pool.AddChild("Swimmer");
        swimmer.SetLocalPosition(centre + kSwimmers[i].offset);
        swimmer.SetLocalEuler({0.0f, kSwimmers[i].heading, 0.0f});
        swimmer.SetLocalScale(jv::vec3(kGuestScale));
        swimmer.Add<art::GuestRig>(art::GuestRigSettings{.seed = kSwimmers[i].seed,
                                                         .detail = kSwimmerDetail,
                                                         .clip = art::ClipId::Swim,
                                                         .clipOffset = step,
                                                         .groundShadow = false});
        AddRipples(pool, centre + kSwimmers[i].offset, 2, step);
    }
    for (std::size_t i = 0; i < kFloats.size(); ++i) {
        const float step = kOutOfStepSeconds * static_cast<float>(i);
        const jv::vec3 at = centre + kFloats[i] + jv::vec3(0.0f, kFloatRide, 0.0f);
        jv::Object& ring = pool.AddChild("Float");
        ring.SetLocalPosition(at);
        ring.Add<jv::MeshRenderer>(FloatMesh(static_cast<std::uint32_t>(i)), jv::Material{.perPixelLight = true});
        jv::Tweens::MoveLocal(ring, at + jv::vec3(0.0f, kFloatBob, 0.0f), kFloatBobSeconds + step)
            .SetEase(jv::Ease::InOutSine)
            .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
        AddRipples(pool, at, 1, step * 2.0f);
    }
}

void AddGround(jv::Object& root) {
    root.AddChild("Lawn").Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Grass, kParkSeed, 0.5f),
                                                jv::Material{.receivesShadow = true, .softShadow = true});
    jv::Object& deck = root.AddChild("PoolDeck");
    deck.SetLocalPosition({0.0f, kPoolDeckHalfSize.y, kBoardBehind - kPoolDeckHalfSize.z + kPoolDeckBehind});
    deck.Add<jv::MeshRenderer>(
        art::MeshCache::Shared().GetWithoutCaster(
            "WaterSlideDeck", 1, kDetail,
            [](std::uint32_t, float d) {
                art::MeshBuilder builder{d};
                builder.RoundedBox(
                    {.halfSize = kPoolDeckHalfSize, .radius = 0.02f, .colour = art::Palette::Path, .bevelSegments = 1});
                return builder.Build();
            }),
        jv::Material{.castsShadow = false, .softShadow = true});
    jv::Object& pool = root.AddChild("Pool");
    pool.SetLocalPosition(PoolCentre() + jv::vec3(0.0f, kPoolDeckHalfSize.y, 0.0f));
    pool.SetLocalScale(jv::vec3(kPoolScale, 1.0f, kPoolScale));
    pool.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Water, kParkSeed, kDetail),
                               jv::Material{.castsShadow = false, .softShadow = true});
    jv::Object& rim = root.AddChild("PoolRim");
    rim.SetLocalPosition(PoolCentre() + jv::vec3(0.0f, kPoolDeckHalfSize.y, 0.0f));
    rim.Add<jv::MeshRenderer>(art::MeshCache::Shared().Get("WaterSlidePoolRim", 1, kPropDetail,
                                                           [](std::uint32_t, float d) {
                                                               art::MeshBuilder builder{d};
                                                               builder.Torus({.radius = kPondRadius * kPoolScale,
                                                                              .thickness = 0.12f,
                                                                              .colour = kPoolRim,
                                                                              .segments = 48,
                                                                              .sides = 5});
                                                               return builder.Build();
                                                           }),
                              jv::Material{});
    for (float side : {-1.0f, 1.0f}) {
        jv::Object& parasol = root.AddChild("Parasol");
        parasol.SetLocalPosition(kParasolAt * jv::vec3(side, 1.0f, 1.0f));
        parasol.Add<jv::MeshRenderer>(ParasolMesh(side > 0.0f ? 1u : 0u), jv::Material{});
        jv::Object& tree = root.AddChild("Tree");
        tree.SetLocalPosition(kTreeAt * jv::vec3(side, 1.0f, 1.0f));
        tree.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Tree, kParkSeed + (side > 0.0f ? 1u : 2u), 0.7f),
                                   jv::Material{});
    }
    AddPoolLife(root);
    art::SpawnBackdrop(root, {.seed = kParkSeed, .detail = 0.5f, .nearEdge = 14.0f});
}

// The guest's moves. "EnterPipe": walk along the deck to its edge, hop over the inlet and drop in (then
// "EnteredPipe"); "ExitPipe": shoot out of the outlet into the pool.
std::shared_ptr<const jv::AnimatorController> GuestController() {
    const jv::vec3 wait(CellPosition(0, -1).x + kDeckWaitColumn * kCell, DeckTop(), 0.0f);
    const jv::vec3 edge(DeckLeft() + kEdgeStep, DeckTop(), 0.0f);
    const jv::vec3 aboveInlet(InletMouth().x, DeckTop() + kHopHeight, 0.0f);
    const jv::vec3 inside = InletMouth() - jv::vec3(0.0f, kCell * 0.5f, 0.0f);
    const jv::vec3 mouth = OutletMouth() - jv::vec3(0.0f, 0.3f, 0.4f);
    const jv::vec3 splash = PoolCentre() - jv::vec3(0.0f, 0.35f, 0.0f);
    const jv::vec3 arc = (mouth + splash) * 0.5f + jv::vec3(0.0f, 0.6f, 0.0f);
    const auto waiting = jv::Clip::Make("Wait", 0.01f).Position("", {{0.0f, wait}}).Build();
    const float hopped = kWalkSeconds + kHopSeconds;
    const float enter = hopped + kDropSeconds;
    const auto entering = jv::Clip::Make("EnterPipe", enter)
                              .Position("", {{0.0f, wait}, {kWalkSeconds, edge}, {hopped, aboveInlet}, {enter, inside}})
                              .Scale("", {{0.0f, jv::vec3(1.0f)}, {hopped, jv::vec3(1.0f)}, {enter, jv::vec3(0.0f)}})
                              .Event(0.0f, "Walk")
                              .Event(kWalkSeconds, "Slide")
                              .Event(enter, WaterSlideHandleGuestBehaviour::kEnteredEvent)
                              .Build();
    const auto inPipe =
        jv::Clip::Make("Inside", 0.01f).Position("", {{0.0f, inside}}).Scale("", {{0.0f, jv::vec3(0.0f)}}).Build();
    const float exit = kFlySeconds + kSwimSeconds;
    const auto exiting =
        jv::Clip::Make("ExitPipe", exit)
            .Smooth()
            .Position("", {{0.0f, mouth}, {kFlySeconds * 0.5f, arc}, {kFlySeconds, splash}, {exit, splash}})
            .Scale("", {{0.0f, jv::vec3(0.6f)}, {kFlySeconds * 0.5f, jv::vec3(1.0f)}, {exit, jv::vec3(1.0f)}})
            .Event(0.0f, "Slide")
            .Event(kFlySeconds, "Splash")
            .Build();
    const auto swimming = jv::Clip::Make("Swim", 0.01f).Position("", {{0.0f, splash}}).Build();
    return jv::AnimatorController::Builder()
        .Trigger(WaterSlideHandleGuestBehaviour::kEnterTrigger)
        .Trigger(WaterSlideHandleGuestBehaviour::kExitTrigger)
        .State("Wait", waiting)
        .State("EnterPipe", entering)
        .State("Inside", inPipe)
        .State("ExitPipe", exiting)
        .State("Swim", swimming)
        .FromAny("EnterPipe")
        .When(WaterSlideHandleGuestBehaviour::kEnterTrigger)
        .FromAny("ExitPipe")
        .When(WaterSlideHandleGuestBehaviour::kExitTrigger)
        .Transition("EnterPipe", "Inside")
        .AtExit()
        .Transition("ExitPipe", "Swim")
        .AtExit()
        .Build();
}

// The guest's body follows the moves' events: a walk, the slide pose, a splash and a cheer in the pool.
class GuestPoses : public jv::Component {
public:
    GuestPoses(jv::Animator* animator, art::GuestRig* rig, art::Effect* splash, art::Effect* confetti)
        : _animator(animator), _rig(rig), _splash(splash), _confetti(confetti) {}

protected:
    void OnCreate() override {
        _animator->On(*this, "Walk", [this](const jv::AnimationEvent&) { _rig->Play(art::ClipId::Walk); });
        _animator->On(*this, "Slide", [this](const jv::AnimationEvent&) { _rig->Play(art::ClipId::Slide); });
        _animator->On(*this, "Splash", [this](const jv::AnimationEvent&) { Splash(); });
    }

private:
    void Splash() {
        _rig->SetMood(art::Mood::Joy);
        _rig->Play(art::ClipId::Cheer);
        _splash->Burst(PoolCentre());
        _confetti->Burst(PoolCentre() + jv::vec3(0.0f, 1.5f, 0.0f));
    }

    jv::Animator* _animator;
    art::GuestRig* _rig;
    art::Effect* _splash;
    art::Effect* _confetti;
};

// The way down the slide along the chutes' floors, from the inlet's top to the outlet's foot, `lift` metres
// towards the camera: through the middle of each edge two tiles share and, in a bend, the middle of its
// arc, smoothed. `tiles` are in the order the water passes them, inlet and outlet included.
class SlidePath {
public:
    SlidePath(const std::vector<const jv::Object*>& tiles, float lift) {
        const jv::vec3 up(0.0f, kCell, 0.0f);
        std::vector<jv::vec3> at;
        for (const jv::Object* tile : tiles) {
            at.push_back(tile->Position());
        }
        std::vector<jv::vec3> points{at.front() + up * 0.5f};
        for (std::size_t i = 0; i < at.size(); ++i) {
            const jv::vec3 before = i == 0 ? at[i] + up : at[i - 1];
            const jv::vec3 after = i + 1 == at.size() ? at[i] - up : at[i + 1];
            points.push_back(MiddleOf(before, at[i], after));
            points.push_back((at[i] + after) * 0.5f);
        }
        constexpr int kSamplesPerSpan = 4;
        for (const jv::vec3& point : art::CatmullRom(points, kSamplesPerSpan)) {
            _points.push_back(point + jv::vec3(0.0f, 0.0f, ChuteFloorZ() - lift));
        }
        _lengths.push_back(0.0f);
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _lengths.push_back(_lengths.back() + glm::length(_points[i] - _points[i - 1]));
        }
    }

    float Length() const { return _lengths.back(); }

    // The point `fraction` (0..1) of the way down.
    jv::vec3 At(float fraction) const {
        const float distance = std::clamp(fraction, 0.0f, 1.0f) * Length();
        const auto next = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
        if (next == _lengths.end()) {
            return _points.back();
        }
        const auto i = static_cast<std::size_t>(next - _lengths.begin());
        const float span = _lengths[i] - _lengths[i - 1];
        const float t = span > 0.0f ? (distance - _lengths[i - 1]) / span : 0.0f;
        return glm::mix(_points[i - 1], _points[i], t);
    }

private:
    // A straight tile's middle, or the middle of a bend's quarter circle about the corner it turns round.
    static jv::vec3 MiddleOf(jv::vec3 before, jv::vec3 tile, jv::vec3 after) {
        const jv::vec3 in = (before - tile) * 0.5f;
        const jv::vec3 out = (after - tile) * 0.5f;
        if (std::abs(glm::dot(in, out)) > 1e-3f) {
            return tile;
        }
        const jv::vec3 corner = tile + in + out;
        return corner + glm::normalize(tile - corner) * (kCell * 0.5f);
    }

    std::vector<jv::vec3> _points;
    std::vector<float> _lengths;
};

// The tiles the water passes, in order: the inlet, the running layout's, the outlet.
std::vector<const jv::Object*> TilesDown(const WaterPipeLevelBehaviour& level, const jv::Object& inlet,
                                         const jv::Object& outlet) {
    std::vector<const jv::Object*> tiles{&inlet};
    for (const PipeCellBehaviour* pipe : level.AllPipes()) {
        tiles.push_back(&pipe->GetObject());
    }
    tiles.push_back(&outlet);
    return tiles;
}

// While the guest is inside the slide a small copy of them rides down it, over each tile as the rules pulse
// it (one tile every step, after a step's wait), throwing up spray at every tile, so that the slide is seen
// being ridden.
class PipeRider : public jv::Component {
public:
    static constexpr float kScale = kGuestScale * 0.75f;
    static constexpr float kLift = 0.05f;                 // metres above the chute's floor
    static constexpr jv::vec3 kSeat{0.0f, -0.25f, 0.0f};  // from the rider's feet to where it sits on the water

    PipeRider(jv::Animator* animator, jv::Object* rider, const jv::Object* inlet, const jv::Object* outlet,
              art::Effect* spray)
        : _animator(animator), _rider(rider), _inlet(inlet), _outlet(outlet), _spray(spray) {}

protected:
    void OnCreate() override {
        _rider->SetActive(false);
        _animator->On(*this, WaterSlideHandleGuestBehaviour::kEnteredEvent,
                      [this](const jv::AnimationEvent&) { Ride(); });
    }

private:
    void Ride() {
        jv::Object* root = GetObject().Parent();
        auto* level = root ? root->GetInChildren<WaterPipeLevelBehaviour>() : nullptr;
        if (!level || level->AllPipes().empty()) {
            return;
        }
        _path.emplace(TilesDown(*level, *_inlet, *_outlet), kLift);
        _tiles = static_cast<float>(level->AllPipes().size() + 2);
        _lastTile = -1;
        _rider->SetActive(true);
        const float steps = _tiles - 1.0f;
        const float seconds = steps * WaterPipeLevelBehaviour::kPipeStepSeconds;
        jv::Object* rider = _rider;
        jv::Tweens::Value(GetObject(), 0.0f, steps, seconds, [this](float step) { Place(step); }).OnComplete([rider] {
            rider->SetActive(false);
        });
    }

    // At `step` the rider is in the middle of the slide's tile `step + 0.5` counted from the inlet's top,
    // which is the layout's tile that the rules pulse at that step.
    void Place(float step) {
        const float along = step + 0.5f;
        const jv::vec3 at = _path->At(along / _tiles);
        _rider->SetPosition(at + kSeat * kScale);
        const int tile = static_cast<int>(along);
        if (tile != _lastTile) {
            _lastTile = tile;
            _spray->Burst(at);
        }
    }

    jv::Animator* _animator;
    jv::Object* _rider;
    const jv::Object* _inlet;
    const jv::Object* _outlet;
    art::Effect* _spray;
    std::optional<SlidePath> _path;
    float _tiles = 0.0f;
    int _lastTile = -1;
};

art::EffectSettings SpraySettings() {
    art::EffectSettings spray = art::EffectSettings::Splash();
    spray.count = 8;
    spray.speed = 2.6f;
    spray.direction = glm::normalize(jv::vec3(0.0f, 1.0f, -0.6f));
    spray.size = {0.09f, 0.09f};
    spray.lifetime = 0.5f;
    return spray;
}

WaterSlideHandleGuestBehaviour& AddGuest(jv::Object& root, const jv::Object& inlet, const jv::Object& outlet) {
    jv::Object& guest = root.AddChild("Guest");
    auto& animator = guest.Add<jv::Animator>(jv::AnimatorSettings{.controller = GuestController()});
    jv::Object& body = guest.AddChild("Body");
    body.SetLocalScale(jv::vec3(kGuestScale));
    auto& rig = body.Add<art::GuestRig>(
        art::GuestRigSettings{.seed = kGuestSeed, .detail = kGuestDetail, .clip = art::ClipId::Wave});
    auto& splash = root.AddChild("Splash").Add<art::Effect>(art::EffectSettings::Splash());
    auto& confetti = root.AddChild("Confetti").Add<art::Effect>(art::EffectSettings::Confetti());
    guest.Add<GuestPoses>(&animator, &rig, &splash, &confetti);
    jv::Object& rider = root.AddChild("PipeRider");
    rider.SetLocalScale(jv::vec3(PipeRider::kScale));
    rider.Add<art::GuestRig>(
        art::GuestRigSettings{.seed = kGuestSeed, .detail = kRiderDetail, .clip = art::ClipId::Slide});
    auto& spray = root.AddChild("Spray").Add<art::Effect>(SpraySettings());
    guest.Add<PipeRider>(&animator, &rider, &inlet, &outlet, &spray);
    return guest.Add<WaterSlideHandleGuestBehaviour>(&animator);
}

// The rules set the water's rate. The stream at the outlet shows it, the chutes fill tile by tile as it rises,
// and foam then runs down the filled slide for as long as the water flows.
class SlideWater : public jv::Component {
public:
    static constexpr int kFoamBits = 28;
    static constexpr float kFoamSpeed = 2.8f;     // metres a second
    static constexpr float kFoamLift = 0.03f;     // metres above the water
    static constexpr float kFoamScatter = 0.4f;   // of the even gap between two bits
    static constexpr float kScatterPhase = 2.3f;  // radians from one bit's shift to the next's

    SlideWater(const WaterPipeMinigameManager& manager, WaterFlow* flow, art::Stream* stream, const jv::Object* inlet,
               const jv::Object* outlet, std::vector<jv::Object*> foam)
        : _manager(manager), _flow(flow), _stream(stream), _inlet(inlet), _outlet(outlet), _foam(std::move(foam)) {}

protected:
    void OnFrame() override {
        _stream->SetRateOverTime(_flow->rateOverTime);
        const WaterPipeLevelBehaviour* level = _manager.CurrentLevel();
        if (_flow->rateOverTime <= 0.0f || !level || jv::Host(*this).Paused()) {
            return;
        }
        if (!_path) {
            _tiles = TilesDown(*level, *_inlet, *_outlet);
            _path.emplace(_tiles, kFoamLift);
        }
        Fill(_flow->rateOverTime / WaterPipeMinigameManager::kWaterRate);
        RunFoam();
    }

private:
    void Fill(float share) {
        const auto filled = static_cast<std::size_t>(std::ceil(share * static_cast<float>(_tiles.size())));
        for (std::size_t i = 0; i < _tiles.size() && i < filled; ++i) {
            if (jv::Object* water = const_cast<jv::Object*>(_tiles[i])->Find("Water")) {
                water->SetActive(true);
            }
        }
    }

    void RunFoam() {
        _seconds += jv::Time::Delta();
        const float length = _path->Length();
        for (std::size_t i = 0; i < _foam.size(); ++i) {
            // Uneven gaps, so that the foam reads as churned water rather than beads on a string.
            const float slot = static_cast<float>(i) + kFoamScatter * std::sin(static_cast<float>(i) * kScatterPhase);
            const float spacing = length * slot / static_cast<float>(_foam.size());
            const float distance = std::fmod(_seconds * kFoamSpeed + spacing + length, length);
            _foam[i]->SetActive(true);
            _foam[i]->SetPosition(_path->At(distance / length));
        }
    }

    const WaterPipeMinigameManager& _manager;
    WaterFlow* _flow;
    art::Stream* _stream;
    const jv::Object* _inlet;
    const jv::Object* _outlet;
    std::vector<jv::Object*> _foam;
    std::vector<const jv::Object*> _tiles;
    std::optional<SlidePath> _path;
    float _seconds = 0.0f;
};

constexpr float kSmallestFoam = 0.7f;      // of a foam bit's full size; the largest is as much over it
constexpr float kGoldenFraction = 0.618f;  // steps through 0..1 without repeating a pattern

art::SharedMesh FoamMesh() {
    return art::MeshCache::Shared().GetWithoutCaster("WaterSlideFoam", 1, kPropDetail, [](std::uint32_t, float d) {
        art::MeshBuilder builder{d};
        builder.Ellipsoid({.radii = {0.07f, 0.07f, 0.035f}, .colour = art::Palette::White, .segments = 8, .rings = 4});
        return builder.Build();
    });
}

std::vector<jv::Object*> AddFoam(jv::Object& root) {
    std::vector<jv::Object*> foam;
    jv::Object& holder = root.AddChild("Foam");
    for (int i = 0; i < SlideWater::kFoamBits; ++i) {
        jv::Object& bit = holder.AddChild("Bit");
        bit.Add<jv::MeshRenderer>(FoamMesh(), jv::Material{.unlit = true, .castsShadow = false});
        bit.SetActive(false);
        // Sizes spread evenly over the bits, but not in their order along the slide.
        const float spread = std::fmod(static_cast<float>(i) * kGoldenFraction, 1.0f);
        bit.SetLocalScale(jv::vec3(kSmallestFoam + (1.0f - kSmallestFoam) * 2.0f * spread));
        foam.push_back(&bit);
    }
    return foam;
}

struct Water {
    WaterFlow* flow;
    art::Stream* stream;
};

Water AddWater(jv::Object& root) {
    jv::Object& water = root.AddChild("Water");
    water.SetLocalPosition(OutletMouth());
    art::EffectSettings drops = art::EffectSettings::Splash();
    drops.direction = glm::normalize(jv::vec3(0.0f, -0.2f, -1.0f));
    // Big drops that swell as they fall, so that the stream reads as a gush as wide as the pipe.
    drops.spreadDegrees = 20.0f;
    drops.speed = 4.2f;
    drops.size = {0.34f, 0.4f};
    drops.growth = 1.1f;
    auto& stream = water.Add<art::Stream>(art::StreamSettings{.particles = drops});
    return {&water.Add<WaterFlow>(), &stream};
}

// The hand taps on the tile the rules chose to teach with; the prompt leaves once a tile has been turned.
class TapPrompt : public jv::Component {
public:
    TapPrompt(const WaterPipeMinigameManager& manager, jv::Object* hand) : _manager(manager), _hand(hand) {}

protected:
    void OnLateFrame() override {
        WaterPipeLevelBehaviour* level = _manager.CurrentLevel();
        if (!level || !level->TutorialPointPipe) {
            return;
        }
        if (Begun(*level)) {
            GetObject().SetActive(false);
            return;
        }
        jv::Camera* camera = const_cast<WaterPipeMinigameManager&>(_manager).MiniGameCamera();
        auto* rect = _hand->Get<jv::RectTransform>();
        jv::RectTransform* parent = rect->ParentRect();
        const jv::vec3 screen = camera->WorldToScreenPoint(level->TutorialPointPipe->GetObject().Position());
        rect->anchoredPosition = parent->ScreenToLocal(jv::vec2(screen)) - parent->LocalRect().min;
    }

private:
    static bool Begun(const WaterPipeLevelBehaviour& level) {
        for (const PipeCellBehaviour* pipe : level.AllPipes()) {
            if (jv::Tweens::IsTweening(pipe->GetObject())) {
                return true;
            }
        }
        return false;
    }

    const WaterPipeMinigameManager& _manager;
    jv::Object* _hand;
};

jv::Object& AddPrompt(jv::Object& canvas) {
    jv::Object& prompt = jv::CreateStretched(canvas, "TapPrompt");
    jv::Object& hand = jv::CreateElement(
        prompt, "Hand", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 1.0f}, .sizeDelta = kHandSize});
    art::AddHand(hand, "Glyph", art::Filling()).raycastTarget = false;
    jv::Tweens::Scale(hand, jv::vec3(kHandTapScale), kHandTapSeconds)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    art::AddHint(prompt, "TAP THE PALE PIPES").raycastTarget = false;
    return prompt;
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), kTowerCamera);
    AddGround(root);
    AddTower(root);
    jv::Object& cameraObject = root.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(kTowerCamera);
    cameraObject.SetLocalPosition(pose.position);
    cameraObject.SetLocalRotation(pose.rotation);
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.Add<jv::Camera>(art::CameraSettingsOf(kTowerCamera));
    cameraObject.Add<art::FitWidth>();  // 9:21 still shows the poles and the ladder

    jv::Object& fixed = root.AddChild("Fixed");
    const PipeJoint upright{PipeShape::Straight, 90};
    jv::Object& inlet = AddPipeTile(fixed, "Inlet", CellPosition(kInletColumn, -1), upright);
    jv::Object& outlet = AddPipeTile(fixed, "Outlet", CellPosition(kOutletColumn, kRows), upright);
    std::vector<WaterPipeLevelBehaviour*> levels = BuildLevels(root);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& prompt = AddPrompt(canvas);

    const Water water = AddWater(root);
    auto& manager = root.Add<WaterPipeMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::WaterSliderHandler,
                                                .endGameScore = kEndGameScore},
        WaterPipeSettings{
            .waterPipeCamera = &camera,
            .miniGameCanvas = &canvas,
            .waterPipeLevels = std::move(levels),
            .guestBehaviour = &AddGuest(root, inlet, outlet),
            .waterParticle = water.flow,
            .firstPipe = inlet.Get<PipeCellBehaviour>(),
            .lastPipe = outlet.Get<PipeCellBehaviour>(),
            .shuffledPipeCount = kShuffledPipeCount,
        });
    water.stream->GetObject().Add<SlideWater>(manager, water.flow, water.stream, &inlet, &outlet, AddFoam(root));
    prompt.Add<TapPrompt>(manager, prompt.Find("Hand"));
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("WaterSlideHandler", BuildMiniGame, false);
}

}  // namespace MiniGames::WaterSlideHandler_Minigame
