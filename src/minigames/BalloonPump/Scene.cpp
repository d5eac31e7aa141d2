// BalloonPump's scene: the stall with its camera and light, and the mini-game's canvas: a touch area
// over the whole screen, the balloon gauge on the left with its serving window, and the hint, which
// leaves at the first touch. The level variants come from Levels.cpp.

#include "art/StallScene.h"
#include "components/GenericInputHandler.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"
#include "minigames/BalloonPump/BalloonPumpUIBarController.h"

namespace MiniGames::BalloonPump_Minigame {
namespace {

using namespace BalloonPumpScripts;

constexpr float kLowerLimit = 0.70f;
constexpr float kUpperLimit = 0.90f;
constexpr int kEndGameScore = 150;
constexpr std::uint32_t kStallSeed = 5;

// The gauge, in canvas units (the look's 52 x 288 at 540 wide, doubled).
constexpr jv::vec2 kGaugeSize{104.0f, 576.0f};
constexpr jv::vec2 kGaugeAnchor{0.0f, 0.4f};
constexpr jv::vec2 kGaugeOffset{110.0f, 0.0f};
constexpr float kGaugeInset = 12.0f;
constexpr float kIconSize = 84.0f;
constexpr float kHintSize = 60.0f;
constexpr float kHintAboveBottom = 260.0f;  // clear of the banner's 132 units

const jv::Colour kInk = jv::Rgb(0x33205E);
const jv::Colour kTrack = jv::Rgb(0x3A2A72);
const jv::Colour kWindow = jv::Rgb(0x4FD65A);

ColourGradient FillGradient() {
    return {{{0.0f, jv::Rgb(0xFFE03A)}, {kLowerLimit, jv::Rgb(0xFF9A1F)}, {kUpperLimit, jv::Rgb(0xFF4757)}}};
}

std::shared_ptr<const jv::AnimatorController> GaugeController() {
    const auto hidden = jv::Clip::Make("Hidden", 0.01f).Scale("", {{0.0f, jv::vec3(0.0f)}}).Build();
    const auto enter = jv::Clip::Make("Enter", 0.35f)
                           .Smooth()
                           .Scale("", {{0.0f, jv::vec3(0.0f)}, {0.22f, jv::vec3(1.08f)}, {0.35f, jv::vec3(1.0f)}})
                           .Build();
    const auto idle = jv::Clip::Make("Idle", 0.01f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto danger = jv::Clip::Make("Danger", 0.4f)
                            .Loop()
                            .Smooth()
                            .Scale("", {{0.0f, jv::vec3(1.0f)}, {0.2f, jv::vec3(1.06f)}, {0.4f, jv::vec3(1.0f)}})
                            .Build();
    const auto exit = jv::Clip::Make("Exit", 0.25f)
                          .Smooth()
                          .Scale("", {{0.0f, jv::vec3(1.0f)}, {0.08f, jv::vec3(1.06f)}, {0.25f, jv::vec3(0.0f)}})
                          .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Enter")
        .Trigger("Exit")
        .Trigger("Danger")
        .Trigger("Idle")
        .State("Hidden", hidden)
        .State("Enter", enter)
        .State("Idle", idle)
        .State("Danger", danger)
        .State("Exit", exit)
        .FromAny("Enter")
        .When("Enter")
        .Blend(0.05f)
        .Transition("Enter", "Idle")
        .AtExit()
        .FromAny("Danger")
        .When("Danger")
        .Blend(0.1f)
        .FromAny("Idle")
        .When("Idle")
        .Blend(0.1f)
        .FromAny("Exit")
        .When("Exit")
        .Blend(0.05f)
        .Build();
}

jv::Image& AddBox(jv::Object& parent, const char* name, jv::RectSettings rect, jv::ImageSettings look) {
    look.raycastTarget = false;
    return jv::CreateElement(parent, name, rect).Add<jv::Image>(look);
}

// The gauge: an ink frame, the dark track, the fill, the green serving window and the balloon's icon.
BalloonPumpUIBarController& AddGauge(jv::Object& canvas) {
    jv::Object& gauge = jv::CreateElement(canvas, "Gauge",
                                          {.anchorMin = kGaugeAnchor,
                                           .anchorMax = kGaugeAnchor,
                                           .anchoredPosition = kGaugeOffset,
                                           .sizeDelta = kGaugeSize});
    const float radius = kGaugeSize.x / 2.0f;
    jv::Image& glow = AddBox(gauge, "Glow", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {36, 36}},
                             {.colour = jv::Colour(1.0f, 0.8f, 0.3f, 0.35f), .cornerRadius = radius + 18});
    AddBox(gauge, "Frame", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
           {.colour = kInk, .cornerRadius = radius});
    const jv::RectSettings inner{
        .anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-2 * kGaugeInset, -2 * kGaugeInset}};
    AddBox(gauge, "Track", inner, {.colour = kTrack, .cornerRadius = radius - kGaugeInset});
    jv::Image& fill = AddBox(gauge, "Fill", inner,
                             {.cornerRadius = radius - kGaugeInset,
                              .fillMethod = jv::FillMethod::Vertical,
                              .fillOrigin = jv::FillOrigin::Bottom,
                              .fillAmount = 0.0f});
    const float innerHeight = kGaugeSize.y - 2 * kGaugeInset;
    const float windowMiddle = (kLowerLimit + kUpperLimit) / 2.0f - 0.5f;
    jv::Object& window =
        jv::CreateElement(gauge, "Window",
                          {.anchoredPosition = {0, windowMiddle * innerHeight},
                           .sizeDelta = {kGaugeSize.x + 20, (kUpperLimit - kLowerLimit) * innerHeight}});
    window.Add<jv::Image>(jv::ImageSettings{
        .colour = jv::Colour(kWindow.r, kWindow.g, kWindow.b, 0.55f), .cornerRadius = 14, .raycastTarget = false});
    jv::Image& icon = AddBox(gauge, "Icon",
                             {.anchorMin = {0.5f, 1},
                              .anchorMax = {0.5f, 1},
                              .anchoredPosition = {0, kIconSize * 0.75f},
                              .sizeDelta = {kIconSize, kIconSize * 1.15f}},
                             {.cornerRadius = kIconSize / 2});
    auto& animator = gauge.Add<jv::Animator>(jv::AnimatorSettings{.controller = GaugeController()});
    return gauge.Add<BalloonPumpUIBarController>(BarSettings{
        .animator = &animator,
        .fillBarImage = &fill,
        .shadow = &glow,
        .gradient = FillGradient(),
        .upperLimit = kUpperLimit,
        .lowerLimit = kLowerLimit,
        .balloonSpriteParent = &icon,
    });
}

// "HOLD TO INFLATE" near the bottom, gone once the player has pressed.
void AddHint(jv::Object& canvas, GenericInputHandler& input) {
    jv::Object& hint = jv::CreateElement(canvas, "Hint",
                                         {.anchorMin = {0.5f, 0},
                                          .anchorMax = {0.5f, 0},
                                          .anchoredPosition = {0, kHintAboveBottom},
                                          .sizeDelta = {900, 120}});
    hint.Add<jv::Text>(jv::TextSettings{
        .text = "HOLD TO INFLATE", .layout = {.fontSize = kHintSize, .wrap = false}, .look = jv::ChunkyLook()});
    input.OnFirstTouch.Subscribe(hint, [&hint](const jv::PointerEvent&) { hint.SetActive(false); });
}

void BuildMiniGame(jv::Object& root) {
    const art::StallScene stall = art::BuildStallScene(root, {.seed = kStallSeed, .queueLength = 0});
    stall.hero->GetObject().Destroy();  // the customers of the level stand in the hero's place

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<GenericInputHandler>();
    BalloonPumpUIBarController& bar = AddGauge(canvas);
    AddHint(canvas, input);

    root.Add<BalloonPumpMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::BalloonPump,
                                                .endGameScore = kEndGameScore},
        BalloonPumpSettings{
            .camera = stall.camera->Get<jv::Camera>(),
            .canvas = &canvas,
            .inputHandler = &input,
            .pumpUIBarController = &bar,
            .levelTemplates = LevelTemplates(),
        });
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("BalloonPump", BuildMiniGame, false);
}

void RegisterBalloonPump(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MiniGameTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::BalloonPump));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::BalloonPump_Minigame
