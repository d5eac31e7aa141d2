// QueueCut's scene: a sunny park with the queue's paving, rails down both sides of the queue and the
// running lane, the ride at the front (the entrance arch, the gate house and a coaster whose cart laps
// beyond it), and lamps, bunting, benches and trees along the queue. The camera looks up the queue towards
// the ride, so the park's backdrop stands beyond the coaster. The level variants (Levels.cpp) bring the
// guests, the guard, the camera and the canvas.

#include <array>
#include <cmath>

#include "art/Backdrop.h"
#include "art/CoasterRide.h"
#include "art/FenceRun.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "core/MiniGameManager.h"
#include "engine/animation/SplineFollower.h"
#include "engine/assets/Assets.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"
#include "minigames/QueueCut/QueueCut.h"
#include "minigames/QueueCut/QueueCutMinigameManager.h"

namespace MiniGames::QueueCut_Minigame {
namespace {

using namespace QueueCutScripts;

constexpr float kPropDetail = 0.6f;
constexpr float kBenchDetail = 0.45f;  // off to the side, beyond the lamps
constexpr float kArchDetail = 0.7f;    // the one glossy prop, up the queue from the camera
constexpr float kFenceDetail = 0.6f;
constexpr float kQueueLength = 18.0f;  // metres of railed queue behind the gate
constexpr float kQueueRailX = 0.75f;   // the queue's rail, on the side away from the lane
constexpr float kLaneRailX = -2.1f;    // the lane's outer rail
constexpr std::uint32_t kParkSeed = 8;
// Just under the paving, from where the backdrop's own lawn ends (5 m up the queue, beyond the ride) back
// past the camera. The backdrop's lawn lies a little higher: where the two overlapped, this one was drawn
// under it for nothing.
constexpr jv::vec3 kLawnAt{0.0f, -0.02f, 40.0f};
// A centimetre over the backdrop's own paving, which lies round the ride in the same plane and, its
// squares set off from ours, flickered through it in stripes.
constexpr jv::vec3 kPavingAt{-0.6f, 0.01f, 8.0f};
constexpr float kLampSpacing = 6.0f;  // metres along the queue; one bunting span
constexpr float kBuntingHeight = 3.1f;
constexpr float kLampSide = 1.1f;  // metres beyond the queue's rail

// The queue's paving in the frame of the backdrop, which is turned half round to face the camera.
art::GroundRect PavingInBackdrop() {
    const jv::vec2 centre{-kPavingAt.x, -kPavingAt.z};
    return {centre - art::kPavingHalfSide, centre + art::kPavingHalfSide};
}

// The ride at the queue's head, in metres, seen over the queue from the camera behind the player: the
// entrance arch across the queue and the lane, the gate house whose door takes in the boarding guests, and
// a coaster looping beyond it.
constexpr jv::vec3 kArchAt{-0.6f, 0.0f, -0.3f};
constexpr float kFacingCamera = 180.0f;  // degrees: the kit's pieces face -Z, the camera looks from +Z
constexpr float kArchHalfWidth = 1.5f;   // its posts just inside the rails
constexpr float kArchHeight = 2.9f;
constexpr float kArchPostRadius = 0.14f;
constexpr jv::vec3 kGateHouseAt{0.0f, 0.0f, -3.4f};
constexpr float kGateHouseScale = 1.3f;
constexpr jv::vec3 kPondAt{-7.5f, 0.0f, -4.5f};
constexpr std::uint32_t kRideSeed = 6;
constexpr float kBackdropDetail = 0.4f;  // hazy beyond the coaster
constexpr float kBackdropNearEdge = 30.0f;
constexpr int kStrollers =
    2;  // the cart and the queue bring the rest of the life  // metres beyond the queue's head, past the coaster
constexpr float kRideCartSpeed = 8.0f;    // metres a second
constexpr float kRideCartDetail = 0.35f;  // some 20 metres off
// The coaster's loop, behind the gate house: along the station, up the lift hill on the right, over the top
// and back round on the left.
const std::array<jv::vec3, 10> kRideLoop{{{8.0f, 1.2f, -7.0f},
                                          {0.0f, 1.2f, -7.5f},
                                          {-7.0f, 1.6f, -8.5f},
                                          {-10.0f, 4.5f, -12.0f},
                                          {-9.5f, 8.0f, -16.5f},
                                          {-5.0f, 7.0f, -21.0f},
                                          {2.0f, 2.5f, -21.5f},
                                          {8.5f, 5.5f, -18.5f},
                                          {12.0f, 3.5f, -13.0f},
                                          {11.5f, 1.5f, -9.0f}}};

// Flower planters along the lane's outer rail, in the foreground of the camera behind the player.
constexpr float kPlanterLength = 3.6f;  // metres
constexpr float kPlanterHalfWidth = 0.32f;
constexpr float kPlanterHeight = 0.34f;
constexpr float kPlanterOutside = 0.62f;                                   // metres beyond the outer rail
constexpr std::array<float, 4> kPlanterMiddles{2.2f, 6.4f, 10.6f, 14.8f};  // world z
constexpr int kBushesPerPlanter = 5;
constexpr int kFlowersPerBush = 2;
constexpr int kEndGameScore = 150;  // primary money for a win

const art::CameraPreset kView{.verticalFovDegrees = 50.0f,
                              .pitchDownDegrees = 60.0f,
                              .height = 10.0f,
                              .back = 8.0f,
                              .fogNear = 22.0f,
                              .fogFar = 140.0f};

jv::Object& Prop(jv::Object& parent, art::Piece piece, std::uint32_t seed, jv::vec3 at, float yaw = 0.0f,
                 float scale = 1.0f, float detail = kPropDetail) {
    jv::Object& object = parent.AddChild(std::string(art::PieceName(piece)));
    object.SetLocalPosition(at);
    object.SetLocalEuler({0.0f, yaw, 0.0f});
    object.SetLocalScale(jv::vec3(scale));
    object.Add<jv::MeshRenderer>(art::ParkPiece(piece, seed, detail), jv::Material{});
    return object;
}

// The lawn and the paving under the queue. They lie flat under everything, so they receive shadows and
// cast none: as casters they would cost the shadow maps their triangles and darken nothing.
void AddGround(jv::Object& park) {
    const jv::Material flat{.castsShadow = false};
    Prop(park, art::Piece::Grass, 0, kLawnAt).Get<jv::MeshRenderer>()->material = flat;
    Prop(park, art::Piece::Ground, 0, kPavingAt).Get<jv::MeshRenderer>()->material = flat;
}

// Two candy-striped posts, a sign board across them and a golden arc with a star on top.
jv::MeshData BuildArch(std::uint32_t, float detail) {
    using art::Palette;
    art::MeshBuilder b{detail};
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kArchHalfWidth;
        b.Lathe({.base = {x, 0.0f, 0.0f},
                 .profile = {{0.22f, 0.0f},
                             {0.2f, 0.12f},
                             {kArchPostRadius, 0.16f},
                             {kArchPostRadius, kArchHeight},
                             {0.0f, kArchHeight + 0.05f}},
                 .colour = Palette::Cream,
                 .stripes = 6,
                 .stripeColour = Palette::Candy.red,
                 .gloss = art::Gloss::Paint});
        b.Ellipsoid({.centre = {x, kArchHeight + 0.14f, 0.0f},
                     .radii = jv::vec3(0.2f),
                     .colour = Palette::Gold,
                     .gloss = art::Gloss::Paint});
    }
    b.RoundedBox({.centre = {0.0f, kArchHeight - 0.3f, 0.0f},
                  .halfSize = {kArchHalfWidth + 0.08f, 0.32f, 0.09f},
                  .radius = 0.08f,
                  .colour = Palette::Candy.pink,
                  .gloss = art::Gloss::Paint});
    b.Tube({.points = {{-kArchHalfWidth, kArchHeight, 0.0f},
                       {0.0f, kArchHeight + 0.6f, 0.0f},
                       {kArchHalfWidth, kArchHeight, 0.0f}},
            .radii = {0.08f},
            .colour = Palette::Candy.yellow,
            .gloss = art::Gloss::Paint});
    b.Star({.centre = {0.0f, kArchHeight + 0.95f, 0.0f}, .radius = 0.32f, .colour = Palette::Gold});
    b.Star({.centre = {0.0f, kArchHeight - 0.3f, -0.1f}, .radius = 0.2f, .colour = Palette::Candy.yellow});
    return b.Build();
}

// A long wooden box with a cream rim, full of round bushes dotted with flowers.
jv::MeshData BuildPlanter(std::uint32_t seed, float detail) {
    using art::Palette;
    art::MeshBuilder b{detail};
    b.RoundedBox({.centre = {0.0f, kPlanterHeight / 2.0f, 0.0f},
                  .halfSize = {kPlanterHalfWidth, kPlanterHeight / 2.0f, kPlanterLength / 2.0f},
                  .radius = 0.05f,
                  .colour = Palette::Wood,
                  .bevelSegments = 1});
    b.RoundedBox({.centre = {0.0f, kPlanterHeight, 0.0f},
                  .halfSize = {kPlanterHalfWidth + 0.03f, 0.03f, kPlanterLength / 2.0f + 0.03f},
                  .radius = 0.02f,
                  .colour = Palette::Cream,
                  .bevelSegments = 1});
    constexpr std::array<art::Colour, 3> kFlowers{Palette::Candy.pink, Palette::Candy.yellow, Palette::Cream};
    const float step = kPlanterLength / static_cast<float>(kBushesPerPlanter);
    // The flowers are too small to cast a shadow worth drawing: the shadow caster, built at the casters'
    // detail, leaves them out.
    const int flowers = detail > art::kShadowCasterDetail ? kFlowersPerBush : 0;
    for (int i = 0; i < kBushesPerPlanter; ++i) {
        const float z = -kPlanterLength / 2.0f + step * (static_cast<float>(i) + 0.5f);
        const float radius = 0.3f + 0.04f * static_cast<float>((seed + static_cast<std::uint32_t>(i)) % 3);
        const glm::vec3 centre{0.0f, kPlanterHeight + radius * 0.55f, z};
        b.Ellipsoid({.centre = centre,
                     .radii = {radius, radius * 0.8f, radius},
                     .colour = Palette::Foliage[static_cast<std::size_t>(i % 3)],
                     .underside = art::kFoliageUnderside,
                     .segments = 8,
                     .rings = 5});
        for (int f = 0; f < flowers; ++f) {
            const float angle = glm::two_pi<float>() * (static_cast<float>(f) + 0.3f * static_cast<float>(i)) /
                                static_cast<float>(kFlowersPerBush);
            const glm::vec3 onTop =
                centre + glm::vec3(std::cos(angle) * radius * 0.55f, radius * 0.6f, std::sin(angle) * radius * 0.55f);
            b.Ellipsoid({.centre = onTop,
                         .radii = glm::vec3(0.07f),
                         .colour = kFlowers[static_cast<std::size_t>((f + i) % 3)],
                         .gloss = art::Gloss::Cloth,
                         .segments = 5,
                         .rings = 3});
        }
    }
    return b.Build();
}

void AddPlanters(jv::Object& root) {
    for (std::size_t i = 0; i < kPlanterMiddles.size(); ++i) {
        const auto seed = static_cast<std::uint32_t>(i % 2);
        jv::Object& planter = root.AddChild("Planter");
        planter.SetLocalPosition({kLaneRailX - kPlanterOutside, 0.0f, kPlanterMiddles[i]});
        planter.Add<jv::MeshRenderer>(art::MeshCache::Shared().Get("queuecut/planter", seed, kPropDetail, BuildPlanter),
                                      jv::Material{});
    }
}

void AddEntrance(jv::Object& root) {
    jv::Object& arch = root.AddChild("Entrance");
    arch.SetLocalPosition(kArchAt);
    arch.SetLocalEuler({0.0f, kFacingCamera, 0.0f});
    arch.Add<jv::MeshRenderer>(art::MeshCache::Shared().Get("queuecut/arch", 0, kArchDetail, BuildArch),
                               jv::Material{.perPixelLight = true});
    // The gate house, its door towards the queue, where boarding guests step out of sight.
    Prop(root, art::Piece::Tent, kParkSeed, kGateHouseAt, kFacingCamera, kGateHouseScale);
    Prop(root, art::Piece::Lamp, 1, {kQueueRailX + 1.0f, 0.0f, -1.2f});
    Prop(root, art::Piece::Lamp, 2, {kLaneRailX - 0.5f, 0.0f, -1.2f});
    Prop(root, art::Piece::Water, kParkSeed, kPondAt);
}

// What the queue is for: a coaster whose cart laps the loop above the gate house all level long.
void AddCoaster(jv::Object& root) {
    const jv::Spline loop(std::vector<jv::vec3>(kRideLoop.begin(), kRideLoop.end()), true);
    jv::SplinePath& path = art::AddTrack(root, loop, kRideSeed);
    jv::Object& cart = root.AddChild("RideCart");
    art::AddCart(cart, kRideSeed, {}, {.detail = kRideCartDetail});
    cart.Add<jv::SplineFollower>(jv::SplineFollowerSettings{
        .path = &path, .speed = kRideCartSpeed, .end = jv::SplineEnd::Loop, .bankDegrees = 20.0f});
}

// One fence run down each side, from the gate to the queue's end.
void AddRails(jv::Object& root) {
    const art::SharedMesh fence = art::FenceRunMesh({.length = kQueueLength}, kFenceDetail);
    for (float x : {kQueueRailX, kLaneRailX}) {
        jv::Object& run = root.AddChild("Fence");
        run.SetLocalPosition({x, 0.0f, 0.0f});
        run.Add<jv::MeshRenderer>(fence, jv::Material{});
    }
}

// Lamps down the queue's left with bunting strung between them; benches and trees on both sides.
void AddDressing(jv::Object& root) {
    const float lampX = kQueueRailX + kLampSide;
    for (float z = kLampSpacing / 2.0f; z < kQueueLength; z += kLampSpacing) {
        Prop(root, art::Piece::Lamp, static_cast<std::uint32_t>(z), {lampX, 0.0f, z});
        Prop(root, art::Piece::Bunting, static_cast<std::uint32_t>(z) + 3,
             {lampX, kBuntingHeight, z + kLampSpacing / 2.0f}, 90.0f);
    }
    constexpr std::array<jv::vec3, 3> kBenches{{{3.0f, 0, 4.5f}, {3.0f, 0, 10.5f}, {-6.0f, 0, 14.0f}}};
    constexpr std::array<float, 3> kBenchYaws{90.0f, 90.0f, -90.0f};  // facing the queue
    for (std::size_t i = 0; i < kBenches.size(); ++i) {
        Prop(root, art::Piece::Bench, static_cast<std::uint32_t>(i + 1), kBenches[i], kBenchYaws[i], 1.0f,
             kBenchDetail);
    }
    constexpr std::array<jv::vec3, 8> kTrees{{{-8.5f, 0, 3.0f},
                                              {-9.0f, 0, 9.5f},
                                              {-8.0f, 0, 17.0f},
                                              {4.4f, 0, 1.5f},
                                              {4.6f, 0, 7.5f},
                                              {4.2f, 0, 13.5f},
                                              {3.6f, 0, 19.0f},
                                              {-9.5f, 0, -2.5f}}};
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        Prop(root, art::Piece::Tree, static_cast<std::uint32_t>(i + 2), kTrees[i]);
    }
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), kView);
    jv::Object& park = root.AddChild("Park");
    AddGround(park);
    // The backdrop stands beyond the ride, where the camera looks.
    art::SpawnBackdrop(park, {.seed = kParkSeed,
                              .detail = kBackdropDetail,
                              .nearEdge = kBackdropNearEdge,
                              .strollingGuests = kStrollers,
                              .ownGround = PavingInBackdrop()})
        .SetLocalEuler({0.0f, kFacingCamera, 0.0f});
    AddRails(park);
    AddEntrance(park);
    AddCoaster(park);
    AddDressing(park);
    AddPlanters(park);
    root.Add<QueueCutMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::QueueCut,
                                                .endGameScore = kEndGameScore},
        QueueCutSettings{.levels = LevelTemplates()});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("QueueCut", BuildMiniGame, false);
}

void RegisterQueueCut(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MiniGameTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::QueueCut));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::QueueCut_Minigame
