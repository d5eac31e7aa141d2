// HeightPass's level variants: a row each. A level is a queue of guests winding back from the gauge,
// tall and short ones in an order the row's seed picks. Later rows bring more guests, quicker steps and
// heads closer to the gauge's mark.

#include <array>
#include <string>

#include "art/Effects.h"
#include "art/Guest.h"
#include "art/GuestRig.h"
#include "components/LevelTemplates.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "minigames/HeightPass/HeightPass.h"
#include "minigames/HeightPass/HeightPassLevelManager.h"
#include "minigames/HeightPass/HeightPassQueueManager.h"
#include "minigames/HeightPass/HeightPassersBehaviour.h"

namespace MiniGames::HeightPass_Minigame {
namespace {

using namespace HeightPassScripts;

struct LevelRow {
    std::uint32_t seed;
    int guests;
    float gaugeHeight;  // metres
    float margin;       // metres between a head and the mark, at least
    float spread;       // metres of extra margin, at most
    float moveTime;     // seconds of a queue step
    float queueSway;    // metres the queue winds from side to side
};

constexpr std::array<LevelRow, 3> kLevels{{
    {.seed = 4,
     .guests = 6,
     .gaugeHeight = 1.75f,
     .margin = 0.16f,
     .spread = 0.14f,
     .moveTime = 0.9f,
     .queueSway = 0.25f},
    {.seed = 17,
     .guests = 8,
     .gaugeHeight = 1.85f,
     .margin = 0.09f,
     .spread = 0.1f,
     .moveTime = 0.75f,
     .queueSway = -0.3f},
    {.seed = 29,
     .guests = 10,
     .gaugeHeight = 1.7f,
     .margin = 0.05f,
     .spread = 0.07f,
     .moveTime = 0.6f,
     .queueSway = 0.35f},
}};

// Metres between queue points, back into the park: the guests' big heads keep clear of each other and of
// the gauge's arm, which lies between the measured guest and the next.
constexpr float kQueueStep = 1.6f;
constexpr float kNearDetail = 1.0f;  // the guest being measured and the next one
constexpr float kFarDetail = 0.7f;
constexpr int kNearGuests = 3;
constexpr float kOutTime = 1.3f;
constexpr float kMoveDelayTime = 0.55f;
constexpr float kMarkerYaw = 90.0f;  // the head marker looks to the guest's left, at the gauge
constexpr float kClipSpacing = 0.29f;

std::vector<jv::Object*> AddQueuePoints(jv::Object& level, const LevelRow& row, jv::vec3 spot) {
    std::vector<jv::Object*> points;
    for (int k = 0; k <= row.guests; ++k) {
        const float sway = k == 0 ? 0.0f : (k % 2 == 1 ? row.queueSway : -row.queueSway);
        jv::Object& point = level.AddChild("QueuePoint " + std::to_string(k));
        point.SetLocalPosition(spot + jv::vec3(sway, 0.0f, kQueueStep * static_cast<float>(k)));
        points.push_back(&point);
    }
    return points;
}

// Tall and short guests alternate at random, with at least one of each.
std::vector<bool> TallOrder(const LevelRow& row, jv::RandomStream& random) {
    std::vector<bool> tall;
    for (int k = 0; k < row.guests; ++k) {
        tall.push_back(random.Value() < 0.5f);
    }
    tall.front() = true;
    tall.back() = !tall[tall.size() / 2];
    return tall;
}

art::GuestRigSettings RigSettings(std::uint32_t seed, int place) {
    return {.seed = seed,
            .detail = place < kNearGuests ? kNearDetail : kFarDetail,
            .clipOffset = kClipSpacing * static_cast<float>(place),
            .triggers = {
                {.name = HeightPassersBehaviour::Walk, .clip = art::ClipId::Walk},
                {.name = HeightPassersBehaviour::Idle, .clip = art::ClipId::Idle},
                {.name = HeightPassersBehaviour::Accept, .clip = art::ClipId::Cheer, .mood = art::Mood::Joy},
                {.name = HeightPassersBehaviour::Reject, .clip = art::ClipId::Sad, .mood = art::Mood::Sad},
            }};
}

HeightPassersBehaviour& AddGuest(jv::Object& level, const Stage& stage, std::uint32_t seed, int place, float headHeight,
                                 const jv::Object& startPoint) {
    const art::GuestLook look = art::GuestLook::FromSeed(seed);
    const jv::vec3 headTop = art::GuestSocketOf(look, art::GuestSocket::HeadTop).position;
    jv::Object& guest = level.AddChild("Guest " + std::to_string(place));
    guest.SetLocalPosition(startPoint.LocalPosition());
    guest.SetLocalScale(jv::vec3(headHeight / headTop.y));
    auto& rig = guest.Add<art::GuestRig>(RigSettings(seed, place));
    jv::Object& marker = guest.AddChild("HeadMarker");
    marker.SetLocalPosition(headTop);
    marker.SetLocalEuler({0.0f, kMarkerYaw, 0.0f});
    return guest.Add<HeightPassersBehaviour>(PasserSettings{
        .animator = &rig,
        .detector = HeightDetector({.detector = &marker, .rayTargetLayer = 1u << kGaugeLayer}),
        .happyParticle = stage.happy,
        .sadParticle = stage.sad,
        .particleHeight = headHeight,
    });
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const StageLayout layout{.seed = row.seed, .gaugeHeight = row.gaugeHeight};
    Stage stage = BuildStage(level, layout);
    const std::vector<jv::Object*> points = AddQueuePoints(level, row, layout.spot);
    jv::RandomStream random(row.seed);
    const std::vector<bool> tall = TallOrder(row, random);
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, row.guests);
    QueueSettings queue{.movePoints = points, .moveTime = row.moveTime};
    for (int k = 0; k < row.guests; ++k) {
        const float offset = row.margin + random.Range(0.0f, row.spread);
        const float head = row.gaugeHeight + (tall[static_cast<std::size_t>(k)] ? offset : -offset);
        queue.passers.push_back(&AddGuest(level, stage, seeds[static_cast<std::size_t>(k)], k, head,
                                          *points[static_cast<std::size_t>(k + 1)]));
    }
    auto& queueManager = level.Add<HeightPassQueueManager>(std::move(queue));
    level.Add<HeightPassLevelManager>(HeightPassLevelSettings{
        .camera = stage.camera,
        .canvas = stage.canvas,
        .qManager = &queueManager,
        .inputManager = stage.input,
        .accept = Accept(stage.accept),
        .reject = Reject(stage.reject),
        .meter = stage.meter,
        .tutorialHand = stage.tutorialHand,
        .heightMeter = stage.heightMeter,
        .rejectRedSprite = stage.redFlash,
        .acceptedOutPos = stage.acceptedOut,
        .rejectedOutPos = stage.rejectedOut,
        .outTime = kOutTime,
        .moveDelayTime = kMoveDelayTime,
    });
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::HeightPass_Minigame
