/*
 * Calls from the SDK side are turned into counters, flags and lists that a test reads back, and
 * nothing is answered by itself. The test plays the network's part by setting the readiness flags
 * and invoking the stored callbacks.
 */
#pragma once
// A mediation client driven by hand: it records what it is asked and answers when the test says so.

#include <string>
#include <vector>

#include "sdk/ads/MediationClient.h"

namespace sdktest {

using namespace com::quenzar::sdk;

class FakeMediationClient : public MediationClient {
public:
    // Keeps the SDK's handlers so that tests can fire them directly; they run synchronously,
    // inside the test's own call.
    void SetCallbacks(MediationCallbacks c) override { callbacks = std::move(c); }
    void SetMetaData(const std::string& key, const std::string& value) override {
        metadata.push_back(key + "=" + value);
    }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetPauseGameWhileShowing(bool) override {}
    void SetConsent(bool granted) override { consent = granted; }
    void SetManualLoadRewardedVideo(bool) override {}
    void StartAdQuality(const std::string&, const std::string&) override {}
    void SetAdQualityConsent(bool) override {}
    void Init(const std::string& key) override { appKey = key; }
    // Only counts the request. No ready or failed callback follows until the test fires one, which
    // lets it choose the outcome and the moment.
    void LoadRewardedVideo() override { ++rewardedLoads; }
    void LoadInterstitial() override { ++interstitialLoads; }
    BannerSize StandardBannerSize() const override { return {}; }
    void LoadBanner(const BannerSize&, BannerPosition) override { ++bannerLoads; }
    void DisplayBanner() override { bannerDisplayed = true; }
    void HideBanner() override { bannerDisplayed = false; }
    void DestroyBanner() override {}
    // Both ad kinds share one list, so the prefix tells them apart and the order between them is
    // kept: placement A gives "interstitial:A".
    void ShowInterstitial(const std::string& placement) override { shows.push_back("interstitial:" + placement); }
    void ShowRewardedVideo(const std::string& placement) override { shows.push_back("rewarded:" + placement); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void OnApplicationPause(bool) override {}
    void ValidateIntegration() override { ++validations; }

    MediationCallbacks callbacks;
    std::vector<std::string> metadata;
    std::vector<std::string> shows;
    std::string userId;
    std::string appKey;
    bool consent = false;
    bool bannerDisplayed = false;
    // Independent of the ready callbacks: a test that wants a loaded ad sets the flag and fires
    // the callback too.
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    int rewardedLoads = 0;
    int interstitialLoads = 0;
    int bannerLoads = 0;
    int validations = 0;
};

}  // namespace sdktest
