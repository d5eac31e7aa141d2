/*
 * Checks the spinner in two layers: the wheel's arithmetic with plain numbers, then whole spins in
 * a started level. In the level the free wheel pays first, and after it the mega wheel offers a
 * spin for an advertisement, which the player can take, leave early or decline. The waits follow
 * the presentation: the slice under the pointer is read when the wheel has nearly stopped, and the
 * money only after the payout. Changing them can make a test read the wheel or the money at the
 * wrong moment.
 */
#include <gtest/gtest.h>

#include "MetaFixture.h"
#include "metagame/Spinner.h"

namespace meta_test {
namespace {

using Metagame::Wheel;
using Metagame::WheelOfFortuneManager;

// Sectors and slices run in opposite directions, so the slice is (6 - sector) % 6: sector 1 gives
// 5 and sector 0 gives 0. Both angles equal -(360 * turns + 60 * sector + 30 + offset): 1440 + 300
// + 30 + 22.5 = 1792.5, and 720 + 0 + 30 - 22.5 = 727.5. An offset of 22.5 either way stays within
// the 30 degrees on each side of a sector's middle.
TEST(SpinArithmetic, SectorsPickTheSliceUnderThePointerAndTargetsStayInRange) {
    const struct {
        int sector;
        int slice;
    } rows[] = {{0, 0}, {1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
    for (const auto& row : rows) {
        EXPECT_EQ(Wheel::SliceIndexForSector(row.sector), row.slice) << row.sector;
    }
    EXPECT_FLOAT_EQ(Wheel::TargetAngle(5, 4, 22.5f), -1792.5f);
    EXPECT_FLOAT_EQ(Wheel::TargetAngle(0, 2, -22.5f), -727.5f);
}

// The angle falls as the wheel turns. TicksFor changes last only when it counts a tick, so small
// steps add up over several frames; once it does, last jumps to the new angle and the rest is
// dropped, as with 35 degrees giving 3. A rise from 295 to 350 is read as passing zero: 295 + 360
// - 350 = 305, so 30 ticks.
TEST(SpinArithmetic, OneTickForEveryTenDegreesTurned) {
    float last = 330.0f;
    EXPECT_EQ(Wheel::TicksFor(last, 325.0f), 0) << "five degrees";
    EXPECT_FLOAT_EQ(last, 330.0f);
    EXPECT_EQ(Wheel::TicksFor(last, 295.0f), 3) << "35 degrees in one frame";
    EXPECT_FLOAT_EQ(last, 295.0f);
    EXPECT_EQ(Wheel::TicksFor(last, 350.0f), 30) << "past zero: 305 degrees";
    EXPECT_FLOAT_EQ(last, 350.0f);
}

class SpinnerTest : public MetaTest {
protected:
    // Points at a destroyed object once the spinner has closed, which is why the closing checks
    // use Find instead.
    WheelOfFortuneManager* spinner = nullptr;

    void OpenSpinner() {
        Start();
        spinner = Open<WheelOfFortuneManager>(MicroGameTypes::Spinner);
        ASSERT_NE(spinner, nullptr);
        Seconds(0.6f);
    }
    // The free spin by its button, then the whole presentation.
    void FreeSpin() {
        // The wait is just longer than the 2.95 + 2.2 seconds after which the first test below
        // sees the prize paid.
        Press(spinner->Settings().freeSpinButton);
        Seconds(5.2f);
    }
    // Works out the prize from the slices' directions alone, so it does not depend on the result
    // the wheel itself reports. The dot product is 1 for a slice pointing straight up and -1 for
    // one pointing down; starting at -2 lets the first slice win in any case. A wheel without
    // slices gives 0.
    int32_t MoneyUnderPointer(Wheel& wheel) const {
        // The slice whose centre points up is under the pointer.
        float best = -2.0f;
        int32_t money = 0;
        for (auto* slice : wheel.Settings().slices) {
            const float up = glm::dot(slice->GetObject().Up(), jv::kUp);
            if (up > best) {
                best = up;
                money = slice->Money();
            }
        }
        return money;
    }
};

TEST_F(SpinnerTest, FreeSpinPaysTheSliceUnderThePointerThenOffersTheMegaWheel) {
    OpenSpinner();
    auto* free = spinner->CurrentWheel();
    ASSERT_NE(free, nullptr);
    const int32_t before = Money();
    Press(spinner->Settings().freeSpinButton);
    Seconds(2.95f);  // the wheel has all but stopped; the won slice has not moved yet
    const int32_t expected = MoneyUnderPointer(*free);
    // A prize of 0 would let the money check below pass without any payout.
    ASSERT_GT(expected, 0);
    Seconds(2.2f);
    EXPECT_EQ(Money(), before + expected) << "the slice under the pointer pays, saved at once";
    EXPECT_EQ(sdk.Sent("GD_Wheel_LastSpin_Completed"), 1);
    Seconds(1.2f);
    EXPECT_TRUE(spinner->CurrentIsRewarded()) << "the mega wheel has grown";
    EXPECT_TRUE(spinner->Settings().buttons.rewardedButton->GetObject().ActiveSelf());
}

TEST_F(SpinnerTest, WatchedMegaSpinWinsThePinnedItemAndCloses) {
    OpenSpinner();
    ASSERT_EQ(Item(1), ItemStatus::Lock);
    ASSERT_TRUE(spinner->ItemToChange().has_value()) << "the one locked item is pinned";
    FreeSpin();
    Seconds(1.2f);
    // Read after the free spin has paid, so a later difference could only come from the mega
    // wheel.
    const int32_t money = Money();
    Press(spinner->Settings().buttons.rewardedButton);
    EXPECT_EQ(sdk.Sent("UI_Button_Rewarded_SpinMega"), 1);
    ASSERT_EQ(sdk.shownAds.back(), "SledgeHammerSpinner");
    sdk.FinishAd(true);
    Seconds(6.0f);
    EXPECT_EQ(Item(1), ItemStatus::Selected);
    EXPECT_EQ(Item(0), ItemStatus::Unlock) << "the old selection stays owned";
    EXPECT_EQ(Money(), money) << "the item slice pays no money";
    EXPECT_EQ(Find<WheelOfFortuneManager>(), nullptr) << "the spinner closed and was destroyed";
}

TEST_F(SpinnerTest, MegaWheelWithoutAPinnedItemPaysItsSlice) {
    Start();
    // Has to come after Start and before the opening, so that no locked item is left when the
    // spinner looks for one to pin. This is why the test does not use OpenSpinner.
    GameDataManager::SetRewardedItemData(kGame, 1, ItemStatus::Unlock);  // nothing left to win
    spinner = Open<WheelOfFortuneManager>(MicroGameTypes::Spinner);
    ASSERT_NE(spinner, nullptr);
    Seconds(0.6f);
    EXPECT_FALSE(spinner->ItemToChange().has_value());
    FreeSpin();
    Seconds(1.2f);
    Press(spinner->Settings().buttons.rewardedButton);
    sdk.FinishAd(true);
    // The wait below is counted from the start of the turn, so the test stops here if the wheel is
    // not turning.
    ASSERT_TRUE(spinner->CurrentWheel()->RotateStarted()) << "the mega wheel spins";
    Seconds(2.95f);  // the wheel has all but stopped; the won slice has not moved yet
    const int32_t expected = MoneyUnderPointer(*spinner->CurrentWheel());
    // Read before the payout, like the slice above; the three seconds that follow cover it.
    const int32_t money = Money();
    Seconds(3.0f);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Money(), money + expected) << "the main slice pays its money when nothing is pinned on it";
}

// Tries a missing video, a video left early and a refusal on one mega wheel. The first two must
// leave the button usable, and only the last closes the spinner, with the item still locked.
TEST_F(SpinnerTest, DecliningOrAnUnwatchedAdvertisement) {
    OpenSpinner();
    FreeSpin();
    Seconds(1.2f);
    sdk.adReady = false;
    Press(spinner->Settings().buttons.rewardedButton);
    EXPECT_TRUE(sdk.shownAds.empty());
    EXPECT_TRUE(spinner->Settings().buttons.rewardedButton->interactable) << "no video: the offer stays usable";
    sdk.adReady = true;
    Press(spinner->Settings().buttons.rewardedButton);
    sdk.FinishAd(false);
    EXPECT_TRUE(spinner->Settings().buttons.rewardedButton->interactable) << "left early: the offer stays";
    Press(spinner->Settings().buttons.noThanksButton);
    EXPECT_EQ(sdk.Sent("UI_Button_SpinMega_NoThanks"), 1);
    Seconds(1.0f);
    EXPECT_EQ(Find<WheelOfFortuneManager>(), nullptr);
    EXPECT_EQ(Item(1), ItemStatus::Lock);
}

}  // namespace
}  // namespace meta_test
