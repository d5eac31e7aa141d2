// RollerCoasterEnergy's scene: the following camera, the day light, and the canvas: a touch area over the
// whole screen, the battery gauge on the left with its glow and a battery icon, the speed readout at the
// bottom, the hold hint (a hand pressing over "HOLD TO POWER"), which leaves at the first touch, and a card
// beside the gauge that says what the battery is for, which stays a few seconds into play so that the
// gauge is seen to drain while it is read. The level variants come from Levels.cpp.

#include "art/CoasterRide.h"
#include "art/Light.h"
#include "art/widgets/Widgets.h"
#include "components/GenericInputHandler.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterBatteryUIController.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCameraFollower.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyMinigameManager.h"

namespace MiniGames::RollerCoasterEnergy_Minigame {
namespace {

using namespace RollerCoasterEnergyScripts;

constexpr jv::vec2 kGaugeSize{104.0f, 520.0f};  // canvas units
constexpr jv::vec2 kGaugeOffset{110.0f, 0.0f};  // from the left edge's middle
constexpr float kGlowMargin = 12.0f;
constexpr float kIconSize = 88.0f;
constexpr int kEndGameScore = 150;             // primary money for a win
constexpr float kReadoutAboveBottom = 330.0f;  // clear of the banner and the hint
constexpr float kHandAboveBottom = 560.0f;
constexpr float kPressDepth = 26.0f;  // canvas units the hand dips when it presses
constexpr jv::vec2 kCalloutSize{720.0f, 200.0f};
constexpr jv::vec2 kCalloutMargin{40.0f, 50.0f};  // canvas units of card round the lines, both sides together
constexpr float kCalloutLineSpacing = 1.25f;
constexpr float kCalloutGap = 30.0f;  // canvas units between the gauge and the card
// Above the gauge's middle: the card's top just under the panel and the mini-game's name plate (whose
// bottom is 440 canvas units from the top of a 1920-unit canvas), so that the plate, which flashes as the
// level begins, hides none of its first line, and the card covers sky and distant park, not the riders' faces.
constexpr float kCalloutRise = 405.0f;
constexpr float kCalloutSecondsIntoPlay = 4.0f;  // the card stays this long after the first touch
constexpr float kCalloutShrinkSeconds = 0.25f;

std::shared_ptr<const jv::AnimatorController> PressController() {
    const auto dip = jv::Bindings::Float("dip", [](jv::Object& target, float y) {
        if (auto* rect = target.Get<jv::RectTransform>()) {
            rect->anchoredPosition.y = y;
        }
    });
    const auto press =
        jv::Clip::Make("Press", 1.2f)
            .Loop()
            .Smooth()
            .Float("Hand", dip, {{0.0f, 0.0f}, {0.25f, -kPressDepth}, {0.8f, -kPressDepth}, {1.2f, 0.0f}})
            .Scale("Hand",
                   {{0.0f, jv::vec3(1.0f)}, {0.25f, jv::vec3(0.9f)}, {0.8f, jv::vec3(0.9f)}, {1.2f, jv::vec3(1.0f)}})
            .Build();
    return jv::AnimatorController::Builder().State("Press", press).Build();
}

RollerCoasterBatteryUIController& AddBattery(jv::Object& canvas) {
    jv::Object& holder = jv::CreateElement(canvas, "Battery",
                                           {.anchorMin = {0.0f, 0.5f},
                                            .anchorMax = {0.0f, 0.5f},
                                            .anchoredPosition = kGaugeOffset,
                                            .sizeDelta = kGaugeSize});
    jv::Object& glowObject = jv::CreateElement(
        holder, "Glow", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = jv::vec2(2.0f * kGlowMargin)});
    jv::Image& glow = glowObject.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f, 1.0f, 0.0f, 1.0f),
                                                                  .cornerRadius = kGaugeSize.x / 2 + kGlowMargin,
                                                                  .raycastTarget = false});
    glow.colour.a = 1.0f;
    art::BarWidget gauge = art::AddGauge(holder, "Gauge", art::At({0.5f, 0.5f}, {0.0f, 0.0f}, kGaugeSize));
    gauge.fill->bottomColour.reset();  // one colour, that of the charge
    gauge.fill->fillAmount = 1.0f;
    gauge.fill->colour = RollerCoasterBatteryUIController::kGreen;
    art::AddIcon(holder, "Icon", art::At({0.5f, 1.0f}, {0.0f, kIconSize * 0.7f}, jv::vec2(kIconSize)), "\U0001F50B",
                 kIconSize)
        .raycastTarget = false;
    jv::Text& speed = art::AddText(canvas, "Speed", art::At({0.5f, 0.0f}, {0.0f, kReadoutAboveBottom}, {600, 110}),
                                   "0 KM/h", art::TextRole::Title);
    speed.raycastTarget = false;
    return holder.Add<RollerCoasterBatteryUIController>(
        BatteryUISettings{.fillImageBar = gauge.fill, .shadowFillImage = &glow, .speedText = &speed});
}

// The hold hint: a hand pressing on the screen over "HOLD TO POWER".
jv::Object& AddTutorial(jv::Object& canvas) {
    jv::Object& tutorial = jv::CreateStretched(canvas, "Tutorial");
    jv::Object& press = jv::CreateElement(tutorial, "Press",
                                          {.anchorMin = {0.5f, 0.0f},
                                           .anchorMax = {0.5f, 0.0f},
                                           .anchoredPosition = {60.0f, kHandAboveBottom},
                                           .sizeDelta = {216.0f, 216.0f}});
    art::AddHand(press, "Hand", art::Filling()).raycastTarget = false;
    press.Add<jv::Animator>(jv::AnimatorSettings{.controller = PressController()});
    art::AddHint(tutorial, "HOLD TO POWER").raycastTarget = false;
    return tutorial;
}

// The battery explained once: a card pointing at the gauge. It leaves a few seconds after the first touch.
void AddBatteryCallout(jv::Object& canvas, GenericInputHandler& input) {
    const float x = kGaugeOffset.x + kGaugeSize.x / 2.0f + kCalloutGap + kCalloutSize.x / 2.0f;
    jv::Object& card = art::AddCard(canvas, "BatteryCallout", art::At({0.0f, 0.5f}, {x, kCalloutRise}, kCalloutSize));
    for (jv::Graphic* graphic : card.GetAllInChildren<jv::Graphic>(true)) {
        graphic->raycastTarget = false;
    }
    // Both lines in one text, so that the best fit gives them one size.
    jv::Text& label = art::AddText(card, "Lines", art::At({0.5f, 0.5f}, {0.0f, 0.0f}, kCalloutSize - kCalloutMargin),
                                   "HOLDING DRAINS THE BATTERY\nGRAB \U0001F50B TO RECHARGE!", art::TextRole::Hint,
                                   jv::Rgb(0x33205E));
    label.look.outline = 0.0f;
    label.look.shadow = 0.0f;
    label.layout.bestFit = true;
    label.layout.maxSize = art::RoleSize(art::TextRole::Hint);
    label.layout.lineSpacing = kCalloutLineSpacing;
    label.raycastTarget = false;
    input.OnFirstTouch.Subscribe(card, [&card](const jv::PointerEvent&) {
        jv::Tweens::Scale(card, jv::vec3(0.0f), kCalloutShrinkSeconds)
            .SetDelay(kCalloutSecondsIntoPlay)
            .SetEase(jv::Ease::InBack)
            .OnComplete([&card] { card.SetActive(false); });
    });
}

RollerCoasterEnergyCameraFollower& AddCamera(jv::Object& root) {
    jv::Object& rig = root.AddChild("CameraRig");
    rig.SetTag("MainCamera");
    // Already where it follows the waiting cart from: the meta-game's screens show this view before the ride.
    rig.SetLocalPosition(jv::vec3(0.0f, kStationHeight, 0.0f) + kCameraNormalOffset);
    rig.SetLocalEuler(kCameraNormalEuler);
    rig.Add<jv::Camera>(art::RideCameraSettings());
    return rig.Add<RollerCoasterEnergyCameraFollower>(RollerCoasterEnergyCameraFollower::Settings{
        .cameraTransform = &rig,
        .followOffset = kCameraNormalOffset,
        .followSpeed = 12.0f,
        .followMethod = RollerCoasterEnergyCameraFollower::FollowType::Lerp,
    });
}

void BuildMiniGame(jv::Object& root) {
    const jv::LightingSettings lighting = art::RideLighting();
    jv::SceneDrawer::Lighting() = lighting;
    RollerCoasterEnergyCameraFollower& follower = AddCamera(root);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<GenericInputHandler>();
    RollerCoasterBatteryUIController& battery = AddBattery(canvas);
    jv::Object& tutorial = AddTutorial(canvas);
    AddBatteryCallout(canvas, input);

    root.Add<RollerCoasterEnergyMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::RollerCoasterEnergy,
                                                .endGameScore = kEndGameScore,
                                                .lightAndShadow = {.skybox = MiniGameSystem::SkyLook::From(lighting)}},
        EnergySettings{
            .camera = follower.GetObject().Get<jv::Camera>(),
            .canvas = &canvas,
            .inputHandler = &input,
            .cameraFollower = &follower,
            .uiController = &battery,
            .tutorialAnimator = &tutorial,
            .levelPrefabs = LevelTemplates(),
        });
}

}  // namespace

jv::Template MakeTemplate() {
    return jv::Template("RollerCoasterEnergy", BuildMiniGame, false);
}

void RegisterRollerCoasterEnergy(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MakeTemplate()); });
    const auto slot =
        static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::RollerCoasterEnergy));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame
