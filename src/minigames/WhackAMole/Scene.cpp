// WhacAMole's scene: the booth (the stall kit with onlookers instead of a served guest) with its camera,
// which moves in once play starts, and the mini-game's canvas: a touch area over the whole screen for the
// first tap, and the tap-to-start prompt (a pointing hand at the coin and a hint). The level variants,
// cabinet and all, come from Levels.cpp.

#include "art/Effects.h"
#include "art/Light.h"
#include "art/StallScene.h"
#include "art/widgets/Widgets.h"
#include "components/GenericInputHandler.h"
#include "components/LevelResultMoments.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/WhackAMole/WhacAMoleLevelManager.h"
#include "minigames/WhackAMole/WhacAMoleMinigameManager.h"
#include "minigames/WhackAMole/WhackAMole.h"

namespace MiniGames::WhacAMole_Minigame {
namespace {

using namespace WhacAMoleScripts;

constexpr int kEndGameScore = 150;
constexpr std::uint32_t kBoothSeed = 9;
constexpr int kOnlookers = 3;                        // guests watching, who cheer a win and grieve a loss
constexpr jv::vec3 kCameraMoveIn{0.0f, 0.5f, 0.9f};  // metres the camera rises and comes closer at the start
constexpr float kStartPitchDegrees = 20.0f;          // the whole cabinet in view, its coin slot too
constexpr float kPlayPitchDegrees = 32.0f;           // and looks down into the holes
constexpr float kCameraMoveSeconds = 1.2f;

// The pointing hand at the coin, tapping.
constexpr jv::vec2 kHandSize{240.0f, 240.0f};
constexpr jv::vec2 kHandAt{780.0f, 560.0f};  // the fingertip, canvas units from the bottom left
constexpr float kHandTapScale = 0.85f;
constexpr float kHandTapSeconds = 0.35f;

// The camera stands still until "Speed" is set, then moves in once.
std::shared_ptr<const jv::AnimatorController> CameraController(jv::vec3 rest) {
    const jv::vec3 restEuler(kStartPitchDegrees, 0.0f, art::CameraPresets::Stall.rollDegrees);
    const jv::vec3 playEuler(kPlayPitchDegrees, 0.0f, art::CameraPresets::Stall.rollDegrees);
    const auto approach = jv::Clip::Make("Approach", kCameraMoveSeconds)
                              .Smooth()
                              .Position("", {{0.0f, rest}, {kCameraMoveSeconds, rest + kCameraMoveIn}})
                              .Euler("", {{0.0f, restEuler}, {kCameraMoveSeconds, playEuler}})
                              .Build();
    return jv::AnimatorController::Builder()
        .Float("Speed", 0.0f)
        .State({.name = "Approach", .clip = approach, .speedParameter = "Speed"})
        .Build();
}

// The tap-to-start prompt: the hand tapping at the coin and the hint.
jv::Object& AddTapToStart(jv::Object& canvas) {
    jv::Object& prompt = jv::CreateStretched(canvas, "TapToStart");
    art::AddPressingHand(
        prompt, {.at = kHandAt, .size = kHandSize, .pressScale = kHandTapScale, .pressSeconds = kHandTapSeconds});
    art::AddHint(prompt, "TAP TO INSERT A COIN").raycastTarget = false;
    return prompt;
}

// How a level's result looks beyond the cabinet: the onlookers cheer a win and grieve a loss.
void AddResultMoments(jv::Object& root, const WhacAMoleMinigameManager& manager,
                      std::vector<art::GuestRig*> onlookers) {
    root.Add<UseReadyComponents::LevelResultMoments<WhacAMoleLevelManager>>(
        [&manager] { return manager.CurrentLevel(); },
        [onlookers = std::move(onlookers)](WhacAMoleLevelManager&, bool isSuccess) {
            for (art::GuestRig* onlooker : onlookers) {
                onlooker->SetMood(isSuccess ? art::Mood::Joy : art::Mood::Sad);
                onlooker->Play(isSuccess ? art::ClipId::Cheer : art::ClipId::Sad);
            }
        });
}

void BuildMiniGame(jv::Object& root) {
    const art::StallScene booth =
        art::BuildStallScene(root, {.seed = kBoothSeed, .queueLength = kOnlookers, .counter = false});
    booth.hero->GetObject().Destroy();  // the cabinet stands in the hero's place
    auto& cameraAnimator = booth.camera->Add<jv::Animator>(
        jv::AnimatorSettings{.controller = CameraController(booth.camera->LocalPosition())});

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<GenericInputHandler>();
    jv::Object& prompt = AddTapToStart(canvas);

    auto& manager = root.Add<WhacAMoleMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::WhacAMole,
                                                .endGameScore = kEndGameScore},
        WhacAMoleSettings{
            .camera = booth.camera->Get<jv::Camera>(),
            .canvas = &canvas,
            .inputHandler = &input,
            .tapToStartParent = &prompt,
            .cameraAnimator = &cameraAnimator,
            .levelTemplates = LevelTemplates(),
        });
    AddResultMoments(root, manager, booth.queue);
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("WhacAMole", BuildMiniGame, false);
}

}  // namespace MiniGames::WhacAMole_Minigame
