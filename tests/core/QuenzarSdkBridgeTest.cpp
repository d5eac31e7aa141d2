/*
 * Checks that data sent on the static SDK bus reaches listeners added through the bridge, and that
 * removing one listener leaves the other in place.
 */
#include "core/QuenzarSdkBridge.h"

#include <gtest/gtest.h>

#include "sdk/core/QuenzarSDK.h"

using namespace MiniGameSystem;
using com::quenzar::sdk::QuenzarSDK;

namespace {

struct Listener : jv::Owner {};

TEST(QuenzarSdkBridgeTest, BusDataReachesListenersUntilRemoved) {
    // The bus is static, so it is reset here and again at the end to keep listeners, which capture
    // locals by reference, from outliving the test.
    QuenzarSDK::ResetForTests();
    QuenzarSdkBridge bridge;
    Listener owner;
    std::vector<std::string> heard;
    const auto fetched = bridge.AddListener(kRemoteConfigFetchedEvent, owner, [&](const std::any& data) {
        heard.push_back(std::any_cast<bool>(data) ? "fetched" : "cached");
    });
    bridge.AddListener(kRewardedResultEvent, owner, [&](const std::any& data) {
        // This cast throws if the payload is anything but a RewardedResult.
        const auto& result = std::any_cast<const RewardedResult&>(data);
        heard.push_back(result.placement + (result.rewarded ? " rewarded" : " not rewarded"));
    });
    QuenzarSDK::SendSDKEvent(kRemoteConfigFetchedEvent, true);
    QuenzarSDK::SendSDKEvent(kRemoteConfigFetchedEvent);  // the data-less send reaches no data listener
    bridge.ShowRewardedAd("BalloonPump");                 // no mediation bound: not rewarded at once
    bridge.RemoveListener(kRemoteConfigFetchedEvent, fetched);
    // Would add "cached" to the list if the removed listener were still called.
    QuenzarSDK::SendSDKEvent(kRemoteConfigFetchedEvent, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"fetched", "BalloonPump not rewarded"}));
    QuenzarSDK::ResetForTests();
}

}  // namespace
