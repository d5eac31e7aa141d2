// GetReady's scene: the ride's check-in counter (the stall, the queue behind it and the park), with the
// rider stepping up behind the counter onto the ride's boarding platform. The canvas holds the checklist card under the
// panel, the round countdown beside it and the hint, which leaves at the first find. Behind the rider a wide collider
// catches taps on empty space.

#include <array>
#include <utility>

#include "art/StallScene.h"
#include "art/widgets/Widgets.h"
#include "components/CountdownTimerBehaviour.h"
#include "components/GenericInputHandler.h"
#include "core/MiniGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/GetReady/Checklist.h"
#include "minigames/GetReady/Controller.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/GetReady/GetReadyMiniGameManager.h"

namespace MiniGames::GetReady_Minigame {
namespace {

using namespace GetReadyScripts;

constexpr int kSlots = 4;
constexpr int kEndGameScore = 150;
constexpr int kItemPrice = 500;  // primary money for the offered item: a few won levels' worth
constexpr std::uint32_t kStallSeed = 9;
constexpr float kSlotSize = 130.0f;  // canvas units
constexpr float kIconSize = 96.0f;
const jv::vec2 kCardSize{620.0f, 170.0f};
// The checklist lies on the counter's front, just above the banner, with the hint over it until the first
// find: above the rider's head there is room for a balloon tied to it, and none for a card. The timer keeps to
// the top right, under the band below the panel (down to 440) where the mini-game's description flashes.
constexpr float kCardGap = 20.0f;  // canvas units between the banner, the card and the hint
const jv::vec2 kCardAt{0.0f, art::kBannerHeight + kCardGap + kCardSize.y / 2.0f};  // from the bottom centre
const jv::vec2 kHintAt{0.0f, kCardAt.y + kCardSize.y / 2.0f + kCardGap + 45.0f};   // above the card
const jv::vec2 kTimerAt{-120.0f, -560.0f};                                         // from the top right
constexpr float kTimerSize = 150.0f;
constexpr float kTimerWarnSeconds = 5.0f;
const jv::vec3 kEmptyAreaAt{0.0f, 1.5f, 1.6f};  // behind the rider, facing the camera

std::shared_ptr<const jv::AnimatorController> CardController() {
    const auto hidden = jv::Clip::Make("Hidden", 0.01f).Scale("", {{0.0f, jv::vec3(0.0f)}}).Build();
    const auto in = jv::Clip::Make("In", 0.35f)
                        .Smooth()
                        .Scale("", {{0.0f, jv::vec3(0.0f)}, {0.24f, jv::vec3(1.08f)}, {0.35f, jv::vec3(1.0f)}})
                        .Build();
    const auto shown = jv::Clip::Make("Shown", 0.01f).Scale("", {{0.0f, jv::vec3(1.0f)}}).Build();
    const auto out = jv::Clip::Make("Out", 0.3f)
                         .Smooth()
                         .Scale("", {{0.0f, jv::vec3(1.0f)}, {0.1f, jv::vec3(1.08f)}, {0.3f, jv::vec3(0.0f)}})
                         .Build();
    return jv::AnimatorController::Builder()
        .Trigger("In")
        .Trigger("Out")
        .State("Hidden", hidden)
        .State("In", in)
        .State("Shown", shown)
        .State("Out", out)
        .FromAny("In")
        .When("In")
        .Transition("In", "Shown")
        .AtExit()
        .FromAny("Out")
        .When("Out")
        .Transition("Out", "Hidden")
        .AtExit()
        .Build();
}

// The checklist card: one slot an item, its glyph tappable, a tick over it when found.
Checklist& AddChecklist(jv::Object& canvas) {
    jv::Object& card = art::AddCard(canvas, "Checklist", art::At({0.5f, 0.0f}, kCardAt, kCardSize));
    ChecklistSettings settings{.tickDefaultScale = jv::vec3(1.0f)};
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x = (static_cast<float>(slot) - (kSlots - 1) / 2.0f) * (kSlotSize + 12.0f);
        jv::Text& icon =
            art::AddIcon(card, "Icon", art::At({0.5f, 0.5f}, {x, 0.0f}, {kSlotSize, kSlotSize}), "", kIconSize);
        icon.raycastTarget = true;
        icon.GetObject().Add<GenericInputHandler>();
        settings.iconInputList.push_back(&icon.GetObject().Add<IconInput>(slot));
        settings.iconList.push_back(&icon);
        jv::Text& tick =
            art::AddIcon(card, "Tick", art::At({0.5f, 0.5f}, {x + 40.0f, -36.0f}, {80, 80}), "\xE2\x9C\x85", 64.0f);
        settings.tickList.push_back(&tick.GetObject());
    }
    settings.animator = &card.Add<jv::Animator>(jv::AnimatorSettings{.controller = CardController()});
    return card.Add<Checklist>(std::move(settings));
}

UseReadyComponents::CountdownTimerBehaviour& AddTimer(jv::Object& canvas) {
    jv::Object& timer = jv::CreateElement(canvas, "Timer", art::At({1.0f, 1.0f}, kTimerAt, {kTimerSize, kTimerSize}));
    timer.Add<jv::Image>(
        jv::ImageSettings{.colour = jv::kInk, .cornerRadius = kTimerSize / 2.0f, .raycastTarget = false});
    jv::Image& ring = jv::CreateElement(timer, "Ring", {.sizeDelta = {kTimerSize - 16, kTimerSize - 16}})
                          .Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xFFD22E),
                                                            .bottomColour = jv::Rgb(0xFF9330),
                                                            .cornerRadius = (kTimerSize - 16) / 2.0f,
                                                            .fillMethod = jv::FillMethod::Radial,
                                                            .fillOrigin = jv::FillOrigin::RadialTop,
                                                            .raycastTarget = false});
    jv::Text& text = art::AddText(timer, "Seconds", art::Filling(), "00", art::TextRole::Level);
    return timer.Add<UseReadyComponents::CountdownTimerBehaviour>(UseReadyComponents::CountdownTimerSettings{
        .circularBar = &ring, .timerText = &text, .startWarningAnimWhenTimeLeft = kTimerWarnSeconds});
}

void BuildMiniGame(jv::Object& root) {
    const art::StallScene stall = art::BuildStallScene(root, {.seed = kStallSeed, .queueLength = 4});
    stall.hero->GetObject().Destroy();  // the riders of the level step up in the hero's place
    AddPlatform(root);

    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    Checklist& checklist = AddChecklist(canvas);
    auto& timer = AddTimer(canvas);
    jv::Text& hint = art::AddHint(canvas, "TAP THE FORBIDDEN ITEMS!");
    hint.GetObject().Get<jv::RectTransform>()->anchoredPosition = kHintAt;

    jv::Object& empty = root.AddChild("EmptyArea");
    empty.SetLocalPosition(kEmptyAreaAt);
    AddEmptyArea(empty);
    auto& emptyHandler = empty.Add<GenericInputHandler>();

    jv::Object& play = root.AddChild("Play");
    auto& controller = play.Add<Controller>(ControllerSettings{
        .gameCamera = stall.camera->Get<jv::Camera>(),
        .gameCanvas = &canvas,
        .orderController = &play.Add<OrderController>(),
        .checklist = &checklist,
        .timer = &timer,
        .emptyInputCollider = &empty.Add<EmptyInputCollider>(&emptyHandler),
        .levels = LevelTemplates(),
    });
    jv::Object* hintObject = &hint.GetObject();
    controller.OnFirstItemFound.Subscribe(*hintObject, [hintObject] { hintObject->SetActive(false); });

    // The offer shows the travellers' template (item 1) as a picture.
    MiniGameSystem::MiniGameManagerSettings base{.gameType = MiniGameSystem::MiniGameTypes::GetReady,
                                                 .endGameScore = kEndGameScore};
    base.hasRewardedObjects = true;
    base.objectPrizeForRewardedObjectPopupWithMoney = kItemPrice;
    base.rewardedObjectsShowIs2D = true;
    base.rewardedObjectSprites = {kTravellersPicture};
    root.Add<GetReadyMiniGameManager>(std::move(base), &controller);
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("GetReady", BuildMiniGame, false);
}

void RegisterGetReady(MiniGameSystem::MiniGamesPrefabList& list) {
    jv::Assets::Register<jv::Template>(kTemplateKey,
                                       [] { return std::make_shared<const jv::Template>(MiniGameTemplate()); });
    const auto slot = static_cast<std::size_t>(MiniGameSystem::ToInt(MiniGameSystem::MiniGameTypes::GetReady));
    list.MiniGamePrefabs.resize(std::max(list.MiniGamePrefabs.size(), slot + 1));
    list.MiniGamePrefabs[slot] = {kTemplateKey};
}

}  // namespace MiniGames::GetReady_Minigame
