#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/LevelEndPopupUI.h"
#include "screens/Overlays.h"

namespace screens_test {
namespace {

using screens::AttributeLevelsRecord;
using screens::LevelEndPopupUI;
using screens::LevelEndWithAnimation;
using screens::LevelEndWithAnimationBar;

class LevelEnd : public ScreenTest {
protected:
    LevelEndWithAnimation* TrainingDay() const {
        auto* popup = Find<LevelEndPopupUI>();
        return popup ? dynamic_cast<LevelEndWithAnimation*>(popup->CurrentVariant()) : nullptr;
    }
    // Rays and confetti: there for a win only.
    bool Celebrates() const {
        const jv::Object* party = TrainingDay()->GetObject().Find("Content/Party");
        return party && party->ActiveInHierarchy();
    }
    // The pill with the level's pay, or empty when it is not shown.
    std::string PayShown() const {
        const jv::Object* pill = TrainingDay()->GetObject().Find("Content/Body/Amount");
        const jv::Object* reward = pill ? pill->Find("Reward") : nullptr;
        const jv::Text* amount = reward ? reward->Get<jv::Text>() : nullptr;
        return pill && pill->ActiveInHierarchy() && amount ? amount->text : "";
    }
    // The saved money that the screen's own counter shows, with the game panel's hidden under it.
    std::string MoneyShown() const {
        const jv::Object* amount = TrainingDay()->GetObject().Find("Content/Money/Amount");
        const jv::Text* text = amount ? amount->Get<jv::Text>() : nullptr;
        return amount && amount->ActiveInHierarchy() && text ? text->text : "";
    }
};

TEST_F(LevelEnd, WonDaySavesGainsFillsBarsAndRecordsTheDay) {
    Start();
    ASSERT_NE(Running(), nullptr);
    EndLevel(true);
    ASSERT_NE(TrainingDay(), nullptr) << "the level-end popup shows the Training Day screen";
    // The gain is saved before any bar moves: 10 points each.
    AttributeLevelsRecord saved(&store.store);
    EXPECT_EQ(saved.Percentage(AttributeLevelsRecord::Brain), 10);
    EXPECT_EQ(saved.Percentage(AttributeLevelsRecord::Charisma), 10);
    EXPECT_TRUE(GameDataManager::GameData()->GetDay(0)) << "the won day is recorded";
    EXPECT_TRUE(Celebrates());
    EXPECT_EQ(PayShown(), "+40") << "the level's end-game score";
    Frames(1);
    EXPECT_EQ(GameDataManager::Score(), 40) << "the pay is committed";
    EXPECT_EQ(MoneyShown(), "40") << "and counted on the screen";

    Seconds(3.0f);
    EXPECT_TRUE(TrainingDay()->ButtonOpened()) << "about 3 s untouched until the button opens";
    Seconds(6.0f);
    EXPECT_EQ(sdk.Sent("UI_Button_WoNext"), 1);
    EXPECT_EQ(sdk.Sent("UI_Button_Next"), 1);
    Seconds(1.0f);
    EXPECT_EQ(TrainingDay(), nullptr) << "the popup has closed";
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1) << "the next level is loaded";
}

// The rate-us prompt opens over the screen at the level's end: NEXT's countdown does not move the game on
// under it; once the prompt is answered the countdown starts over.
TEST_F(LevelEnd, TheCountdownWaitsForTheRateUsPromptThenStartsOver) {
    Start();
    EndLevel(true);
    ui->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
    Seconds(12.0f);
    EXPECT_EQ(sdk.Sent("UI_Button_WoNext"), 0);
    ASSERT_NE(TrainingDay(), nullptr) << "the screen waits under the prompt";
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);

    auto* prompt = Find<screens::AndroidRateUs>();
    ASSERT_NE(prompt, nullptr);
    prompt->OnNoThanksClicked();
    Seconds(2.0f);
    ASSERT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
    EXPECT_NE(TrainingDay(), nullptr) << "a fresh countdown is running";
    Seconds(6.0f);
    EXPECT_EQ(sdk.Sent("UI_Button_WoNext"), 1);
    Seconds(1.0f);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
}

TEST_F(LevelEnd, LostDayMovesNoBarAndIsCrossedOnTheNextScreen) {
    Start();
    EndLevel(false);
    AttributeLevelsRecord saved(&store.store);
    EXPECT_EQ(saved.Percentage(AttributeLevelsRecord::Brain), 0);
    EXPECT_FALSE(GameDataManager::GameData()->GetDay(0));
    ASSERT_NE(TrainingDay(), nullptr);
    EXPECT_FALSE(Celebrates()) << "no confetti for a lost level";
    EXPECT_EQ(PayShown(), "") << "a lost level pays nothing";
    // A tap once the button is open closes the screen and sends no event.
    Seconds(2.5f);
    ASSERT_TRUE(TrainingDay()->ButtonOpened());
    TrainingDay()->OnTapped(true);
    Seconds(1.0f);
    EXPECT_EQ(sdk.Sent("UI_Button_Next"), 0);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
}

// A level index below zero (a saved index that has gone wrong) falls on no day: nothing is recorded, no
// sign is touched, and the screen still opens its button and closes.
TEST_F(LevelEnd, ANegativeLevelIndexMarksNoDay) {
    store->SetInt("__FISHLEVELSAVEKEY__", -1);
    Start();
    ASSERT_EQ(LevelManager::Session().CurrentLevelIndex(), -1);
    EndLevel(true);
    ASSERT_NE(TrainingDay(), nullptr);
    for (int day = 0; day < 30; ++day) {
        EXPECT_FALSE(GameDataManager::GameData()->GetDay(day)) << day;
    }
    EXPECT_FALSE(store->HasKey("__DAYSUCCESSFULLYCOMPLETEDKEY__-1"));
    Seconds(3.0f);
    EXPECT_TRUE(TrainingDay()->ButtonOpened()) << "no sign to wait for";
    Seconds(7.0f);
    EXPECT_EQ(TrainingDay(), nullptr) << "the popup has closed";
}

TEST_F(LevelEnd, TapDuringTheFillSpeedsTheRestUp) {
    Start();
    EndLevel(true);
    Seconds(0.7f);
    auto bars = scene->FindAll<LevelEndWithAnimationBar>(true);
    ASSERT_EQ(bars.size(), 3u);
    TrainingDay()->OnTapped(true);
    EXPECT_TRUE(TrainingDay()->SpedUp());
    EXPECT_FLOAT_EQ(bars[0]->LegTime(), LevelEndWithAnimationBar::kLegSeconds / 10.0f);
}

// What a bar's row reads once its fill has run out: the level, that level out of the next multiple of ten,
// and the percentage, in step with the bar's fill. A sum over 100 fills to the top, raises the level shown
// and fills again with the rest; a sum of exactly 100 stays on a full bar.
TEST_F(LevelEnd, EachRowReadsWhatItsBarShowsOnceTheFillEnds) {
    struct Row {
        AttributeLevelsRecord::Attribute attribute;
        int32_t savedLevel;
        int32_t savedPercentage;
        const char* level;
        const char* next;
        const char* percent;
        float fill;
        int32_t newLevel;
        int32_t newPercentage;
    };
    const Row rows[] = {
        {AttributeLevelsRecord::Brain, 3, 40, "Level 3", "3/10", "50%", 0.5f, 3, 50},
        {AttributeLevelsRecord::Muscle, 9, 95, "Level 10", "10/20", "5%", 0.05f, 10, 5},
        {AttributeLevelsRecord::Charisma, 0, 90, "Level 1", "1/10", "100%", 1.0f, 1, 0},
    };
    AttributeLevelsRecord seed(&store.store);
    for (const Row& row : rows) {
        seed.SetLevel(row.attribute, row.savedLevel);
        seed.SetPercentage(row.attribute, row.savedPercentage);
    }
    Start();
    EndLevel(true);
    Seconds(1.5f);
    const auto bars = scene->FindAll<LevelEndWithAnimationBar>(true);
    ASSERT_EQ(bars.size(), 3u);
    AttributeLevelsRecord saved(&store.store);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        const jv::Object& shown = bars[static_cast<std::size_t>(row.attribute)]->GetObject();
        EXPECT_EQ(shown.Find("Level")->Get<jv::Text>()->text, row.level);
        EXPECT_EQ(shown.Find("Next")->Get<jv::Text>()->text, row.next);
        EXPECT_EQ(shown.Find("Bar/Percent")->Get<jv::Text>()->text, row.percent);
        EXPECT_FLOAT_EQ(shown.Find("Bar/Fill")->Get<jv::Image>()->fillAmount, row.fill);
        EXPECT_EQ(saved.Level(row.attribute), row.newLevel);
        EXPECT_EQ(saved.Percentage(row.attribute), row.newPercentage);
    }
}

TEST(AttributeRecord, AdditionRaisesALevelAtMostOnce) {
    TestStore store;
    AttributeLevelsRecord record(&store.store);
    record.SetLevel(AttributeLevelsRecord::Brain, 3);
    record.SetPercentage(AttributeLevelsRecord::Brain, 40);
    record.AddAttributesLevel({.brainPercentage = 70, .musclePercentage = 100});
    AttributeLevelsRecord reread(&store.store);
    EXPECT_EQ(reread.Level(AttributeLevelsRecord::Brain), 4);
    EXPECT_EQ(reread.Percentage(AttributeLevelsRecord::Brain), 10);
    EXPECT_EQ(reread.Level(AttributeLevelsRecord::Muscle), 1);
    EXPECT_EQ(reread.Percentage(AttributeLevelsRecord::Muscle), 0);
    EXPECT_EQ(reread.Level(AttributeLevelsRecord::Charisma), 0);
}

TEST(X3Variant, RewardPaysThreeTimesTheScoreAndClosesUnrewardedCloses) {
    for (const bool rewarded : {true, false}) {
        TestStore store;
        StandInSdk sdk;
        SdkBridge::Install(&sdk);
        jv::Time::Reset();
        jv::Tweens::Reset();
        jv::Scene scene;
        scene.MakeCurrent();
        jv::Object& root = scene.CreateObject("Data");
        auto& data = root.Add<GameDataManager>(store.store);
        data.Initialize();
        jv::Object& copy = screens::LevelEndVariantTemplate(screens::LevelEndVariant::X3Collect).Instantiate(scene);
        auto* offer = copy.GetInChildren<screens::x3CollectPopupUIVariant>(true);
        ASSERT_NE(offer, nullptr);
        offer->Initialize(std::any(LevelCompletionPayload{.isSuccessful = true, .endGameScore = 150}));
        const int32_t before = GameDataManager::Score();
        sdk.Send(kRewardedResultEvent, std::any(RewardedResult{"x3CollectPopup", rewarded}));
        EXPECT_EQ(GameDataManager::Score() - before, rewarded ? 450 : 0);
        scene.Clear();
        SdkBridge::Install(nullptr);
    }
}

}  // namespace
}  // namespace screens_test
