// The game's drawn house advertisements, as the tool's player meets them: the game stands still under each,
// and the player closes each by touch, a rewarded one only once it has been watched through. "Play now!"
// on one is a click that closes it; the banner's "Play" is a click that leaves the banner.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Alert.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "playtest/TouchSteps.h"
#include "sdk/core/QuenzarSDK.h"

namespace playtest {
namespace {

namespace sdk = com::quenzar::sdk;

constexpr double kStartSeconds = 30.0;
constexpr double kLongestWait = 60.0;

// Taps "Continue" on the consent prompt until it has gone and a rewarded advertisement has loaded.
bool ReachRewardedReady(GameRun& run) {
    const double end = run.Seconds() + kStartSeconds;
    while (run.Seconds() < end) {
        if (jv::Alert::IsOpen() && run.Finger().Idle()) {
            TapButtonLabelled(run, "Continue");
        }
        if (sdk::QuenzarSDK::IsRewardedAdReady() && !jv::Alert::IsOpen()) {
            return true;
        }
        run.Frame();
    }
    return false;
}

TEST(Advertisements, ThePlayerClosesEachByTouchAndARewardedOneWatchedThroughRewards) {
    const CommonOptions options;
    GameRun run(options, false);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    ASSERT_TRUE(ReachRewardedReady(run));

    std::vector<std::pair<std::string, bool>> results;
    int interstitialsClosed = 0;
    jv::Owner listener;
    sdk::QuenzarSDK::AddListener("MediationRVHandle_OnRewardedResulted",
                                 sdk::DataCallback::Make(&listener, [&](const sdk::Value& value) {
                                     results.push_back(value.As<std::pair<std::string, bool>>());
                                 }));
    sdk::QuenzarSDK::AddListener("MediationInt_OnAdHiddenEvent",
                                 sdk::DataCallback::Make(&listener, [&](const sdk::Value&) { ++interstitialsClosed; }));

    const int touchesBefore = run.Finger().Touches();
    sdk::QuenzarSDK::ShowRewardedAd("Playtest");
    run.Advance(1.0);
    EXPECT_TRUE(jv::Engine::Frozen()) << "the game stands still under the advertisement";
    run.Advance(kLongestWait, [&] { return !results.empty(); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(std::string("Playtest"), true));
    EXPECT_FALSE(jv::Engine::Frozen());
    EXPECT_GT(run.Finger().Touches(), touchesBefore) << "closed by the player's finger";

    // The interstitial gap runs from the start; once it is over the next request shows one.
    const auto shown = [&] {
        sdk::QuenzarSDK::ShowInterstitialAd("Playtest");
        return jv::Engine::Frozen();
    };
    run.Advance(kLongestWait, shown);
    ASSERT_TRUE(jv::Engine::Frozen());
    run.Advance(kLongestWait, [&] { return interstitialsClosed > 0; });
    EXPECT_GE(interstitialsClosed, 1);
    EXPECT_FALSE(jv::Engine::Frozen());
}

// The analytics events the SDK sends, by name, and what the game hears of its advertisements.
struct HeardOfAds {
    jv::Owner listener;
    std::vector<std::string> analytics;
    std::vector<std::pair<std::string, bool>> rewardedResults;
    int interstitialsClosed = 0;

    HeardOfAds() {
        sdk::QuenzarSDK::AddListener("InternalAnalytic_EventOccuredForAllPlatforms",
                                     sdk::DataCallback::Make(&listener, [this](const sdk::Value& value) {
                                         analytics.push_back(value.As<sdk::AnalyticEvent>().first);
                                     }));
        sdk::QuenzarSDK::AddListener("MediationRVHandle_OnRewardedResulted",
                                     sdk::DataCallback::Make(&listener, [this](const sdk::Value& value) {
                                         rewardedResults.push_back(value.As<std::pair<std::string, bool>>());
                                     }));
        sdk::QuenzarSDK::AddListener(
            "MediationInt_OnAdHiddenEvent",
            sdk::DataCallback::Make(&listener, [this](const sdk::Value&) { ++interstitialsClosed; }));
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(analytics.begin(), analytics.end(), name));
    }
};

// Taps the shown card's "Play now!" as a person would, and lets the game take it in.
void TapPlayNow(GameRun& run) {
    jv::Object* card = FindShownObject(run, "HouseAdvertisement");
    jv::Object* invite = card ? card->Find("Card/Invite") : nullptr;
    ASSERT_NE(invite, nullptr) << "no card with an invitation shows";
    TapObject(run, *invite);
}

TEST(Advertisements, PlayNowOnEachKindIsAClickThatClosesItAndTheBannerStaysWhenClicked) {
    const CommonOptions options;
    GameRun run(options, false);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    ASSERT_TRUE(ReachRewardedReady(run));
    HeardOfAds heard;

    // A rewarded one, clicked long before its reward: it closes without the reward.
    sdk::QuenzarSDK::ShowRewardedAd("Playtest");
    run.Advance(1.0);
    ASSERT_TRUE(jv::Engine::Frozen());
    TapPlayNow(run);
    EXPECT_EQ(heard.rewardedResults, (std::vector<std::pair<std::string, bool>>{{"Playtest", false}}));
    EXPECT_EQ(heard.Count("AD_REW_CLICKED"), 1);
    EXPECT_EQ(heard.Count("AD_REW_HIDDEN"), 1);
    EXPECT_FALSE(jv::Engine::Frozen()) << "the game goes on";

    // An interstitial, clicked before its close cross has come.
    run.Advance(kLongestWait, [] {
        sdk::QuenzarSDK::ShowInterstitialAd("Playtest");
        return jv::Engine::Frozen();
    });
    ASSERT_TRUE(jv::Engine::Frozen());
    run.Advance(1.0);  // the card has popped up and been seen
    TapPlayNow(run);
    EXPECT_EQ(heard.Count("AD_INT_CLICKED"), 1);
    EXPECT_EQ(heard.interstitialsClosed, 1);
    EXPECT_FALSE(jv::Engine::Frozen());

    // The banner's "Play": a click, and the banner stays where it is.
    jv::Object* banner = FindShownObject(run, "HouseBanner");
    ASSERT_NE(banner, nullptr);
    TapObject(run, *banner->Find("Strip/Play"));
    EXPECT_EQ(heard.Count("AD_BANNER_CLICKED"), 1);
    EXPECT_EQ(FindShownObject(run, "HouseBanner"), banner);
}

}  // namespace
}  // namespace playtest
