// EnergyDrink's scene: the stall scaled into a drink stand (Stand.cpp), its camera with the machine
// close-up, the switch of every cup touch, and the mini-game's canvas with the customers' bubbles, the
// pointing hand and the hint, which leave once the player has touched a cup. A served customer cheers
// ("YUM!") or stamps under a puff of steam ("YUCK!"), walks off, and the queue steps up; the last order
// throws confetti.

#include <algorithm>
#include <array>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/StallScene.h"
#include "art/widgets/Widgets.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/input/FingerSelectable.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/EnergyDrink/CupBehaviour.h"
#include "minigames/EnergyDrink/CustomerBehaviour.h"
#include "minigames/EnergyDrink/EnergyDrink.h"
#include "minigames/EnergyDrink/EnergyDrinkCameraController.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"
#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"
#include "minigames/EnergyDrink/Stand.h"

namespace MiniGames::EnergyDrink_Minigame {
namespace {

using namespace EnergyDrinkScripts;

constexpr std::uint32_t kStallSeed = 9;
constexpr int kEndGameScore = 200;
constexpr float kStandScale = 2.0f;  // as Stand.cpp scales the stall: world distances of the look grow with it

// The shift's orders, front of the queue first.
const std::vector<StandOrder> kOrders{
    {.size = CupSize::S, .flavour = DrinkFlavour::Orange}, {.size = CupSize::L, .flavour = DrinkFlavour::Kiwi},
    {.size = CupSize::M, .flavour = DrinkFlavour::Orange}, {.size = CupSize::S, .flavour = DrinkFlavour::Kiwi},
    {.size = CupSize::L, .flavour = DrinkFlavour::Orange},
};

// The pointing hand, pressing on the first order's cup and sliding it up towards the ordered tap: the
// orange one on the left, the kiwi one on the right.
constexpr jv::vec2 kHandSize{220.0f, 220.0f};
constexpr float kHandSlide = 160.0f;  // canvas units sideways
constexpr float kHandSlideSeconds = 0.9f;

// The stall's distances of fog and shadow were chosen for its own size.
void ScaleLighting() {
    jv::LightingSettings& lighting = jv::SceneDrawer::Lighting();
    lighting.fogStart *= kStandScale;
    lighting.fogEnd *= kStandScale;
    lighting.nearShadowWidth *= kStandScale;
    lighting.bend /= kStandScale * kStandScale;
}

// The camera leaves the scaled stall for the mini-game's root, keeping its place, and looks a little
// further down than the stall's own: the shelf of cups then stands above the hint, with room under each
// cup for the pointing hand, at every screen shape.
constexpr float kLookFurtherDown = 7.0f;  // degrees

jv::Object& FreeCamera(const art::StallScene& stall, jv::Object& root) {
    jv::Object& camera = *stall.camera;
    camera.SetParent(&root, true);
    camera.SetLocalScale(jv::vec3(1.0f));
    camera.SetLocalEuler(camera.LocalEuler() + jv::vec3(kLookFurtherDown, 0.0f, 0.0f));
    return camera;
}

void AddHand(jv::Object& canvas, const GameplaySettings& gameplay, const jv::Camera& camera) {
    const CupBehaviour* first = nullptr;
    for (const CupBehaviour* cup : gameplay.cupLists) {
        if (!first && cup->Size == kOrders.front().size) {
            first = cup;
        }
    }
    jv::Object& hand = jv::CreateElement(
        canvas, "Hand", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.35f, 1.0f}, .sizeDelta = kHandSize});
    art::AddHand(hand, "Glyph", art::Filling()).raycastTarget = false;
    if (!first) {
        return;
    }
    auto& follow = hand.Add<ScreenFollow>(first->GetObject(), camera, jv::vec3(0.0f));
    const float side = kOrders.front().flavour == DrinkFlavour::Orange ? -1.0f : 1.0f;
    jv::Tweens::Value(
        hand, 0.0f, 1.0f, kHandSlideSeconds,
        [&follow, side](float t) { follow.screenOffset = jv::vec2(side * kHandSlide * t, kHandSlide * 0.5f * t); })
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong);
}

// The hand and the hint leave at the first cup the player touches.
void HideTeachingAtFirstTouch(const GameplaySettings& gameplay, jv::Object& hand, jv::Object& hint) {
    for (CupBehaviour* cup : gameplay.cupLists) {
        cup->OnCupSelected.Subscribe(hand, [&hand, &hint](CupBehaviour*) {
            hand.SetActive(false);
            hint.SetActive(false);
        });
    }
}

// The customer's answer to the drink, where the order bubble was: "YUM!" for the right flavour; for the
// wrong one "YUCK!" in red with a puff of steam over the stamping customer, so that a wrong pour shows.
struct Reaction {
    jv::Text* word = nullptr;
    art::Effect* steam = nullptr;
};

constexpr float kReactionPopSeconds = 0.15f;
constexpr float kReactionHoldSeconds = 0.9f;
// A size smaller than the panel's praise word, which flashes just under it at the same moment.
constexpr jv::vec2 kReactionSize{360.0f, 120.0f};
constexpr float kSteamAbove = 4.3f;  // world metres over a customer's feet: the top of the head
const jv::Colour kYumColour = jv::Rgb(0x5CE65C);
const jv::Colour kYuckColour = jv::Rgb(0xFF4757);

Reaction AddReaction(jv::Object& root, jv::Object& canvas) {
    jv::Text& word =
        art::AddText(canvas, "Reaction", art::At({0.0f, 0.0f}, {0.0f, 0.0f}, kReactionSize), "", art::TextRole::Reward);
    word.raycastTarget = false;
    word.GetObject().SetLocalScale(jv::vec3(0.0f));
    art::EffectSettings steam = art::EffectSettings::Puff();
    steam.colours = {{1.0f, 0.45f, 0.45f, 0.9f}, {0.85f, 0.85f, 0.95f, 0.9f}};
    return {.word = &word, .steam = &root.AddChild("Steam").Add<art::Effect>(steam)};
}

// How the shift's moments look: a customer who stops walking stands idle, a served customer answers the
// drink, and the last order throws confetti over the counter while the customer still in sight cheers.
class ShiftMoments : public jv::Component {
public:
    static constexpr float kConfettiSide = 0.5f;  // stall metres either side of the counter's middle

    ShiftMoments(const GameplaySettings& gameplay, art::Effect& confetti, Reaction reaction)
        : _customers(gameplay.customerList), _confetti(confetti), _reaction(reaction) {
        for (CupBehaviour* cup : gameplay.cupLists) {
            // Raised before the rules' own handlers, which subscribe when the game starts: the front customer
            // is still the one served.
            cup->OnCupFilled.Subscribe(*this, [this](CupSize size, DrinkFlavour flavour) { Filled(size, flavour); });
            cup->OnOrderCompleted.Subscribe(*this, [this] { Answer(); });
        }
        _last.resize(_customers.size());
    }

protected:
    void OnFrame() override {
        FollowTheServed();
        for (std::size_t i = 0; i < _customers.size(); ++i) {
            StandStillWhenArrived(*_customers[i], _last[i]);
        }
        if (!_celebrated && _served == static_cast<int>(_customers.size())) {
            _celebrated = true;
            const jv::vec3 counter = _confetti.GetObject().Position();
            _confetti.Burst(counter - kConfettiSide * kStandScale * jv::kRight);
            _confetti.Burst(counter + kConfettiSide * kStandScale * jv::kRight);
        }
    }

private:
    void Filled(CupSize size, DrinkFlavour flavour) {
        _answering =
            _served < static_cast<int>(_customers.size()) ? _customers[static_cast<std::size_t>(_served)] : nullptr;
        _right = _answering && _answering->Order.Size == size && _answering->Order.Flavour == flavour;
    }

    void Answer() {
        ++_served;
        if (!_answering) {
            return;
        }
        FollowTheServed();
        jv::Text& word = *_reaction.word;
        word.text = _right ? "YUM!" : "YUCK!";
        word.look.colour = _right ? kYumColour : kYuckColour;
        jv::Object& object = word.GetObject();
        jv::Tweens::CancelAll(object);
        object.SetLocalScale(jv::vec3(0.0f));
        jv::Tweens::Sequence(object)
            .Append(jv::Tweens::Scale(object, jv::vec3(1.0f), kReactionPopSeconds).SetEase(jv::Ease::OutBack))
            .AppendDelay(kReactionHoldSeconds)
            .Append(jv::Tweens::Scale(object, jv::vec3(0.0f), kReactionPopSeconds).SetEase(jv::Ease::InBack));
        if (!_right) {
            _reaction.steam->Burst(_answering->GetObject().Position() + kSteamAbove * jv::kUp);
        }
    }

    // The word stands where the served customer's bubble stands (it follows the customer's head), kept
    // whole on screen like the bubble, under the panel and clear of its buttons, while the customer walks
    // off past the screen's edge.
    void FollowTheServed() {
        const jv::Object* bubble = _answering ? _answering->Order.Bubble.Parent : nullptr;
        const auto* from = bubble ? bubble->Get<jv::RectTransform>() : nullptr;
        auto* to = _reaction.word->GetObject().Get<jv::RectTransform>();
        if (from && to) {
            const jv::vec2 foot = KeptOnScreen(from->anchoredPosition, kReactionSize);
            to->anchoredPosition = foot + jv::vec2(0.0f, kReactionSize.y * 0.5f);  // the word's pivot is its middle
        }
    }

    static void StandStillWhenArrived(CustomerBehaviour& customer, jv::vec3& last) {
        art::GuestRig* rig = customer.Animator();
        const jv::vec3 now = customer.GetObject().Position();
        const bool still = now == last;
        last = now;
        if (rig && still && rig->CurrentClip() == art::ClipId::Walk && !jv::Tweens::IsTweening(customer.GetObject())) {
            rig->Play(art::ClipId::Idle);
        }
    }

    std::vector<CustomerBehaviour*> _customers;
    std::vector<jv::vec3> _last;
    art::Effect& _confetti;
    Reaction _reaction;
    CustomerBehaviour* _answering = nullptr;
    bool _right = false;
    int _served = 0;
    bool _celebrated = false;
};

void BuildMiniGame(jv::Object& root) {
    const art::StallScene stall = art::BuildStallScene(root, {.seed = kStallSeed, .queueLength = 0});
    stall.hero->GetObject().Destroy();  // the customers stand in the hero's place
    ScaleLighting();

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    Stand stand = BuildStand(stall, canvas, kOrders);
    jv::Object& camera = FreeCamera(stall, root);
    stand.gameplay.touchRoot = &root.Add<jv::FingerSelection>();
    stand.gameplay.cameraController =
        &camera.Add<EnergyDrinkCameraController>(CameraControllerSettings{.focusPoint = stand.focusPoint});

    AddHand(canvas, stand.gameplay, *camera.Get<jv::Camera>());
    jv::Text& hint = art::AddHint(canvas, "TAP THE CUP, SLIDE IT UNDER THE TAP");
    hint.raycastTarget = false;
    HideTeachingAtFirstTouch(stand.gameplay, *canvas.Find("Hand"), hint.GetObject());

    jv::Object& confetti = stall.counter->AddChild("Confetti");
    auto& effect = confetti.Add<art::Effect>(art::EffectSettings::Confetti());
    root.Add<ShiftMoments>(stand.gameplay, effect, AddReaction(root, canvas));
    auto& gameplay = root.AddChild("Gameplay").Add<EnergyDrinkGameplayManager>(stand.gameplay);
    root.Add<EnergyDrinkMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::EnergyDrink,
                                                .endGameScore = kEndGameScore},
        EnergyDrinkSettings{.camera = camera.Get<jv::Camera>(), .canvas = &canvas, .gameplayManager = &gameplay});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("EnergyDrink", BuildMiniGame, false);
}

}  // namespace MiniGames::EnergyDrink_Minigame
