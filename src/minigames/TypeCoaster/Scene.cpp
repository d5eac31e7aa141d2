// TypeCoaster's scene: a chase camera that follows the level's cart, and the mini-game's canvas with the
// keyboard above the banner and the "TYPE TO START" hint over it. The level variants (Levels.cpp) bring
// the track, the park around it and the cart.

#include "art/CoasterRide.h"
#include "art/Light.h"
#include "components/Keyboard.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/TypeCoaster/KeyboardLook.h"
#include "minigames/TypeCoaster/TypeCoaster.h"
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterMinigameManager.h"

namespace MiniGames::TypeCoaster_Minigame {
namespace {

using namespace TypeCoasterScripts;

constexpr int kEndGameScore = 150;
constexpr float kHintSize = 72.0f;
constexpr float kHintAboveKeyboard = 70.0f;
// Behind the cart, above its riders' heads and a little out to their right, looking at a point below and
// ahead of it: the cart rides just above the keyboard, the riders facing the camera, and the track ahead
// climbs the screen beside and over their heads to about 20 metres before it reaches the top panel.
constexpr jv::vec3 kChaseOffset{1.1f, 3.5f, -4.6f};
constexpr jv::vec3 kLookPoint{0.0f, -1.1f, 4.0f};    // below and ahead of the cart
constexpr jv::vec3 kOverviewArm{0.0f, 0.0f, -4.5f};  // extra pull-back before the first key, the cart in view
constexpr float kStartGlideSeconds = 1.2f;

// The camera's arm: pulled back over the track until "Start", then in to the chase pose.
std::shared_ptr<const jv::AnimatorController> CameraController() {
    const auto overview = jv::Clip::Make("Overview", 0.01f).Position("Arm", {{0.0f, kOverviewArm}}).Build();
    const auto start = jv::Clip::Make("Start", kStartGlideSeconds)
                           .Smooth()
                           .Position("Arm", {{0.0f, kOverviewArm}, {kStartGlideSeconds, jv::vec3(0.0f)}})
                           .Build();
    const auto ride = jv::Clip::Make("Ride", 0.01f).Position("Arm", {{0.0f, jv::vec3(0.0f)}}).Build();
    return jv::AnimatorController::Builder()
        .Trigger(TypeCoasterMinigameManager::kStartTrigger)
        .Float(TypeCoasterMinigameManager::kSpeedParameter)
        .State("Overview", overview)
        .State("Start", start)
        .State("Ride", ride)
        .FromAny("Start")
        .When(TypeCoasterMinigameManager::kStartTrigger)
        .Transition("Start", "Ride")
        .AtExit()
        .Build();
}

// Follows whichever cart the running level has (the level is built after the camera).
class FollowLevelCart : public jv::Component {
public:
    FollowLevelCart(jv::Object* root, jv::CameraRig* rig) : _root(root), _rig(rig) {}

protected:
    void OnLateFrame() override {
        if (_cart.Get()) {
            return;
        }
        auto* cart = _root->GetInChildren<TypeCoasterCartBehaviour>();
        if (!cart) {
            return;
        }
        _cart = &cart->GetObject();
        jv::Object& ahead = cart->GetObject().AddChild("LookAhead");
        ahead.SetLocalPosition(kLookPoint);
        _rig->SetFollow(&cart->GetObject());
        _rig->SetLookAt(&ahead);
        _rig->Snap();
    }

private:
    jv::Object* _root;
    jv::CameraRig* _rig;
    jv::Ref<jv::Object> _cart;
};

jv::Camera& AddCamera(jv::Object& root, jv::Animator*& animator) {
    jv::Object& rig = root.AddChild("CameraRig");
    auto& follow = rig.Add<jv::CameraRig>(jv::CameraRigSettings{
        .offset = kChaseOffset, .followDamping = 0.25f, .lookDamping = 0.15f, .noiseAmplitude = 0.4f});
    jv::Object& arm = rig.AddChild("Arm");
    arm.SetLocalPosition(kOverviewArm);
    jv::Object& camera = arm.AddChild("Camera");
    camera.SetTag("MainCamera");
    auto& cameraComponent = camera.Add<jv::Camera>(art::RideCameraSettings());
    animator = &rig.Add<jv::Animator>(jv::AnimatorSettings{.controller = CameraController()});
    rig.Add<FollowLevelCart>(&root, &follow);
    return cameraComponent;
}

void AddHint(jv::Object& canvas) {
    jv::Object& hint =
        jv::CreateElement(canvas, "TypeToStart",
                          {.anchorMin = {0.5f, 0},
                           .anchorMax = {0.5f, 0},
                           .anchoredPosition = {0, kKeyboardBottom + kKeyboardHeight + kHintAboveKeyboard},
                           .sizeDelta = {1000, 120}});
    hint.Add<jv::Text>(jv::TextSettings{
        .text = "TYPE TO START", .layout = {.fontSize = kHintSize, .wrap = false}, .look = jv::ChunkyLook()});
}

void BuildMiniGame(jv::Object& root) {
    const jv::LightingSettings lighting = art::RideLighting();
    jv::SceneDrawer::Lighting() = lighting;
    jv::Animator* cameraAnimator = nullptr;
    jv::Camera& camera = AddCamera(root, cameraAnimator);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    VirtualKeyboard::Keyboard& keyboard = BuildKeyboard(canvas);
    DrawSceneAboveKeyboard(keyboard, camera);
    AddHint(canvas);

    root.Add<TypeCoasterMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::TyperCoaster,
                                                .endGameScore = kEndGameScore,
                                                .lightAndShadow = {.skybox = MiniGameSystem::SkyLook::From(lighting)}},
        TypeCoasterSettings{
            .camera = &camera,
            .canvas = &canvas,
            .keyboard = &keyboard,
            .typeToStart = canvas.Find("TypeToStart"),
            .cameraAnimator = cameraAnimator,
            .levelTemplates = LevelTemplates(),
        });
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("TypeCoaster", BuildMiniGame, false);
}

}  // namespace MiniGames::TypeCoaster_Minigame
