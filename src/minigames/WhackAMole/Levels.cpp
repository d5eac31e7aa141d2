// WhacAMole's level variants: a row each. A level is the cabinet standing in the stall's opening: its
// body with a lit front, a coin slot and a kick plate, the top with a padded bumper and a grid of holes
// with a mole in each, the sign on two posts at the back, lit round its edge, which jumps at the win, the
// mallet in the player's hand over the front corner, the other hand with the coin, and the counters on
// the level's own canvas. Later rows have more holes and a higher target.

#include <array>
#include <string>

#include "art/Effects.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "components/CountdownTimerBehaviour.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "minigames/WhackAMole/WhacAMoleHammerBehaviour.h"
#include "minigames/WhackAMole/WhacAMoleLevelManager.h"
#include "minigames/WhackAMole/WhacAMole_MoleBehaviour.h"
#include "minigames/WhackAMole/WhackAMole.h"

namespace MiniGames::WhacAMole_Minigame {
namespace {

using namespace WhacAMoleScripts;
using art::Palette;

struct LevelRow {
    std::uint32_t seed;  // the cabinet's colour
    int columns;
    int rows;
    int targetHitCount;
};

constexpr std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 0, .columns = 3, .rows = 2, .targetHitCount = 20},
    {.seed = 1, .columns = 3, .rows = 3, .targetHitCount = 38},
    {.seed = 2, .columns = 4, .rows = 3, .targetHitCount = 64},
}};

// The cabinet stands in the stall's opening where a counter would be, its front just behind the poles.
constexpr float kHoleSpacing = 0.4f;     // metres between hole centres
constexpr float kMoleScale = 0.38f;      // of the kit's mole and hole
constexpr float kHiddenDepth = -0.75f;   // mole units below the top: out of sight inside the cabinet
constexpr float kTopHeight = 0.95f;      // metres: the cabinet's top
constexpr float kTopThickness = 0.1f;    // metres: the top's plate, on the body
constexpr float kCabinetFront = -1.62f;  // metres: the front face, towards the camera
constexpr float kCabinetMargin = 0.17f;  // metres of top around the holes
constexpr float kSlotAcross = 0.3f;      // the coin slot's place across the cabinet's front, of its width
constexpr float kSlotHeight = 0.62f;     // and up it, of the top's height
constexpr float kSignAbove = 0.5f;       // metres from the top to the sign's middle
constexpr float kSignHalfHeight = 0.2f;
constexpr float kStrikeAbove = 0.32f;  // metres above a mole's hole where the hammer's head lands
constexpr jv::vec3 kHammerOverCorner{-0.22f, 0.13f, -0.02f};  // from the top's right front corner
constexpr float kHammerYaw = 35.0f;  // degrees: the handle turned towards the player, the hand at the picture's edge
constexpr jv::vec3 kHandFromSlot{0.08f, 0.1f, -0.42f};  // where the coin hand waits, from the slot
constexpr float kPropDetail = 1.0f;
const art::Colour kBulb = art::Hex(0xFFF3C4);
// A bulb is a few pixels across: a coarse ball reads as round.
constexpr int kBulbSegments = 6;
constexpr int kBulbRings = 4;
constexpr float kMascotDetail = 0.6f;  // the sign's mole is small in the picture

art::Colour CabinetColour(std::uint32_t seed) {
    constexpr std::array<art::Colour, 3> kColours{Palette::Candy.purple, Palette::Candy.teal, Palette::Candy.pink};
    return kColours[seed % kColours.size()];
}

jv::vec2 TopSize(const LevelRow& row) {
    return {static_cast<float>(row.columns) * kHoleSpacing + 2 * kCabinetMargin,
            static_cast<float>(row.rows) * kHoleSpacing + 2 * kCabinetMargin};
}

std::uint32_t CabinetKey(const LevelRow& row) {
    return row.seed * 16 + static_cast<std::uint32_t>(row.columns * 4 + row.rows);
}

// The front, towards the player: a gold rail under the top, a framed panel with a star, the coin slot
// on its plate and a coin button, and a darker kick plate at the floor.
void CabinetFront(art::MeshBuilder& b, jv::vec2 top, art::Colour body) {
    const float front = -top.y * 0.5f;
    const float height = kTopHeight - kTopThickness;
    b.RoundedBox({.centre = {0, 0.06f, 0},
                  .halfSize = {top.x * 0.5f + 0.02f, 0.06f, top.y * 0.5f + 0.02f},
                  .radius = 0.04f,
                  .colour = glm::mix(body, Palette::Ink, 0.35f),
                  .gloss = art::Gloss::Paint,
                  .bevelSegments = 1});
    b.RoundedBox({.centre = {0, height - 0.03f, front},
                  .halfSize = {top.x * 0.5f + 0.01f, 0.035f, 0.04f},
                  .radius = 0.03f,
                  .colour = Palette::Gold,
                  .gloss = art::Gloss::Paint,
                  .bevelSegments = 2});
    const float panelHalfWidth = top.x * 0.5f - 0.14f;
    const float panelMiddle = height * 0.5f;
    b.RoundedBox({.centre = {-0.12f, panelMiddle, front - 0.01f},
                  .halfSize = {panelHalfWidth - 0.12f, height * 0.28f, 0.02f},
                  .radius = 0.03f,
                  .colour = Palette::Gold,
                  .gloss = art::Gloss::Paint,
                  .bevelSegments = 1});
    b.RoundedBox({.centre = {-0.12f, panelMiddle, front - 0.025f},
                  .halfSize = {panelHalfWidth - 0.16f, height * 0.28f - 0.04f, 0.02f},
                  .radius = 0.03f,
                  .colour = Palette::Cream,
                  .gloss = art::Gloss::Paint,
                  .bevelSegments = 1});
    b.Star({.centre = {-0.12f, panelMiddle, front - 0.05f}, .radius = 0.13f, .depth = 0.03f});
    // The coin plate on the right, its slot and the round button under it.
    const jv::vec3 slot(top.x * kSlotAcross, kTopHeight * kSlotHeight, front);
    b.RoundedBox({.centre = slot - jv::vec3(0, 0.08f, 0.01f),
                  .halfSize = {0.11f, 0.2f, 0.025f},
                  .radius = 0.03f,
                  .colour = Palette::Gold,
                  .gloss = art::Gloss::Paint,
                  .bevelSegments = 1});
    b.RoundedBox({.centre = slot - jv::vec3(0, 0, 0.03f),
                  .halfSize = {0.018f, 0.07f, 0.012f},
                  .radius = 0.01f,
                  .colour = Palette::Ink,
                  .bevelSegments = 1});
    b.Ellipsoid({.centre = slot - jv::vec3(0, 0.18f, 0.04f),
                 .radii = {0.055f, 0.055f, 0.03f},
                 .colour = Palette::Candy.red,
                 .gloss = art::Gloss::Paint,
                 .segments = 12,
                 .rings = 6});
}

art::SharedMesh CabinetMesh(const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    return art::MeshCache::Shared().Get(
        "WhacAMoleCabinet", CabinetKey(row), kPropDetail, [top, row](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            const float body = kTopHeight - kTopThickness;
            const art::Colour colour = CabinetColour(row.seed);
            b.RoundedBox({.centre = {0, body * 0.5f, 0},
                          .halfSize = {top.x * 0.5f - 0.02f, body * 0.5f, top.y * 0.5f - 0.02f},
                          .radius = 0.08f,
                          .colour = colour,
                          .gloss = art::Gloss::Paint,
                          .bevelSegments = 1});
            CabinetFront(b, top, colour);
            return b.Build();
        });
}

// The top: a cream plate with a padded red bumper round its edge, which the holes are cut into.
art::SharedMesh TopMesh(const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    return art::MeshCache::Shared().Get(
        "WhacAMoleTop", CabinetKey(row), kPropDetail, [top](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            b.RoundedBox({.centre = {0, -kTopThickness * 0.5f, 0},
                          .halfSize = {top.x * 0.5f, kTopThickness * 0.5f, top.y * 0.5f},
                          .radius = 0.05f,
                          .colour = Palette::Cream,
                          .gloss = art::Gloss::Paint,
                          .bevelSegments = 1});
            constexpr float kBumper = 0.045f;  // half its height and width, metres
            for (float side : {-1.0f, 1.0f}) {
                b.RoundedBox({.centre = {0, 0.0f, side * (top.y * 0.5f - kBumper)},
                              .halfSize = {top.x * 0.5f + 0.01f, kBumper, kBumper},
                              .radius = 0.04f,
                              .colour = Palette::Candy.red,
                              .gloss = art::Gloss::Paint,
                              .bevelSegments = 2});
                b.RoundedBox({.centre = {side * (top.x * 0.5f - kBumper), 0.0f, 0},
                              .halfSize = {kBumper, kBumper, top.y * 0.5f},
                              .radius = 0.04f,
                              .colour = Palette::Candy.red,
                              .gloss = art::Gloss::Paint,
                              .bevelSegments = 1});
            }
            return b.Build();
        });
}

// The sign's two posts, from the top's back corners up into the board, so that the sign stands on the cabinet.
art::SharedMesh SignPostsMesh(const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    return art::MeshCache::Shared().Get(
        "WhacAMoleSignPosts", CabinetKey(row), kPropDetail, [top](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            for (float side : {-1.0f, 1.0f}) {
                const float x = side * (top.x * 0.42f);
                b.Lathe({.base = {x, 0, 0},
                         .profile = {{0.045f, 0}, {0.045f, kSignAbove}, {0, kSignAbove}},
                         .colour = Palette::Gold,
                         .bands = {0.05f, 0.1f},
                         .bandColour = Palette::Cream,
                         .gloss = art::Gloss::Paint,
                         .segments = 10});
            }
            return b.Build();
        });
}

// The hammer's head on a short handle; its pivot is the middle of the face that strikes.
art::SharedMesh HammerMesh() {
    return art::MeshCache::Shared().Get("WhacAMoleHammer", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.Lathe({.base = {-0.16f, 0.1f, 0},
                 .rotation = art::Euler(0, 0, -90),
                 .profile = {{0, 0}, {0.1f, 0}, {0.11f, 0.02f}, {0.11f, 0.3f}, {0.1f, 0.32f}, {0, 0.32f}},
                 .colour = Palette::Candy.red,
                 .bands = {0.04f, 0.08f, 0.24f, 0.28f},
                 .bandColour = Palette::Cream,
                 .gloss = art::Gloss::Paint,
                 .segments = 16});
        b.Tube({.points = {{0, 0.2f, 0}, {0.15f, 0.45f, -0.05f}, {0.3f, 0.7f, -0.1f}},
                .radii = {0.035f},
                .colour = Palette::Wood,
                .gloss = art::Gloss::Cloth});
        // The player's hand round the handle's end and the sleeve reaching in from the picture's edge: the
        // mallet is held, not hung in the air.
        const art::Colour skin = Palette::Skin[1];
        b.Ellipsoid({.centre = {0.27f, 0.66f, -0.09f},
                     .radii = {0.075f, 0.085f, 0.07f},
                     .colour = skin,
                     .gloss = art::Gloss::Skin});
        b.Tube({.points = {{0.31f, 0.72f, -0.12f}, {0.45f, 0.92f, -0.3f}, {0.6f, 1.1f, -0.55f}},
                .radii = {0.07f, 0.08f, 0.09f},
                .colour = Palette::Candy.orange,
                .gloss = art::Gloss::Cloth});
        return b.Build();
    });
}

art::SharedMesh HandMesh() {
    return art::MeshCache::Shared().Get("WhacAMoleHand", 0, kPropDetail, [](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        const art::Colour skin = Palette::Skin[1];
        b.Ellipsoid({.centre = {0, 0, 0}, .radii = {0.09f, 0.06f, 0.11f}, .colour = skin, .gloss = art::Gloss::Skin});
        b.Ellipsoid({.centre = {-0.08f, 0.02f, 0.04f},
                     .radii = {0.035f, 0.03f, 0.06f},
                     .colour = skin,
                     .gloss = art::Gloss::Skin});
        b.Tube({.points = {{0, -0.02f, -0.1f}, {0.04f, -0.1f, -0.35f}},
                .radii = {0.06f},
                .colour = Palette::Candy.orange,
                .gloss = art::Gloss::Cloth});
        return b.Build();
    });
}

std::shared_ptr<const jv::AnimatorController> MoleController() {
    const float hidden = kHiddenDepth;
    // A mole inside the cabinet is out of sight: its body is switched off there, so that it costs no drawing.
    const auto rest = jv::Clip::Make("Hidden", 0.1f)
                          .Position("Body", {{0.0f, jv::vec3(0, hidden, 0)}})
                          .Active("Body", {{0.0f, 0.0f}})
                          .Build();
    const auto up =
        jv::Clip::Make("Up", 0.22f)
            .Smooth()
            .Position("Body",
                      {{0.0f, jv::vec3(0, hidden, 0)}, {0.15f, jv::vec3(0, 0.06f, 0)}, {0.22f, jv::vec3(0, 0, 0)}})
            .Scale("Body", {{0.0f, jv::vec3(0.9f, 1.15f, 0.9f)}, {0.22f, jv::vec3(1.0f)}})
            .Event(0.22f, WhacAMole_MoleBehaviour::kEscapeEvent)
            .Active("Body", {{0.0f, 1.0f}})
            .Build();
    const auto down =
        jv::Clip::Make("Down", 0.25f)
            .Smooth()
            .Position("Body",
                      {{0.0f, jv::vec3(0, 0, 0)}, {0.06f, jv::vec3(0, 0.04f, 0)}, {0.25f, jv::vec3(0, hidden, 0)}})
            .Event(0.25f, WhacAMole_MoleBehaviour::kHiddenEvent)
            .Active("Body", {{0.0f, 1.0f}})
            .Build();
    const auto hit =
        jv::Clip::Make("Hit", 0.3f)
            .Smooth()
            .Scale("Body", {{0.0f, jv::vec3(1.0f)}, {0.05f, jv::vec3(1.25f, 0.6f, 1.25f)}, {0.3f, jv::vec3(1.0f)}})
            .Position("Body",
                      {{0.0f, jv::vec3(0, 0, 0)}, {0.08f, jv::vec3(0, -0.1f, 0)}, {0.3f, jv::vec3(0, hidden, 0)}})
            .Event(0.04f, WhacAMole_MoleBehaviour::kHitHapticEvent)
            .Active("Body", {{0.0f, 1.0f}})
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Up")
        .Trigger("Down")
        .Trigger("Hit")
        .State("Hidden", rest)
        .State("Up", up)
        .State("ShowedUp", jv::Clip::Make("ShowedUp", 0.1f)
                               .Position("Body", {{0.0f, jv::vec3(0)}})
                               .Active("Body", {{0.0f, 1.0f}})
                               .Build())
        .State("Down", down)
        .State("Hit", hit)
        .FromAny("Up")
        .When("Up")
        .Transition("Up", "ShowedUp")
        .AtExit()
        .FromAny("Down")
        .When("Down")
        .Transition("Down", "Hidden")
        .AtExit()
        .FromAny("Hit")
        .When("Hit")
        .Transition("Hit", "Hidden")
        .AtExit()
        .Build();
}

std::shared_ptr<const jv::AnimatorController> HammerController() {
    const auto rest = jv::Clip::Make("Rest", 0.1f).Active("Head", {{0.0f, 1.0f}}).Build();
    const auto hit = jv::Clip::Make("Hit", 0.3f)
                         .Euler("Head", {{0.0f, jv::vec3(0, 0, -50)},
                                         {0.07f, jv::vec3(0, 0, 0)},
                                         {0.2f, jv::vec3(0, 0, -8)},
                                         {0.3f, jv::vec3(0, 0, -30)}})
                         .Event(0.3f, WhacAMoleHammerBehaviour::kDeactivateEvent)
                         .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Hit")
        .State("Rest", rest)
        .State("Hit", hit)
        .FromAny("Hit")
        .When("Hit")
        .Transition("Hit", "Rest")
        .AtExit()
        .Build();
}

// The hand moves the coin over to the slot, lets go, and drops out of the way.
std::shared_ptr<const jv::AnimatorController> HandController(jv::vec3 rest, jv::vec3 slot) {
    const jv::vec3 away = rest + jv::vec3(0.2f, -0.6f, -0.2f);
    const auto waiting = jv::Clip::Make("Waiting", 1.2f)
                             .Loop()
                             .Smooth()
                             .Position("Hand", {{0.0f, rest}, {0.6f, rest + jv::vec3(0, 0.03f, 0)}, {1.2f, rest}})
                             .Build();
    const auto push = jv::Clip::Make("Start", 0.9f)
                          .Smooth()
                          .Position("Hand", {{0.0f, rest}, {0.45f, slot}, {0.55f, slot}, {0.9f, away}})
                          .Active("Hand/Coin", {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.52f, 0.0f}})
                          .Active("Hand", {{0.0f, 1.0f}, {0.88f, 1.0f}, {0.9f, 0.0f}})
                          .Event(0.55f, WhacAMoleLevelManager::kCoinInsertedEvent)
                          .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Start")
        .State("Waiting", waiting)
        .State("Start", push)
        .FromAny("Start")
        .When("Start")
        .Build();
}

// The marquee jumps, its bulbs flash, at the win, and it raises "Cheer", where the content throws its confetti.
std::shared_ptr<const jv::AnimatorController> MarqueeController() {
    const auto still = jv::Clip::Make("Still", 0.1f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto end =
        jv::Clip::Make("End", 0.8f)
            .Smooth()
            .Scale("", {{0.0f, jv::vec3(1.0f)},
                        {0.15f, jv::vec3(1.25f)},
                        {0.35f, jv::vec3(0.95f)},
                        {0.55f, jv::vec3(1.12f)},
                        {0.8f, jv::vec3(1.0f)}})
            .Active("Bulbs",
                    {{0.0f, 1.0f}, {0.1f, 0.0f}, {0.2f, 1.0f}, {0.3f, 0.0f}, {0.4f, 1.0f}, {0.5f, 0.0f}, {0.6f, 1.0f}})
            .Event(0.1f, "Cheer")
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("End")
        .State("Still", still)
        .State("End", end)
        .FromAny("End")
        .When("End")
        .Build();
}

WhacAMole_MoleBehaviour& AddMole(jv::Object& top, int index, jv::vec3 at, std::uint32_t seed) {
    jv::Object& hole = top.AddChild("Hole " + std::to_string(index));
    hole.SetLocalPosition(at);
    hole.SetLocalScale(jv::vec3(kMoleScale));
    hole.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::MoleHole, seed, kPropDetail), jv::Material{});
    jv::Object& mole = top.AddChild("Mole " + std::to_string(index));
    mole.SetLocalPosition(at);
    mole.SetLocalScale(jv::vec3(kMoleScale));
    jv::Object& body = mole.AddChild("Body");
    body.SetLocalPosition({0, kHiddenDepth, 0});
    body.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Mole, seed, kPropDetail),
                               jv::Material{.perPixelLight = true});
    body.Add<jv::SphereCollider>(jv::SphereColliderSettings{.center = {0, 0.32f, 0}, .radius = 0.36f});
    jv::Object& strike = mole.AddChild("HammerPos");
    strike.SetLocalPosition({0, kStrikeAbove / kMoleScale, 0});
    auto& animator = mole.Add<jv::Animator>(jv::AnimatorSettings{.controller = MoleController()});
    auto& stars = mole.AddChild("Stars").Add<art::Effect>(art::EffectSettings::Sparkle());  // outlasts the body
    animator.On(stars, WhacAMole_MoleBehaviour::kHitHapticEvent,
                [&stars, &body](const jv::AnimationEvent&) { stars.Burst(body.Position() + 0.25f * jv::kUp); });
    return mole.Add<WhacAMole_MoleBehaviour>(MoleSettings{.hammerPos = &strike});
}

std::vector<WhacAMole_MoleBehaviour*> AddTop(jv::Object& cabinet, const LevelRow& row) {
    jv::Object& top = cabinet.AddChild("Top");
    top.SetLocalPosition({0, kTopHeight, 0});
    top.Add<jv::MeshRenderer>(TopMesh(row), jv::Material{});
    std::vector<WhacAMole_MoleBehaviour*> moles;
    const jv::vec2 first{-0.5f * static_cast<float>(row.columns - 1) * kHoleSpacing,
                         -0.5f * static_cast<float>(row.rows - 1) * kHoleSpacing};
    for (int r = 0; r < row.rows; ++r) {
        for (int c = 0; c < row.columns; ++c) {
            const jv::vec3 at(first.x + static_cast<float>(c) * kHoleSpacing, 0.0f,
                              first.y + static_cast<float>(r) * kHoleSpacing);
            const int index = static_cast<int>(moles.size());
            moles.push_back(&AddMole(top, index, at, row.seed + static_cast<std::uint32_t>(index)));
        }
    }
    return moles;
}

// Light bulbs round the sign's face, lit from within: drawn unlit, one draw for all of them.
art::SharedMesh SignBulbsMesh(float halfWidth) {
    return art::MeshCache::Shared().Get("WhacAMoleSignBulbs", static_cast<std::uint32_t>(halfWidth * 100.0f),
                                        kPropDetail, [halfWidth](std::uint32_t, float detail) {
                                            art::MeshBuilder b{detail};
                                            constexpr int kAcross = 9;
                                            constexpr float kInset = 0.045f;
                                            constexpr float kFace = -0.065f;
                                            const jv::vec2 corner{halfWidth - kInset, kSignHalfHeight - kInset};
                                            for (int i = 0; i < kAcross; ++i) {
                                                const float x = glm::mix(-corner.x, corner.x,
                                                                         static_cast<float>(i) / (kAcross - 1));
                                                for (float y : {-corner.y, corner.y}) {
                                                    b.Ellipsoid({.centre = {x, y, kFace},
                                                                 .radii = glm::vec3(0.028f),
                                                                 .colour = kBulb,
                                                                 .underside = 0.0f,
                                                                 .segments = kBulbSegments,
                                                                 .rings = kBulbRings});
                                                }
                                            }
                                            for (float x : {-corner.x, corner.x}) {
                                                b.Ellipsoid({.centre = {x, 0, kFace},
                                                             .radii = glm::vec3(0.028f),
                                                             .colour = kBulb,
                                                             .underside = 0.0f,
                                                             .segments = kBulbSegments,
                                                             .rings = kBulbRings});
                                            }
                                            return b.Build();
                                        });
}

// The sign: a red board in a gold frame, a big gold star on it, and the cabinet's mole peeping over its top.
art::SharedMesh SignMesh(float halfWidth) {
    return art::MeshCache::Shared().Get(
        "WhacAMoleSign", static_cast<std::uint32_t>(halfWidth * 100.0f), kPropDetail,
        [halfWidth](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            b.RoundedBox({.halfSize = {halfWidth + 0.03f, kSignHalfHeight + 0.03f, 0.045f},
                          .radius = 0.05f,
                          .colour = Palette::Gold,
                          .gloss = art::Gloss::Paint,
                          .bevelSegments = 2});
            b.RoundedBox({.centre = {0, 0, -0.02f},
                          .halfSize = {halfWidth - 0.01f, kSignHalfHeight - 0.01f, 0.04f},
                          .radius = 0.04f,
                          .colour = Palette::Candy.red,
                          .gloss = art::Gloss::Paint,
                          .bevelSegments = 2});
            b.Star({.centre = {0, -0.01f, -0.07f}, .radius = 0.14f, .depth = 0.04f, .colour = Palette::Gold});
            for (float side : {-1.0f, 1.0f}) {
                b.Star({.centre = {side * halfWidth * 0.5f, -0.01f, -0.065f},
                        .radius = 0.08f,
                        .depth = 0.03f,
                        .colour = Palette::Cream});
            }
            return b.Build();
        });
}

jv::Animator& AddMarquee(jv::Object& cabinet, const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    const float halfWidth = top.x * 0.45f;
    constexpr float kPostsIn = 0.07f;  // metres in from the top's back edge
    jv::Object& posts = cabinet.AddChild("SignPosts");
    posts.SetLocalPosition({0, kTopHeight, top.y * 0.5f - kPostsIn});
    posts.Add<jv::MeshRenderer>(SignPostsMesh(row), jv::Material{});
    jv::Object& marquee = cabinet.AddChild("Marquee");
    marquee.SetLocalPosition({0, kTopHeight + kSignAbove, top.y * 0.5f - kPostsIn});
    marquee.Add<jv::MeshRenderer>(SignMesh(halfWidth), jv::Material{});
    constexpr jv::Material kLit{.emission = jv::vec3(0.15f), .unlit = true, .castsShadow = false};
    marquee.AddChild("Bulbs").Add<jv::MeshRenderer>(SignBulbsMesh(halfWidth), kLit);
    constexpr float kMascotScale = 0.4f;
    jv::Object& mascot = marquee.AddChild("Mascot");
    mascot.SetLocalPosition({halfWidth * 0.62f, kSignHalfHeight - 0.08f, 0.02f});
    mascot.SetLocalEuler({0, -12.0f, 0});
    mascot.SetLocalScale(jv::vec3(kMascotScale));
    mascot.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Mole, row.seed, kMascotDetail), jv::Material{});
    auto& animator = marquee.Add<jv::Animator>(jv::AnimatorSettings{.controller = MarqueeController()});
    auto& confetti = marquee.Add<art::Effect>(art::EffectSettings::Confetti());
    animator.On(confetti, "Cheer",
                [&confetti](const jv::AnimationEvent&) { confetti.Burst(confetti.GetObject().Position()); });
    return animator;
}

// A row of bulbs under the front's gold rail, lit like the sign's.
void AddFrontLights(jv::Object& cabinet, const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    auto mesh = art::MeshCache::Shared().Get(
        "WhacAMoleFrontBulbs", CabinetKey(row), kPropDetail, [top](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            const int bulbs = static_cast<int>(top.x / 0.16f);
            const float y = kTopHeight - kTopThickness - 0.1f;
            for (int i = 0; i < bulbs; ++i) {
                const float x = glm::mix(-top.x * 0.5f + 0.08f, top.x * 0.5f - 0.08f,
                                         static_cast<float>(i) / static_cast<float>(bulbs - 1));
                b.Ellipsoid({.centre = {x, y, -top.y * 0.5f - 0.005f},
                             .radii = glm::vec3(0.026f),
                             .colour = kBulb,
                             .underside = 0.0f,
                             .segments = kBulbSegments,
                             .rings = kBulbRings});
            }
            return b.Build();
        });
    constexpr jv::Material kLit{.emission = jv::vec3(0.15f), .unlit = true, .castsShadow = false};
    cabinet.AddChild("Lights").Add<jv::MeshRenderer>(mesh, kLit);
}

WhacAMoleHammerBehaviour& AddHammer(jv::Object& level, jv::vec3 rest) {
    jv::Object& hammer = level.AddChild("Hammer");
    hammer.SetLocalPosition(rest);
    hammer.SetLocalEuler({0, kHammerYaw, 0});
    jv::Object& head = hammer.AddChild("Head");
    head.Add<jv::MeshRenderer>(HammerMesh(), jv::Material{.perPixelLight = true});
    auto& animator = hammer.Add<jv::Animator>(jv::AnimatorSettings{.controller = HammerController()});
    return hammer.Add<WhacAMoleHammerBehaviour>(HammerSettings{.animator = &animator, .objParent = &head});
}

jv::Animator& AddHand(jv::Object& level, jv::vec3 slot) {
    jv::Object& player = level.AddChild("LeftHand");
    jv::Object& hand = player.AddChild("Hand");
    hand.SetLocalPosition(slot + kHandFromSlot);
    hand.Add<jv::MeshRenderer>(HandMesh(), jv::Material{.perPixelLight = true});
    jv::Object& coin = hand.AddChild("Coin");
    coin.SetLocalPosition({-0.03f, 0.06f, 0.08f});
    coin.SetLocalEuler({70, 0, 0});
    coin.SetLocalScale(jv::vec3(0.5f));
    coin.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Coin, 0, kPropDetail), jv::Material{.perPixelLight = true});
    return player.Add<jv::Animator>(jv::AnimatorSettings{.controller = HandController(slot + kHandFromSlot, slot)});
}

struct Counters {
    jv::Text* hits = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* countdown = nullptr;
};

// The hit counter and the countdown, on the level's own canvas low on the stall's front, just above the
// banner: up top they would float over the guests' faces, and the cabinet fills the middle.
Counters AddCounters(jv::Object& level) {
    constexpr float kAboveBanner = art::kBannerHeight + 190.0f;  // above the hint line
    constexpr float kApart = 180.0f;
    constexpr jv::vec2 kPillSize{216.0f, 72.0f};
    jv::Object& canvas = level.AddChild("Counters");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    const art::PillWidget hits =
        art::AddPill(canvas, "Hits", art::At({0.5f, 0.0f}, {-kApart, kAboveBanner}, kPillSize), "\U0001F528", "0/0");
    const art::PillWidget time =
        art::AddPill(canvas, "Time", art::At({0.5f, 0.0f}, {kApart, kAboveBanner}, kPillSize), "\u23F1", "30");
    auto& countdown = time.object->Add<UseReadyComponents::CountdownTimerBehaviour>(
        UseReadyComponents::CountdownTimerSettings{.timerText = time.amount});
    return {hits.amount, &countdown};
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    jv::Object& cabinet = level.AddChild("Cabinet");
    cabinet.SetLocalPosition({0, 0, kCabinetFront + top.y * 0.5f});
    cabinet.Add<jv::MeshRenderer>(CabinetMesh(row), jv::Material{});
    AddFrontLights(cabinet, row);
    std::vector<WhacAMole_MoleBehaviour*> moles = AddTop(cabinet, row);
    jv::Animator& marquee = AddMarquee(cabinet, row);
    const jv::vec3 slot(top.x * kSlotAcross, kTopHeight * kSlotHeight, kCabinetFront - 0.1f);
    jv::Animator& hand = AddHand(level, slot);
    const jv::vec3 hammerRest = jv::vec3(top.x * 0.5f, kTopHeight, kCabinetFront) + kHammerOverCorner;
    const Counters counters = AddCounters(level);
    level.Add<WhacAMoleLevelManager>(LevelSettings{
        .moleBehaviours = std::move(moles),
        .hammerController = &AddHammer(level, hammerRest),
        .targetHitCount = row.targetHitCount,
        .remainingText = counters.hits,
        .countdownTimerBehaviour = counters.countdown,
        .leftHandAnimator = &hand,
        .levelEndAnim = &marquee,
    });
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::WhacAMole_Minigame
