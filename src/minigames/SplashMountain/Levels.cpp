// SplashMountain's level variants: a row each. A level is the stretch of flume ahead of the boat: the
// obstacles that pop up beside it (barrels, rocks and log piles in a ring of foam, alternating sides in a
// seeded pattern), coins in between, soaked bystanders on the banks and the finish arch. Later rows are
// longer and put the obstacles closer.

#include <array>
#include <string>

#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/SplashMountain/SplashMountain.h"
#include "minigames/SplashMountain/SplashMountain_Level.h"
#include "minigames/SplashMountain/SplashMountain_Props.h"

namespace MiniGames::SplashMountain_Minigame {
namespace {

using namespace SplashMountainScripts;

// One level as numbers. BuildLevel turns it into positions along z, the way the boat travels, so
// all distances here are measured from the same origin.
struct LevelRow {
    std::uint32_t seed;  // obstacle sides, bystanders
    int obstacles;
    float firstObstacleZ;  // metres from the boat's start
    float spacing;         // metres between two obstacles
    float finishAfter;     // metres past the last obstacle
};

// The array's size is fixed by kVariantCount: a row too many does not compile, and a missing one
// would be filled with zeros, a level without obstacles. The finishes come at 138, 157 and 167 m,
// for example 24 + 7 * 14 + 16 = 138 in the first row. A longer row has to stay within the scenery
// that the scene lays out.
constexpr std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 3, .obstacles = 8, .firstObstacleZ = 24.0f, .spacing = 14.0f, .finishAfter = 16.0f},
    {.seed = 8, .obstacles = 12, .firstObstacleZ = 22.0f, .spacing = 11.0f, .finishAfter = 14.0f},
    {.seed = 13, .obstacles = 16, .firstObstacleZ = 20.0f, .spacing = 9.0f, .finishAfter = 12.0f},
}};

// With a box 0.8 m wide, an obstacle covers 0.15 to 0.95 m on its own side, and the other side
// stays open.
constexpr float kObstacleX = 0.55f;    // metres from the flume's middle
// Deep enough for the tallest kind: the barrel's lid reaches 1.1 m, so its top waits at -0.6 m.
constexpr float kHiddenDepth = -1.7f;  // an obstacle waits this far under the water
constexpr const char* kLook = "Look";  // the obstacle body's child that draws it
// Clips find the drawn child by this path, so it must match the names AddObstacle gives: "Body",
// then kLook.
constexpr const char* kLookPath = "Body/Look";
// One box serves all three kinds, whatever their outline.
constexpr jv::vec3 kObstacleSize{0.8f, 1.1f, 0.6f};
constexpr float kCoinHeight = 1.05f;
constexpr float kCoinRadius = 0.45f;
constexpr float kBankX = kWalkMiddle;  // bystanders stand on the banks
// Converted to int where BuildLevel takes a remainder with it, so only whole numbers make sense
// here.
constexpr float kBystanderEvery = 2;   // obstacles between two bystanders
constexpr float kPropDetail = 1.0f;
constexpr float kGuestDetail = 0.55f;  // bystanders pass at the screen's edge, never close up

// A small deterministic pattern: which side each obstacle stands on.
ObstaclePos SideOf(std::uint32_t seed, int index) {
    // Unsigned arithmetic, so the products wrap round instead of overflowing. Only bit 7 of the
    // result is used, which means a seed either keeps the pattern given by the index or flips all
    // of it. Seed 3 starts Right, Right, Right, Left, Left; seeds 8 and 13 both give the mirror
    // image of that.
    const std::uint32_t hash = (seed * 2654435761u) ^ (static_cast<std::uint32_t>(index) * 40503u);
    return ((hash >> 7) & 1u) ? ObstaclePos::Left : ObstaclePos::Right;
}

// Left is negative x, the same sign that the "BreakLeft" clip uses for its drift.
float SideX(ObstaclePos side) {
    return side == ObstaclePos::Left ? -kObstacleX : kObstacleX;
}

constexpr art::Colour kRockGrey = art::Hex(0xA7A9C4);
constexpr art::Colour kHoopDark = art::Hex(0x5B3A6E);
constexpr art::Colour kFoam = art::Palette::Cream;

// A wooden barrel bobbing upright: staves in wood with two dark hoops and a cream lid.
void AddBarrel(art::MeshBuilder& builder) {
    constexpr float kHeight = 1.05f;
    // The profile lists radius and height from the bottom up. It starts and ends at radius 0,
    // which closes the barrel at both ends, and it is widest, 0.38, at half height.
    builder.Lathe({.base = {0.0f, 0.0f, 0.0f},
                   .profile = {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.38f, kHeight * 0.5f}, {0.3f, kHeight}, {0.0f, kHeight}},
                   .smoothing = 2,
                   .colour = art::Palette::Wood,
                   .gloss = art::Gloss::Paint,
                   .segments = 16});
    // Fractions of the height: the hoops sit at about 0.23 and 0.87 m. Their radius of 0.35 is
    // close to that of the staves there, so they show as raised bands.
    for (float hoop : {0.22f, 0.83f}) {
        builder.Torus({.centre = {0.0f, kHeight * hoop, 0.0f},
                       .radius = 0.35f,
                       .thickness = 0.04f,
                       .colour = kHoopDark,
                       .gloss = art::Gloss::Paint,
                       .segments = 16});
    }
    builder.Ellipsoid({.centre = {0.0f, kHeight, 0.0f}, .radii = {0.27f, 0.05f, 0.27f}, .colour = art::Palette::Cream});
}

// A boulder of three pressed stones, sitting flat on the water.
void AddRock(art::MeshBuilder& builder) {
    builder.Ellipsoid({.centre = {0.0f, 0.45f, 0.0f},
                       .radii = {0.42f, 0.6f, 0.34f},
                       .rotation = art::Euler(0.0f, 20.0f, 8.0f),
                       .colour = kRockGrey,
                       .segments = 9,
                       .rings = 6,
                       .flatBelow = -0.7f});
    builder.Ellipsoid({.centre = {0.22f, 0.2f, 0.12f},
                       .radii = {0.3f, 0.26f, 0.26f},
                       .colour = kRockGrey * 0.85f,
                       .segments = 8,
                       .rings = 5,
                       .flatBelow = -0.6f});
    builder.Ellipsoid({.centre = {-0.25f, 0.15f, -0.1f},
                       .radii = {0.22f, 0.2f, 0.2f},
                       .colour = kRockGrey * 1.08f,
                       .segments = 8,
                       .rings = 5,
                       .flatBelow = -0.6f});
}

// A stack of three logs lying across the stream, their cut ends cream.
void AddLogPile(art::MeshBuilder& builder) {
    constexpr float kLogRadius = 0.19f;
    // The two lower logs lie 0.3 m apart with a diameter of 0.38, so they press into each other.
    // The third rests midway between them in z, sunk a little into both.
    constexpr glm::vec3 kLogs[] = {{0.0f, 0.2f, -0.1f}, {0.0f, 0.2f, 0.2f}, {0.0f, 0.52f, 0.05f}};
    for (const glm::vec3& log : kLogs) {
        builder.Tube({.points = {log - glm::vec3(0.42f, 0, 0), log + glm::vec3(0.42f, 0, 0)},
                      .radii = {kLogRadius},
                      .colour = art::Palette::Wood * 0.8f,
                      .sides = 10,
                      .samplesPerSpan = 1,
                      .roundCaps = false});
        // The tubes stop at 0.42 with no round caps. A thin disc centred 1 cm further out covers
        // each open end, and at 0.85 of the log's radius it leaves a rim of darker wood.
        for (float end : {-0.43f, 0.43f}) {
            builder.Ellipsoid({.centre = log + glm::vec3(end, 0, 0),
                               .radii = {0.02f, kLogRadius * 0.85f, kLogRadius * 0.85f},
                               .colour = art::Palette::Cream,
                               .segments = 10,
                               .rings = 4});
        }
    }
}

// The ring of foam where the stream breaks round an obstacle.
void AddFoamRing(art::MeshBuilder& builder) {
    builder.Ellipsoid({.centre = {0.0f, 0.02f, 0.0f},
                       .radii = {0.55f, 0.07f, 0.5f},
                       .colour = kFoam,
                       .segments = 12,
                       .rings = 4,
                       .flatBelow = 0.0f});
}

// The seed is reduced to a kind before the cache is asked, so a level needs no more than three
// obstacle meshes however many obstacles it has. Neighbouring seeds give the kinds in turn: 3, 4,
// 5 are barrel, rock, log pile.
art::SharedMesh ObstacleMesh(std::uint32_t seed) {
    constexpr std::uint32_t kKinds = 3;
    return art::MeshCache::Shared().Get("SplashObstacle", seed % kKinds, kPropDetail,
                                        [](std::uint32_t s, float detail) {
                                            // Everything the recipe needs arrives as its
                                            // arguments. Anything else that shaped the mesh would
                                            // have to be part of the cache key, or two different
                                            // meshes would share one entry.
                                            art::MeshBuilder builder(detail);
                                            if (s == 0) {
                                                AddBarrel(builder);
                                            } else if (s == 1) {
                                                AddRock(builder);
                                            } else {
                                                AddLogPile(builder);
                                            }
                                            // Part of the same mesh, so the foam rises, tips over
                                            // and disappears together with its obstacle.
                                            AddFoamRing(builder);
                                            return builder.Build();
                                        });
}

// Builds the obstacle's life as three steps: waiting under water, popping up, and breaking away to
// one side. The clips write the local pose of "Body", so they work the same on either side of the
// flume.
std::shared_ptr<const jv::AnimatorController> ObstacleController() {
    const jv::vec3 down(0.0f, kHiddenDepth, 0.0f);
    // Under the water the obstacle's look is switched off: the stream hides it whole, and the frame need
    // not draw the ones that wait ahead. Its collider stays, as a hidden obstacle is still solid.
    const auto hidden =
        jv::Clip::Make("Hidden", 0.01f).Position("Body", {{0.0f, down}}).Active(kLookPath, {{0.0f, 0.0f}}).Build();
    // Rises past its place to 0.15 m, then settles at 0 by 0.4 s. It must switch the look on
    // itself, since "Hidden" has switched it off.
    const auto show = jv::Clip::Make("Show", 0.4f)
                          .Smooth()
                          .Position("Body", {{0.0f, down}, {0.28f, jv::vec3(0, 0.15f, 0)}, {0.4f, jv::vec3(0.0f)}})
                          .Active(kLookPath, {{0.0f, 1.0f}})
                          .Build();
    // Side is -1 for left and 1 for right. For the left break the body is at x -0.5 after 0.25 s,
    // lifted by 0.3, and ends at x -1.1, 1.4 m down and 1.2 m further on, rolled by 95 degrees.
    // These offsets add to the obstacle's own place.
    auto breakTo = [&](const char* name, float side) {
        return jv::Clip::Make(name, 0.7f)
            .Smooth()
            .Position("Body", {{0.0f, jv::vec3(0.0f)},
                               {0.25f, jv::vec3(side * 0.5f, 0.3f, 0.4f)},
                               {0.7f, jv::vec3(side * 1.1f, -1.4f, 1.2f)}})
            .Euler("Body", {{0.0f, jv::vec3(0.0f)}, {0.7f, jv::vec3(30.0f, 0.0f, -side * 95.0f)}})
            .Active(kLookPath, {{0.0f, 1.0f}})
            .Build();
    };
    // "Show" can be entered from any state, while both breaks lead only from "Show": an obstacle
    // still under water has no way to break. No transition leads back to "Hidden".
    return jv::AnimatorController::Builder()
        .Trigger("Show")
        .Trigger("BreakLeft")
        .Trigger("BreakRight")
        .State("Hidden", hidden)
        .State("Show", show)
        .State("BreakLeft", breakTo("BreakLeft", -1.0f))
        .State("BreakRight", breakTo("BreakRight", 1.0f))
        .FromAny("Show")
        .When("Show")
        .Transition("Show", "BreakLeft")
        .When("BreakLeft")
        .Transition("Show", "BreakRight")
        .When("BreakRight")
        .Build();
}

// Builds three nested objects with separate jobs: the outer one holds the place in the flume,
// "Body" carries the collider and is moved by the clips, and the innermost only draws. The clips
// set the position of "Body" outright, so a place stored there would be lost.
SplashMountain_Obstacle& AddObstacle(jv::Object& level, const LevelRow& row, int index, float z) {
    const ObstaclePos side = SideOf(row.seed, index);
    jv::Object& obstacle = level.AddChild("Obstacle " + std::to_string(index));
    obstacle.SetLocalPosition({SideX(side), 0.0f, z});
    jv::Object& body = obstacle.AddChild("Body");
    // The same pose as in the "Hidden" clip, so the obstacle is already under water before its
    // animator first writes one.
    body.SetLocalPosition({0.0f, kHiddenDepth, 0.0f});
    body.SetLayer(kObstacleLayer);
    // Drawn by a child of its own, so that the clips can switch off the look without switching off
    // the collider on "Body".
    body.AddChild(kLook).Add<jv::MeshRenderer>(ObstacleMesh(row.seed + static_cast<std::uint32_t>(index)),
                                               jv::Material{.perPixelLight = true});
    // The centre is raised by half the height, so the box stands on the body's origin, from 0 to
    // 1.1 m, and moves up and down with it.
    auto& box = body.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, kObstacleSize.y / 2.0f, 0.0f}, .size = kObstacleSize});
    obstacle.Add<jv::Animator>(jv::AnimatorSettings{.controller = ObstacleController()});
    return obstacle.Add<SplashMountain_Obstacle>(ObstacleSettings{.pos = side, .boxCollider = &box});
}

std::shared_ptr<const jv::AnimatorController> CoinController() {
    // Ends at 360 degrees, the same pose as at 0, so the loop has no visible jump.
    const auto spin =
        jv::Clip::Make("Spin", 1.6f)
            .Loop()
            .Euler("Body", {{0.0f, jv::vec3(0, 0, 0)}, {0.8f, jv::vec3(0, 180, 0)}, {1.6f, jv::vec3(0, 360, 0)}})
            .Build();
    // The coin rises 1.2 m, swells to 1.4 of its size by 0.12 s and shrinks to nothing. The key at
    // 0.34 keeps it switched on almost to the end, so the shrinking is seen.
    const auto collected =
        jv::Clip::Make("Collected", 0.35f)
            .Smooth()
            .Position("Body", {{0.0f, jv::vec3(0.0f)}, {0.35f, jv::vec3(0, 1.2f, 0)}})
            .Scale("Body", {{0.0f, jv::vec3(1.0f)}, {0.12f, jv::vec3(1.4f)}, {0.35f, jv::vec3(0.0f)}})
            .Active("Body", {{0.0f, 1.0f}, {0.34f, 1.0f}, {0.35f, 0.0f}})
            .Build();
    // There is no way back to "Spin": a collected coin stays gone.
    return jv::AnimatorController::Builder()
        .Trigger("Collected")
        .State("Spin", spin)
        .State("Collected", collected)
        .FromAny("Collected")
        .When("Collected")
        .Build();
}

// The collider, animator and coin component sit on the outer object and the clips act on "Body"
// alone. Spinning and popping therefore never move the trigger, and switching off "Body" at the
// end leaves the components' own object active.
void AddCoin(jv::Object& level, float z) {
    jv::Object& coin = level.AddChild("Coin");
    // In the middle of the flume, at x 0, whichever sides the obstacles take.
    coin.SetLocalPosition({0.0f, kCoinHeight, z});
    coin.SetLayer(kPickupLayer);
    jv::Object& body = coin.AddChild("Body");
    body.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Coin, 1, kPropDetail), jv::Material{.perPixelLight = true});
    coin.Add<jv::SphereCollider>(jv::SphereColliderSettings{.radius = kCoinRadius, .isTrigger = true});
    auto& animator = coin.Add<jv::Animator>(jv::AnimatorSettings{.controller = CoinController()});
    coin.Add<SplashMountain_Coin>(&animator);
}

// Side is -1 for the left bank and 1 for the right, and it sets both the place and the turn.
void AddBystander(jv::Object& level, std::uint32_t seed, float z, float side) {
    jv::Object& guest = level.AddChild("Bystander");
    guest.SetLocalPosition({side * kBankX, 0.0f, z});
    // The turn brings the guest's own z axis round to point across the flume, 20 degrees short of
    // square. The trigger below is laid out along that axis, so changing this angle swings the
    // trigger as well.
    guest.SetLocalEuler({0.0f, side > 0.0f ? -70.0f : 70.0f, 0.0f});
    // The offset depends on the seed, from 0 to 1.38 in steps of 0.23, so that guests with
    // different remainders do not wave in step. Trigger "1" plays the scared clip and then goes on
    // to cheering.
    auto& rig = guest.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = seed,
        .detail = kGuestDetail,
        .clip = art::ClipId::Wave,
        .clipOffset = 0.23f * static_cast<float>(seed % 7),
        .triggers = {{.name = "1", .clip = art::ClipId::Scared, .mood = art::Mood::Scared, .then = art::ClipId::Cheer}},
    });
    // The spray reaches the bank: the trigger spans from the guest to the flume's middle.
    guest.Add<jv::BoxCollider>(jv::BoxColliderSettings{
        .center = {0.0f, 1.0f, kBankX / 2.0f}, .size = {1.2f, 2.0f, kBankX}, .isTrigger = true});
    guest.Add<SplashMountain_WetPerson>(&rig);
}

// The finish gate: candy-striped posts with gold balls, and a banner across the flume in a checker of cream
// and ink, a gold star at its middle, so that the end of the run reads from far off.
constexpr float kFinishPostX = 1.75f;
constexpr float kFinishHeight = 3.2f;  // the banner's middle
// Half sizes: the banner is 4.2 m wide, 0.35 m past each post, and runs from 2.82 to 3.58 m in
// height.
constexpr glm::vec2 kBannerHalf{2.1f, 0.38f};
constexpr int kCheckerColumns = 12;
constexpr int kCheckerRows = 2;

void AddFinishPosts(art::MeshBuilder& builder) {
    for (float x : {-kFinishPostX, kFinishPostX}) {
        // The last profile point, at radius 0, closes the post's top, which ends inside the
        // banner.
        builder.Lathe({.base = {x, 0.0f, 0.0f},
                       .profile = {{0.17f, 0.0f}, {0.15f, kFinishHeight}, {0.0f, kFinishHeight}},
                       .colour = art::Palette::Cream,
                       .bands = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f},
                       .bandColour = art::Palette::Candy.red,
                       .gloss = art::Gloss::Paint,
                       .segments = 12});
        // The ball's centre is at 3.78 m and its radius 0.22, so its underside dips just below the
        // banner's top edge and no gap shows.
        builder.Ellipsoid({.centre = {x, kFinishHeight + kBannerHalf.y + 0.2f, 0.0f},
                           .radii = glm::vec3(0.22f),
                           .colour = art::Palette::Gold,
                           .gloss = art::Gloss::Paint,
                           .segments = 12,
                           .rings = 8});
    }
}

void AddFinishBanner(art::MeshBuilder& builder) {
    builder.RoundedBox({.centre = {0.0f, kFinishHeight, 0.0f},
                        .halfSize = {kBannerHalf.x, kBannerHalf.y, 0.12f},
                        .radius = 0.1f,
                        .colour = art::Palette::Candy.red,
                        .gloss = art::Gloss::Paint});
    // The squares share what is left inside a red border of 0.12 m at the ends and 0.08 m above
    // and below: 3.96 / 12 = 0.33 m wide and 0.6 / 2 = 0.3 m high.
    const glm::vec2 cell{2.0f * (kBannerHalf.x - 0.12f) / kCheckerColumns,
                         2.0f * (kBannerHalf.y - 0.08f) / kCheckerRows};
    for (int row = 0; row < kCheckerRows; ++row) {
        for (int column = 0; column < kCheckerColumns; ++column) {
            // The centre of a square, hence the added half: the first lies at x -1.815 and y 3.05.
            const glm::vec2 at{-kBannerHalf.x + 0.12f + cell.x * (static_cast<float>(column) + 0.5f),
                               kFinishHeight - kBannerHalf.y + 0.08f + cell.y * (static_cast<float>(row) + 0.5f)};
            // A flat square on the banner's face: two triangles. It runs right to left, so it faces the boat.
            builder.Patch({.surface =
                               [at, cell](float u, float v) {
                                   // The box's face is at z -0.12, so the squares float 5 mm in
                                   // front of it; in the same plane the two surfaces would flicker
                                   // through each other. Negative z is the side the boat comes
                                   // from.
                                   return glm::vec3(at.x + cell.x * (0.5f - u), at.y + cell.y * (v - 0.5f), -0.125f);
                               },
                           .colour = (row + column) % 2 ? art::Palette::Ink : art::Palette::Cream,
                           .uSegments = 1,
                           .vSegments = 1});
        }
    }
    // Centred above the banner's top edge and large enough, at 0.42 m, to overlap it.
    builder.Star({.centre = {0.0f, kFinishHeight + kBannerHalf.y + 0.25f, -0.05f}, .radius = 0.42f, .depth = 0.14f});
}

// Makes the gate and the trigger that marks the end of the run, with its origin on the ground in
// the flume's middle. The caller keeps the address of the returned object, which belongs to the
// level.
jv::Object& AddFinish(jv::Object& level, float z) {
    jv::Object& finish = level.AddChild("FinishLine");
    finish.SetLocalPosition({0.0f, 0.0f, z});
    finish.SetLayer(kPickupLayer);
    // Reaches 2 m to each side, more than the water's half width of 1.3 m, so the boat cannot slip
    // past beside it.
    finish.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, 1.5f, 0.0f}, .size = {4.0f, 3.0f, 0.4f}, .isTrigger = true});
    // All levels share this one mesh under a fixed key, so nothing taken from a LevelRow may go
    // into its shape.
    finish.Add<jv::MeshRenderer>(art::MeshCache::Shared().Get("SplashFinish", 1, kPropDetail,
                                                              [](std::uint32_t, float detail) {
                                                                  art::MeshBuilder builder(detail);
                                                                  AddFinishPosts(builder);
                                                                  AddFinishBanner(builder);
                                                                  return builder.Build();
                                                              }),
                                 jv::Material{.perPixelLight = true});
    return finish;
}

// Walks the row once, placing obstacles, coins and bystanders in order of distance, then closes
// with the finish. The level component comes last, because its settings hold pointers to objects
// that have to exist by then.
void BuildLevel(jv::Object& level, const LevelRow& row) {
    LevelSettings settings;
    // One seed for each obstacle, though only every second one is used, so that the loop can index
    // the list by obstacle.
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, row.obstacles);
    for (int i = 0; i < row.obstacles; ++i) {
        const float z = row.firstObstacleZ + row.spacing * static_cast<float>(i);
        settings.obstacles.push_back(&AddObstacle(level, row, i, z));
        // Half a spacing before its obstacle: in the first level the coins lie at 17 m, then at 31
        // m, midway between the obstacles at 24 and 38.
        AddCoin(level, z - row.spacing / 2.0f);
        if (i % static_cast<int>(kBystanderEvery) == 0) {
            // A third of a spacing past the obstacle. Halving i before the remainder makes the
            // banks alternate: i = 0 stands left, 2 right, 4 left. Using i itself would put all of
            // them on the left, since only even values get here.
            AddBystander(level, seeds[static_cast<std::size_t>(i)], z + row.spacing / 3.0f, (i / 2) % 2 ? 1.0f : -1.0f);
        }
    }
    // Counts the gaps between obstacles, one fewer than the obstacles, so a row needs at least
    // one: 24 + 14 * 7 = 122 in the first level.
    const float lastZ = row.firstObstacleZ + row.spacing * static_cast<float>(row.obstacles - 1);
    settings.finishLine = &AddFinish(level, lastZ + row.finishAfter);
    level.Add<SplashMountain_Level>(std::move(settings));
}

}  // namespace

// The templates follow the order of kLevels, so reordering the rows changes which level an index
// means.
std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::SplashMountain_Minigame
