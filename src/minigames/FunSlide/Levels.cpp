// FunSlide's level variants: a row each. A level is a straight water slide of parallel lanes running
// away from the camera (+Z) into the park, the player's slider in the middle lane and a rival in each
// other, boosts (gold stars) scattered over the lanes, a finish arch and a splash pool beyond it. Each
// level brings its chase camera, its canvas (touch area, tap-to-start sign, swipe hint) and its light.
// Later rows have more lanes and rivals, a longer slide and quicker rivals.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/FarForms.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/Park.h"
#include "art/SeedMix.h"
#include "art/Stream.h"
#include "art/WaterChute.h"
#include "art/widgets/Widgets.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionRule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/FunSlide/FunSlide.h"
#include "minigames/FunSlide/FunSlideCameraController.h"
#include "minigames/FunSlide/FunSlideCollectible.h"
#include "minigames/FunSlide/FunSlideEnemyController.h"
#include "minigames/FunSlide/FunSlideInputManager.h"
#include "minigames/FunSlide/FunSlideLevelManager.h"
#include "minigames/FunSlide/FunSlidePath.h"
#include "minigames/FunSlide/FunSlidePlayerController.h"
#include "minigames/FunSlide/FunSlideRideEffects.h"

namespace MiniGames::FunSlide_Minigame {
namespace {

using namespace FunSlideScripts;
using art::Palette;

struct LevelRow {
    std::uint32_t seed;  // riders, boosts and the park
    int lanes;
    int rivals;         // each in a lane of its own, at most lanes - 1
    float length;       // metres from the start to the finish line
    float playerSpeed;  // metres a second
    float rivalSpeed;
    float boostSpeed;       // the player's tube
    float rivalBoostSpeed;  // the rivals' heavier ones
    float boostEvery;       // metres between boosts
    float rivalMinChange;
    float rivalMaxChange;  // seconds between a rival's lane changes
};

constexpr std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 3,
     .lanes = 3,
     .rivals = 2,
     .length = 110.0f,
     .playerSpeed = 7.0f,
     .rivalSpeed = 7.2f,
     .boostSpeed = 15.0f,
     .rivalBoostSpeed = 10.0f,
     .boostEvery = 11.0f,
     .rivalMinChange = 2.0f,
     .rivalMaxChange = 3.5f},
    {.seed = 14,
     .lanes = 4,
     .rivals = 3,
     .length = 130.0f,
     .playerSpeed = 7.0f,
     .rivalSpeed = 7.4f,
     .boostSpeed = 15.0f,
     .rivalBoostSpeed = 10.0f,
     .boostEvery = 10.0f,
     .rivalMinChange = 1.8f,
     .rivalMaxChange = 3.2f},
    {.seed = 27,
     .lanes = 5,
     .rivals = 3,
     .length = 150.0f,
     .playerSpeed = 7.0f,
     .rivalSpeed = 7.2f,
     .boostSpeed = 15.0f,
     .rivalBoostSpeed = 10.0f,
     .boostEvery = 9.0f,
     .rivalMinChange = 1.6f,
     .rivalMaxChange = 3.0f},
}};

constexpr float kLaneWidth = 1.5f;      // metres between lane middles
constexpr float kSlideY = 0.6f;         // the water's surface above the ground
constexpr float kRideHeight = 0.15f;    // the tube's middle above the water
constexpr float kRunIn = 6.0f;          // metres of slide behind the start
constexpr float kShortOfFinish = 1.0f;  // the slide ends this far before the finish line, over the pool
constexpr float kPoolDepth = 9.0f;      // metres along the slide
constexpr float kPoolMargin = 2.2f;     // metres of pool either side of the slide
constexpr float kPoolWater = 0.08f;     // a finished slider floats at y = 0, half under
constexpr float kPoolRim = 0.3f;
constexpr float kPoolRimWidth = 0.35f;
constexpr float kWaterFlow = 3.0f;  // metres a second of the sheen's drift downhill
constexpr float kEndGlide = 5.0f;   // metres past the finish where a slider stops
constexpr float kFirstBoost = 12.0f;
constexpr float kLastBoostGap = 12.0f;  // no boost this close to the finish
constexpr float kRiderScale = 0.95f;
constexpr float kFacingCamera = 0.0f;  // degrees: a guest faces -Z, so riders spin round in their tubes to face back
constexpr float kRiderDetail = 0.8f;
constexpr float kPlayerDetail = 1.0f;
constexpr jv::vec3 kSliderVolume{0.7f, 0.9f, 1.1f};  // the trigger volume, metres
constexpr int kHullLayer = 21;
constexpr float kHullRadius = 0.2f;
constexpr float kStarRadius = 0.35f;
constexpr float kStarHeight = 0.55f;  // above the water
constexpr float kSwipeThreshold = 18.0f;
constexpr float kCameraFov = FunSlideCameraController::kDefaultFov;
constexpr float kPropDetail = 1.0f;
constexpr float kBackdropDetail = 0.4f;  // the park beyond the pool, 120 m and more off

// The camera rig: behind and above the player's slider.
constexpr jv::vec3 kCameraOffset{0.0f, 3.1f, -5.4f};
constexpr float kCameraPitch = 18.0f;

// The swipe hint's hand, sliding to and fro above the banner.
constexpr jv::vec2 kHandSize{220.0f, 220.0f};
constexpr jv::vec2 kHandAt{440.0f, 520.0f};
constexpr float kHandSwing = 200.0f;
constexpr float kHandSwingSeconds = 0.7f;

const art::Colour kGrass = art::Hex(0x7ED957);
const std::array<art::Colour, 5> kTubeColours{art::Hex(0xFFC21F), art::Hex(0xFF5C8A), art::Hex(0x8C6CFF),
                                              art::Hex(0x3CC63C), art::Hex(0xFF9A1F)};

jv::Material Lit() {
    return jv::Material{.perPixelLight = true};
}

// The lane's X: the list runs from the right (index 0) to the left.
float LaneX(const LevelRow& row, int index) {
    return (static_cast<float>(row.lanes - 1) * 0.5f - static_cast<float>(index)) * kLaneWidth;
}

art::WaterChuteSettings ChuteOf(const LevelRow& row) {
    return {.lanes = row.lanes,
            .laneWidth = kLaneWidth,
            .length = kRunIn + row.length - kShortOfFinish,
            .waterHeight = kSlideY};
}

// The slide is laid in sections, so that each is shaded with only the shadow map that falls on it, and none
// past the shadows' reach; far sections take a plainer form. A section is one stripe pair long, so that
// the stripes run on across the joints.
constexpr float kSectionLength = 4.0f;  // metres
constexpr float kFarFormDetail = 0.4f;

// Which of a level's three section meshes: they differ in length or in their near end.
enum class SectionKind : std::uint32_t { First, Middle, Last };

struct SlideSection {
    float start = 0.0f;  // metres along the chute
    SectionKind kind = SectionKind::Middle;
    art::WaterChuteSettings chute;
};

std::vector<SlideSection> SlideSections(const LevelRow& row) {
    const art::WaterChuteSettings whole = ChuteOf(row);
    std::vector<SlideSection> sections;
    for (float start = 0.0f; start < whole.length; start += kSectionLength) {
        SlideSection section{.start = start, .chute = whole};
        section.chute.length = std::min(kSectionLength, whole.length - start);
        section.chute.nearEnd = start == 0.0f;
        section.kind = start == 0.0f                            ? SectionKind::First
                       : start + kSectionLength >= whole.length ? SectionKind::Last
                                                                : SectionKind::Middle;
        sections.push_back(section);
    }
    return sections;
}

// The cache key of a section's mesh: each level's seed has its own three.
std::uint32_t SectionKey(const LevelRow& row, SectionKind kind) {
    constexpr std::uint32_t kKinds = 3;
    return row.seed * kKinds + static_cast<std::uint32_t>(kind);
}

// The walk beside a stretch of slide `length` long, from z = 0, and its middle's distance from the slide's.
art::SharedMesh WalkMesh(const LevelRow& row, SectionKind kind, float length);
float WalkX(const LevelRow& row);
float WalkOuterEdge(const LevelRow& row);

// The slide and the sheen that flows down it, both from behind the start to just short of the finish.
void AddSlide(jv::Object& level, const LevelRow& row) {
    jv::Object& slide = level.AddChild("Slide");
    slide.SetLocalPosition({0.0f, 0.0f, -kRunIn});
    auto& forms = slide.Add<art::FarForms>();
    for (const SlideSection& section : SlideSections(row)) {
        const std::uint32_t key = SectionKey(row, section.kind);
        jv::Object& piece = slide.AddChild("Section");
        piece.SetLocalPosition({0.0f, 0.0f, section.start});
        const art::SharedMesh frame = art::WaterChuteMesh(section.chute, key, kPropDetail);
        auto& renderer = piece.Add<jv::MeshRenderer>(frame, Lit());
        forms.Add({.renderer = &renderer,
                   .near = frame,
                   .far = art::WaterChuteMesh(section.chute, key, kFarFormDetail),
                   .still = true});
        // The water lies flat along the slide: lit per vertex, it looks as it does per pixel.
        piece.AddChild("Water").Add<jv::MeshRenderer>(art::WaterChuteWaterMesh(section.chute, key, kPropDetail),
                                                      jv::Material{.castsShadow = false});
        // The walks stop short of the pool's rim. Like the lawn they read the shadow map once a pixel, not
        // four times for soft edges: the props' shadows on them look the same either way. Two centimetres
        // thick on the lawn, they would cast a shadow that nobody sees.
        const float walk = section.chute.length - (section.kind == SectionKind::Last ? kPoolRimWidth : 0.0f);
        for (float side : {-1.0f, 1.0f}) {
            jv::Object& walkObject = piece.AddChild("Walk");
            walkObject.SetLocalPosition({side * WalkX(row), 0.0f, 0.0f});
            walkObject.Add<jv::MeshRenderer>(WalkMesh(row, section.kind, walk), jv::Material{.castsShadow = false});
        }
    }
    const art::WaterChuteSettings chute = ChuteOf(row);
    jv::Object& sheen = slide.AddChild("Sheen");
    sheen.Add<jv::MeshRenderer>(art::WaterSheenMesh(chute, row.seed, kPropDetail),
                                jv::Material{.castsShadow = false, .receivesShadow = false});
    sheen.Add<art::ScrollLoop>(art::ScrollLoopSettings{.speed = kWaterFlow, .period = chute.sheenPeriod});
}

// The lawn under the park, laid in tiles for the same reason as the slide's sections. Flat and of one
// colour, every tile of a width is one mesh; lying under everything, it receives shadows and casts none.
// It reaches in only as far as the walks and, across the middle, begins where the slide ends: under the
// slide and the walks it would be drawn and never seen.
constexpr float kGroundTile = 8.0f;  // metres
constexpr float kGroundHalfWidth = 40.0f;
constexpr float kGroundBehind = 20.0f;  // metres of lawn behind the start
constexpr float kGroundBeyond = 40.0f;  // and beyond the finish
constexpr float kLawnUnderWalk = 0.1f;  // metres the lawn reaches in under the walks' rounded edges
// The backdrop lays a square of paving round its origin, the start here; the lawn lies a centimetre over
// it, or the two would flicker through each other at the start.
constexpr float kLawnLift = 0.01f;

// A tile `width` metres across and kGroundTile long, centred on its object.
art::SharedMesh GroundTileMesh(float width) {
    constexpr float kCentimetres = 100.0f;
    const auto key = static_cast<std::uint32_t>(std::lround(width * kCentimetres));
    return art::MeshCache::Shared().GetWithoutCaster(
        "FunSlideLawnTile", key, kPropDetail, [width](std::uint32_t, float d) {
            art::MeshBuilder b{d};
            const jv::vec3 up{0.0f, 1.0f, 0.0f};
            const float halfWidth = width * 0.5f;
            const float halfLength = kGroundTile * 0.5f;
            const auto corner = [&](float x, float z) {
                return b.AddVertex({x, 0.0f, z}, up, kGrass, art::Gloss::Ground);
            };
            const std::uint32_t a = corner(-halfWidth, -halfLength);
            const std::uint32_t c = corner(halfWidth, -halfLength);
            const std::uint32_t e = corner(halfWidth, halfLength);
            const std::uint32_t f = corner(-halfWidth, halfLength);
            b.AddOrientedTriangle(a, c, e);
            b.AddOrientedTriangle(a, e, f);
            return b.Build();
        });
}

void AddLawnTile(jv::Object& ground, const art::SharedMesh& tile, float x, float z) {
    jv::Object& piece = ground.AddChild("Lawn");
    piece.SetLocalPosition({x, kLawnLift, z});
    piece.Add<jv::MeshRenderer>(tile, jv::Material{.castsShadow = false});
}

void AddGround(jv::Object& level, const LevelRow& row) {
    jv::Object& ground = level.AddChild("Ground");
    const float half = kGroundTile * 0.5f;
    const float inner = WalkOuterEdge(row) - kLawnUnderWalk;
    const float end = row.length + kGroundBeyond;
    const art::SharedMesh tile = GroundTileMesh(kGroundTile);
    for (float z = -kGroundBehind; z < end; z += kGroundTile) {
        for (float x = inner; x < kGroundHalfWidth; x += kGroundTile) {
            for (float side : {-1.0f, 1.0f}) {
                AddLawnTile(ground, tile, side * (x + half), z + half);
            }
        }
    }
    const art::SharedMesh middle = GroundTileMesh(2.0f * inner);
    for (float z = row.length - kShortOfFinish; z < end; z += kGroundTile) {
        AddLawnTile(ground, middle, 0.0f, z + half);
    }
}

// The splash pool that the slide pours into: a yellow rim round water at ground level, its near edge at the
// origin, reaching +Z.
art::SharedMesh PoolMesh(const LevelRow& row, float meshDetail) {
    return art::MeshCache::Shared().Get("FunSlidePool", row.seed, meshDetail, [row](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float half = static_cast<float>(row.lanes) * kLaneWidth * 0.5f + kPoolMargin;
        const float middle = kPoolDepth * 0.5f;
        b.RoundedBox({.centre = {0.0f, kPoolWater * 0.5f, middle},
                      .halfSize = {half, kPoolWater * 0.5f, middle},
                      .radius = 0.02f,
                      .colour = art::Hex(0x4FD3FA),
                      .gloss = art::Gloss::Balloon});
        const auto rim = [&](jv::vec3 centre, jv::vec3 halfSize) {
            b.RoundedBox({.centre = centre,
                          .halfSize = halfSize,
                          .radius = 0.12f,
                          .colour = Palette::Candy.yellow,
                          .gloss = art::Gloss::Paint});
        };
        const float rimY = kPoolRim * 0.5f;
        rim({0.0f, rimY, kPoolDepth}, {half + kPoolRimWidth, rimY, kPoolRimWidth});
        rim({0.0f, rimY, 0.0f}, {half + kPoolRimWidth, rimY, kPoolRimWidth});
        for (float side : {-1.0f, 1.0f}) {
            rim({side * half, rimY, middle}, {kPoolRimWidth, rimY, middle});
        }
        return b.Build();
    });
}

art::SharedMesh ArchMesh(const LevelRow& row, float meshDetail) {
    return art::MeshCache::Shared().Get("FunSlideArch", row.seed, meshDetail, [row](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const float half = static_cast<float>(row.lanes) * kLaneWidth * 0.5f + 0.3f;
        for (float side : {-1.0f, 1.0f}) {
            b.Lathe({.base = {side * half, 0.0f, 0.0f},
                     .profile = {{0.16f, 0.0f}, {0.12f, 3.4f}, {0.0f, 3.5f}},
                     .colour = Palette::Cream,
                     .stripes = 4,
                     .stripeColour = art::Hex(0xFF4757),
                     .gloss = art::Gloss::Paint});
        }
        b.RoundedBox({.centre = {0.0f, 3.1f, 0.0f},
                      .halfSize = {half + 0.1f, 0.35f, 0.1f},
                      .radius = 0.1f,
                      .colour = art::Hex(0xFF4757),
                      .gloss = art::Gloss::Paint});
        for (int check = 0; check < 12; ++check) {
            const float x = (static_cast<float>(check) / 11.0f - 0.5f) * 2.0f * half;
            b.RoundedBox({.centre = {x, 3.1f, -0.12f},
                          .halfSize = {0.12f, 0.12f, 0.02f},
                          .radius = 0.02f,
                          .colour = check % 2 ? Palette::White : Palette::Ink,
                          .bevelSegments = 1});  // a 2 cm bevel shows no facets
        }
        return b.Build();
    });
}

art::SharedMesh TubeMesh(std::size_t colour) {
    return art::MeshCache::Shared().Get("FunSlideTube", static_cast<std::uint32_t>(colour), kPropDetail,
                                        [colour](std::uint32_t, float detail) {
                                            art::MeshBuilder b{detail};
                                            b.Torus({.radius = 0.4f,
                                                     .thickness = 0.19f,
                                                     .colour = kTubeColours[colour % kTubeColours.size()],
                                                     .gloss = art::Gloss::Balloon,
                                                     .segments = 20,
                                                     .sides = 8});
                                            return b.Build();
                                        });
}

art::SharedMesh StarMesh() {
    return art::MeshCache::Shared().Get("FunSlideStar", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.Star({.radius = kStarRadius, .depth = 0.12f});
        return b.Build();
    });
}

std::shared_ptr<const jv::AnimatorController> StarController() {
    const auto idle =
        jv::Clip::Make("Idle", 1.0f)
            .Loop()
            .Smooth()
            .Position("Star", {{0.0f, jv::vec3(0.0f)}, {0.5f, jv::vec3(0, 0.15f, 0)}, {1.0f, jv::vec3(0.0f)}})
            .Build();
    const auto collected = jv::Clip::Make("Collected", 0.3f)
                               .Smooth()
                               .Scale("Star", {{0.0f, jv::vec3(1.0f)}, {0.1f, jv::vec3(1.4f)}, {0.3f, jv::vec3(0.0f)}})
                               .Build();
    return jv::AnimatorController::Builder()
        .Trigger(FunSlideCollectible::kCollect)
        .State("Idle", idle)
        .State("Collected", collected)
        .FromAny("Collected")
        .When(FunSlideCollectible::kCollect)
        .Blend(0.02f)
        .Build();
}

void AddBoost(jv::Object& level, jv::vec3 at, int index) {
    jv::Object& boost = level.AddChild("Boost " + std::to_string(index));
    boost.SetLocalPosition(at);
    jv::Object& star = boost.AddChild("Star");
    star.Add<jv::MeshRenderer>(StarMesh(),
                               jv::Material{.emission = jv::vec3(0.25f, 0.18f, 0.0f), .perPixelLight = true});
    auto& collider =
        boost.Add<jv::SphereCollider>(jv::SphereColliderSettings{.radius = kStarRadius, .isTrigger = true});
    auto& animator = boost.Add<jv::Animator>(jv::AnimatorSettings{.controller = StarController()});
    boost.Add<FunSlideCollectible>(CollectibleSettings{.animator = &animator, .collider = &collider});
}

void AddBoosts(jv::Object& level, const LevelRow& row) {
    // Never in the middle lane, where the player starts: riding straight on takes no star.
    const auto sideLanes = static_cast<std::uint32_t>(row.lanes - 1);
    int index = 0;
    for (float z = kFirstBoost; z < row.length - kLastBoostGap; z += row.boostEvery) {
        int lane = static_cast<int>(art::MixSeed(row.seed, static_cast<std::uint32_t>(index)) % sideLanes);
        lane += lane >= row.lanes / 2 ? 1 : 0;
        AddBoost(level, {LaneX(row, lane), kSlideY + kStarHeight, z}, index);
        ++index;
    }
}

// The finish stands at the far end of the slide for most of the race: the riders see it whole only near
// the end, so until then it takes the plainer form that the far sections of the slide take.
void AddFarFormed(jv::Object& object, art::FarForms& forms, const art::SharedMesh& near, const art::SharedMesh& far) {
    auto& renderer = object.Add<jv::MeshRenderer>(near, Lit());
    forms.Add({.renderer = &renderer, .near = near, .far = far, .still = true});
}

void AddFinish(jv::Object& level, const LevelRow& row) {
    jv::Object& arch = level.AddChild("Finish");
    arch.SetLocalPosition({0.0f, kSlideY, row.length});
    auto& forms = arch.Add<art::FarForms>();
    AddFarFormed(arch, forms, ArchMesh(row, kPropDetail), ArchMesh(row, kFarFormDetail));
    jv::Object& line = level.AddChild("Finish Line");
    line.SetLocalPosition({0.0f, kSlideY + 0.5f, row.length});
    line.SetLayer(FunSlidePlayerBase::kFinishLineLayer);
    line.Add<jv::BoxCollider>(jv::BoxColliderSettings{
        .size = {static_cast<float>(row.lanes) * kLaneWidth + 1.0f, 2.0f, 0.4f}, .isTrigger = true});
    jv::Object& pool = level.AddChild("Pool");
    pool.SetLocalPosition({0.0f, 0.0f, row.length - kShortOfFinish});
    AddFarFormed(pool, forms, PoolMesh(row, kPropDetail), PoolMesh(row, kFarFormDetail));
}

art::StreamSettings Wake() {
    art::EffectSettings drops = art::EffectSettings::Splash();
    drops.direction = {0.0f, 0.6f, -1.0f};
    drops.speed = 2.5f;
    drops.lifetime = 0.5f;
    return {.particles = drops};
}

SliderSettings SliderBase(jv::Object& slider, const LevelRow& row, FunSlidePath& lane, std::uint32_t seed, bool player,
                          jv::Object& endPoint) {
    jv::Object& ride = slider.AddChild("Ride");  // what is drawn; a hop lifts it (FunSlideRideEffects)
    jv::Object& tube = ride.AddChild("Tube");
    tube.Add<jv::MeshRenderer>(TubeMesh(seed), Lit());
    jv::Object& rider = ride.AddChild("Rider");
    rider.SetLocalPosition({0.0f, -0.05f, 0.0f});
    rider.SetLocalEuler({0.0f, kFacingCamera, 0.0f});
    rider.SetLocalScale(jv::vec3(kRiderScale));
    auto& rig = rider.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = seed,
        .detail = player ? kPlayerDetail : kRiderDetail,
        .clip = art::ClipId::Sit,
        .triggers =
            {
                {.name = "Turbo", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy, .then = art::ClipId::Sit},
                {.name = "JumpLeft", .clip = art::ClipId::Hit, .mood = art::Mood::Scared, .then = art::ClipId::Sit},
                {.name = "JumpRight", .clip = art::ClipId::Hit, .mood = art::Mood::Scared, .then = art::ClipId::Sit},
            },
    });
    auto& body = slider.Add<jv::Rigidbody>(
        jv::RigidbodySettings{.useGravity = false, .constraints = jv::kFreezeRotation | jv::kFreezePositionY});
    slider.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = kSliderVolume, .isTrigger = true});
    // The body's own solid part, on a layer that meets nothing: sliders pass through each other and
    // bump by their trigger volumes only.
    jv::Object& hull = slider.AddChild("Hull");
    hull.SetLayer(kHullLayer);
    hull.Add<jv::SphereCollider>(jv::SphereColliderSettings{.radius = kHullRadius});
    jv::Object& wake = slider.AddChild("Boost Wake");
    wake.SetLocalPosition({0.0f, 0.0f, -0.4f});
    return {.animator = &rig,
            .startPath = &lane,
            .rigidbody = &body,
            .endPoint = &endPoint,
            .boostParticle = &wake.Add<art::Stream>(Wake()),
            .defaultSpeed = player ? row.playerSpeed : row.rivalSpeed,
            .boostSpeed = player ? row.boostSpeed : row.rivalBoostSpeed};
}

// Spray thrown up behind a moving tube, towards the camera.
art::Stream& AddSpray(jv::Object& slider) {
    art::EffectSettings drops = art::EffectSettings::Splash();
    drops.direction = {0.0f, 0.8f, -1.0f};
    drops.spreadDegrees = 50.0f;
    drops.speed = 2.4f;
    drops.lifetime = 0.45f;
    drops.size = {0.1f, 0.1f};
    drops.colours = {glm::vec4(Palette::White, 1.0f), glm::vec4(art::Hex(0xD8F6FF), 1.0f)};  // bright on the blue
    drops.seed = static_cast<std::uint64_t>(slider.Name().size());
    jv::Object& spray = slider.AddChild("Spray");
    spray.SetLocalPosition({0.0f, -0.1f, -0.45f});
    return spray.Add<art::Stream>(art::StreamSettings{.particles = drops});
}

// The splash of a slider dropping into the pool.
art::EffectSettings PoolSplash() {
    art::EffectSettings splash = art::EffectSettings::Splash();
    splash.count = 40;
    splash.speed = 5.0f;
    splash.spreadDegrees = 40.0f;
    splash.size = {0.13f, 0.13f};
    splash.lifetime = 1.0f;
    return splash;
}

// Speed lines from four points round the view's middle, a little ahead of the camera: they fly outwards
// past the screen's edges.
std::vector<art::Stream*> AddSpeedLines(jv::Object& camera) {
    constexpr float kAhead = 3.2f;
    constexpr std::array<jv::vec2, 4> kAround{{{-0.55f, 0.7f}, {0.55f, 0.7f}, {-0.65f, -0.6f}, {0.65f, -0.6f}}};
    art::EffectSettings lines = art::EffectSettings::SpeedLines();
    lines.spreadDegrees = 16.0f;
    std::vector<art::Stream*> streams;
    for (std::size_t i = 0; i < kAround.size(); ++i) {
        jv::Object& emitter = camera.AddChild("Speed Lines");
        emitter.SetLocalPosition({kAround[i].x, kAround[i].y, kAhead});
        lines.seed = i + 1;
        streams.push_back(&emitter.Add<art::Stream>(art::StreamSettings{.particles = lines}));
    }
    return streams;
}

jv::Object& AddSliderObject(jv::Object& level, const std::string& name, float x) {
    jv::Object& slider = level.AddChild(name);
    slider.SetLocalPosition({x, kSlideY + kRideHeight, 0.0f});
    return slider;
}

// The canvas: a touch area over the screen, the tap-to-start sign, and the swipe hint with its hand,
// which leave at the first swipe.
FunSlideInputManager& AddCanvas(jv::Object& level, jv::Object*& tapToStart) {
    jv::Object& canvas = level.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<FunSlideInputManager>(InputSettings{.swipeThreshold = kSwipeThreshold});
    jv::Object& sign = jv::CreateElement(canvas, "TapToStart", art::At({0.5f, 0.5f}, {0.0f, 120.0f}, {700.0f, 160.0f}));
    art::AddText(sign, "Label", art::Filling(), "TAP TO START", art::TextRole::Title).raycastTarget = false;
    jv::Tweens::Scale(sign, jv::vec3(1.08f), 0.5f)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    tapToStart = &sign;

    jv::Text& hint = art::AddHint(canvas, "SWIPE TO CHANGE LANES");
    hint.raycastTarget = false;
    jv::Object& hand = jv::CreateElement(canvas, "Hand",
                                         {.anchorMin = {0, 0},
                                          .anchorMax = {0, 0},
                                          .pivot = {0.35f, 1.0f},
                                          .anchoredPosition = kHandAt,
                                          .sizeDelta = kHandSize});
    art::AddHand(hand, "Glyph", art::Filling()).raycastTarget = false;
    auto* rect = hand.Get<jv::RectTransform>();
    jv::Tweens::Value(hand, 0.0f, 1.0f, kHandSwingSeconds,
                      [rect](float t) { rect->anchoredPosition = kHandAt + jv::vec2(kHandSwing * t, 0.0f); })
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    jv::Object& hintObject = hint.GetObject();
    input.OnSwipeDirection.Subscribe(hand, [&hand, &hintObject](Direction) {
        hand.SetActive(false);
        hintObject.SetActive(false);
    });
    return input;
}

// The park along the slide: a paved walk either side, then trees, tents, lamps and benches close by, so
// that the ride runs through the park and things rush past.
constexpr float kWalkWidth = 2.4f;  // metres of paving beside the slide's wall
constexpr float kSceneryDetail = 0.45f;
// Looks of each kind of prop: copies of one mesh are built once and merge into one draw, and with a turn
// of their own this many look no more alike than a park's trees do.
constexpr std::uint32_t kPropLooks = 8;
constexpr std::uint32_t kBuntingLooks = 3;

float SlideEdge(const LevelRow& row) {
    return static_cast<float>(row.lanes) * kLaneWidth * 0.5f;
}

art::SharedMesh WalkMesh(const LevelRow& row, SectionKind kind, float length) {
    return art::MeshCache::Shared().GetWithoutCaster(
        "FunSlideWalk", SectionKey(row, kind), kPropDetail, [length](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            b.RoundedBox({.centre = {0.0f, 0.02f, length * 0.5f},
                          .halfSize = {kWalkWidth * 0.5f, 0.02f, length * 0.5f},
                          .radius = 0.01f,
                          .colour = Palette::Paving.light,
                          .bevelSegments = 1});
            return b.Build();
        });
}

float WalkX(const LevelRow& row) {
    return SlideEdge(row) + kWalkWidth * 0.5f;
}

float WalkOuterEdge(const LevelRow& row) {
    return SlideEdge(row) + kWalkWidth;
}

// A park piece beside the slide, in its far form while the camera is far enough off.
void AddPieceRenderer(jv::Object& prop, art::FarForms& forms, art::Piece piece, std::uint32_t seed) {
    const art::SharedMesh near = art::ParkPiece(piece, seed, kSceneryDetail);
    auto& renderer = prop.Add<jv::MeshRenderer>(near, jv::Material{});
    forms.Add(
        {.renderer = &renderer, .near = near, .far = art::ParkPiece(piece, seed, kSceneryDetail, art::Form::Far)});
}

void AddProps(jv::Object& scenery, art::FarForms& forms, const LevelRow& row) {
    constexpr std::array<art::Piece, 6> kPieces{art::Piece::Tree, art::Piece::Tent,  art::Piece::Tree,
                                                art::Piece::Lamp, art::Piece::Bench, art::Piece::Tree};
    constexpr float kEvery = 7.5f;      // metres along the slide
    constexpr float kAside = 0.9f;      // metres beyond the walk
    constexpr float kTentAside = 3.4f;  // tents are wide
    const float edge = SlideEdge(row) + kWalkWidth;
    int index = 0;
    for (float z = -kRunIn; z < row.length + kPoolDepth; z += kEvery) {
        for (float side : {-1.0f, 1.0f}) {
            const std::uint32_t pick = art::MixSeed(row.seed + 7, static_cast<std::uint32_t>(index++));
            const art::Piece piece = kPieces[pick % kPieces.size()];
            const float aside = piece == art::Piece::Tent ? kTentAside : kAside;
            jv::Object& prop = scenery.AddChild("Prop");
            prop.SetLocalPosition({side * (edge + aside), 0.0f, z + static_cast<float>(pick % 3)});
            // Benches face the slide; the rest turn as they please.
            const float yaw = piece == art::Piece::Bench ? side * 90.0f : static_cast<float>(pick % 360);
            prop.SetLocalEuler({0.0f, yaw, 0.0f});
            AddPieceRenderer(prop, forms, piece, (pick >> 8) % kPropLooks);
        }
    }
}

// Lamps either side of the slide with bunting strung across it, every so often: they sweep over the camera.
void AddGates(jv::Object& scenery, art::FarForms& forms, const LevelRow& row) {
    constexpr float kEvery = 16.0f;
    constexpr float kFirst = 10.0f;
    constexpr float kAside = 0.5f;           // metres beyond the slide's wall
    constexpr float kBuntingHeight = 3.35f;  // where the string meets the lamps
    constexpr float kBuntingSpan = 6.0f;     // the kit's span
    const float half = SlideEdge(row) + kAside;
    std::uint32_t gate = 0;
    for (float z = kFirst; z < row.length - kFirst; z += kEvery, ++gate) {
        const std::uint32_t seed = gate % kBuntingLooks;
        for (float side : {-1.0f, 1.0f}) {
            jv::Object& lamp = scenery.AddChild("Gate Lamp");
            lamp.SetLocalPosition({side * half, 0.0f, z});
            AddPieceRenderer(lamp, forms, art::Piece::Lamp, seed);
        }
        jv::Object& bunting = scenery.AddChild("Gate Bunting");
        bunting.SetLocalPosition({0.0f, kBuntingHeight, z});
        bunting.SetLocalScale({2.0f * half / kBuntingSpan, 1.0f, 1.0f});
        bunting.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Bunting, seed, kSceneryDetail),
                                      jv::Material{.doubleSided = true});
    }
}

// Guests on the walks who cheer the riders on: at the start, and round the pool.
void AddOnlookers(jv::Object& scenery, const LevelRow& row) {
    struct Spot {
        float side;
        float z;  // metres from the start; negative from the finish
    };
    constexpr std::array<Spot, 6> kSpots{
        {{-1.0f, 3.0f}, {1.0f, 5.0f}, {-1.0f, 9.0f}, {1.0f, -3.0f}, {-1.0f, -5.0f}, {1.0f, -8.5f}}};
    constexpr float kDetail = 0.45f;
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed + 40, static_cast<int>(kSpots.size()));
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        const Spot& spot = kSpots[i];
        const float z = spot.z < 0.0f ? row.length + spot.z : spot.z;
        jv::Object& guest = scenery.AddChild("Onlooker");
        guest.SetLocalPosition({spot.side * (SlideEdge(row) + kWalkWidth * 0.6f), 0.0f, z});
        guest.SetLocalEuler({0.0f, spot.side * 70.0f, 0.0f});  // towards the slide and the camera
        guest.Add<art::GuestRig>(art::GuestRigSettings{.seed = seeds[i],
                                                       .detail = kDetail,
                                                       .clip = i % 2 ? art::ClipId::Wave : art::ClipId::Cheer,
                                                       .clipOffset = static_cast<float>(i) * 0.23f,
                                                       .castsShadow = false});
    }
}

void AddSideScenery(jv::Object& level, const LevelRow& row) {
    jv::Object& scenery = level.AddChild("Scenery");
    auto& forms = scenery.Add<art::FarForms>();
    AddProps(scenery, forms, row);
    AddGates(scenery, forms, row);
    AddOnlookers(scenery, row);
}

// The hulls meet nothing, for as long as the level stands.
void KeepHullsApart(jv::Object& level) {
    level.Add<jv::LayerCollisionRule>(
        jv::LayerCollisionRuleSettings{.layer = kHullLayer, .with = jv::kAllLayers, .collide = false});
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    KeepHullsApart(level);
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), art::CameraPresets::Chase);
    AddGround(level, row);
    AddSlide(level, row);
    jv::Object& park = level.AddChild("Park");
    // The lawn, the slide and its walks cover the whole of the backdrop's paving round the start.
    const art::GroundRect covered{jv::vec2(-art::kPavingHalfSide), jv::vec2(art::kPavingHalfSide)};
    art::SpawnBackdrop(park, {.seed = row.seed,
                              .detail = kBackdropDetail,
                              .nearEdge = row.length + kPoolDepth + 4.0f,
                              .ownGround = covered});
    AddSideScenery(level, row);
    AddFinish(level, row);
    AddBoosts(level, row);
    jv::Object& endPoint = level.AddChild("End Point");
    endPoint.SetLocalPosition({0.0f, 0.0f, row.length + kEndGlide});

    std::vector<FunSlidePath*> paths;
    for (int lane = 0; lane < row.lanes; ++lane) {
        jv::Object& path = level.AddChild("Lane " + std::to_string(lane + 1));
        path.SetLocalPosition({LaneX(row, lane), kSlideY, 0.0f});
        paths.push_back(&path.Add<FunSlidePath>());
    }
    jv::Object* tapToStart = nullptr;
    FunSlideInputManager& input = AddCanvas(level, tapToStart);

    const int playerLane = row.lanes / 2;
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, row.lanes);
    std::vector<FunSlidePlayerBase*> players;
    std::vector<FunSlideRideEffects::Rider> effectRiders;
    jv::Object& playerObject = AddSliderObject(level, "Player", LaneX(row, playerLane));
    const SliderSettings playerBase =
        SliderBase(playerObject, row, *paths[static_cast<std::size_t>(playerLane)], seeds[0], true, endPoint);
    auto& bump = playerObject.AddChild("Bump").Add<art::Effect>(art::EffectSettings::Splash());
    players.push_back(&playerObject.Add<FunSlidePlayerController>(
        playerBase, PlayerSliderSettings{.inputManager = &input, .rightParticle = &bump, .leftParticle = &bump}));
    effectRiders.push_back({players.back(), &AddSpray(playerObject), playerObject.Find("Ride")});
    for (int lane = 0, rival = 1; lane < row.lanes && rival <= row.rivals; ++lane) {
        if (lane == playerLane) {
            continue;
        }
        jv::Object& object = AddSliderObject(level, "Rival " + std::to_string(rival), LaneX(row, lane));
        const SliderSettings base = SliderBase(object, row, *paths[static_cast<std::size_t>(lane)],
                                               seeds[static_cast<std::size_t>(rival)], false, endPoint);
        players.push_back(&object.Add<FunSlideEnemyController>(
            base,
            RivalSettings{.randPathChangeMinTime = row.rivalMinChange, .randPathChangeMaxTime = row.rivalMaxChange}));
        effectRiders.push_back({players.back(), &AddSpray(object), object.Find("Ride")});
        ++rival;
    }

    jv::Object& cameraObject = level.AddChild("Camera");
    cameraObject.SetLocalPosition(playerObject.LocalPosition() + kCameraOffset);
    cameraObject.SetLocalEuler({kCameraPitch, 0.0f, 0.0f});
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.Add<jv::Camera>(
        jv::CameraSettings{.fieldOfView = kCameraFov, .nearClip = 0.1f, .farClip = 300.0f});
    auto& rig = cameraObject.Add<FunSlideCameraController>(CameraRigSettings{.target = &playerObject});
    auto& splash = level.AddChild("Pool Splash").Add<art::Effect>(PoolSplash());
    level.Add<FunSlideRideEffects>(RideEffectsSettings{.playerSpeed = row.playerSpeed}, std::move(effectRiders), splash,
                                   AddSpeedLines(cameraObject));

    auto& pathManager = level.Add<FunSlidePathManager>(std::move(paths));
    level.Add<FunSlideLevelManager>(LevelSettings{.camera = &camera,
                                                  .canvas = level.Find("Canvas"),
                                                  .pathManager = &pathManager,
                                                  .camController = &rig,
                                                  .inputManager = &input,
                                                  .tapToStart = tapToStart,
                                                  .players = std::move(players)});
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::FunSlide_Minigame
