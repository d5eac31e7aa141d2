// WaterSlideHandler's scene: a slide tower on the lawn, its face a grid of pipe sockets with the fixed inlet
// at the top and the outlet over a pool at the foot, the guest waiting on the tower's roof, the park
// beyond, a still camera, and the mini-game's canvas with a hand on one wrong tile and the hint. The slide
// layouts come from Levels.cpp.

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Backdrop.h"
#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "art/Park.h"
#include "art/Stream.h"
#include "art/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/PipeTile.h"
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"
#include "minigames/WaterSlideHandler/WaterSlideHandleGuestBehaviour.h"
#include "minigames/WaterSlideHandler/WaterSlideHandler.h"

namespace MiniGames::WaterSlideHandler_Minigame {
namespace {

using namespace WaterSlideHandlerScripts;

constexpr int kEndGameScore = 150;
constexpr std::uint32_t kParkSeed = 35;
constexpr std::uint32_t kGuestSeed = 12;
constexpr int kShuffledPipeCount = 20;  // every tile of the shorter slides, most of the longest
constexpr float kDetail = 1.0f;

constexpr art::CameraPreset kTowerCamera{.verticalFovDegrees = 50.0f,
                                         .pitchDownDegrees = 3.0f,
                                         .height = 5.4f,
                                         .back = 15.0f,
                                         .fogNear = 30.0f,
                                         .fogFar = 160.0f};

// The tower: its face stands at z = 0, the tiles in front of it.
constexpr float kBoardMargin = 0.3f;  // metres of face around the grid
constexpr float kBoardDepth = 0.6f;   // metres
constexpr float kBoardBehind = 0.4f;  // metres from the tiles' middle to the face's middle
constexpr float kSocketHalf = kCell * 0.44f;
constexpr float kSocketZ = kBoardBehind - kBoardDepth * 0.5f - 0.04f;  // proud of the face, so they never fight it
const art::Colour kBoardColour = art::Hex(0x7FD8E8);
const art::Colour kSocketColour = art::Hex(0x5BB8CF);
const art::Colour kRoofColour = art::Hex(0xFF6FB5);

// The pool at the tower's foot, under the outlet.
constexpr float kPoolForward = 2.2f;  // metres from the face towards the camera
constexpr float kPoolScale = 0.7f;

// The guest: waits on the roof, walks to the inlet and drops in; comes out of the outlet into the pool.
constexpr float kGuestScale = 0.75f;
constexpr float kWalkSeconds = 2.6f;
constexpr float kDropSeconds = 0.5f;
constexpr float kFlySeconds = 0.7f;
constexpr float kSwimSeconds = 0.4f;
constexpr float kRoofWaitColumn = 2.0f;  // grid columns from the left where the guest waits

// The hand and hint.
constexpr jv::vec2 kHandSize{216.0f, 216.0f};
constexpr float kHandTapScale = 0.85f;
constexpr float kHandTapSeconds = 0.35f;

jv::vec3 InletMouth() {
    return CellPosition(kInletColumn, -1) + jv::vec3(0.0f, kCell * 0.5f, 0.0f);
}

jv::vec3 OutletMouth() {
    return CellPosition(kOutletColumn, kRows) - jv::vec3(0.0f, kCell * 0.5f, 0.0f);
}

float RoofHeight() {
    return CellPosition(0, -1).y + kCell * 0.5f + kBoardMargin;
}

jv::vec3 PoolCentre() {
    return {OutletMouth().x, 0.02f, -kPoolForward};
}

void AddTower(jv::Object& root) {
    const float width = kColumns * kCell + 2.0f * kBoardMargin;
    const float top = RoofHeight();
    const art::SharedMesh mesh =
        art::MeshCache::Shared().Get("WaterSlideTower", 1, kDetail, [=](std::uint32_t, float d) {
            art::MeshBuilder builder{d};
            builder.RoundedBox({.centre = {0.0f, top * 0.5f, kBoardBehind},
                                .halfSize = {width * 0.5f, top * 0.5f, kBoardDepth * 0.5f},
                                .radius = 0.18f,
                                .colour = kBoardColour});
            builder.RoundedBox({.centre = {0.0f, top, kBoardBehind},
                                .halfSize = {width * 0.5f + 0.12f, 0.12f, kBoardDepth * 0.5f + 0.12f},
                                .radius = 0.1f,
                                .colour = kRoofColour});
            for (int column = 0; column < kColumns; ++column) {
                for (int row = 0; row < kRows; ++row) {
                    builder.RoundedBox({.centre = CellPosition(column, row) + jv::vec3(0.0f, 0.0f, kSocketZ),
                                        .halfSize = {kSocketHalf, kSocketHalf, 0.1f},
                                        .radius = 0.08f,
                                        .colour = kSocketColour});
                }
            }
            return builder.Build();
        });
    root.AddChild("Tower").Add<jv::MeshRenderer>(mesh, jv::Material{.perPixelLight = true});
}

void AddGround(jv::Object& root) {
    root.AddChild("Lawn").Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Grass, kParkSeed, 0.5f),
                                                jv::Material{.receivesShadow = true, .softShadow = true});
    jv::Object& pool = root.AddChild("Pool");
    pool.SetLocalPosition(PoolCentre());
    pool.SetLocalScale(jv::vec3(kPoolScale, 1.0f, kPoolScale));
    pool.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Water, kParkSeed, kDetail), jv::Material{});
    for (float side : {-1.0f, 1.0f}) {
        jv::Object& tree = root.AddChild("Tree");
        tree.SetLocalPosition({side * 4.2f, 0.0f, 3.0f});
        tree.Add<jv::MeshRenderer>(art::ParkPiece(art::Piece::Tree, kParkSeed + (side > 0.0f ? 1u : 2u), 0.7f),
                                   jv::Material{});
    }
    art::SpawnBackdrop(root, {.seed = kParkSeed, .detail = 0.5f, .nearEdge = 14.0f});
}

// The guest's moves. "EnterPipe": walk along the roof to the inlet and drop in (then "EnteredPipe");
// "ExitPipe": shoot out of the outlet into the pool.
std::shared_ptr<const jv::AnimatorController> GuestController() {
    const jv::vec3 wait(CellPosition(0, -1).x + kRoofWaitColumn * kCell, RoofHeight(), 0.0f);
    const jv::vec3 aboveInlet(InletMouth().x, RoofHeight(), 0.0f);
    const jv::vec3 inside = InletMouth() - jv::vec3(0.0f, kCell * 0.5f, 0.0f);
    const jv::vec3 mouth = OutletMouth() - jv::vec3(0.0f, 0.3f, 0.4f);
    const jv::vec3 splash = PoolCentre() - jv::vec3(0.0f, 0.35f, 0.0f);
    const jv::vec3 arc = (mouth + splash) * 0.5f + jv::vec3(0.0f, 0.6f, 0.0f);
    const auto waiting = jv::Clip::Make("Wait", 0.01f).Position("", {{0.0f, wait}}).Build();
    const float enter = kWalkSeconds + kDropSeconds;
    const auto entering =
        jv::Clip::Make("EnterPipe", enter)
            .Position("", {{0.0f, wait}, {kWalkSeconds, aboveInlet}, {enter, inside}})
            .Scale("", {{0.0f, jv::vec3(1.0f)}, {kWalkSeconds, jv::vec3(1.0f)}, {enter, jv::vec3(0.0f)}})
            .Event(0.0f, "Walk")
            .Event(kWalkSeconds, "Slide")
            .Event(enter, WaterSlideHandleGuestBehaviour::kEnteredEvent)
            .Build();
    const auto inPipe =
        jv::Clip::Make("Inside", 0.01f).Position("", {{0.0f, inside}}).Scale("", {{0.0f, jv::vec3(0.0f)}}).Build();
    const float exit = kFlySeconds + kSwimSeconds;
    const auto exiting =
        jv::Clip::Make("ExitPipe", exit)
            .Smooth()
            .Position("", {{0.0f, mouth}, {kFlySeconds * 0.5f, arc}, {kFlySeconds, splash}, {exit, splash}})
            .Scale("", {{0.0f, jv::vec3(0.6f)}, {kFlySeconds * 0.5f, jv::vec3(1.0f)}, {exit, jv::vec3(1.0f)}})
            .Event(0.0f, "Slide")
            .Event(kFlySeconds, "Splash")
            .Build();
    const auto swimming = jv::Clip::Make("Swim", 0.01f).Position("", {{0.0f, splash}}).Build();
    return jv::AnimatorController::Builder()
        .Trigger(WaterSlideHandleGuestBehaviour::kEnterTrigger)
        .Trigger(WaterSlideHandleGuestBehaviour::kExitTrigger)
        .State("Wait", waiting)
        .State("EnterPipe", entering)
        .State("Inside", inPipe)
        .State("ExitPipe", exiting)
        .State("Swim", swimming)
        .FromAny("EnterPipe")
        .When(WaterSlideHandleGuestBehaviour::kEnterTrigger)
        .FromAny("ExitPipe")
        .When(WaterSlideHandleGuestBehaviour::kExitTrigger)
        .Transition("EnterPipe", "Inside")
        .AtExit()
        .Transition("ExitPipe", "Swim")
        .AtExit()
        .Build();
}

// The guest's body follows the moves' events: a walk, the slide pose, a splash and a cheer in the pool.
class GuestPoses : public jv::Component {
public:
    GuestPoses(jv::Animator* animator, art::GuestRig* rig, art::Effect* splash, art::Effect* confetti)
        : _animator(animator), _rig(rig), _splash(splash), _confetti(confetti) {}

protected:
    void OnCreate() override {
        _animator->On(*this, "Walk", [this](const jv::AnimationEvent&) { _rig->Play(art::ClipId::Walk); });
        _animator->On(*this, "Slide", [this](const jv::AnimationEvent&) { _rig->Play(art::ClipId::Slide); });
        _animator->On(*this, "Splash", [this](const jv::AnimationEvent&) { Splash(); });
    }

private:
    void Splash() {
        _rig->SetMood(art::Mood::Joy);
        _rig->Play(art::ClipId::Cheer);
        _splash->Burst(PoolCentre());
        _confetti->Burst(PoolCentre() + jv::vec3(0.0f, 1.5f, 0.0f));
    }

    jv::Animator* _animator;
    art::GuestRig* _rig;
    art::Effect* _splash;
    art::Effect* _confetti;
};

// While the guest is inside the slide a small copy of them rides down it, over each tile as the rules pulse
// it (one tile every step, after a step's wait), so that the slide is seen being ridden.
class PipeRider : public jv::Component {
public:
    static constexpr float kScale = kGuestScale * 0.75f;
    static constexpr jv::vec3 kOverTile{0.0f, -0.2f, -0.45f};  // metres from a tile's middle, towards the camera

    PipeRider(jv::Animator* animator, jv::Object* rider) : _animator(animator), _rider(rider) {}

protected:
    void OnCreate() override {
        _rider->SetActive(false);
        _animator->On(*this, WaterSlideHandleGuestBehaviour::kEnteredEvent,
                      [this](const jv::AnimationEvent&) { Ride(); });
    }

private:
    void Ride() {
        jv::Object* root = GetObject().Parent();
        auto* level = root ? root->GetInChildren<WaterPipeLevelBehaviour>() : nullptr;
        if (!level || level->AllPipes().empty()) {
            return;
        }
        _path.clear();
        for (const PipeCellBehaviour* pipe : level->AllPipes()) {
            _path.push_back(pipe->GetObject().Position() + kOverTile);
        }
        _rider->SetActive(true);
        const float steps = static_cast<float>(_path.size() + 1);
        const float seconds = steps * WaterPipeLevelBehaviour::kPipeStepSeconds;
        jv::Object* rider = _rider;
        jv::Tweens::Value(GetObject(), 0.0f, steps, seconds, [this](float step) {
            Place(step - 1.0f);
        }).OnComplete([rider] { rider->SetActive(false); });
    }

    // `along` counts tiles from the first; between two it glides from one to the next.
    void Place(float along) {
        const float clamped = std::clamp(along, 0.0f, static_cast<float>(_path.size() - 1));
        const auto from = static_cast<std::size_t>(clamped);
        const std::size_t to = std::min(from + 1, _path.size() - 1);
        _rider->SetPosition(glm::mix(_path[from], _path[to], clamped - static_cast<float>(from)));
    }

    jv::Animator* _animator;
    jv::Object* _rider;
    std::vector<jv::vec3> _path;
};

WaterSlideHandleGuestBehaviour& AddGuest(jv::Object& root) {
    jv::Object& guest = root.AddChild("Guest");
    auto& animator = guest.Add<jv::Animator>(jv::AnimatorSettings{.controller = GuestController()});
    jv::Object& body = guest.AddChild("Body");
    body.SetLocalScale(jv::vec3(kGuestScale));
    auto& rig = body.Add<art::GuestRig>(art::GuestRigSettings{.seed = kGuestSeed, .clip = art::ClipId::Wave});
    auto& splash = root.AddChild("Splash").Add<art::Effect>(art::EffectSettings::Splash());
    auto& confetti = root.AddChild("Confetti").Add<art::Effect>(art::EffectSettings::Confetti());
    guest.Add<GuestPoses>(&animator, &rig, &splash, &confetti);
    jv::Object& rider = root.AddChild("PipeRider");
    rider.SetLocalScale(jv::vec3(PipeRider::kScale));
    rider.Add<art::GuestRig>(art::GuestRigSettings{.seed = kGuestSeed, .clip = art::ClipId::Slide});
    guest.Add<PipeRider>(&animator, &rider);
    return guest.Add<WaterSlideHandleGuestBehaviour>(&animator);
}

// The rules set the water's rate; the stream at the outlet shows it.
class WaterToStream : public jv::Component {
public:
    WaterToStream(WaterFlow* flow, art::Stream* stream) : _flow(flow), _stream(stream) {}

protected:
    void OnFrame() override { _stream->SetRateOverTime(_flow->rateOverTime); }

private:
    WaterFlow* _flow;
    art::Stream* _stream;
};

WaterFlow& AddWater(jv::Object& root) {
    jv::Object& water = root.AddChild("Water");
    water.SetLocalPosition(OutletMouth());
    art::EffectSettings drops = art::EffectSettings::Splash();
    drops.direction = glm::normalize(jv::vec3(0.0f, -0.2f, -1.0f));
    // Big drops that swell as they fall, so that the stream reads as a gush as wide as the pipe.
    drops.spreadDegrees = 20.0f;
    drops.speed = 4.2f;
    drops.size = {0.34f, 0.4f};
    drops.growth = 1.1f;
    auto& stream = water.Add<art::Stream>(art::StreamSettings{.particles = drops});
    auto& flow = water.Add<WaterFlow>();
    water.Add<WaterToStream>(&flow, &stream);
    return flow;
}

// The hand taps on the tile the rules chose to teach with; the prompt leaves once a tile has been turned.
class TapPrompt : public jv::Component {
public:
    TapPrompt(const WaterPipeMinigameManager& manager, jv::Object* hand) : _manager(manager), _hand(hand) {}

protected:
    void OnLateFrame() override {
        WaterPipeLevelBehaviour* level = _manager.CurrentLevel();
        if (!level || !level->TutorialPointPipe) {
            return;
        }
        if (Begun(*level)) {
            GetObject().SetActive(false);
            return;
        }
        jv::Camera* camera = const_cast<WaterPipeMinigameManager&>(_manager).MiniGameCamera();
        auto* rect = _hand->Get<jv::RectTransform>();
        jv::RectTransform* parent = rect->ParentRect();
        const jv::vec3 screen = camera->WorldToScreenPoint(level->TutorialPointPipe->GetObject().Position());
        rect->anchoredPosition = parent->ScreenToLocal(jv::vec2(screen)) - parent->LocalRect().min;
    }

private:
    static bool Begun(const WaterPipeLevelBehaviour& level) {
        for (const PipeCellBehaviour* pipe : level.AllPipes()) {
            if (jv::Tweens::IsTweening(pipe->GetObject())) {
                return true;
            }
        }
        return false;
    }

    const WaterPipeMinigameManager& _manager;
    jv::Object* _hand;
};

jv::Object& AddPrompt(jv::Object& canvas) {
    jv::Object& prompt = jv::CreateStretched(canvas, "TapPrompt");
    jv::Object& hand = jv::CreateElement(
        prompt, "Hand", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 1.0f}, .sizeDelta = kHandSize});
    art::AddHand(hand, "Glyph", art::Filling()).raycastTarget = false;
    jv::Tweens::Scale(hand, jv::vec3(kHandTapScale), kHandTapSeconds)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
    art::AddHint(prompt, "TAP THE PALE PIPES").raycastTarget = false;
    return prompt;
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(art::LightPresets::Day(), kTowerCamera);
    AddGround(root);
    AddTower(root);
    jv::Object& cameraObject = root.AddChild("Camera");
    const art::CameraPose pose = art::CameraPoseOf(kTowerCamera);
    cameraObject.SetLocalPosition(pose.position);
    cameraObject.SetLocalRotation(pose.rotation);
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.Add<jv::Camera>(art::CameraSettingsOf(kTowerCamera));

    jv::Object& fixed = root.AddChild("Fixed");
    const PipeJoint upright{PipeShape::Straight, 90};
    auto* inlet = AddPipeTile(fixed, "Inlet", CellPosition(kInletColumn, -1), upright).Get<PipeCellBehaviour>();
    auto* outlet = AddPipeTile(fixed, "Outlet", CellPosition(kOutletColumn, kRows), upright).Get<PipeCellBehaviour>();
    std::vector<WaterPipeLevelBehaviour*> levels = BuildLevels(root);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& prompt = AddPrompt(canvas);

    auto& manager = root.Add<WaterPipeMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::WaterSliderHandler,
                                                .endGameScore = kEndGameScore},
        WaterPipeSettings{
            .waterPipeCamera = &camera,
            .miniGameCanvas = &canvas,
            .waterPipeLevels = std::move(levels),
            .guestBehaviour = &AddGuest(root),
            .waterParticle = &AddWater(root),
            .firstPipe = inlet,
            .lastPipe = outlet,
            .shuffledPipeCount = kShuffledPipeCount,
        });
    prompt.Add<TapPrompt>(manager, prompt.Find("Hand"));
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("WaterSlideHandler", BuildMiniGame, false);
}

}  // namespace MiniGames::WaterSlideHandler_Minigame
