// WhacAMole's level variants: a row each. A level is the cabinet standing in the booth: its body, the
// top with a grid of holes and a mole in each, the marquee above the back that flashes at the win,
// the hammer resting at the side, the player's hand with the coin, and the counters on the level's own
// canvas. Later rows have more holes and a higher target.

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

constexpr float kHoleSpacing = 0.46f;   // metres between hole centres
constexpr float kMoleScale = 0.42f;     // of the kit's mole and hole
constexpr float kHiddenDepth = -0.75f;  // mole units below the top: out of sight inside the cabinet
constexpr float kTopHeight = 1.05f;     // metres: the cabinet's top
constexpr float kTopThickness = 0.1f;   // metres: the top's plate, on the body
constexpr float kCabinetZ = 0.35f;
constexpr float kCabinetMargin = 0.2f;              // metres of top around the holes
constexpr float kSlotAcross = 0.3f;                 // the coin slot's place across the cabinet's front, of its width
constexpr float kMarqueeAbove = 0.32f;              // metres above the top's back edge
constexpr float kStrikeAbove = 0.32f;               // metres above a mole's hole where the hammer's head lands
constexpr jv::vec3 kHammerRest{0.62f, 1.3f, 0.0f};  // over the cabinet's right-hand corner
constexpr jv::vec3 kHandRest{0.55f, 1.12f, -1.05f};
constexpr float kPropDetail = 1.0f;

art::Colour CabinetColour(std::uint32_t seed) {
    constexpr std::array<art::Colour, 3> kColours{Palette::Candy.purple, Palette::Candy.teal, Palette::Candy.pink};
    return kColours[seed % kColours.size()];
}

jv::vec2 TopSize(const LevelRow& row) {
    return {static_cast<float>(row.columns) * kHoleSpacing + 2 * kCabinetMargin,
            static_cast<float>(row.rows) * kHoleSpacing + 2 * kCabinetMargin};
}

art::SharedMesh CabinetMesh(const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    return art::MeshCache::Shared().Get(
        "WhacAMoleCabinet", row.seed * 16 + static_cast<std::uint32_t>(row.columns), kPropDetail,
        [top, row](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            const float body = kTopHeight - kTopThickness;
            b.RoundedBox({.centre = {0, body * 0.5f, 0},
                          .halfSize = {top.x * 0.5f, body * 0.5f, top.y * 0.45f},
                          .radius = 0.08f,
                          .colour = CabinetColour(row.seed),
                          .gloss = art::Gloss::Paint});
            b.RoundedBox({.centre = {top.x * kSlotAcross, kTopHeight * 0.55f, -top.y * 0.45f},
                          .halfSize = {0.1f, 0.12f, 0.02f},
                          .radius = 0.03f,
                          .colour = Palette::Gold,
                          .gloss = art::Gloss::Paint});
            return b.Build();
        });
}

art::SharedMesh TopMesh(const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    return art::MeshCache::Shared().Get(
        "WhacAMoleTop", row.seed * 16 + static_cast<std::uint32_t>(row.columns), kPropDetail,
        [top, row](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            b.RoundedBox({.centre = {0, -kTopThickness * 0.5f, 0},
                          .halfSize = {top.x * 0.5f, kTopThickness * 0.5f, top.y * 0.5f},
                          .radius = 0.05f,
                          .colour = Palette::Cream,
                          .gloss = art::Gloss::Paint});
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
    const auto rest = jv::Clip::Make("Hidden", 0.1f).Position("Body", {{0.0f, jv::vec3(0, hidden, 0)}}).Build();
    const auto up =
        jv::Clip::Make("Up", 0.22f)
            .Smooth()
            .Position("Body",
                      {{0.0f, jv::vec3(0, hidden, 0)}, {0.15f, jv::vec3(0, 0.06f, 0)}, {0.22f, jv::vec3(0, 0, 0)}})
            .Scale("Body", {{0.0f, jv::vec3(0.9f, 1.15f, 0.9f)}, {0.22f, jv::vec3(1.0f)}})
            .Event(0.22f, WhacAMole_MoleBehaviour::kEscapeEvent)
            .Build();
    const auto down =
        jv::Clip::Make("Down", 0.25f)
            .Smooth()
            .Position("Body",
                      {{0.0f, jv::vec3(0, 0, 0)}, {0.06f, jv::vec3(0, 0.04f, 0)}, {0.25f, jv::vec3(0, hidden, 0)}})
            .Event(0.25f, WhacAMole_MoleBehaviour::kHiddenEvent)
            .Build();
    const auto hit =
        jv::Clip::Make("Hit", 0.3f)
            .Smooth()
            .Scale("Body", {{0.0f, jv::vec3(1.0f)}, {0.05f, jv::vec3(1.25f, 0.6f, 1.25f)}, {0.3f, jv::vec3(1.0f)}})
            .Position("Body",
                      {{0.0f, jv::vec3(0, 0, 0)}, {0.08f, jv::vec3(0, -0.1f, 0)}, {0.3f, jv::vec3(0, hidden, 0)}})
            .Event(0.04f, WhacAMole_MoleBehaviour::kHitHapticEvent)
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Up")
        .Trigger("Down")
        .Trigger("Hit")
        .State("Hidden", rest)
        .State("Up", up)
        .State("ShowedUp", jv::Clip::Make("ShowedUp", 0.1f).Position("Body", {{0.0f, jv::vec3(0)}}).Build())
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
std::shared_ptr<const jv::AnimatorController> HandController(jv::vec3 slot) {
    const jv::vec3 rest = kHandRest;
    const jv::vec3 away = kHandRest + jv::vec3(0.2f, -0.6f, -0.2f);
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

// The marquee jumps and flashes at the win and raises "Cheer", where the content throws its confetti.
std::shared_ptr<const jv::AnimatorController> MarqueeController() {
    const auto still = jv::Clip::Make("Still", 0.1f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto end = jv::Clip::Make("End", 0.8f)
                         .Smooth()
                         .Scale("", {{0.0f, jv::vec3(1.0f)},
                                     {0.15f, jv::vec3(1.25f)},
                                     {0.35f, jv::vec3(0.95f)},
                                     {0.55f, jv::vec3(1.12f)},
                                     {0.8f, jv::vec3(1.0f)}})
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
    auto& stars = body.AddChild("Stars").Add<art::Effect>(art::EffectSettings::Sparkle());
    animator.On(stars, WhacAMole_MoleBehaviour::kHitHapticEvent,
                [&stars, &body](const jv::AnimationEvent&) { stars.Burst(body.Position() + 0.25f * jv::kUp); });
    return mole.Add<WhacAMole_MoleBehaviour>(MoleSettings{.hammerPos = &strike});
}

std::vector<WhacAMole_MoleBehaviour*> AddTop(jv::Object& cabinet, const LevelRow& row) {
    jv::Object& top = cabinet.AddChild("Top");
    top.SetLocalPosition({0, kTopHeight, 0});
    top.Add<jv::MeshRenderer>(TopMesh(row), jv::Material{.perPixelLight = true});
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

jv::Animator& AddMarquee(jv::Object& cabinet, const LevelRow& row) {
    const jv::vec2 top = TopSize(row);
    jv::Object& marquee = cabinet.AddChild("Marquee");
    marquee.SetLocalPosition({0, kTopHeight + kMarqueeAbove, top.y * 0.5f});
    auto mesh = art::MeshCache::Shared().Get(
        "WhacAMoleMarquee", static_cast<std::uint32_t>(row.columns), kPropDetail, [top](std::uint32_t, float detail) {
            art::MeshBuilder b{detail};
            b.RoundedBox({.halfSize = {top.x * 0.45f, 0.2f, 0.05f},
                          .radius = 0.05f,
                          .colour = Palette::Candy.red,
                          .gloss = art::Gloss::Paint});
            const int bulbs = 9;
            for (int i = 0; i < bulbs; ++i) {
                const float x = (static_cast<float>(i) / (bulbs - 1) - 0.5f) * top.x * 0.82f;
                b.Ellipsoid({.centre = {x, 0.09f, -0.06f},
                             .radii = glm::vec3(0.035f),
                             .colour = Palette::Candy.yellow,
                             .gloss = art::Gloss::Paint});
            }
            b.Star({.centre = {0, -0.02f, -0.06f}, .radius = 0.12f, .depth = 0.04f, .colour = Palette::Gold});
            return b.Build();
        });
    marquee.Add<jv::MeshRenderer>(mesh, jv::Material{.perPixelLight = true});
    auto& animator = marquee.Add<jv::Animator>(jv::AnimatorSettings{.controller = MarqueeController()});
    auto& confetti = marquee.Add<art::Effect>(art::EffectSettings::Confetti());
    animator.On(confetti, "Cheer",
                [&confetti](const jv::AnimationEvent&) { confetti.Burst(confetti.GetObject().Position()); });
    return animator;
}

WhacAMoleHammerBehaviour& AddHammer(jv::Object& level) {
    jv::Object& hammer = level.AddChild("Hammer");
    hammer.SetLocalPosition(kHammerRest);
    jv::Object& head = hammer.AddChild("Head");
    head.Add<jv::MeshRenderer>(HammerMesh(), jv::Material{.perPixelLight = true});
    auto& animator = hammer.Add<jv::Animator>(jv::AnimatorSettings{.controller = HammerController()});
    return hammer.Add<WhacAMoleHammerBehaviour>(HammerSettings{.animator = &animator, .objParent = &head});
}

jv::Animator& AddHand(jv::Object& level, jv::vec3 slot) {
    jv::Object& player = level.AddChild("LeftHand");
    jv::Object& hand = player.AddChild("Hand");
    hand.SetLocalPosition(kHandRest);
    hand.Add<jv::MeshRenderer>(HandMesh(), jv::Material{.perPixelLight = true});
    jv::Object& coin = hand.AddChild("Coin");
    coin.SetLocalPosition({-0.03f, 0.06f, 0.08f});
    coin.SetLocalEuler({70, 0, 0});
    coin.SetLocalScale(jv::vec3(0.5f));
    coin.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Coin, 0, kPropDetail), jv::Material{.perPixelLight = true});
    return player.Add<jv::Animator>(jv::AnimatorSettings{.controller = HandController(slot)});
}

struct Counters {
    jv::Text* hits = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* countdown = nullptr;
};

// The hit counter and the countdown, on the level's own canvas low on the stall's front, just above the
// banner: up top they would float over the guests' faces, and the cabinet fills the middle.
Counters AddCounters(jv::Object& level) {
    constexpr float kAboveBanner = art::kBannerHeight + 70.0f;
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
    jv::Object& cabinet = level.AddChild("Cabinet");
    cabinet.SetLocalPosition({0, 0, kCabinetZ});
    cabinet.Add<jv::MeshRenderer>(CabinetMesh(row), jv::Material{.perPixelLight = true});
    std::vector<WhacAMole_MoleBehaviour*> moles = AddTop(cabinet, row);
    jv::Animator& marquee = AddMarquee(cabinet, row);
    const jv::vec2 top = TopSize(row);
    const jv::vec3 slot(top.x * kSlotAcross, kTopHeight * 0.55f, kCabinetZ - top.y * 0.45f - 0.1f);
    jv::Animator& hand = AddHand(level, slot);
    const Counters counters = AddCounters(level);
    level.Add<WhacAMoleLevelManager>(LevelSettings{
        .moleBehaviours = std::move(moles),
        .hammerController = &AddHammer(level),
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
