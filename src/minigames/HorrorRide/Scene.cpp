// HorrorRide's scene: the tunnel's night light and the mini-game's canvas: a touch area over the whole
// screen with a glow under the finger, the fear bar above the banner (a ghost marker sliding from bored to
// terrified over a fill of its colour), the places the arrows slide between, and the interface's answer to
// each scare: "BOO!" when a swipe was right, a red flash and "YAWN..." when it was wrong or late. The
// tunnel, the car and the scares are the level variants' (Levels.cpp), and so is the tutorial's hand.

#include <algorithm>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/Light.h"
#include "art/widgets/Widgets.h"
#include "components/GenericInputHandler.h"
#include "components/LevelResultMoments.h"
#include "engine/animation/Animator.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/UiFactory.h"
#include "minigames/HorrorRide/HorrorRide.h"
#include "minigames/HorrorRide/HorrorRideGuestBehaviour.h"
#include "minigames/HorrorRide/HorrorRideLevelManager.h"
#include "minigames/HorrorRide/HorrorRideMinigameManager.h"
#include "minigames/HorrorRide/HorrorRideUIBarBehaviour.h"

namespace MiniGames::HorrorRide_Minigame {
namespace {

using namespace HorrorRideScripts;

constexpr int kEndGameScore = 150;

// The fear bar, in canvas units, low on the screen: above the banner and the hint, below the car, and
// clear of the panel's praise words at the top.
constexpr jv::vec2 kBarSize{680.0f, 56.0f};
constexpr float kBarAboveBottom = 290.0f;
constexpr float kBarTravel = 310.0f;  // the marker's x either side of the bar's middle at fear 0 and 1
constexpr float kMarkerSize = 104.0f;
constexpr float kEndIconSize = 84.0f;
constexpr float kEndIconGap = 70.0f;
constexpr float kGlowSize = 150.0f;
constexpr float kFailNotch = HorrorRideUIBarBehaviour::kFailBelow;

// Arrows enter from beyond the right edge and stop in the upper middle, over the tunnel ahead.
constexpr jv::vec2 kArrowTarget{0.0f, 330.0f};  // from the canvas's middle
constexpr jv::vec2 kArrowStart{900.0f, 330.0f};

const jv::Colour kBarTop = jv::Rgb(0x4A3A8C);
const jv::Colour kBarBottom = jv::Rgb(0x2C2166);
const jv::Colour kBored = jv::Rgb(0x8FA4C8);
const jv::Colour kUneasy = jv::Rgb(0x9BF046);
const jv::Colour kTerrified = jv::Rgb(0xFF4757);
const jv::Colour kFlashRed{1.0f, 0.2f, 0.3f, 0.0f};

// Bored grey-blue at 0 (the ride falls flat), green in the middle, red when terrified.
jv::Colour FearColour(float fear) {
    constexpr float kMiddle = 0.5f;
    if (fear < kMiddle) {
        return glm::mix(kBored, kUneasy, fear / kMiddle);
    }
    return glm::mix(kUneasy, kTerrified, (fear - kMiddle) / (1.0f - kMiddle));
}

jv::Binding Alpha() {
    return jv::Bindings::Float("alpha", [](jv::Object& target, float alpha) {
        if (auto* graphic = target.Get<jv::Graphic>()) {
            graphic->colour.a = alpha;
        }
    });
}

// "Correct" pops "BOO!" in and out; "False" flashes the screen red under "YAWN...".
std::shared_ptr<const jv::AnimatorController> AnswerController() {
    const auto idle = jv::Clip::Make("Idle", 0.01f)
                          .Active("Boo", {{0.0f, 0.0f}})
                          .Active("Yawn", {{0.0f, 0.0f}})
                          .Float("Flash", Alpha(), {{0.0f, 0.0f}})
                          .Build();
    const auto correct = jv::Clip::Make("Correct", 0.9f)
                             .Smooth()
                             .Active("Boo", {{0.0f, 1.0f}, {0.88f, 1.0f}, {0.9f, 0.0f}})
                             .Active("Yawn", {{0.0f, 0.0f}})
                             .Scale("Boo", {{0.0f, jv::vec3(0.2f)},
                                            {0.18f, jv::vec3(1.2f)},
                                            {0.3f, jv::vec3(1.0f)},
                                            {0.75f, jv::vec3(1.0f)},
                                            {0.9f, jv::vec3(0.0f)}})
                             .Float("Flash", Alpha(), {{0.0f, 0.0f}})
                             .Build();
    const auto wrong =
        jv::Clip::Make("False", 0.9f)
            .Smooth()
            .Active("Boo", {{0.0f, 0.0f}})
            .Active("Yawn", {{0.0f, 1.0f}, {0.88f, 1.0f}, {0.9f, 0.0f}})
            .Scale("Yawn",
                   {{0.0f, jv::vec3(0.6f)}, {0.2f, jv::vec3(1.0f)}, {0.75f, jv::vec3(0.95f)}, {0.9f, jv::vec3(0.0f)}})
            .Float("Flash", Alpha(), {{0.0f, 0.0f}, {0.06f, 0.45f}, {0.5f, 0.0f}})
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("Correct")
        .Trigger("False")
        .State("Idle", idle)
        .State("Correct", correct)
        .State("False", wrong)
        .FromAny("Correct")
        .When("Correct")
        .FromAny("False")
        .When("False")
        .Transition("Correct", "Idle")
        .AtExit()
        .Transition("False", "Idle")
        .AtExit()
        .Build();
}

jv::Animator& AddAnswers(jv::Object& canvas) {
    jv::Object& answers = jv::CreateStretched(canvas, "Answers");
    jv::Object& flash = jv::CreateStretched(answers, "Flash");
    flash.Add<jv::Image>(jv::ImageSettings{.colour = kFlashRed, .raycastTarget = false});
    const jv::vec2 wordAt = kArrowTarget + jv::vec2(0.0f, -260.0f);
    art::AddPraise(answers, "Boo", art::At({0.5f, 0.5f}, wordAt, {700.0f, 180.0f}), "BOO!").raycastTarget = false;
    art::AddText(answers, "Yawn", art::At({0.5f, 0.5f}, wordAt, {700.0f, 160.0f}), "YAWN...", art::TextRole::Praise,
                 kBored)
        .raycastTarget = false;
    return answers.Add<jv::Animator>(jv::AnimatorSettings{.controller = AnswerController()});
}

jv::Image& AddDisc(jv::Object& parent, const char* name, jv::vec2 at, float size, jv::Colour colour) {
    jv::Object& disc = jv::CreateElement(parent, name, art::At({0.5f, 0.5f}, at, jv::vec2(size)));
    return disc.Add<jv::Image>(jv::ImageSettings{.colour = colour, .cornerRadius = size / 2, .raycastTarget = false});
}

void AddBarEnds(jv::Object& bar) {
    const float endX = kBarSize.x / 2 + kEndIconGap;
    art::AddIcon(bar, "Bored", art::At({0.5f, 0.5f}, {-endX, 0.0f}, jv::vec2(kEndIconSize)), "\U0001F634", kEndIconSize)
        .raycastTarget = false;
    art::AddIcon(bar, "Terrified", art::At({0.5f, 0.5f}, {endX, 0.0f}, jv::vec2(kEndIconSize)), "\U0001F631",
                 kEndIconSize)
        .raycastTarget = false;
    // Where the ride stops: the notch the marker must stay right of.
    const float notchX = -kBarTravel + 2.0f * kBarTravel * kFailNotch;
    jv::Object& notch = jv::CreateElement(bar, "Notch", art::At({0.5f, 0.5f}, {notchX, 0.0f}, {8.0f, kBarSize.y}));
    notch.Add<jv::Image>(jv::ImageSettings{.colour = kTerrified, .cornerRadius = 4.0f, .raycastTarget = false});
}

// Fills the bar from its left end up to the ghost marker in the marker's colour, so that the bar reads as
// a level of fear and not only as a marker on a track.
class FearFill : public jv::Component {
public:
    static constexpr float kInset = 8.0f;  // canvas units inside the track's outline

    FearFill(const jv::RectTransform& marker, const jv::Image& indicator, jv::Image& fill)
        : _marker(marker), _indicator(indicator), _fill(fill) {}

protected:
    void OnLateFrame() override {
        auto* rect = _fill.GetObject().Get<jv::RectTransform>();
        const float reach = _marker.anchoredPosition.x + kBarSize.x / 2.0f - kInset;
        rect->sizeDelta.x = std::max(reach, kBarSize.y - 2.0f * kInset);
        _fill.colour = _indicator.colour;
    }

private:
    const jv::RectTransform& _marker;
    const jv::Image& _indicator;
    jv::Image& _fill;
};

jv::Image& AddFill(jv::Object& bar) {
    const float height = kBarSize.y - 2.0f * FearFill::kInset;
    jv::Object& fill = jv::CreateElement(bar, "Fill",
                                         {.anchorMin = {0.0f, 0.5f},
                                          .anchorMax = {0.0f, 0.5f},
                                          .pivot = {0.0f, 0.5f},
                                          .anchoredPosition = {FearFill::kInset, 0.0f},
                                          .sizeDelta = {height, height}});
    return fill.Add<jv::Image>(
        jv::ImageSettings{.colour = FearColour(0.5f), .cornerRadius = height / 2.0f, .raycastTarget = false});
}

HorrorRideUIBarBehaviour& AddFearBar(jv::Object& canvas) {
    jv::Object& bar = jv::CreateElement(canvas, "FearBar", art::At({0.5f, 0.0f}, {0.0f, kBarAboveBottom}, kBarSize));
    auto& track = bar.Add<jv::Panel>(jv::PanelLook{
        .top = kBarTop, .bottom = kBarBottom, .radius = kBarSize.y / 2, .outline = 6.0f, .shadowAlpha = 0.35f});
    track.raycastTarget = false;
    jv::Image& fill = AddFill(bar);
    AddBarEnds(bar);
    jv::Object& marker = jv::CreateElement(bar, "Marker", art::At({0.5f, 0.5f}, {0.0f, 0.0f}, jv::vec2(kMarkerSize)));
    AddDisc(marker, "Rim", {0.0f, 0.0f}, kMarkerSize + 12.0f, jv::kInk);
    jv::Image& indicator = AddDisc(marker, "Indicator", {0.0f, 0.0f}, kMarkerSize, FearColour(0.5f));
    art::AddIcon(marker, "Ghost", art::Filling(), "\U0001F47B", kMarkerSize * 0.72f).raycastTarget = false;
    bar.Add<FearFill>(*marker.Get<jv::RectTransform>(), indicator, fill);
    return bar.Add<HorrorRideUIBarBehaviour>(FearBarSettings{
        .carSpriteParent = marker.Get<jv::RectTransform>(),
        .characterIndicator = &indicator,
        .minX = -kBarTravel,
        .maxX = kBarTravel,
        .gradient = &FearColour,
    });
}

// The result's moment: confetti over the car as it reaches the exit; sad guests when the ride stops.
constexpr float kConfettiHeight = 2.4f;  // metres above the car

void RideEnded(art::Effect& confetti, HorrorRideLevelManager& level, bool isSuccess) {
    jv::Object& car = level.GuestBehaviour()->GetObject();
    if (isSuccess) {
        confetti.Burst(car.Position() + kConfettiHeight * jv::kUp);
        return;
    }
    // The ride has stopped in the dark: the guests slump, let down.
    for (art::GuestRig* guest : car.GetAllInChildren<art::GuestRig>()) {
        guest->SetMood(art::Mood::Sad);
        guest->Play(art::ClipId::Sad);
    }
}

void AddResultMoments(jv::Object& root, const HorrorRideMinigameManager& manager) {
    auto& confetti = root.AddChild("Confetti").Add<art::Effect>(art::EffectSettings::Confetti());
    root.Add<UseReadyComponents::LevelResultMoments<HorrorRideLevelManager>>(
        [&manager] { return manager.CurrentLevel(); },
        [&confetti](HorrorRideLevelManager& level, bool isSuccess) { RideEnded(confetti, level, isSuccess); });
}

// A soft glow under the finger while it is down, so that every touch shows at once.
class FingerGlow : public jv::Component {
public:
    static constexpr float kShownAlpha = 0.45f;
    static constexpr float kFadeSeconds = 0.25f;

    FingerGlow(GenericInputHandler& input, jv::Image& glow) : _input(input), _glow(glow) {}

protected:
    void OnCreate() override {
        _input.OnSelect.Subscribe(this, &FingerGlow::Follow);
        _input.OnDrag.Subscribe(this, &FingerGlow::Follow);
        _input.OnRelease.Subscribe(this, &FingerGlow::Fade);
    }

private:
    void Follow(const jv::PointerEvent& data) {
        const jv::RectTransform& area = *_input.GetObject().Get<jv::RectTransform>();
        _glow.GetObject().Get<jv::RectTransform>()->anchoredPosition = area.ScreenToLocal(data.position);
        jv::Tweens::CancelAll(_glow.GetObject());
        _glow.colour.a = kShownAlpha;
    }

    void Fade(const jv::PointerEvent&) {
        jv::Image* glow = &_glow;
        jv::Tweens::Value(
            glow->GetObject(), [glow] { return glow->colour.a; }, 0.0f, kFadeSeconds,
            [glow](float alpha) { glow->colour.a = alpha; });
    }

    GenericInputHandler& _input;
    jv::Image& _glow;
};

void AddFingerGlow(jv::Object& touch, GenericInputHandler& input) {
    jv::Image& glow =
        AddDisc(touch, "FingerGlow", {0.0f, 0.0f}, kGlowSize, jv::Colour(kUneasy.r, kUneasy.g, kUneasy.b, 0.0f));
    touch.Add<FingerGlow>(input, glow);
}

const jv::RectTransform& AddPlace(jv::Object& canvas, const char* name, jv::vec2 at) {
    jv::Object& place = jv::CreateElement(canvas, name, art::At({0.5f, 0.5f}, at, jv::vec2(10.0f)));
    return *place.Get<jv::RectTransform>();
}

void BuildMiniGame(jv::Object& root) {
    jv::SceneDrawer::Lighting() = art::ToLightingSettings(TunnelLight(), TunnelCamera());
    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<GenericInputHandler>();
    AddFingerGlow(touch, input);
    jv::Animator& answers = AddAnswers(canvas);
    HorrorRideUIBarBehaviour& bar = AddFearBar(canvas);
    const jv::RectTransform& start = AddPlace(canvas, "ArrowStart", kArrowStart);
    const jv::RectTransform& target = AddPlace(canvas, "ArrowTarget", kArrowTarget);
    jv::Object& arrows = jv::CreateStretched(canvas, "Arrows");

    auto& manager = root.Add<HorrorRideMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::HorrorRide,
                                                .endGameScore = kEndGameScore},
        HorrorRideSettings{
            .canvas = &canvas,
            .inputHandler = &input,
            .uiBarBehaviour = &bar,
            .gamePlayUIAnimator = &answers,
            .arrowParent = &arrows,
            .arrowStartPos = &start,
            .arrowTargetPos = &target,
            .levelPrefabs = LevelTemplates(),
        });
    AddResultMoments(root, manager);
}

}  // namespace

// The park's night, brighter in the shade so that the tunnel's colours and its scares read, with a fog
// that lets the next stations show down the tunnel.
art::LightPreset TunnelLight() {
    constexpr float kAmbientGain = 1.4f;
    art::LightPreset light = art::LightPresets::Night();
    light.ambientDown *= kAmbientGain;
    light.ambientUp *= kAmbientGain;
    light.fog = kTunnelFog;
    light.fogMax = 0.85f;
    return light;
}

art::CameraPreset TunnelCamera() {
    return {.verticalFovDegrees = 60.0f,
            .pitchDownDegrees = 13.0f,
            .height = 3.1f,
            .back = 6.0f,
            .fogNear = 8.0f,
            .fogFar = 46.0f,
            .bend = 0.0f};
}

jv::Template MiniGameTemplate() {
    return jv::Template("HorrorRide", BuildMiniGame, false);
}

}  // namespace MiniGames::HorrorRide_Minigame
