/*
 * Plays the key and chest rewards from end to end: a tapped bubble gives a key, the third key
 * opens the chest room over the paused level, and opened chests pay money or gems. StartKeyLevel
 * must run first in a key test, as it prepares the saved keys and the payout counters before the
 * game starts. The helpers then look up the key system and the room afresh on each call, so a null
 * result means that the overlay is closed. Payouts are checked twice, from the chest event and
 * from the saved balances.
 */
#include <gtest/gtest.h>

#include "MetaFixture.h"
#include "core/GameConfig.h"
#include "core/LevelCompletionPayload.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "metagame/FloatingOverlays.h"
#include "metagame/KeySystem.h"
#include "metagame/SetPieces.h"
#include "screens/GamePanelUI.h"

namespace meta_test {
namespace {

using Metagame::BaseChestBehaviour;
using Metagame::ChestroomKeySystemMicroGame;
using Metagame::ChestroomMicroGame;
using Metagame::PressCatcher;

class KeysTest : public MetaTest {
protected:
    // The order matters: the game list and the saved keys are in place before Start, and the
    // subscription exists before any chest can open. With keysOwned at 2, the level's single
    // bubble brings the third key.
    void StartKeyLevel(int32_t keysOwned = 0) {
        GameConfig::SetKeyUsingGames({"J"});
        if (keysOwned > 0) {
            store->SetInt("__REWARDEDKEYKEY__", keysOwned);  // keys saved by earlier levels
        }
        // The event's last argument picks the currency, so each payout lands in exactly one of the
        // two counters.
        BaseChestBehaviour::ChestOpened.Subscribe(
            *micro, [this](int32_t amount, bool, bool primary) { (primary ? chestMoney : chestGems) += amount; });
        Start();
        Frames(3);
    }
    ChestroomKeySystemMicroGame* KeySystem() const { return Find<ChestroomKeySystemMicroGame>(); }
    ChestroomMicroGame* Room() const { return Find<ChestroomMicroGame>(); }
    // The press area of the key bubble: the first catcher below the key system.
    jv::Object* BubbleCatcher() const {
        auto* keys = KeySystem();
        auto* catcher = keys ? keys->GetObject().GetInChildren<PressCatcher>(true) : nullptr;
        return catcher ? &catcher->GetObject() : nullptr;
    }
    // The chests' press areas, in the order of the room's chests (the rewarded chest last).
    std::vector<jv::Object*> ChestCatchers() const {
        std::vector<jv::Object*> catchers;
        if (auto* room = Room()) {
            for (PressCatcher* catcher : room->GetObject().GetAllInChildren<PressCatcher>(true)) {
                catchers.push_back(&catcher->GetObject());
            }
        }
        return catchers;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void TapBubble() {
        jv::Object* catcher = BubbleCatcher();
        ASSERT_NE(catcher, nullptr);
        Tap(*catcher);
    }
    // Both halves are needed: the game is hidden, and the scope that drives its timed work stands
    // still.
    bool MiniGamePaused() const {
        return Running() && !Running()->GetObject().ActiveSelf() &&
               jv::Scopes::IsPaused(Running()->GetObject().Scope());
    }

    int32_t chestMoney = 0;
    int32_t chestGems = 0;
};

TEST_F(KeysTest, TappedBubbleKeyCountsWhenItReachesItsSlot) {
    StartKeyLevel();
    ASSERT_NE(KeySystem(), nullptr) << "the key system stays open on a key level";
    TapBubble();
    EXPECT_EQ(sdk.Sent("GD_KeyBalloon_Pop"), 1);
    EXPECT_EQ(GameDataManager::KeyCount(), 0) << "not before the key has flown";
    // Long enough for the key's flight, which starts at the tap.
    Seconds(0.6f);
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    EXPECT_TRUE(GameDataManager::CollectedKeyThisRound());
}

TEST_F(KeysTest, ThirdKeyOpensTheRoomOverThePausedGameWhichThenResumesAndIsWon) {
    StartKeyLevel(2);
    // Kept to show later that the very same mini-game object comes back, not a fresh copy.
    MiniGameManager* game = Running();
    ASSERT_NE(game, nullptr);
    TapBubble();
    Seconds(0.6f);
    Seconds(1.5f);  // the room loads and the transition passes
    ASSERT_NE(Room(), nullptr) << "three keys open the chest room";
    EXPECT_EQ(KeySystem(), nullptr) << "the key system closed itself";
    EXPECT_TRUE(MiniGamePaused());
    EXPECT_EQ(GameDataManager::KeyCount(), 0) << "the keys are spent as the room opens";
    auto* panel = ui->GetPanelUI<screens::GamePanelUI>(PanelTypes::GamePanel);
    const auto controlsShown = [panel] {
        auto* restart = panel ? panel->GetObject().GetInChildren<jv::Button>(true) : nullptr;
        return restart && restart->GetObject().ActiveInHierarchy();
    };
    EXPECT_FALSE(controlsShown()) << "no restart button over the room";

    std::vector<jv::Object*> chests = ChestCatchers();
    ASSERT_EQ(chests.size(), 9u);
    // Chests 0 to 2 use up the three keys. Chest 3 stays shut, so the second round can begin at
    // index 4 with chests that were never touched.
    for (int i = 0; i < 4; ++i) {  // three keys: the fourth tap opens nothing
        Tap(*chests[static_cast<std::size_t>(i)]);
        Seconds(0.3f);
    }
    Seconds(1.0f);
    EXPECT_EQ(sdk.Sent("UI_Button_Rewarded_MoreKeys"), 0);
    const int32_t paidFirst = chestMoney + chestGems;
    // Each key chest pays 50 to 500 in one currency or the other, so three give 150 to 1500
    // together.
    EXPECT_GE(paidFirst, 3 * 50);
    EXPECT_LE(paidFirst, 3 * 500);
    ASSERT_NE(Room(), nullptr) << "without more keys the room waits for a choice";

    Tap(Room()->ButtonSettings().rewardedButton);
    ASSERT_EQ(sdk.shownAds.back(), "SledgeHammerChestroom");
    sdk.FinishAd(true);
    ASSERT_NE(Room(), nullptr) << "the extra keys keep the room open";
    for (int i = 4; i < 7; ++i) {
        Tap(*chests[static_cast<std::size_t>(i)]);
        Seconds(0.3f);
    }
    // The last tap was 0.3 s ago, so the room is still waiting for its end step.
    EXPECT_NE(Room(), nullptr);
    Seconds(1.6f);  // the end step 1 s after the last key, then the room closes
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(Running(), game) << "the same mini-game resumes";
    EXPECT_TRUE(game->GetObject().ActiveSelf());
    EXPECT_FALSE(jv::Scopes::IsPaused(game->GetObject().Scope()));
    EXPECT_EQ(sdk.Sent("UI_Button_Rewarded_MoreKeys"), 2) << "the more-keys button and the end step";
    const auto& totals = sdk.lastParameters["UI_Button_Rewarded_MoreKeys"];
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].first, "TotalPrimaryMoney");
    EXPECT_GE(std::get<int32_t>(totals[0].second), chestMoney) << "the totals are fed by key chests";
    EXPECT_EQ(Money(), chestMoney);
    EXPECT_EQ(Gems(), chestGems);

    game->FinishMiniGame(true, 0.0f);
    Seconds(2.0f);
    // The 40 is the fixture's endGameScore for a won level, added on top of the chest money.
    EXPECT_EQ(Money(), chestMoney + 40) << "chests and the won level, saved";
    EXPECT_EQ(store->GetInt("__SCORESAVEKEY__", -1), Money()) << "the store agrees";
}

TEST_F(KeysTest, AChestOpenedJustBeforeTheRoomClosesStillPays) {
    StartKeyLevel(2);
    TapBubble();
    // The 0.6 s of flight and the 1.5 s of loading and transition in one step.
    Seconds(2.1f);
    ASSERT_NE(Room(), nullptr);
    std::vector<jv::Object*> chests = ChestCatchers();
    Tap(*chests[0]);
    // The refusal comes while the chest is still opening, before its payout.
    Tap(Room()->ButtonSettings().noThanksButton);
    EXPECT_NE(Room(), nullptr) << "the room waits for the opening chest";
    Seconds(1.0f);
    EXPECT_EQ(Room(), nullptr);
    EXPECT_GT(chestMoney + chestGems, 0);
    EXPECT_EQ(Money() + Gems(), chestMoney + chestGems) << "paid";
}

TEST_F(KeysTest, AThirdKeyFromTheFinishPopNeverOverrunsAndOpensTheRoomNextLevel) {
    StartKeyLevel(2);
    MiniGameManager* first = Running();
    ASSERT_NE(KeySystem(), nullptr);
    first->FinishMiniGame(true, 0.0f);  // the bubble was never tapped: it pops by itself
    Seconds(2.5f);
    EXPECT_EQ(GameDataManager::KeyCount(), 3) << "the popped key counts";
    EXPECT_EQ(Room(), nullptr) << "no room while the level ends";
    // Runs until another mini-game has replaced the first. The old pointer is only compared, never
    // followed, since its object may be gone by then; the 900 frames keep a stuck level end from
    // looping for ever.
    for (int frame = 0; frame < 900 && (!Running() || Running() == first); ++frame) {
        Frames(1);  // the level-end screen, then the next level
    }
    Frames(3);  // its staying-open micro games load
    ASSERT_NE(Running(), nullptr);
    ASSERT_NE(KeySystem(), nullptr);
    EXPECT_EQ(GameDataManager::KeyCount(), 3) << "never above three";
    // Nobody taps here: the room has to open by itself once the delay has passed.
    Seconds(ChestroomKeySystemMicroGame::kFullKeysOpenDelay + 0.5f);
    EXPECT_NE(Room(), nullptr) << "a key system that starts with three keys opens the room";
}

// Where the bubble burst, a finger reaches the game again: a clear press area left there would take every
// touch on that spot for the rest of the level.
TEST_F(KeysTest, APoppedBubbleLeavesItsPlaceToTheGame) {
    StartKeyLevel();
    jv::Object* catcher = BubbleCatcher();
    ASSERT_NE(catcher, nullptr);
    const auto* area = catcher->Get<jv::Graphic>();
    // The layout is brought up to date first, so the spot is where the catcher is now and not
    // where an earlier frame left it.
    const auto graphicOverCatcher = [catcher] {
        jv::UiSystem::UpdateLayout();
        return jv::UiSystem::GraphicAt(catcher->Get<jv::RectTransform>()->ScreenRect().Centre());
    };
    EXPECT_EQ(graphicOverCatcher(), area) << "the floating bubble takes a finger";
    TapBubble();
    Seconds(0.6f);
    ASSERT_EQ(GameDataManager::KeyCount(), 1);
    // Any other graphic or none at all will do, as long as the catcher's own no longer takes the
    // touch. The catcher object itself has to outlive the pop, since its rectangle is read again
    // here.
    EXPECT_NE(graphicOverCatcher(), area);
}

// A finger on the mini-game's touch area: counts its presses and lifts.
class HeldFinger : public jv::Component, public jv::IPointerDownHandler, public jv::IPointerUpHandler {
public:
    void OnPointerDown(jv::PointerEvent&) override { ++downs; }
    void OnPointerUp(jv::PointerEvent& event) override {
        ++ups;
        // Holds the state of the latest lift only: true when the system ended the press and not
        // the finger.
        cancelled = event.cancelled;
    }
    int downs = 0;
    int ups = 0;
    bool cancelled = false;
};

// The room switches the mini-game off; a hold under way then (a pump being pumped) must end for the game
// first, or it goes on as if held once the game is back.
TEST_F(KeysTest, AFingerHeldOnTheGameAsTheRoomOpensIsLetGoForTheGame) {
    StartKeyLevel(2);
    MiniGameManager* game = Running();
    ASSERT_NE(game, nullptr);
    jv::Object& canvas = jv::CreateCanvas(*scene, "GameCanvas");
    // Under the game's own object, so that the canvas is switched off together with the game.
    canvas.SetParent(&game->GetObject());
    jv::Object& touchArea = jv::CreateElement(canvas, "TouchArea", {.sizeDelta = {300, 300}});
    // Fully clear, yet still a graphic that a finger can hit.
    touchArea.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
    auto& held = touchArea.Add<HeldFinger>();
    scene->RunStarts();  // the touch area hears no finger before its first frame
    jv::UiSystem::UpdateLayout();
    jv::EventSystem& input = jv::EventSystem::Instance();
    input.PointerDown(0, touchArea.Get<jv::RectTransform>()->ScreenRect().Centre());
    input.Update(0.0f);
    ASSERT_EQ(held.downs, 1);

    // Tapping the bubble would not do here: Tap uses pointer 0 as well, and its lift would end the
    // very hold under test.
    game->CollectKey(game->GetObject());  // the third key, handed over by the game itself
    for (int frame = 0; frame < 120 && !Room(); ++frame) {
        input.Update(0.0f);  // each frame's input comes first, as in the game
        Frames(1);
    }
    ASSERT_NE(Room(), nullptr);
    EXPECT_TRUE(MiniGamePaused());
    // Exactly one lift: none would leave the game holding on, and a second would end a press that
    // is already over.
    EXPECT_EQ(held.ups, 1) << "the game heard the finger go";
    EXPECT_TRUE(held.cancelled);
}

TEST_F(KeysTest, AKeyFlyingAtTheFinishStillCounts) {
    StartKeyLevel();
    TapBubble();
    // The level ends as lost while the key is still in the air, so neither the early finish nor
    // the loss may drop it.
    Running()->FinishMiniGame(false, 0.0f);
    Seconds(2.0f);
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
}

TEST_F(KeysTest, RewardedChestPaysTheLargeAmountForItsOwnAdvertisement) {
    StartKeyLevel(2);
    TapBubble();
    Seconds(2.1f);
    ASSERT_NE(Room(), nullptr);
    jv::Object* rewarded = ChestCatchers().back();
    // Three tries in turn: no advertisement ready, one broken off, one watched to the end. Only
    // the last may pay, and each failure has to leave the chest ready for another tap.
    sdk.adReady = false;
    Tap(*rewarded);
    EXPECT_EQ(sdk.Sent("UI_Button_Rewarded_Chest"), 1);
    sdk.adReady = true;
    Tap(*rewarded);
    ASSERT_EQ(sdk.shownAds.back(), "RewardedChest");
    sdk.FinishAd(false);
    Tap(*rewarded);
    sdk.FinishAd(true);
    Seconds(1.0f);
    // The range is well above the 50 to 500 of a key chest.
    EXPECT_GE(chestMoney + chestGems, 750);
    EXPECT_LE(chestMoney + chestGems, 1500);
    EXPECT_EQ(Money() + Gems(), chestMoney + chestGems);
    const auto& totals = sdk.lastParameters;
    EXPECT_EQ(totals.count("UI_Button_Rewarded_MoreKeys"), 0u);
}

TEST_F(KeysTest, MoneyBubblePaysFiveHundredForAWatchedAdvertisementOnly) {
    Start();
    ui->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    Frames(2);
    auto* primary = ui->GetOverlayUI<Metagame::Floating3DRewardedMoneyBubbleOverlayUI>(
        OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    ASSERT_NE(primary, nullptr);
    jv::Object& catcher = primary->GetObject().GetInChildren<PressCatcher>(true)->GetObject();
    Tap(catcher);
    Tap(catcher);
    EXPECT_EQ(sdk.Sent("GD_Rewarded_PrizeBalloon_Pop"), 1) << "two taps, one request";
    // The placement name is MoneyBubble followed by the overlay's type name, which is how the two
    // bubbles tell their results apart.
    ASSERT_EQ(sdk.shownAds, std::vector<std::string>{"MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI"});
    // A result for the other placement, sent by hand while this bubble still waits for its own.
    sdk.Send(kRewardedResultEvent,
             std::any(RewardedResult{"MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI", true}));
    EXPECT_EQ(Money(), 0) << "the other bubble's result frees this one without paying";
    Tap(catcher);
    EXPECT_EQ(sdk.shownAds.size(), 2u);
    sdk.FinishAd(true);
    EXPECT_EQ(Money(), 500) << "saved at once";
    Seconds(1.0f);
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI))
        << "the bubble's pop closes its overlay";
}

TEST_F(KeysTest, OverlaysLeaveTheScreenUpdateWhenDestroyed) {
    // The signal is shared by all overlays, so the count is taken before the game starts and later
    // compared as a difference.
    const std::size_t before = OverlayUI::Updated.Count();
    StartKeyLevel();
    ASSERT_NE(KeySystem(), nullptr);
    EXPECT_GT(OverlayUI::Updated.Count(), before);
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(2.0f);
    ASSERT_EQ(KeySystem(), nullptr);
    // One more update pass after the key system is gone, before the subscribers are counted.
    OverlayUI::UpdateOverlays();
    EXPECT_EQ(OverlayUI::Updated.Count(), before + 2) << "only the two money bubbles' overlays remain";
}

}  // namespace
}  // namespace meta_test
