/*
 * Plays the item offers, the mystery box and the toolset inside a started level and checks what a
 * press, an advertisement result or a change of saved money does to the items, the money and the
 * open window. A test opens its micro game through OpenOffer, presses a button and, where an
 * advertisement comes up, ends it by hand with FinishAd before it reads the item states.
 * CountFinishes has to run before the press whose finish is to be counted. Closing takes game
 * time, so a test lets a second or two pass and then looks the micro game up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "MetaFixture.h"
#include "core/GameConfig.h"
#include "engine/ui/Text.h"
#include "metagame/ItemOffers.h"
#include "screens/Overlays.h"

namespace meta_test {
namespace {

using Metagame::ItemOfferBase;
using Metagame::ToolsetMicroGame;

// Adds one way to open an offer and two counters of finishes. gtest builds a new fixture object
// for each test, so the counters start at zero each time.
class OffersTest : public MetaTest {
protected:
    // The check for null is an EXPECT because gtest's ASSERT macros need a function that returns
    // void. A failed opening is therefore reported here and null is still returned.
    template <class T = ItemOfferBase>
    T* OpenOffer(MicroGameTypes type) {
        Start();
        T* offer = Open<T>(type);
        EXPECT_NE(offer, nullptr);
        Seconds(0.5f);
        return offer;
    }
    int FinishedRewarded(bool rewarded) const { return rewarded ? finishedWatched : finishedUnwatched; }
    // The conditional yields one of the two counters itself, not a copy, so one event raises
    // exactly one of them. The handler keeps a pointer to this fixture and must not be raised
    // after the fixture is gone.
    void CountFinishes() {
        MicroGameSystemManager::MicroGameFinished.Subscribe(
            *micro, [this](bool rewarded) { ++(rewarded ? finishedWatched : finishedUnwatched); });
    }
    // Gives an empty string when there is no feedback overlay, so a test can compare the text
    // without checking for null first.
    std::string Toast() const {
        auto* toast = ui->GetOverlayUI<screens::FeedbackUI>(OverlayTypes::FeedBackOverlay);
        return toast ? toast->LastMessage() : "";
    }

    int finishedWatched = 0;
    int finishedUnwatched = 0;
};

// The offer has to react to the result of its own placement only. The test therefore sends a
// foreign result first, then the real one, and looks at the item after each.
TEST_F(OffersTest, WatchedItemOfferSelectsTheOfferedItemAndCloses) {
    auto* offer = OpenOffer(MicroGameTypes::RewardedObjectPopupItemRW);
    CountFinishes();
    ASSERT_EQ(offer->ItemToChange(), 1) << "the one locked item";
    Tap(offer->ButtonSettings().rewardedButton);
    EXPECT_EQ(sdk.Sent("UI_Button_Rewarded_ItemPop"), 1);
    // An ASSERT, since the results sent below mean nothing unless this offer's advertisement is on
    // show.
    ASSERT_EQ(sdk.shownAds, std::vector<std::string>{"SledgeHammerRewardedObjectPopupItemRW"});
    // This result says the video was watched but names another placement. An offer that looked at
    // the watched flag alone would hand out the item here.
    sdk.Send(kRewardedResultEvent, std::any(RewardedResult{"SledgeHammerSpinner", true}));
    EXPECT_EQ(Item(1), ItemStatus::Lock) << "another placement's result is not ours";
    sdk.FinishAd(true);
    EXPECT_EQ(Item(1), ItemStatus::Selected);
    // Only one item holds the selection: when item 1 takes it, item 0 falls back to unlocked and
    // stays owned.
    EXPECT_EQ(Item(0), ItemStatus::Unlock);
    Seconds(1.5f);
    EXPECT_EQ(FinishedRewarded(true), 1) << "revealed, then closed as watched";
    EXPECT_EQ(Find<ItemOfferBase>(), nullptr);
}

// The item shows once, as the large picture (its key is the drawn glyph), and a line below names it in
// words, so that a new player knows what the offer gives.
class OfferPictureTest : public OffersTest, public ::testing::WithParamInterface<MicroGameTypes> {};

// Goes through the texts below the offer once. The picture and the name are found by their
// objects' names, while the list of shown texts takes only those active in the hierarchy, so a
// name line that exists but is hidden still fails the last check.
TEST_P(OfferPictureTest, TheItemShowsOnceAndIsNamedInWords) {
    auto* offer = OpenOffer(GetParam());
    ASSERT_NE(offer, nullptr);
    std::string picture;
    std::string name;
    std::vector<std::string> shown;
    for (const jv::Text* text : offer->GetObject().GetAllInChildren<jv::Text>()) {
        if (text->GetObject().Name() == "Picture") {
            picture = text->text;
        } else if (text->GetObject().Name() == "Name") {
            name = text->text;
        }
        if (text->GetObject().ActiveInHierarchy()) {
            shown.push_back(text->text);
        }
    }
    // An empty picture would be counted against the empty texts in the list, so it is ruled out
    // before the count.
    ASSERT_FALSE(picture.empty());
    // Zero would mean the picture is hidden, two that a second text repeats it.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), picture), 1);
    ASSERT_FALSE(name.empty()) << "no line names the item";
    // The cast matters because isalpha is undefined for negative values, and the bytes of a glyph
    // outside ASCII can be negative as plain char. all_of is true for an empty string, which is
    // why emptiness is checked above.
    EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ' '; }))
        << name << ": words, not a glyph";
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << "the name line is shown";
}

// Four values give four separate runs of the test above. Another offer kind can join the list if
// it has text objects named Picture and Name.
INSTANTIATE_TEST_SUITE_P(ItemAndFriendOffers, OfferPictureTest,
                         ::testing::Values(MicroGameTypes::RewardedObjectPopupItemRW,
                                           MicroGameTypes::RewardedObjectPopupCharacterRW,
                                           MicroGameTypes::RewardedObjectPopupItemWithMoney,
                                           MicroGameTypes::RewardedObjectPopupCharacterWithMoney));

// Takes one offer through a press without a video, a video left early and a refusal. The item has
// to be locked after the last two, and only the refusal may close the offer.
TEST_F(OffersTest, AdvertisementMissingOrLeftEarlyKeepsTheOfferOpen) {
    auto* offer = OpenOffer(MicroGameTypes::RewardedObjectPopupCharacterRW);
    sdk.adReady = false;
    Tap(offer->ButtonSettings().rewardedButton);
    EXPECT_EQ(Toast(), "No video available!");
    EXPECT_TRUE(sdk.shownAds.empty());
    sdk.adReady = true;
    Tap(offer->ButtonSettings().rewardedButton);
    ASSERT_EQ(sdk.shownAds.size(), 1u);
    // Pressed while the first advertisement is still unanswered, so a count of two would mean it
    // was requested twice.
    Tap(offer->ButtonSettings().rewardedButton);
    EXPECT_EQ(sdk.shownAds.size(), 1u) << "the buttons wait for the result";
    sdk.FinishAd(false);
    Seconds(1.0f);
    EXPECT_EQ(Item(1), ItemStatus::Lock);
    // Compared with the first pointer and not merely with null: the offer that was opened is the
    // one that has to be there.
    ASSERT_EQ(Find<ItemOfferBase>(), offer) << "still open";
    Tap(offer->ButtonSettings().noThanksButton);
    EXPECT_EQ(sdk.Sent("UI_Button_ItemPop_NoThanks"), 1);
    Seconds(1.0f);
    EXPECT_EQ(Find<ItemOfferBase>(), nullptr);
    EXPECT_EQ(Item(1), ItemStatus::Lock);
}

// Presses the same button twice, first with too little money and then with exactly the price. The
// money goes from 0 to kItemPrice and back to 0.
TEST_F(OffersTest, BuyingNeedsThePriceSpendsItAndShowsAnInterstitial) {
    auto* offer = OpenOffer(MicroGameTypes::RewardedObjectPopupItemWithMoney);
    CountFinishes();
    EXPECT_FALSE(offer->ButtonSettings().rewardedButton->GetObject().ActiveSelf()) << "the money offer has no ad";
    // Kept as a base, so that the checks below ask for one interstitial more and not for a fixed
    // total.
    const int interstitials = sdk.interstitials;  // the level's own
    Tap(offer->ButtonSettings().buyMoneyButton);
    // The event is sent although the purchase is refused, so it counts presses and not purchases.
    EXPECT_EQ(sdk.Sent("UI_Button_Item_Buy"), 1);
    EXPECT_EQ(sdk.interstitials, interstitials) << "not enough money: nothing happens";
    EXPECT_EQ(Item(1), ItemStatus::Lock);
    GameDataManager::OnBonusGameScored(kItemPrice);
    Tap(offer->ButtonSettings().buyMoneyButton);
    EXPECT_EQ(sdk.interstitials, interstitials + 1);
    EXPECT_EQ(Money(), 0) << "exactly the price was enough, and it is spent";
    EXPECT_EQ(Item(1), ItemStatus::Selected);
    Seconds(1.5f);
    EXPECT_EQ(FinishedRewarded(true), 1) << "a purchase closes as watched";
}

// A refused money offer reports under its own event name. The name used by the advertisement offer
// has to stay at zero, or one refusal would be counted under both kinds.
TEST_F(OffersTest, NoThanksEventsFollowTheOfferKind) {
    auto* offer = OpenOffer(MicroGameTypes::RewardedObjectPopupCharacterWithMoney);
    Tap(offer->ButtonSettings().noThanksButton);
    EXPECT_EQ(sdk.Sent("UI_Button_Item_NoThanks"), 1);
    EXPECT_EQ(sdk.Sent("UI_Button_ItemPop_NoThanks"), 0);
}

// The box follows the same path as an advertisement offer, with its own button event: press,
// watched video, item selected, closed within two seconds.
TEST_F(OffersTest, MysteryBoxGivesTheItemForAnAdvertisement) {
    auto* box = OpenOffer(MicroGameTypes::MysteryBox);
    Tap(box->ButtonSettings().rewardedButton);
    EXPECT_EQ(sdk.Sent("UI_Button_Rewarded_GiftBox"), 1);
    sdk.FinishAd(true);
    EXPECT_EQ(Item(1), ItemStatus::Selected);
    Seconds(2.0f);
    EXPECT_EQ(Find<ItemOfferBase>(), nullptr);
}

// The box reveals the item once, as the large picture, and names it in words below.
TEST_F(OffersTest, MysteryBoxShowsTheItemOnceAndItsName) {
    auto* box = OpenOffer(MicroGameTypes::MysteryBox);
    Tap(box->ButtonSettings().rewardedButton);
    sdk.FinishAd(true);
    // Long enough for the reveal and short enough that the box is still there to be read; the test
    // above finds it gone after two seconds.
    Seconds(0.5f);
    std::string picture;
    std::string name;
    std::vector<std::string> shown;
    for (const jv::Text* text : box->GetObject().GetAllInChildren<jv::Text>()) {
        const std::string& objectName = text->GetObject().Name();
        if (objectName == "Picture") {
            picture = text->text;
        } else if (objectName == "Name") {
            name = text->text;
        }
        if (text->GetObject().ActiveInHierarchy()) {
            shown.push_back(text->text);
        }
    }
    // Both strings are checked for content first, because an empty one would weaken the count and
    // the letter check below.
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), picture), 1);
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ' '; }))
        << name << ": words, not a glyph";
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << "the name line is shown";
}

// Follows the shown selection from 0 to 1 with the purchase, then declines and sees item 0
// selected again. Unlike an offer, the toolset survives its own purchase and goes away when the
// level finishes.
TEST_F(OffersTest, ToolsetBuysDeclinesFollowsMoneyAndClosesWithTheFinish) {
    auto* toolset = OpenOffer<ToolsetMicroGame>(MicroGameTypes::Toolset);
    ASSERT_NE(toolset, nullptr);
    const auto& settings = toolset->ButtonSettings();
    EXPECT_EQ(toolset->ShownSelection(), 0);
    GameDataManager::OnBonusGameScored(kItemPrice);  // a saved change outside the mini-game
    Frames(1);
    Tap(settings.buyMoneyButton);
    EXPECT_EQ(sdk.Sent("UI_Button_ToolBox_Buy"), 1);
    EXPECT_EQ(Item(1), ItemStatus::Selected);
    EXPECT_EQ(Item(0), ItemStatus::Unlock);
    EXPECT_EQ(toolset->ShownSelection(), 1);
    EXPECT_EQ(Find<ToolsetMicroGame>(), toolset) << "the toolset stays open";
    // Declining gives the selection back but does not undo the purchase: item 1 ends as unlocked,
    // not locked.
    toolset->OnNoThanksClicked();  // declining, as the framework runs it
    EXPECT_EQ(Item(0), ItemStatus::Selected);
    EXPECT_EQ(Item(1), ItemStatus::Unlock);
    // Finishes the level's mini-game, not the toolset, to show that the toolset closes along with
    // it.
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(Find<ToolsetMicroGame>(), nullptr) << "closed with the finish";
}

TEST_F(OffersTest, ToolsetPriceTagFollowsSavedMoney) {
    auto* toolset = OpenOffer<ToolsetMicroGame>(MicroGameTypes::Toolset);
    ASSERT_NE(toolset, nullptr);
    auto* buy = toolset->ButtonSettings().buyMoneyButton;
    // Searches the button's direct children and reads their own active flag, so a hidden parent
    // makes no difference. A name that is not found gives false, and since the checks below all
    // expect true, a renamed tag fails them.
    const auto tagShown = [buy](const char* name) {
        for (std::size_t i = 0; i < buy->GetObject().ChildCount(); ++i) {
            if (buy->GetObject().Child(i).Name() == name) {
                return buy->GetObject().Child(i).ActiveSelf();
            }
        }
        return false;
    };
    EXPECT_TRUE(tagShown("Locked"));
    // No frame runs between the change of money and the check, so the tag has to follow the change
    // itself and cannot wait for the next update.
    GameDataManager::OnBonusGameScored(kItemPrice);
    EXPECT_TRUE(tagShown("Available")) << "affordable as soon as the money reaches the price";
    // Leaves kItemPrice - 1, the largest amount that is still too little.
    GameDataManager::OnSpendMoney(1);
    EXPECT_TRUE(tagShown("Locked"));
}

}  // namespace
}  // namespace meta_test
