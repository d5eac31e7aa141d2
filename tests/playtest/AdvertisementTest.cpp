// The game's drawn house advertisements, as the tool's player meets them: the game stands still under each,
// and the player closes each by touch, a rewarded one only once it has been watched through.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/ui/Alert.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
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

}  // namespace
}  // namespace playtest
