// PopcornMaster's scene: the stall with its camera and light; on the counter the popcorn machine (Machine.cpp)
// and its big push button on the right; one box a customer,
// each appearing on the plate in turn; the green lines across the box and the red lines above its rim;
// the queue of customers; and the canvas with the touch area, the serving timer, the hand and the hint.

#include <array>
#include <map>
#include <string>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "art/PushButton.h"
#include "art/StallScene.h"
#include "art/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/PopcornMaster/Content.h"
#include "minigames/PopcornMaster/CookingManager.h"
#include "minigames/PopcornMaster/LimitLine.h"
#include "minigames/PopcornMaster/Machine.h"
#include "minigames/PopcornMaster/PopcornBox.h"
#include "minigames/PopcornMaster/PopcornCustomerBehaviour.h"
#include "minigames/PopcornMaster/PopcornMaster.h"
#include "minigames/PopcornMaster/PopcornMasterGameplayManager.h"
#include "minigames/PopcornMaster/PopcornMasterInputManager.h"
#include "minigames/PopcornMaster/PopcornMasterMinigameManager.h"
#include "minigames/PopcornMaster/SuccessTimerBehaviour.h"

namespace MiniGames::PopcornMaster_Minigame {
namespace {

using namespace PopcornMasterScripts;

constexpr std::uint32_t kStallSeed = 9;
constexpr std::uint32_t kCustomerSeed = 31;
constexpr int kEndGameScore = 150;
constexpr float kCustomerScale = 1.05f;
constexpr float kCustomerDetail = 1.0f;

// The queue's places, front first, in metres from the hero's place: the front one waits at the counter right
// of the machine, so the machine and the box are the picture's subject; the others stand back and to the
// right, each clear of the machine as the camera sees it, so that its roof and sign cover no face, and
// zigzag back far enough that each face shows over the heads of those before it.
constexpr std::array<jv::vec3, 4> kQueue{
    {{0.8f, 0.0f, 0.2f}, {1.45f, 0.0f, 2.4f}, {1.0f, 0.0f, 4.6f}, {1.9f, 0.0f, 6.8f}}};

// The machine on the counter, counter coordinates (y = 0 is its top): left of the middle, the front customer
// waiting at its right; the button on the counter in front of the customer.
constexpr jv::vec3 kMachineAt{-0.3f, 0.0f, 0.08f};
constexpr jv::vec3 kButtonAt{0.6f, 0.0f, -0.04f};
constexpr jv::vec3 kCounterTopSize{1.9f, 0.1f, 0.8f};

// Where the lines stand, metres above the box's floor; the green holder sits at the rules' height and
// its lines are placed from there.
constexpr float kGreenHeight = 0.3f;
constexpr float kRedHeight = kBox.height + 0.028f;
constexpr std::array<float, 3> kGreenX{-0.15f, 0.0f, 0.15f};
constexpr float kGreenWidth = 0.125f;
constexpr std::array<float, 2> kRedX{-0.125f, 0.125f};
constexpr float kRedWidth = 0.165f;

// The serving timer and the pointing hand, canvas units.
constexpr jv::vec2 kTimerAt{-300.0f, -700.0f};  // from the top middle: over the machine's sign
constexpr float kTimerSize = 200.0f;
constexpr float kTimerRing = kTimerSize - 20.0f;  // the filling ring inside the card's edge
constexpr jv::vec2 kHandSize{220.0f, 220.0f};
constexpr jv::vec2 kHandAt{820.0f, 520.0f};  // the fingertip, from the bottom left
constexpr float kHandPressScale = 0.82f;
constexpr float kHandPressSeconds = 0.45f;

std::shared_ptr<const jv::AnimatorController> ButtonController() {
    const auto idle =
        jv::Clip::Make("Idle", 0.15f)
            .Smooth()
            .Scale("Cap", {{0.0f, jv::vec3(1.0f, art::kPushButtonPressedHeight, 1.0f)}, {0.15f, jv::vec3(1.0f)}})
            .Build();
    const auto on =
        jv::Clip::Make("TurnOn", 0.1f)
            .Smooth()
            .Scale("Cap", {{0.0f, jv::vec3(1.0f)}, {0.1f, jv::vec3(1.0f, art::kPushButtonPressedHeight, 1.0f)}})
            .Build();
    return jv::AnimatorController::Builder()
        .Trigger("TurnOn")
        .Trigger("Idle")
        .State("Idle", idle)
        .State("TurnOn", on)
        .FromAny("TurnOn")
        .When("TurnOn")
        .Blend(0.02f)
        .FromAny("Idle")
        .When("Idle")
        .Blend(0.02f)
        .Build();
}

jv::Animator& AddButton(jv::Object& counter) {
    const art::PushButton button = art::AddPushButton(counter, "Button");
    button.object->SetLocalPosition(kButtonAt);
    return button.object->Add<jv::Animator>(jv::AnimatorSettings{.controller = ButtonController()});
}

PopcornCustomerBehaviour& AddCustomer(jv::Object& root, std::uint32_t seed, int place) {
    jv::Object& guest = root.AddChild("Customer " + std::to_string(place));
    guest.SetLocalPosition(kQueue[static_cast<std::size_t>(place)]);
    guest.SetLocalScale(jv::vec3(kCustomerScale));
    auto& rig = guest.Add<art::GuestRig>(art::GuestRigSettings{
        .seed = seed,
        .detail = kCustomerDetail,
        .clipOffset = 0.29f * static_cast<float>(place),
        .blendSeconds = 0.15f,
        .triggers =
            {
                {.name = "Walk", .clip = art::ClipId::Walk},
                {.name = "Happy", .clip = art::ClipId::Cheer, .mood = art::Mood::Joy, .then = art::ClipId::Walk},
            },
    });
    return guest.Add<PopcornCustomerBehaviour>(PopcornCustomerSettings{.animator = &rig});
}

struct Lines {
    jv::Object* greenParent = nullptr;
    jv::Object* redParent = nullptr;
    std::vector<LimitLine*> green;
    std::vector<LimitLine*> red;
};

// Both holders stand in world space; the green one at the rules' height, with its lines placed from there.
Lines AddLines(jv::Object& root, jv::vec3 floor) {
    Lines lines;
    lines.greenParent = &root.AddChild("GreenLines");
    lines.greenParent->SetLocalPosition({0.0f, PopcornMasterGameplayManager::kLimitParentHeight, 0.0f});
    const jv::vec3 fromGreen = floor - lines.greenParent->LocalPosition();
    for (float x : kGreenX) {
        lines.green.push_back(
            &AddLimitLine(*lines.greenParent, true, fromGreen + jv::vec3(x, kGreenHeight, 0.0f), kGreenWidth));
    }
    lines.redParent = &root.AddChild("RedLines");
    for (float x : kRedX) {
        lines.red.push_back(&AddLimitLine(*lines.redParent, false, floor + jv::vec3(x, kRedHeight, 0.0f), kRedWidth));
    }
    return lines;
}

// The serving timer: a round card that pops in, its ring filling green, a box of popcorn in the middle.
SuccessTimerBehaviour& AddTimer(jv::Object& canvas) {
    jv::Object& timer = jv::CreateElement(canvas, "Timer", art::At({0.5f, 1.0f}, kTimerAt, {kTimerSize, kTimerSize}));
    timer.Add<jv::Image>(
        jv::ImageSettings{.colour = jv::Rgb(0xFFF8EC), .cornerRadius = kTimerSize / 2, .raycastTarget = false});
    jv::Object& ring = jv::CreateElement(timer, "Fill", art::At({0.5f, 0.5f}, {0.0f, 0.0f}, jv::vec2(kTimerRing)));
    auto& fill = ring.Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0x4FD65A),
                                                       .cornerRadius = kTimerRing / 2,
                                                       .fillMethod = jv::FillMethod::Radial,
                                                       .fillOrigin = jv::FillOrigin::RadialTop,
                                                       .fillAmount = 0.0f,
                                                       .raycastTarget = false});
    art::AddIcon(timer, "Icon", art::Filling(), "\U0001F37F", 88.0f).raycastTarget = false;
    return timer.Add<SuccessTimerBehaviour>(SuccessTimerSettings{.filler = &fill, .background = &timer});
}

// The pointing hand presses and holds on the button, in a loop; it leaves with the hint at the first press.
void AddHandAndHint(jv::Object& canvas, PopcornMasterInputManager& input) {
    jv::Object& hand = art::AddPressingHand(
        canvas, {.at = kHandAt, .size = kHandSize, .pressScale = kHandPressScale, .pressSeconds = kHandPressSeconds});
    jv::Text& hint = art::AddHint(canvas, "HOLD TO POP");
    hint.raycastTarget = false;
    jv::Object& hintObject = hint.GetObject();
    input.OnSelected.Subscribe(hand, [&hand, &hintObject] {
        hand.SetActive(false);
        hintObject.SetActive(false);
    });
}

// A served box goes to the customer: once the rules begin to shrink it, it travels from the plate up into the
// hands of the customer at the front of the queue. (A box that merely ran out of kernels is not shrinking.)
class HandOver : public jv::Component {
public:
    static constexpr jv::vec3 kHands{0.0f, 1.25f, -0.3f};  // metres from the front place: chest high, held out

    HandOver(const PopcornBox& box, jv::vec3 hands) : _box(box), _hands(hands) {}

protected:
    void OnCreate() override { _visible = GetObject().Find("Visible"); }

    void OnFrame() override {
        if (_started || !_visible) {
            return;
        }
        const float scale = _visible->LocalScale().x;
        const bool shrinking = scale < _lastScale;
        _lastScale = scale;
        if (_box.Disposed() && shrinking) {
            _started = true;
            jv::Tweens::Move(GetObject(), _hands, PopcornBox::kScaleSeconds).SetEase(jv::Ease::OutQuad);
        }
    }

private:
    const PopcornBox& _box;
    jv::vec3 _hands;
    jv::Object* _visible = nullptr;
    float _lastScale = 0.0f;
    bool _started = false;
};

// How the level's moments look: the queue walks up and then stands, the customer at the counter looks scared while
// popcorn reaches over the rim, and the queue grieves a loss; confetti flies when the last one is served.
class StandMoments : public jv::Component {
public:
    static constexpr float kLinesFromScale = 0.3f;  // the box root's scale from which its lines show

    StandMoments(const PopcornMasterGameplayManager& gameplay, art::Effect& confetti)
        : _gameplay(gameplay), _confetti(confetti) {}

protected:
    void OnFrame() override {
        PopcornCustomerBehaviour* customer = _gameplay.CurrentCustomer();
        if (!customer || !customer->Animator()) {
            return;
        }
        Pace();
        ShowLines();
        if (_gameplay.Lost() && !_grieved) {
            Grieve();
        } else if (!_gameplay.Lost()) {
            ShowFear(*customer->Animator());
        }
        const PopcornMasterMinigameManager* game = PopcornMasterMinigameManager::Instance;
        if (game && game->IsFinished() && !_gameplay.Lost() && !_cheered) {
            Cheer();
        }
    }

private:
    // Guests in the queue walk while they move up and stand once there: the rules give only the front one
    // "Walk", which loops, so the others would glide and the front one would walk on the spot.
    void Pace() {
        for (PopcornCustomerBehaviour* customer : _gameplay.Customers()) {
            art::GuestRig* rig = customer->Animator();
            const jv::vec3 at = customer->GetObject().Position();
            const auto last = _lastAt.find(customer);
            const bool moving = last != _lastAt.end() && last->second != at;
            if (rig && moving && rig->CurrentClip() != art::ClipId::Walk) {
                rig->Play(art::ClipId::Walk);
            } else if (rig && !moving && rig->CurrentClip() == art::ClipId::Walk) {
                rig->Play(art::ClipId::Idle);
            }
            _lastAt[customer] = at;
        }
    }

    // The lines are drawn only while a box stands on the plate: without one they would float in the air.
    void ShowLines() {
        const PopcornBox* box = _gameplay.CurrentBox();
        const jv::Object* visible = box ? box->GetObject().Find("Visible") : nullptr;
        const bool shown = visible && visible->ActiveSelf() && visible->LocalScale().x > kLinesFromScale;
        if (shown == _linesShown) {
            return;
        }
        _linesShown = shown;
        for (const auto* lines : {&_gameplay.GreenLines(), &_gameplay.RedLines()}) {
            for (LimitLine* line : *lines) {
                line->GetObject().Find("Sprite")->SetActive(shown);
                line->GetObject().Find("Edge")->SetActive(shown);
            }
        }
    }

    void ShowFear(art::GuestRig& rig) {
        bool over = false;
        for (const LimitLine* line : _gameplay.RedLines()) {
            over = over || line->Reached();
        }
        if (over != _scared) {
            rig.SetMood(over ? std::optional(art::Mood::Scared) : std::nullopt);
            _scared = over;
        }
    }

    void Grieve() {
        _grieved = true;
        for (PopcornCustomerBehaviour* customer : _gameplay.Customers()) {
            if (customer->Animator()) {
                customer->Animator()->SetMood(art::Mood::Sad);  // the sad clip would bow the face out of sight
            }
        }
    }

    void Cheer() {
        _cheered = true;
        _confetti.Burst(_confetti.GetObject().Position());
    }

    const PopcornMasterGameplayManager& _gameplay;
    art::Effect& _confetti;
    std::map<const PopcornCustomerBehaviour*, jv::vec3> _lastAt;
    bool _linesShown = true;
    bool _scared = false;
    bool _grieved = false;
    bool _cheered = false;
};

void BuildMiniGame(jv::Object& root) {
    const art::StallScene stall = art::BuildStallScene(root, {.seed = kStallSeed, .queueLength = 0});
    stall.hero->GetObject().Destroy();  // the customers stand in the hero's place in turn
    jv::Object& counter = *stall.counter;
    AddLanding(counter, jv::vec3(0.0f), kCounterTopSize);
    const Machine machine = AddMachine(counter, kMachineAt);
    jv::Animator& button = AddButton(counter);

    const std::vector<std::uint32_t> seeds = art::CrowdSeeds(kCustomerSeed, static_cast<int>(kQueue.size()));
    std::vector<PopcornCustomerBehaviour*> customers;
    std::vector<PopcornBox*> boxes;
    for (std::size_t i = 0; i < kQueue.size(); ++i) {
        customers.push_back(&AddCustomer(root, seeds[i], static_cast<int>(i)));
        PopcornBox& box = AddPopcornBox(counter, seeds[i], machine.floor);
        const jv::vec3 hands = jv::vec3(root.WorldMatrix() * jv::vec4(kQueue.front() + HandOver::kHands, 1.0f));
        box.GetObject().Add<HandOver>(box, hands);
        boxes.push_back(&box);
    }
    const Lines lines = AddLines(root, counter.Position() + machine.floor);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& touch = jv::CreateStretched(canvas, "TouchArea");
    touch.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& input = touch.Add<PopcornMasterInputManager>();
    SuccessTimerBehaviour& timer = AddTimer(canvas);
    AddHandAndHint(canvas, input);

    auto& cooking = root.AddChild("Cooking").Add<CookingManager>(CookingSettings{
        .inputManager = &input,
        .popcornBox = boxes.front(),
        .ovenIron = machine.plate,
        .glow = machine.glow,
        .button = &button,
        .heatColor = kHotColour,
        .heatEmission = kHotEmission,
        .defaultColor = kPlateColour,
    });
    auto& gameplay = root.AddChild("Gameplay")
                         .Add<PopcornMasterGameplayManager>(GameplaySettings{
                             .cookingManager = &cooking,
                             .limits = lines.green,
                             .negativeLimits = lines.red,
                             .positiveLimitParent = lines.greenParent,
                             .negativeLimitParent = lines.redParent,
                             .popcornBoxes = boxes,
                             .customerList = customers,
                             .successTimer = &timer,
                         });
    root.Add<PopcornMasterMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::PopcornMaster,
                                                .endGameScore = kEndGameScore},
        PopcornMasterSettings{.camera = stall.camera->Get<jv::Camera>(), .canvas = &canvas});
    jv::Object& confetti = counter.AddChild("Confetti");
    confetti.SetLocalPosition(machine.floor + jv::vec3(0.0f, kBox.height, 0.0f));
    root.Add<StandMoments>(gameplay, confetti.Add<art::Effect>(art::EffectSettings::Confetti()));
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("PopcornMaster", BuildMiniGame, false);
}

}  // namespace MiniGames::PopcornMaster_Minigame
