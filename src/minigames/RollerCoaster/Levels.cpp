// RollerCoaster's level variants: a row each. A level is a track winding through the park, drawn from
// the row's waves (sideways and up and down), the car at its start, barrier arms that swing across one
// half of the track ahead of the car, a few speed points and the finish arch. Later rows wind more, ride
// faster and have more barriers.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/CoasterRide.h"
#include "art/Effects.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/math/Space.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoaster/Level.h"
#include "minigames/RollerCoaster/Obstacle.h"
#include "minigames/RollerCoaster/PlayerController.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoaster/SpeedModifier.h"

namespace MiniGames::RollerCoaster_Minigame {
namespace {

using namespace RollerCoasterScripts;

struct SpeedPoint {
    float fraction;
    float multiplier;
    float seconds;
};

struct LevelRow {
    std::uint32_t seed;      // the park and the riders
    float length;            // metres of track ahead of the station
    float sway;              // metres the track swings sideways
    float swayWavelength;    // metres of track per swing
    float hill;              // metres the track rises and falls
    float speed;             // metres a second
    std::vector<int> sides;  // one a barrier, in order: -1 left, 1 right
    std::vector<SpeedPoint> speedPoints;
};

const std::array<LevelRow, kVariantCount> kLevels{{
    {.seed = 3,
     .length = 190.0f,
     .sway = 9.0f,
     .swayWavelength = 70.0f,
     .hill = 2.0f,
     .speed = 8.5f,
     .sides = {1, -1, 1, 1, -1},
     .speedPoints = {{0.3f, 1.25f, 1.5f}, {0.55f, 1.0f, 1.5f}}},
    {.seed = 8,
     .length = 220.0f,
     .sway = 12.0f,
     .swayWavelength = 55.0f,
     .hill = 3.0f,
     .speed = 9.5f,
     .sides = {-1, 1, -1, -1, 1, -1, 1},
     .speedPoints = {{0.25f, 1.3f, 1.2f}, {0.5f, 0.9f, 1.0f}, {0.7f, 1.35f, 1.2f}}},
    {.seed = 14,
     .length = 250.0f,
     .sway = 14.0f,
     .swayWavelength = 46.0f,
     .hill = 3.5f,
     .speed = 10.5f,
     .sides = {1, 1, -1, 1, -1, -1, 1, -1, 1},
     .speedPoints = {{0.2f, 1.3f, 1.0f}, {0.45f, 0.85f, 1.0f}, {0.62f, 1.4f, 1.0f}, {0.8f, 1.1f, 1.0f}}},
}};

constexpr float kStationHeight = 6.0f;   // metres of rail above the ground at the start
constexpr float kStraightStart = 16.0f;  // metres before the track begins to wind
constexpr float kPointSpacing = 6.0f;    // metres between the spline's points
constexpr float kFirstBarrier = 0.2f;    // of the track
constexpr float kLastBarrier = 0.88f;
constexpr float kBarrierWarning = 14.0f;  // metres ahead of the car when an arm swings down
constexpr float kFinishFraction = 0.965f;
constexpr float kArchBeyond = 6.0f;  // metres
constexpr float kArmReach = 1.8f;    // metres from the post inwards
constexpr float kPostSide = 2.0f;    // metres from the track's middle
constexpr float kArmHeight = 1.55f;  // metres above the rails
constexpr float kRaisedDegrees = 85.0f;
constexpr float kVolumeShift = 0.55f;  // metres their trigger volume moves: heads and arms reach out
constexpr float kLeanRoll = 30.0f;     // degrees each rider tilts in the seat at full lean
// Where a seated rider's hips sit above the rider's own origin (seat units): the lean rolls each body
// about this point, so the riders stay in their seats while heads and arms go out over the side.
constexpr float kRiderHipHeight = 0.29f;
constexpr int kLeanKeys = 9;        // keys across the lean, so the hips stay put between the two ends too
constexpr float kCartLift = 0.22f;  // metres from the rails' centre up to the cart's floor
constexpr jv::vec3 kRiderVolumeSize{1.0f, 0.6f, 0.7f};
constexpr float kRiderVolumeHeight = 1.45f;  // metres above the rails
// The riding camera, on the car: behind it, above the riders' heads and out to their right, turned in to
// see their faces and, past them, the track winding away over the park below.
constexpr jv::vec3 kCameraOffset{1.6f, 3.9f, -3.9f};
constexpr float kCameraPitch = 28.0f;
constexpr float kCameraYaw = -22.0f;
constexpr float kCameraRoll = 3.0f;

// The arms, posts and finish gate are seen at a few metres at most, and there are many along the track.
constexpr float kPropDetail = 0.5f;

jv::Spline TrackSpline(const LevelRow& row) {
    std::vector<jv::vec3> points{{0.0f, kStationHeight, -kPointSpacing}};
    const int count = static_cast<int>(row.length / kPointSpacing);
    for (int i = 0; i <= count; ++i) {
        const float z = static_cast<float>(i) * kPointSpacing;
        const float winding = std::max(0.0f, z - kStraightStart);
        const float ramp = std::min(1.0f, winding / kStraightStart);
        const float phase = glm::two_pi<float>() * winding / row.swayWavelength;
        const float x = row.sway * ramp * std::sin(phase);
        const float y = kStationHeight + row.hill * ramp * (1.0f - std::cos(phase * 0.5f));
        points.push_back({x, y, z});
    }
    return jv::Spline(std::move(points));
}

art::SharedMesh ArmMesh(int side) {
    return art::MeshCache::Shared().Get(
        "RollerCoasterArm", static_cast<std::uint32_t>(side + 1), kPropDetail, [side](std::uint32_t, float detail) {
            art::MeshBuilder b(detail);
            constexpr int kStripes = 5;
            const float piece = kArmReach / kStripes;
            for (int i = 0; i < kStripes; ++i) {
                const float x = -static_cast<float>(side) * piece * (i + 0.5f);
                b.RoundedBox({.centre = {x, 0.0f, 0.0f},
                              .halfSize = {piece * 0.5f, 0.11f, 0.11f},
                              .radius = 0.05f,
                              .colour = i % 2 == 0 ? art::Palette::Candy.red : art::Palette::Cream,
                              .gloss = art::Gloss::Paint});
            }
            b.Ellipsoid({.centre = {-static_cast<float>(side) * kArmReach, 0, 0},
                         .radii = jv::vec3(0.2f),
                         .colour = art::Palette::Candy.yellow,
                         .gloss = art::Gloss::Paint});
            return b.Build();
        });
}

art::SharedMesh PostMesh(float height) {
    const auto key = static_cast<std::uint32_t>(height * 100.0f);
    return art::MeshCache::Shared().Get("RollerCoasterPost", key, kPropDetail, [height](std::uint32_t, float detail) {
        art::MeshBuilder b(detail);
        b.Tube({.points = {{0, -height, 0}, {0, kArmHeight + 0.25f, 0}},
                .radii = {0.1f},
                .colour = art::Palette::Candy.purple,
                .gloss = art::Gloss::Paint});
        b.Ellipsoid({.centre = {0, kArmHeight, 0},
                     .radii = jv::vec3(0.17f),
                     .colour = art::Palette::Gold,
                     .gloss = art::Gloss::Paint});
        return b.Build();
    });
}

std::shared_ptr<const jv::AnimatorController> ArmController(int side) {
    const float s = static_cast<float>(side);
    const jv::vec3 raised(0.0f, 0.0f, -s * kRaisedDegrees);
    const auto up = jv::Clip::Make("Up", 0.01f).Euler("", {{0.0f, raised}}).Build();
    const auto down = jv::Clip::Make("Down", 0.5f)
                          .Smooth()
                          .Euler("", {{0.0f, raised}, {0.3f, jv::vec3(0, 0, s * 8.0f)}, {0.5f, jv::vec3(0.0f)}})
                          .Build();
    const auto hit =
        jv::Clip::Make("Hit", 0.6f)
            .Smooth()
            .Euler("",
                   {{0.0f, jv::vec3(0.0f)}, {0.15f, -s * jv::vec3(0, 0, 120.0f)}, {0.6f, -s * jv::vec3(0, 0, 100.0f)}})
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger(Obstacle::Down)
        .Trigger(Obstacle::Hit1)
        .State("Up", up)
        .State("Down", down)
        .State("Hit", hit)
        .Transition("Up", "Down")
        .When(Obstacle::Down)
        .FromAny("Hit")
        .When(Obstacle::Hit1)
        .Build();
}

void AddObstacle(jv::Object& level, const jv::Spline& spline, float fraction, int side, int index) {
    const art::TrackFrame frame = art::TrackFrameAt(spline, fraction);
    jv::Object& root = level.AddChild("Obstacle " + std::to_string(index));
    root.SetLocalPosition(frame.position);
    root.SetLocalRotation(jv::LookRotation(frame.forward, frame.up));
    const float s = static_cast<float>(side);
    jv::Object& post = root.AddChild("Post");
    post.SetLocalPosition({s * kPostSide, 0.0f, 0.0f});
    post.Add<jv::MeshRenderer>(PostMesh(std::round(frame.position.y * 4.0f) / 4.0f), art::RideMaterial());
    jv::Object& arm = root.AddChild("Arm");
    arm.SetLocalPosition({s * kPostSide, kArmHeight, 0.0f});
    arm.Add<jv::MeshRenderer>(ArmMesh(side), art::RideMaterial({.perPixelLight = true}));
    auto& animator = arm.Add<jv::Animator>(jv::AnimatorSettings{.controller = ArmController(side)});
    arm.SetLocalEuler({0.0f, 0.0f, -s * kRaisedDegrees});
    auto& obstacle = root.Add<Obstacle>(&animator);
    arm.Add<jv::BoxCollider>(jv::BoxColliderSettings{
        .center = {-s * kArmReach * 0.5f, 0.0f, 0.0f}, .size = {kArmReach, 0.5f, 0.5f}, .isTrigger = true});
    arm.Add<ObstacleTrigger>(&obstacle);
}

void AddFinishArch(jv::Object& level, const jv::Spline& spline) {
    // A little beyond the finish point, so that the car stops in sight of it.
    const art::TrackFrame frame = art::TrackFrameAt(spline, kFinishFraction + kArchBeyond / spline.Length());
    jv::Object& arch = level.AddChild("Finish");
    arch.SetLocalPosition({frame.position.x, 0.0f, frame.position.z});
    arch.SetLocalRotation(jv::LookRotation(jv::vec3(frame.forward.x, 0.0f, frame.forward.z)));
    const float top = frame.position.y + 3.2f;
    const auto mesh = art::MeshCache::Shared().Get(
        "RollerCoasterFinish", static_cast<std::uint32_t>(top * 10.0f), kPropDetail,
        [top](std::uint32_t, float detail) {
            art::MeshBuilder b(detail);
            for (float x : {-2.4f, 2.4f}) {
                b.Tube({.points = {{x, 0, 0}, {x, top, 0}},
                        .radii = {0.16f},
                        .colour = art::Palette::Candy.red,
                        .gloss = art::Gloss::Paint});
            }
            b.RoundedBox({.centre = {0, top, 0},
                          .halfSize = {2.7f, 0.42f, 0.14f},
                          .radius = 0.12f,
                          .colour = art::Palette::Candy.yellow,
                          .gloss = art::Gloss::Paint});
            for (int i = -2; i <= 2; ++i) {
                b.Star({.centre = {static_cast<float>(i) * 0.95f, top, -0.16f}, .radius = 0.3f});
            }
            return b.Build();
        });
    arch.Add<jv::MeshRenderer>(mesh, art::RideMaterial({.perPixelLight = true}));
}

// One rider's lean keys: at each "Movement" the body rolls about its hips in the seat (0 is full left, 1
// full right), its seated position moved so that the hips stay where they are.
struct RiderLeanKeys {
    std::vector<jv::ClipKey> position;
    std::vector<jv::ClipKey> euler;
};

RiderLeanKeys LeanKeysFor(const jv::Object& rider) {
    const jv::vec3 seat = rider.LocalPosition();
    const jv::vec3 upright = rider.LocalEuler();
    const jv::vec3 hip = rider.LocalScale() * jv::vec3(0.0f, kRiderHipHeight, 0.0f);
    const jv::vec3 hipInSeats = seat + rider.LocalRotation() * hip;
    RiderLeanKeys keys;
    for (int i = 0; i < kLeanKeys; ++i) {
        const float movement = static_cast<float>(i) / static_cast<float>(kLeanKeys - 1);
        const float roll = kLeanRoll * (1.0f - 2.0f * movement);
        const jv::vec3 euler = upright + jv::vec3(0.0f, 0.0f, roll);
        keys.position.emplace_back(movement, hipInSeats - jv::EulerToQuat(euler) * hip);
        keys.euler.emplace_back(movement, euler);
    }
    return keys;
}

// The lean, scrubbed by "Movement": the riders tilt in their seats, and their trigger volume slides to that
// side as far as their heads and arms reach.
std::shared_ptr<const jv::AnimatorController> RiderController(const art::CartRig& cart) {
    jv::Clip::Builder lean = jv::Clip::Make("Lean", 1.0f);
    for (const art::GuestRig* rider : cart.riders) {
        const jv::Object& body = rider->GetObject();
        RiderLeanKeys keys = LeanKeysFor(body);
        const std::string path = "Seats/" + body.Name();
        lean.Position(path, std::move(keys.position)).Euler(path, std::move(keys.euler));
    }
    lean.Position("RiderVolume", {{0.0f, jv::vec3(-kVolumeShift, kRiderVolumeHeight - kCartLift, 0.0f)},
                                  {1.0f, jv::vec3(kVolumeShift, kRiderVolumeHeight - kCartLift, 0.0f)}});
    return jv::AnimatorController::Builder()
        .Float("Movement", 0.5f)
        .Trigger("Sitting")
        .Trigger("MovementOn")
        .Trigger("MovementOff")
        .Trigger("Hurt")
        .Trigger("Victory")
        .Trigger("Fail")
        .State({.name = "Lean", .clip = lean.Build(), .timeParameter = "Movement"})
        .Build();
}

const std::vector<art::GuestTrigger>& RiderTriggers() {
    static const std::vector<art::GuestTrigger> triggers{
        {.name = "Sitting", .clip = art::ClipId::Sit, .mood = art::Mood::Neutral},
        {.name = "MovementOn", .clip = art::ClipId::SeatedCheer, .mood = art::Mood::Joy, .then = art::ClipId::Sit},
        {.name = "MovementOff", .clip = art::ClipId::Sit},
        {.name = "Hurt", .clip = art::ClipId::Hit, .mood = art::Mood::Scared, .then = art::ClipId::Sit},
        {.name = "Victory", .clip = art::ClipId::SeatedCheer, .mood = art::Mood::Joy},
        {.name = "Fail", .clip = art::ClipId::Sad, .mood = art::Mood::Sad},
    };
    return triggers;
}

// Hands the riders' animation triggers on to the two guests, each as the clip of that name.
// The finish throws confetti over the car.
class RiderMoods : public jv::Component {
public:
    RiderMoods(jv::Animator* animator, std::array<art::GuestRig*, 2> riders, art::Effect* confetti)
        : _animator(animator), _riders(riders), _confetti(confetti) {}

protected:
    void OnFrame() override {
        for (const art::GuestTrigger& trigger : RiderTriggers()) {
            if (!_animator->IsTriggerSet(trigger.name)) {
                continue;
            }
            _animator->ResetTrigger(trigger.name);
            for (art::GuestRig* rider : _riders) {
                rider->Trigger(trigger.name);
            }
            if (trigger.name == "Victory") {
                _confetti->Burst(GetObject().Position() + jv::vec3(0.0f, 2.2f, 0.0f));
            }
        }
    }

private:
    jv::Animator* _animator;
    std::array<art::GuestRig*, 2> _riders;
    art::Effect* _confetti;
};

PlayerController& AddCar(jv::Object& level, jv::SplinePath& path, const LevelRow& row, art::TrackPoints points) {
    jv::Object& car = level.AddChild("Car");
    auto& follower = car.Add<jv::SplineFollower>(jv::SplineFollowerSettings{
        .path = &path, .speed = 0.0f, .bankDegrees = 26.0f, .bankPerTurn = 55.0f, .triggers = points.triggers});
    points.Bind(follower, car);

    art::CartRig cart = art::AddCart(car, row.seed, RiderTriggers());
    cart.object->SetLocalPosition({0.0f, kCartLift, 0.0f});
    jv::Object& volume = cart.object->AddChild("RiderVolume");
    volume.SetLocalPosition({0.0f, kRiderVolumeHeight - kCartLift, 0.0f});
    volume.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = kRiderVolumeSize, .isTrigger = true});
    volume.Add<PlayerTrigger>();
    auto& riders = cart.object->Add<jv::Animator>(jv::AnimatorSettings{.controller = RiderController(cart)});
    auto& confetti = cart.object->Add<art::Effect>(art::EffectSettings::Confetti());
    cart.object->Add<RiderMoods>(&riders, cart.riders, &confetti);

    jv::Object& cameraParent = car.AddChild("CameraParent");
    cameraParent.SetLocalPosition(kCameraOffset);
    jv::Object& cameraTarget = car.AddChild("CameraTarget");
    cameraTarget.SetLocalPosition(kCameraOffset);
    cameraTarget.SetLocalEuler({kCameraPitch, kCameraYaw, kCameraRoll});
    jv::Object& lightParent = car.AddChild("LightParent");
    return car.Add<PlayerController>(PlayerControllerSettings{
        .follower = &follower,
        .movementAnimator = &riders,
        .cameraParent = &cameraParent,
        .lightParent = &lightParent,
        .cameraTarget = &cameraTarget,
        .rotateSmooth = 7.0f,
        .acceleration = 1.2f,
    });
}

float BarrierFraction(const LevelRow& row, std::size_t index) {
    const float step =
        (kLastBarrier - kFirstBarrier) / static_cast<float>(std::max<std::size_t>(row.sides.size() - 1, 1));
    return kFirstBarrier + step * static_cast<float>(index);
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    const jv::Spline spline = TrackSpline(row);
    art::SpawnRidePark(level, spline, {.seed = row.seed});
    jv::SplinePath& path = art::AddTrack(level, spline, row.seed);
    art::AddStation(level, spline, row.seed);
    art::TrackPoints points;
    for (std::size_t i = 0; i < row.sides.size(); ++i) {
        const float fraction = BarrierFraction(row, i);
        AddObstacle(level, spline, fraction, row.sides[i], static_cast<int>(i));
        Obstacle* obstacle = level.Find("Obstacle " + std::to_string(i))->Get<Obstacle>();
        points.Add(fraction - kBarrierWarning / spline.Length(), [obstacle] { obstacle->Trigger(); });
    }
    for (std::size_t i = 0; i < row.speedPoints.size(); ++i) {
        const SpeedPoint& point = row.speedPoints[i];
        jv::Object& marker = level.AddChild("SpeedPoint " + std::to_string(i));
        marker.SetLocalPosition(spline.PositionAt(point.fraction));
        marker.Add<RollerCoasterSpeedModifierPoint>();
        auto& modifier = marker.Add<SpeedModifier>(
            SpeedModifierSettings{.speedMultiplier = point.multiplier, .duration = point.seconds});
        points.Add(point.fraction, [&modifier] { modifier.SetPlayerSpeed(); });
    }
    AddFinishArch(level, spline);
    auto& finish = level.Find("Finish")->Add<SplineEventTriggers>();
    points.Add(kFinishFraction, [&finish] { finish.OnCross_Finish(); });
    PlayerController& car = AddCar(level, path, row, std::move(points));
    level.Add<Level>(LevelSettings{.playerController = &car, .playerSpeed = row.speed});
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::RollerCoaster_Minigame
