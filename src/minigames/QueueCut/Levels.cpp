// QueueCut's level variants: a row each. A level is a straight queue on the paving, its front at the
// ride's gate (z = 0, up the screen from the camera behind the player), the running lane on its right as the
// camera sees it and a guard patrolling a stretch of the lane. The intro shows the ride first and pulls back
// along the queue to the player, then the level starts. Later rows have longer queues, fewer spare seats and
// a quicker guard over more of the lane.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/Effects.h"
#include "art/FitWidth.h"
#include "art/GuestDistance.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Park.h"
#include "art/widgets/Widgets.h"
#include "components/LevelTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/QueueCut/QueueCut.h"
#include "minigames/QueueCut/QueueCutCameraFollower.h"
#include "minigames/QueueCut/QueueCutEnemyBehaviour.h"
#include "minigames/QueueCut/QueueCutInputManager.h"
#include "minigames/QueueCut/QueueCutLevelManager.h"
#include "minigames/QueueCut/QueueCutPlayerBehaviour.h"
#include "minigames/QueueCut/QueueCutQueueManager.h"
#include "minigames/QueueCut/QueueCutSlotBehaviour.h"
#include "minigames/QueueCut/QueueLook.h"

namespace MiniGames::QueueCut_Minigame {
namespace {

using namespace QueueCutScripts;

struct LevelRow {
    std::uint32_t seed;  // the guests
    int guests;          // the player included
    int playerQueueOrder;
    int seats;
    float interval;    // seconds between queue steps
    float runSpeed;    // metres a second
    float patrolNear;  // the guard's stretch of the lane, world z
    float patrolFar;
    float patrolTime;  // seconds a leg
};

constexpr std::array<LevelRow, 3> kLevels{{
    {.seed = 3,
     .guests = 14,
     .playerQueueOrder = 0,
     .seats = 7,
     .interval = 2.2f,
     .runSpeed = 2.6f,
     .patrolNear = 2.5f,
     .patrolFar = 8.0f,
     .patrolTime = 2.6f},
    {.seed = 17,
     .guests = 15,
     .playerQueueOrder = 0,
     .seats = 6,
     .interval = 2.0f,
     .runSpeed = 3.0f,
     .patrolNear = 2.0f,
     .patrolFar = 10.5f,
     .patrolTime = 3.0f},
    {.seed = 29,
     .guests = 16,
     .playerQueueOrder = 12,
     .seats = 6,
     .interval = 1.8f,
     .runSpeed = 3.2f,
     .patrolNear = 1.5f,
     .patrolFar = 11.0f,
     .patrolTime = 2.8f},
}};

constexpr float kQueueMoveSpeed = 0.45f;  // seconds a one-place move
constexpr float kLaneX = -1.25f;          // metres: the lane on the queue's right as the camera sees it
// Near the camera: the least detail that keeps the full form (collars, the tufts at the nape) that shows
// from behind at this size. Far up the queue guests take the crowd's form.
constexpr float kGuestDetail = 0.6f;
constexpr float kPlayerDetail = 0.9f;  // seen from behind, a few metres off
constexpr float kGuardDetail = 0.7f;
constexpr float kPlayerScale = 1.08f;  // the player stands out a little from the crowd
// The hero's own suit, which no guest in the queue wears: white from head to foot, it reads from behind.
constexpr art::Costume kPlayerCostume = art::Costume::Astronaut;
constexpr float kGuardScale = 1.15f;
// The player's marks, in a lime that no guest wears, so that the player is found at a glance from the camera
// high behind: a glowing disc on the ground with a ring spreading from it, and an arrow bobbing over the head
// with an ink outline, which shows over the heads in front.
const art::Colour kMarkColour = art::Hex(0x8CFF2A);
const jv::vec3 kMarkGlow{0.12f, 0.4f, 0.0f};
constexpr float kDiscRadius = 0.5f;  // metres
constexpr float kMarkLift = 0.08f;   // metres over the player's feet, which stand a little below the paving
constexpr float kDiscAlpha = 0.75f;
constexpr float kRingThickness = 0.05f;
constexpr float kRingSeconds = 1.2f;  // a spread from the disc's edge outwards
constexpr float kRingTo = 1.6f;       // of the disc's size
// Metres over the player's feet to the arrow's tip: just over the hair. From the camera high behind, whatever
// stands higher shows further up the screen, over the guest ahead, and would seem to point at them.
constexpr float kArrowAbove = 1.72f;
constexpr float kArrowHeadRadius = 0.3f;
constexpr float kArrowHeadHeight = 0.36f;
constexpr float kArrowShaftRadius = 0.12f;
constexpr float kArrowShaftHeight = 0.3f;
constexpr float kOutlineWidth = 0.045f;  // metres
constexpr float kArrowBob = 0.1f;        // metres up and down
constexpr float kArrowBobSeconds = 0.45f;
constexpr float kBurstHeight = 1.4f;  // metres above the player's feet
// The level starts (and the level bar shows) as the intro ends, so it is kept short: a look at the ride,
// then the pull-back to the player.
constexpr float kIntroSeconds = 1.4f;
constexpr float kIntroHoldSeconds = 0.3f;  // over the gate before the pull-back
constexpr float kIntroEventLead = 0.05f;   // the start event comes just before the intro's end
const jv::vec3 kGate{0.0f, 0.0f, -3.2f};   // where boarding guests walk to: inside the gate house
// Behind the player and to the right, over the lane: the queue runs up the screen to the ride's arch with
// the coaster beyond it, and the guard's stretch of the lane lies between the player and the front.
const jv::vec3 kCameraOffset{-2.8f, 7.0f, 8.0f};  // from the player, during play
constexpr float kCameraPitch = 28.0f;             // degrees down
constexpr float kCameraYaw = 164.0f;              // degrees: towards the queue's head, a little across it
constexpr float kCameraFov = 50.0f;

jv::vec3 SlotPosition(int order) {
    return QueueCutQueueManager::kFirstSlotPosition + jv::vec3(0.0f, 0.0f, static_cast<float>(order - 1));
}

// The place (0-based) the player takes in a row, as the queue will order it.
int PlayerPlace(const LevelRow& row) {
    return row.playerQueueOrder == 0 ? row.guests - 1 : row.playerQueueOrder;
}

std::vector<art::GuestTrigger> GuestTriggers() {
    return {
        {.name = "Walk", .clip = art::ClipId::Walk},
        {.name = "Idle", .clip = art::ClipId::Idle},
        {.name = "Upset", .clip = art::ClipId::Angry, .mood = art::Mood::Angry, .then = art::ClipId::Idle},
    };
}

std::vector<art::GuestTrigger> PlayerTriggers() {
    return {
        {.name = "RightStep", .clip = art::ClipId::Walk, .mood = art::Mood::Joy, .blendSeconds = 0.08f},
        {.name = "LeftStep", .clip = art::ClipId::Walk, .blendSeconds = 0.08f},
        {.name = "Walk", .clip = art::ClipId::Run, .mood = art::Mood::Joy, .blendSeconds = 0.1f},
        {.name = "Idle", .clip = art::ClipId::Idle},
        {.name = "Victory", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy},
        {.name = "Fail", .clip = art::ClipId::Sad, .mood = art::Mood::Sad},
    };
}

jv::Object& AddGuestObject(jv::Object& level, const std::string& name, jv::vec3 at, float scale) {
    jv::Object& guest = level.AddChild(name);
    guest.SetPosition(at);
    guest.SetLocalScale(jv::vec3(scale));
    return guest;
}

// The arrow's outline from the tip (bottom) to the top of the shaft, `grow` metres outside the arrow.
std::vector<glm::vec2> ArrowProfile(float grow) {
    const float head = kArrowHeadRadius + grow;
    const float shaft = kArrowShaftRadius + grow;
    const float neck = kArrowHeadHeight;
    const float top = kArrowHeadHeight + kArrowShaftHeight + grow;
    return {{0.0f, -grow * 1.5f}, {head, neck}, {head, neck}, {shaft, neck},
            {shaft, neck},        {shaft, top}, {shaft, top}, {0.0f, top}};
}

// The arrow, pointing down, and round it a shell turned inside out: only its far side is drawn, so it
// shows as an ink rim round the arrow from any side.
art::SharedMesh ArrowMesh() {
    return art::MeshCache::Shared().Get("queuecut-arrow", 0, 1.0f, [](std::uint32_t, float detail) {
        return art::MeshBuilder(detail)
            .Lathe({.profile = ArrowProfile(0.0f), .colour = kMarkColour, .gloss = art::Gloss::Paint, .segments = 16})
            .Build();
    });
}

art::SharedMesh ArrowOutlineMesh() {
    return art::MeshCache::Shared().GetWithoutCaster(
        "queuecut-arrow-outline", 0, 1.0f, [](std::uint32_t, float detail) {
            std::vector<glm::vec2> inside = ArrowProfile(kOutlineWidth);
            std::reverse(inside.begin(), inside.end());
            return art::MeshBuilder(detail)
                .Lathe({.profile = inside, .colour = art::Palette::Ink, .segments = 16})
                .Build();
        });
}

art::SharedMesh DiscMesh() {
    return art::MeshCache::Shared().GetWithoutCaster("queuecut-disc", 0, 1.0f, [](std::uint32_t, float detail) {
        return art::MeshBuilder(detail)
            .Lathe({.profile = {{kDiscRadius, 0.0f}, {0.0f, 0.0f}}, .colour = kMarkColour, .segments = 24})  // faces up
            .Build();
    });
}

art::SharedMesh RingMesh() {
    return art::MeshCache::Shared().GetWithoutCaster("queuecut-ring", 1, 1.0f, [](std::uint32_t, float detail) {
        return art::MeshBuilder(detail)
            .Torus({.radius = kDiscRadius, .thickness = kRingThickness, .colour = kMarkColour, .sides = 3})
            .Build();
    });
}

void AddGroundMark(jv::Object& player) {
    const jv::Material glow{.tint = {1.0f, 1.0f, 1.0f, kDiscAlpha},
                            .emission = kMarkGlow,
                            .transparent = true,
                            .unlit = true,
                            .castsShadow = false,
                            .receivesShadow = false};
    jv::Object& disc = player.AddChild("Disc");
    disc.SetLocalPosition({0.0f, kMarkLift, 0.0f});
    disc.Add<jv::MeshRenderer>(DiscMesh(), glow);
    jv::Object& ring = player.AddChild("Ring");
    ring.SetLocalPosition({0.0f, kMarkLift + kRingThickness, 0.0f});
    auto& renderer = ring.Add<jv::MeshRenderer>(RingMesh(), glow);
    jv::Tweens::Scale(ring, jv::vec3(kRingTo), kRingSeconds).SetEase(jv::Ease::OutSine).SetLoops(jv::kLoopForever);
    jv::MeshRenderer* fading = &renderer;
    jv::Tweens::Value(ring, 1.0f, 0.0f, kRingSeconds, [fading](float alpha) {
        fading->material.tint.a = alpha;
    }).SetLoops(jv::kLoopForever);
}

void AddArrow(jv::Object& player) {
    jv::Object& arrow = player.AddChild("Arrow");
    arrow.SetLocalPosition({0.0f, kArrowAbove, 0.0f});
    arrow.Add<jv::MeshRenderer>(ArrowMesh(),
                                jv::Material{.emission = kMarkGlow, .castsShadow = false, .perPixelLight = true});
    arrow.AddChild("Outline").Add<jv::MeshRenderer>(
        ArrowOutlineMesh(), jv::Material{.unlit = true, .castsShadow = false, .receivesShadow = false});
    jv::Tweens::MoveLocalAxis(arrow, jv::Axis::Y, kArrowAbove + kArrowBob, kArrowBobSeconds)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
}

void AddPlayerMarker(jv::Object& player) {
    AddGroundMark(player);
    AddArrow(player);
}

// Confetti over the player when it reaches the front; a puff where the guard makes a catch.
void AddMoments(jv::Object& level, QueueCutPlayerBehaviour& player, QueueCutEnemyTriggerArea& area) {
    auto& confetti = level.AddChild("Confetti").Add<art::Effect>(art::EffectSettings::Confetti());
    auto& puff = level.AddChild("Puff").Add<art::Effect>(art::EffectSettings::Puff());
    jv::Object* self = &player.GetObject();
    player.OnPlayerReachEnd.Subscribe(
        confetti, [&confetti, self] { confetti.Burst(self->Position() + jv::vec3(0.0f, kBurstHeight, 0.0f)); });
    area.TriggerEnter.Subscribe(puff, [&puff, self](const QueueCutEnemyTriggerArea::AfterCatch&) {
        puff.Burst(self->Position() + jv::vec3(0.0f, kBurstHeight, 0.0f));
    });
}

std::vector<QueueCutWaiter*> AddGuests(jv::Object& level, const LevelRow& row, jv::Object& lane,
                                       QueueCutInputManager& input) {
    std::vector<QueueCutWaiter*> waiters;
    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(row.seed, row.guests);
    const int playerPlace = PlayerPlace(row);
    int order = 1;
    for (int i = 0; i < row.guests - 1; ++i, ++order) {
        if (order - 1 == playerPlace) {
            ++order;
        }
        jv::Object& guest = AddGuestObject(level, "Guest", SlotPosition(order), 1.0f);
        auto& rig = guest.Add<art::GuestRig>(art::GuestRigSettings{
            .seed = seeds[static_cast<std::size_t>(i)],
            .detail = kGuestDetail,
            .clipOffset = 0.37f * static_cast<float>(i),
            .standingShadow = true,
            .triggers = GuestTriggers(),
        });
        waiters.push_back(&guest.Add<QueueCutWaiterBehaviour>(QueueCutWaiterSettings{.animator = &rig}));
    }
    jv::Object& player = AddGuestObject(level, "Player", SlotPosition(playerPlace + 1), kPlayerScale);
    auto& rig = player.Add<art::GuestRig>(art::GuestRigSettings{.seed = seeds.back() * 7 + 5,
                                                                .detail = kPlayerDetail,
                                                                .standingShadow = true,
                                                                .mood = std::nullopt,
                                                                .costume = kPlayerCostume,
                                                                .triggers = PlayerTriggers()});
    AddPlayerBody(player);
    AddPlayerMarker(player);
    waiters.push_back(&player.Add<QueueCutPlayerBehaviour>(QueueCutPlayerSettings{
        .animator = &rig,
        .inputManager = &input,
        .rigidbody = player.Get<jv::Rigidbody>(),
        .runPosition = &lane,
        .runSpeed = row.runSpeed,
    }));
    return waiters;
}

// A seed whose guest wears a cap: the guard.
QueueCutEnemyBehaviour& AddGuard(jv::Object& level, const LevelRow& row) {
    const jv::vec3 near{kLaneX, 0.0f, row.patrolNear};
    const jv::vec3 far{kLaneX, 0.0f, row.patrolFar};
    jv::Object& guard = AddGuestObject(level, "Guard", near, kGuardScale);
    guard.SetLocalEuler({0.0f, 180.0f, 0.0f});  // facing along its first leg, away from the gate
    auto& rig = guard.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = row.seed * 13 + 1,
        .detail = kGuardDetail,
        .clip = art::ClipId::Walk,
        .mood = art::Mood::Bored,
        .staff = true,
        .triggers =
            {{.name = "Catch", .clip = art::ClipId::Angry, .mood = art::Mood::Angry, .then = art::ClipId::Walk}},
    });
    AddCatchArea(guard);
    auto& area = guard.Add<QueueCutEnemyTriggerArea>();
    return guard.Add<QueueCutEnemyBehaviour>(QueueCutEnemySettings{
        .triggerArea = &area, .patrolPoints = {near, far}, .animator = &rig, .patrolTime = row.patrolTime});
}

void AddQueueLook(jv::Object& level, jv::Object& camera, const std::vector<QueueCutWaiter*>& waiters) {
    std::vector<art::GuestRig*> guests;
    for (QueueCutWaiter* waiter : waiters) {
        if (!dynamic_cast<QueueCutPlayerBehaviour*>(waiter)) {
            guests.push_back(waiter->GetObject().Get<art::GuestRig>());
        }
    }
    level.Add<art::GuestDistance>(
        art::GuestDistanceSettings{.camera = &camera, .guests = guests, .nearDetail = kGuestDetail});
    level.Add<QueueLook>(QueueLookSettings{.camera = &camera, .guests = std::move(guests)});
}

jv::Object& AddCamera(jv::Object& level, jv::vec3 playerAt) {
    jv::Object& camera = level.AddChild("Camera");
    camera.SetPosition(playerAt + kCameraOffset);
    camera.SetLocalEuler({kCameraPitch, kCameraYaw, 0.0f});
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>(jv::CameraSettings{.fieldOfView = kCameraFov});
    camera.Add<art::FitWidth>();
    return camera;
}

// The intro: from over the gate back along the queue to the player, then the level's start event.
void AddIntro(jv::Object& level, jv::Object& camera, QueueCutLevelManager& manager) {
    const jv::vec3 playing = camera.LocalPosition();
    const jv::vec3 overGate = SlotPosition(1) + kCameraOffset;
    const auto clip =
        jv::Clip::Make("Intro", kIntroSeconds)
            .Smooth()
            .Position("Camera", {{0.0f, overGate}, {kIntroHoldSeconds, overGate}, {kIntroSeconds, playing}})
            .Event(kIntroSeconds - kIntroEventLead, "StartLevel")
            .Build();
    // Once through, the intro leaves the camera to the follower.
    auto controller = jv::AnimatorController::Builder()
                          .State("Intro", clip)
                          .State("Done", nullptr)
                          .Transition("Intro", "Done")
                          .AtExit()
                          .Build();
    auto& animator = level.Add<jv::Animator>(jv::AnimatorSettings{.controller = controller});
    auto& relay = level.Add<QueueCutAnimEventTrigger>();
    relay.TriggerEvent.Subscribe(&manager, &QueueCutLevelManager::Init);
    animator.On(level, "StartLevel", [&relay](const jv::AnimationEvent&) { relay.AnimationEvent(); });
}

struct Canvas {
    jv::Object* root = nullptr;
    QueueCutInputManager* input = nullptr;
    jv::Text* seats = nullptr;
};

// The touch area over the whole screen, the seat counter under the panel, and the hint with its hand,
// which leave at the first press.
Canvas AddCanvas(jv::Object& level) {
    Canvas canvas;
    canvas.root = &level.AddChild("Canvas");
    canvas.root->Add<jv::RectTransform>();
    canvas.root->Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(*canvas.root, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    canvas.input = &touch.Add<QueueCutInputManager>();
    const art::PillWidget pill = art::AddPill(
        *canvas.root, "Seats", art::At({1.0f, 1.0f}, {-170.0f, -360.0f}, {216, 72}), "\xF0\x9F\x8E\xA2", "00");
    canvas.seats = pill.amount;
    jv::Text& hint = art::AddHint(*canvas.root, "HOLD TO CUT THE LINE!");
    jv::Text& hand = art::AddHand(*canvas.root, "Hand", art::At({0.5f, 0.0f}, {140.0f, 420.0f}, {216, 216}));
    jv::Object* hintObject = &hint.GetObject();
    jv::Object* handObject = &hand.GetObject();
    canvas.input->OnSelected.Subscribe(*hintObject, [hintObject, handObject] {
        hintObject->SetActive(false);
        handObject->SetActive(false);
    });
    return canvas;
}

void BuildLevel(jv::Object& level, const LevelRow& row) {
    jv::Object& lane = level.AddChild("RunLane");
    lane.SetPosition({kLaneX, 0.0f, 0.0f});
    jv::Object& gate = level.AddChild("Gate");
    gate.SetPosition(kGate);
    const Canvas canvas = AddCanvas(level);
    std::vector<QueueCutWaiter*> waiters = AddGuests(level, row, lane, *canvas.input);
    QueueCutPlayerBehaviour* player = static_cast<QueueCutPlayerBehaviour*>(waiters.back());
    jv::Object& camera = AddCamera(level, player->GetObject().Position());
    auto& follower = camera.Add<QueueCutCameraFollower>(QueueCutCameraFollowerSettings{.target = &player->GetObject()});
    AddQueueLook(level, camera, waiters);
    const jv::Template slot("Slot", [](jv::Object& object) { object.Add<QueueCutSlotBehaviour>(); });
    auto& queue = level.AddChild("Queue").Add<QueueCutQueueManager>(QueueCutQueueSettings{
        .playerQueueOrder = row.playerQueueOrder,
        .slotPrefab = slot,
        .waiters = waiters,
        .queueMoveInterval = row.interval,
        .queueMoveSpeed = kQueueMoveSpeed,
        .endPoint = &gate,
        .camFollower = &follower,
        .seats = {.seatText = canvas.seats, .startSeatCount = row.seats},
    });
    QueueCutEnemyBehaviour& guard = AddGuard(level, row);
    AddMoments(level, *player, *guard.GetObject().Get<QueueCutEnemyTriggerArea>());
    auto& manager = level.Add<QueueCutLevelManager>(QueueCutLevelSettings{
        .camera = camera.Get<jv::Camera>(), .canvas = canvas.root, .enemy = &guard, .queueManager = &queue});
    AddIntro(level, camera, manager);
}

}  // namespace

std::vector<jv::Template> LevelTemplates() {
    return UseReadyComponents::LevelTemplatesOf(kLevels, &BuildLevel);
}

}  // namespace MiniGames::QueueCut_Minigame
