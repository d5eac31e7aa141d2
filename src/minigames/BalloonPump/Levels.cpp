// BalloonPump's level variants: a row each. A level is a straight queue behind the counter, the pump on
// the counter and one balloon a customer, waiting at the pump's nozzle. Later rows serve more customers
// from a pump further to the side.

#include <array>
#include <string>

#include "art/GuestRig.h"
#include "art/Park.h"
#include "art/StallScene.h"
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
    float pumpX;  // metres from the counter's middle
};

constexpr std::array<LevelRow, 3> kLevels{{
    {.seed = 11, .customers = 3, .pumpX = -0.45f},
    {.seed = 23, .customers = 5, .pumpX = 0.45f},
    {.seed = 37, .customers = 7, .pumpX = -0.6f},
}};

constexpr float kCustomerScale = 1.25f;  // the served customer is the picture's subject
constexpr float kCustomerDetail = 1.0f;
constexpr float kPumpHeight = 0.55f;       // metres from the counter top to the nozzle
constexpr float kBalloonEmpty = 0.2f;      // scale of an empty balloon
constexpr float kBalloonFull = 1.0f;       // at the bar's upper reach
constexpr float kBalloonStrained = 1.18f;  // just before it bursts
constexpr float kPropDetail = 1.0f;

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

BalloonPump_BalloonBehaviour& AddBalloon(jv::Object& level, std::uint32_t seed, jv::vec3 nozzle) {
    jv::Object& balloon = level.AddChild("Balloon");
    balloon.SetLocalPosition(nozzle);
    jv::Object& body = balloon.AddChild("Body");
    body.SetLocalScale(jv::vec3(kBalloonEmpty));
    body.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Balloon, seed, kPropDetail),
                               jv::Material{.perPixelLight = true});
    auto& animator = balloon.Add<jv::Animator>(jv::AnimatorSettings{.controller = BalloonController()});
    const art::Colour colour = art::BalloonColour(seed);
    auto& behaviour = balloon.Add<BalloonPump_BalloonBehaviour>(
        BalloonSettings{.animator = &animator, .balloonIcon = jv::Colour(colour, 1.0f)});
    balloon.SetActive(false);
    return behaviour;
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
        .triggers =
            {
                {.name = "NormalWalk", .clip = art::ClipId::Walk},
                {.name = "HappyWalk", .clip = art::ClipId::Walk, .mood = art::Mood::Joy},
                {.name = "Idle", .clip = art::ClipId::Idle},
                {.name = "PickUp", .clip = art::ClipId::PickUp, .mood = art::Mood::Joy, .then = art::ClipId::Hold},
                {.name = "Fail", .clip = art::ClipId::Scared, .mood = art::Mood::Scared},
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
    pump.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Pump, row.seed, kPropDetail),
                               jv::Material{.perPixelLight = true});
    const jv::vec3 nozzle = counterTop + jv::vec3(0.0f, kPumpHeight, 0.0f);
    jv::Object& air = level.AddChild("Air");
    air.SetLocalPosition(nozzle);
    auto& particle = air.Add<AirParticle>(AirParticleSettings{.puff = AirPuff()});

    LevelSettings settings{.airParticle = &particle};
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, row.customers);
    for (int place = 0; place < row.customers; ++place) {
        const std::uint32_t seed = seeds[static_cast<std::size_t>(place)];
        BalloonPump_BalloonBehaviour& balloon = AddBalloon(level, seed, nozzle);
        BalloonPumpCustomerBehaviour& customer = AddCustomer(level, seed, place, balloon);
        settings.customers.push_back({.CustomerBehaviour = &customer, .BalloonBehaviour = &balloon});
    }
    level.Add<BalloonPumpLevelManager>(std::move(settings));
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    std::vector<jv::Template> templates;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        templates.emplace_back("Level " + std::to_string(i + 1),
                               [row = kLevels[i]](jv::Object& level) { BuildLevel(level, row); });
    }
    return templates;
}

}  // namespace MiniGames::BalloonPump_Minigame
