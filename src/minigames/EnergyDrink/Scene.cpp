// EnergyDrink's scene: the stall scaled into a drink stand (Stand.cpp), its camera with the machine
// close-up, the switch of every cup touch, and the mini-game's canvas with the customers' bubbles, the
// pointing hand and the hint, which leave once the player has touched a cup. A served customer cheers or
// stamps, walks off, and the queue steps up; the last order throws confetti.

#include <array>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/StallScene.h"
#include "art/widgets/Widgets.h"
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

// The pointing hand, pressing on the first order's cup and sliding it towards the tap.
constexpr jv::vec2 kHandSize{220.0f, 220.0f};
constexpr float kHandSlide = 160.0f;  // canvas units to the right
constexpr float kHandSlideSeconds = 0.9f;

// The stall's distances of fog and shadow were chosen for its own size.
void ScaleLighting() {
    jv::LightingSettings& lighting = jv::SceneDrawer::Lighting();
    lighting.fogStart *= kStandScale;
    lighting.fogEnd *= kStandScale;
    lighting.nearShadowWidth *= kStandScale;
    lighting.bend /= kStandScale * kStandScale;
}

// The camera leaves the scaled stall for the mini-game's root, keeping its pose.
jv::Object& FreeCamera(const art::StallScene& stall, jv::Object& root) {
    jv::Object& camera = *stall.camera;
    camera.SetParent(&root, true);
    camera.SetLocalScale(jv::vec3(1.0f));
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
    jv::Tweens::Value(hand, 0.0f, 1.0f, kHandSlideSeconds,
                      [&follow](float t) { follow.screenOffset = jv::vec2(kHandSlide * t, kHandSlide * 0.5f * t); })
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

// How the shift's moments look: a customer who stops walking stands idle, and the last order throws
// confetti over the counter while the customer still in sight cheers.
class ShiftMoments : public jv::Component {
public:
    static constexpr float kConfettiSide = 0.5f;  // stall metres either side of the counter's middle

    ShiftMoments(const GameplaySettings& gameplay, art::Effect& confetti)
        : _customers(gameplay.customerList), _confetti(confetti) {
        for (CupBehaviour* cup : gameplay.cupLists) {
            cup->OnOrderCompleted.Subscribe(*this, [this] { ++_served; });
        }
        _last.resize(_customers.size());
    }

protected:
    void OnFrame() override {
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
    root.Add<ShiftMoments>(stand.gameplay, effect);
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
