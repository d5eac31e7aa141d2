// BalloonPump's scene: the stall with its camera and light, and the mini-game's canvas: a touch area
// over the whole screen, the balloon gauge on the right with its serving window, and the pointing hand
// and hint, which leave at the first touch. The level variants come from Levels.cpp.

#include "art/Effects.h"
#include "art/StallScene.h"
#include "art/widgets/Widgets.h"
#include "components/GenericInputHandler.h"
#include "components/LevelResultMoments.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpCustomerBehaviour.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"
#include "minigames/BalloonPump/BalloonPumpUIBarController.h"

namespace MiniGames::BalloonPump_Minigame {
namespace {

using namespace BalloonPumpScripts;

constexpr float kLowerLimit = 0.70f;
constexpr float kUpperLimit = 0.90f;
constexpr int kEndGameScore = 150;
constexpr std::uint32_t kStallSeed = 5;
constexpr int kOnlookers = 2;  // guests beside the queue, who cheer a win and grieve a burst

// The gauge, in canvas units (the look's 52 x 288 at 540 wide, doubled), on the right: the pump and the
// balloon stand on the left of the counter.
constexpr jv::vec2 kGaugeSize{104.0f, 576.0f};
constexpr jv::vec2 kGaugeAnchor{1.0f, 0.5f};
constexpr jv::vec2 kGaugeOffset{-120.0f, 0.0f};
constexpr float kGlowSpread = 36.0f;
constexpr float kIconSize = 96.0f;

// The pointing hand, pressing where the finger goes, above the hint.
constexpr jv::vec2 kHandSize{240.0f, 240.0f};
constexpr jv::vec2 kHandAt{540.0f, 560.0f};  // the fingertip, canvas units from the bottom left
constexpr float kHandPressScale = 0.82f;
constexpr float kHandPressSeconds = 0.45f;

const jv::Colour kInk = jv::Rgb(0x33205E);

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

// The customer at the pump looks scared while the fill is in the danger zone, near the burst.
class CustomerFear : public jv::Component {
public:
    CustomerFear(const BalloonPumpMinigameManager& manager, const BalloonPumpUIBarController& bar)
        : _manager(manager), _bar(bar) {}

protected:
    void OnFrame() override {
        BalloonPumpLevelManager* level = _manager.CurrentLevel();
        if (level != _level) {
            _level = level;
            _scared = nullptr;
        }
        if (_level && _level->ReadyToBalloon()) {
            ShowFear(*_level->Customers()[static_cast<std::size_t>(_level->CurrentCustomerIndex())].CustomerBehaviour);
        }
    }

private:
    // Only while the fill can still serve or burst: the trigger of the burst or the pick-up sets the face after.
    void ShowFear(BalloonPumpCustomerBehaviour& customer) {
        const float fill = _bar.Fill();
        if (fill >= _bar.UpperLimit()) {
            return;
        }
        const bool scared = fill >= _bar.LowerLimit();
        art::GuestRig* rig = customer.Animator();
        if (scared && _scared != rig) {
            rig->SetMood(art::Mood::Scared);
            _scared = rig;
        } else if (!scared && _scared == rig) {
            rig->SetMood(std::nullopt);
            _scared = nullptr;
        }
    }

    const BalloonPumpMinigameManager& _manager;
    const BalloonPumpUIBarController& _bar;
    BalloonPumpLevelManager* _level = nullptr;
    art::GuestRig* _scared = nullptr;
};

void React(const std::vector<art::GuestRig*>& onlookers, art::ClipId clip, art::Mood mood) {
    for (art::GuestRig* onlooker : onlookers) {
        onlooker->SetMood(mood);
        onlooker->Play(clip);
    }
}

// Confetti flies and the onlookers cheer when the level is won; when a balloon bursts, the onlookers and
// the customers still waiting look sad.
void LevelEnded(art::Effect& confetti, const std::vector<art::GuestRig*>& onlookers, BalloonPumpLevelManager& level,
                bool isSuccess) {
    constexpr float kConfettiSide = 0.6f;  // metres either side of the counter's middle
    if (isSuccess) {
        const jv::vec3 counter = confetti.GetObject().Position();
        confetti.Burst(counter - kConfettiSide * jv::kRight);
        confetti.Burst(counter + kConfettiSide * jv::kRight);
        React(onlookers, art::ClipId::Cheer, art::Mood::Joy);
        return;
    }
    React(onlookers, art::ClipId::Sad, art::Mood::Sad);
    for (const Customer& customer : level.Customers()) {
        if (!customer.IsDone && customer.CustomerBehaviour->Animator()) {
            customer.CustomerBehaviour->Animator()->SetMood(art::Mood::Sad);
        }
    }
}

art::Effect& AddConfetti(const art::StallScene& stall) {
    jv::Object& confetti = stall.counter->AddChild("Confetti");
    return confetti.Add<art::Effect>(art::EffectSettings::Confetti());
}

jv::Image& AddBox(jv::Object& parent, const char* name, jv::RectSettings rect, jv::ImageSettings look) {
    look.raycastTarget = false;
    return jv::CreateElement(parent, name, rect).Add<jv::Image>(look);
}

// The balloon's icon over the gauge: a body in the balloon's colour (the bar sets it) inside an ink outline,
// with a glint, tied to the gauge by a short string.
jv::Image& AddBalloonIcon(jv::Object& gauge) {
    constexpr jv::vec2 kTop{0.5f, 1.0f};
    constexpr jv::vec2 kBody{kIconSize, kIconSize * 1.15f};
    constexpr jv::vec2 kAt{0.0f, kIconSize * 0.7f};  // above the gauge's top
    constexpr float kOutline = 6.0f;
    constexpr jv::vec2 kGlint{22.0f, 30.0f};
    constexpr float kStringWidth = 6.0f;
    const float bodyBottom = kAt.y - kBody.y * 0.5f;
    AddBox(gauge, "IconString", art::At(kTop, {0.0f, bodyBottom * 0.5f}, {kStringWidth, bodyBottom + kOutline}),
           {.colour = kInk, .cornerRadius = kStringWidth * 0.5f});
    AddBox(gauge, "IconOutline", art::At(kTop, kAt, kBody + jv::vec2(2.0f * kOutline)),
           {.colour = kInk, .cornerRadius = kIconSize * 0.5f + kOutline});
    jv::Image& body = AddBox(gauge, "Icon", art::At(kTop, kAt, kBody), {.cornerRadius = kIconSize * 0.5f});
    AddBox(body.GetObject(), "Glint", art::At({0.3f, 0.72f}, {0.0f, 0.0f}, kGlint),
           {.colour = jv::Colour(1.0f, 1.0f, 1.0f, 0.7f), .cornerRadius = kGlint.x * 0.5f});
    return body;
}

// The gauge: a glow behind, the look's gauge widget, the serving window and the balloon's icon on top.
// The holder carries the animator and the bar, so the whole gauge enters and leaves together.
BalloonPumpUIBarController& AddGauge(jv::Object& canvas) {
    jv::Object& holder = jv::CreateElement(canvas, "Gauge", art::At(kGaugeAnchor, kGaugeOffset, kGaugeSize));
    const float radius = kGaugeSize.x / 2.0f;
    jv::Image& glow =
        AddBox(holder, "Glow", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {kGlowSpread, kGlowSpread}},
               {.colour = jv::Colour(1.0f, 0.8f, 0.3f, 0.35f), .cornerRadius = radius + kGlowSpread / 2});
    const art::BarWidget tube = art::AddGauge(holder, "Tube", art::At({0.5f, 0.5f}, {0.0f, 0.0f}, kGaugeSize));
    tube.object->Get<jv::Panel>()->raycastTarget = false;
    art::AddGaugeWindow(tube, kLowerLimit, kUpperLimit);
    jv::Image& icon = AddBalloonIcon(holder);
    auto& animator = holder.Add<jv::Animator>(jv::AnimatorSettings{.controller = GaugeController()});
    return holder.Add<BalloonPumpUIBarController>(BarSettings{
        .animator = &animator,
        .fillBarImage = tube.fill,
        .shadow = &glow,
        .gradient = FillGradient(),
        .upperLimit = kUpperLimit,
        .lowerLimit = kLowerLimit,
        .balloonSpriteParent = &icon,
    });
}

// The pointing hand presses and holds where the finger goes, in a loop; it leaves with the hint at the
// player's first touch.
void AddHand(jv::Object& canvas, GenericInputHandler& input) {
    jv::Object& hand = art::AddPressingHand(
        canvas, {.at = kHandAt, .size = kHandSize, .pressScale = kHandPressScale, .pressSeconds = kHandPressSeconds});
    input.OnFirstTouch.Subscribe(hand, [&hand](const jv::PointerEvent&) { hand.SetActive(false); });
}

// "HOLD TO INFLATE" above the banner, gone once the player has pressed.
void AddHint(jv::Object& canvas, GenericInputHandler& input) {
    jv::Text& hint = art::AddHint(canvas, "HOLD TO INFLATE");
    hint.raycastTarget = false;
    jv::Object& object = hint.GetObject();
    input.OnFirstTouch.Subscribe(object, [&object](const jv::PointerEvent&) { object.SetActive(false); });
}

void BuildMiniGame(jv::Object& root) {
    const art::StallScene stall = art::BuildStallScene(root, {.seed = kStallSeed, .queueLength = kOnlookers});
    stall.hero->GetObject().Destroy();  // the level's customers stand in the hero's place

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<GenericInputHandler>();
    BalloonPumpUIBarController& bar = AddGauge(canvas);
    AddHand(canvas, input);
    AddHint(canvas, input);

    auto& manager = root.Add<BalloonPumpMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::BalloonPump,
                                                .endGameScore = kEndGameScore},
        BalloonPumpSettings{
            .camera = stall.camera->Get<jv::Camera>(),
            .canvas = &canvas,
            .inputHandler = &input,
            .pumpUIBarController = &bar,
            .levelTemplates = LevelTemplates(),
        });
    art::Effect& confetti = AddConfetti(stall);
    root.Add<UseReadyComponents::LevelResultMoments<BalloonPumpLevelManager>>(
        [&manager] { return manager.CurrentLevel(); },
        [&confetti, onlookers = stall.queue](BalloonPumpLevelManager& level, bool isSuccess) {
            LevelEnded(confetti, onlookers, level, isSuccess);
        });
    root.Add<CustomerFear>(manager, bar);
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("BalloonPump", BuildMiniGame, false);
}

}  // namespace MiniGames::BalloonPump_Minigame
