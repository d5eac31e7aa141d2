// BalloonPump's level variants: a row each. A level is a straight queue behind the counter, the pump on
// the counter's left and one balloon a customer, waiting on the pump's nozzle in front of the customer
// being served. Later rows serve more customers, with the pump and balloon placed a little differently.

#include <array>
#include <string>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/StallScene.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "minigames/BalloonPump/AirParticle.h"
#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpCustomerBehaviour.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"
#include "minigames/BalloonPump/BalloonPump_BalloonBehaviour.h"

namespace MiniGames::BalloonPump_Minigame {
namespace {

using namespace BalloonPumpScripts;

struct LevelRow {
    std::uint32_t seed;  // guests and balloon colours
    int customers;
    float pumpX;     // metres from the counter's middle
    float balloonX;  // where the balloons fill, metres from the middle
};

constexpr std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 11, .customers = 3, .pumpX = -0.52f, .balloonX = -0.44f},
    {.seed = 23, .customers = 5, .pumpX = -0.56f, .balloonX = -0.4f},
    {.seed = 37, .customers = 7, .pumpX = -0.6f, .balloonX = -0.46f},
}};

constexpr float kCustomerScale = 1.2f;  // the served guest is the subject: larger than life
constexpr float kCustomerDetail = 1.0f;
constexpr float kPumpScale = 0.5f;
constexpr float kPumpTop = 0.5f;          // metres from the counter top to the pump's handle, at that scale
constexpr float kBalloonHeight = 1.5f;    // metres above the ground where a balloon is tied on
constexpr float kBalloonZ = -0.85f;       // between the counter and the customer
constexpr float kBalloonEmpty = 0.25f;    // scale of an empty balloon
constexpr float kBalloonFull = 1.2f;      // at the bar's upper reach
constexpr float kBalloonStrained = 1.4f;  // just before it bursts
constexpr float kBalloonMiddle = 0.36f;   // metres from the knot to the balloon's middle, at scale 1
constexpr float kHoseRadius = 0.035f;
constexpr float kPropDetail = 1.0f;
constexpr std::uint32_t kPumpColourSeed = 1;  // the pump is blue: balloons take the other colours

std::shared_ptr<const jv::AnimatorController> BalloonController() {
    auto inflate = jv::Clip::Make("Inflate", 1.0f)
                       .Smooth()
                       .Scale("Body", {{0.0f, jv::vec3(kBalloonEmpty)},
                                       {0.9f, jv::vec3(kBalloonFull)},
                                       {0.98f, jv::vec3(kBalloonStrained)},
                                       {1.0f, jv::vec3(kBalloonStrained)}})
                       .Active("Body", {{0.0f, 1.0f}, {0.985f, 1.0f}, {0.99f, 0.0f}})
                       .Event(0.99f, BalloonPump_BalloonBehaviour::kExplodedEvent)
                       .Build();
    return jv::AnimatorController::Builder()
        .Float(BalloonPump_BalloonBehaviour::kInflateParameter)
        .State({.name = "Inflate", .clip = inflate, .timeParameter = BalloonPump_BalloonBehaviour::kInflateParameter})
        .Build();
}

// A seed whose balloon colour is not the pump's.
std::uint32_t BalloonSeed(std::uint32_t seed) {
    return art::BalloonColour(seed) == art::BalloonColour(kPumpColourSeed) ? seed + 1 : seed;
}

// Pieces of rubber and a puff where the balloon was, in the balloon's colour.
void AddBurst(jv::Object& balloon, jv::Animator& animator, jv::Object& body, art::Colour colour) {
    art::EffectSettings pieces = art::EffectSettings::Confetti();
    pieces.spreadDegrees = 180.0f;
    pieces.speed = 3.5f;
    pieces.count = 36;
    pieces.colours = {glm::vec4(colour, 1.0f), glm::vec4(colour * 0.8f, 1.0f)};
    auto& burst = balloon.AddChild("Burst").Add<art::Effect>(pieces);
    auto& puff = balloon.AddChild("Puff").Add<art::Effect>(art::EffectSettings::Puff());
    animator.On(burst, BalloonPump_BalloonBehaviour::kExplodedEvent, [&burst, &puff, &body](const jv::AnimationEvent&) {
        const jv::vec3 middle = body.Position() + kBalloonMiddle * body.LocalScale().y * jv::kUp;
        burst.Burst(middle);
        puff.Burst(middle);
    });
}

BalloonPump_BalloonBehaviour& AddBalloon(jv::Object& level, std::uint32_t seed, jv::vec3 knot) {
    jv::Object& balloon = level.AddChild("Balloon");
    balloon.SetLocalPosition(knot);
    jv::Object& body = balloon.AddChild("Body");
    body.SetLocalScale(jv::vec3(kBalloonEmpty));
    body.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Balloon, seed, kPropDetail),
                               jv::Material{.perPixelLight = true});
    auto& animator = balloon.Add<jv::Animator>(jv::AnimatorSettings{.controller = BalloonController()});
    const art::Colour colour = art::BalloonColour(seed);
    AddBurst(balloon, animator, body, colour);
    auto& behaviour = balloon.Add<BalloonPump_BalloonBehaviour>(
        BalloonSettings{.animator = &animator, .balloonIcon = jv::Colour(colour, 1.0f)});
    balloon.SetActive(false);
    return behaviour;
}

// The pump's hose, from its handle over to where the balloons are tied on.
void AddHose(jv::Object& level, std::uint32_t seed, jv::vec3 from, jv::vec3 to) {
    const jv::vec3 sag = (from + to) * 0.5f + jv::vec3(0.0f, 0.12f, 0.0f);
    const std::string recipe = "BalloonPumpHose";  // one a row: the seed tells the rows apart
    auto mesh = art::MeshCache::Shared().Get(recipe, seed, kPropDetail, [from, sag, to](std::uint32_t, float detail) {
        art::MeshBuilder b{detail};
        b.Tube({.points = {from, sag, to},
                .radii = {kHoseRadius},
                .colour = art::Palette::Candy.yellow,
                .gloss = art::Gloss::Paint});
        return b.Build();
    });
    level.AddChild("Hose").Add<jv::MeshRenderer>(mesh, jv::Material{.perPixelLight = true});
}

BalloonPumpCustomerBehaviour& AddCustomer(jv::Object& level, std::uint32_t seed, int place,
                                          BalloonPump_BalloonBehaviour& balloon) {
    jv::Object& guest = level.AddChild("Customer " + std::to_string(place));
    guest.SetLocalPosition(jv::vec3(0.0f, 0.0f, BalloonPumpCustomerBehaviour::kStepDistance * place));
    guest.SetLocalScale(jv::vec3(kCustomerScale));
    auto& rig = guest.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = seed,
        .detail = kCustomerDetail,
        .clipOffset = 0.31f * static_cast<float>(place),
        .blendSeconds = 0.15f,
        .triggers =
            {
                {.name = "NormalWalk", .clip = art::ClipId::Walk},
                {.name = "HappyWalk", .clip = art::ClipId::Walk, .mood = art::Mood::Joy},
                {.name = "Idle", .clip = art::ClipId::Idle},
                {.name = "PickUp", .clip = art::ClipId::PickUp, .mood = art::Mood::Happy, .then = art::ClipId::Hold},
                {.name = "Fail", .clip = art::ClipId::Sad, .mood = art::Mood::Sad},
            },
    });
    return guest.Add<BalloonPumpCustomerBehaviour>(CustomerSettings{
        .animator = &rig,
        .balloonBehaviour = &balloon,
    });
}

jv::Template AirPuff() {
    return jv::Template("Puff", [](jv::Object& puff) {
        puff.SetLocalScale(jv::vec3(0.12f));
        puff.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Cloud, 1, 0.4f),
                                   jv::Material{.castsShadow = false, .receivesShadow = false});
    });
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const jv::vec3 counterTop(row.pumpX, art::kCounterHeight, art::kCounterZ);
    jv::Object& pump = level.AddChild("Pump");
    pump.SetLocalPosition(counterTop);
    pump.SetLocalScale(jv::vec3(kPumpScale));
    pump.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Pump, row.seed, kPropDetail),
                               jv::Material{.perPixelLight = true});
    const jv::vec3 knot(row.balloonX, kBalloonHeight, kBalloonZ);
    AddHose(level, row.seed, counterTop + jv::vec3(0.0f, kPumpTop, 0.0f), knot);
    jv::Object& air = level.AddChild("Air");
    air.SetLocalPosition(knot);
    auto& particle = air.Add<AirParticle>(AirParticleSettings{.puff = AirPuff()});

    LevelSettings settings{.airParticle = &particle};
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, row.customers);
    for (int place = 0; place < row.customers; ++place) {
        const std::uint32_t seed = seeds[static_cast<std::size_t>(place)];
        BalloonPump_BalloonBehaviour& balloon = AddBalloon(level, BalloonSeed(seed), knot);
        BalloonPumpCustomerBehaviour& customer = AddCustomer(level, seed, place, balloon);
        settings.customers.push_back({.CustomerBehaviour = &customer, .BalloonBehaviour = &balloon});
    }
    level.Add<BalloonPumpLevelManager>(std::move(settings));
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::BalloonPump_Minigame
