#pragma once
// The local ad-mediation client: house advertisements for the park's own rides.
//
// Loads succeed, find no fill (code 509) or fail (code 520) after a delay, as the settings say; an
// interstitial can be closed after 3 s, a rewarded ad earns its reward when it stayed 5 s on screen and
// can be left earlier without it, the banner sits in the bottom 50 dp. A show ends in exactly one of
// closed and show-failed; the reward comes before the close. A tap on an ad's invitation to play is a
// click: a full-screen ad then closes at once (a rewarded one rewards only when it was watched long
// enough), a banner stays; the ride is the park's own, so a click opens no link. While a full-screen ad is up the game
// is frozen through `freezeGame` (no pause event: real time goes on). Impression revenue is a setting. Every answer
// comes on the main thread in a later frame. ValidateIntegration reports in the log what the SDK has set up: one line,
// and a warning for each missing piece.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "sdk/ads/MediationClient.h"
#include "services/AdPresentation.h"

namespace jv {
class MainThreadQueue;
}

namespace joyvanta::services {

namespace sdk = com::quenzar::sdk;

enum class AdFill { Fill, NoFill, Failure };

struct LocalAdSettings {
    double loadSeconds = 1;                  // how long a load takes, seconds
    double interstitialClosableSeconds = 3;  // until the close control appears, seconds
    double rewardedSeconds = 5;              // on screen to earn the reward, seconds
    float bannerHeightDp = 50;               // density-independent units
    double impressionRevenue = 0;            // US dollars per impression
    std::vector<std::string> rides = {"RollerCoaster", "SplashMountain", "HighSwingRide",
                                      "Tagada",        "TeaCupOperator", "WindTunnel"};
    // Test seams: what the next loads answer.
    AdFill interstitialFill = AdFill::Fill;
    AdFill rewardedFill = AdFill::Fill;
    AdFill bannerFill = AdFill::Fill;
};

class LocalAdService : public sdk::MediationClient, public jv::Owner {
public:
    LocalAdService(LocalAdSettings settings, jv::MainThreadQueue& queue, AdPresentation& presentation,
                   std::function<void(bool)> freezeGame = {});

    LocalAdSettings& Settings() { return _settings; }

    void SetCallbacks(sdk::MediationCallbacks callbacks) override { _callbacks = std::move(callbacks); }
    void SetMetaData(const std::string& key, const std::string& value) override { _metaData[key] = value; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetPauseGameWhileShowing(bool pause) override { _pauseWhileShowing = pause; }
    void SetConsent(bool granted) override { _consent = granted; }
    void SetManualLoadRewardedVideo(bool) override {}
    void StartAdQuality(const std::string&, const std::string&) override {}
    void SetAdQualityConsent(bool) override {}
    void Init(const std::string& appKey) override;
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;
    sdk::BannerSize StandardBannerSize() const override;
    void LoadBanner(const sdk::BannerSize& size, sdk::BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    bool IsRewardedVideoAvailable() const override { return _rewardedReady; }
    void OnApplicationPause(bool) override {}
    void ValidateIntegration() override;
    // On a run whose metadata enables the test suite: the integration report, then one load of each kind.
    void LaunchTestSuite() override;

    bool Showing() const { return _showing; }

private:
    void Later(double seconds, std::function<void()> answer);
    sdk::MediationAdInfo Info(const std::string& adUnit) const;
    std::string NextRide();
    void ShowFullScreen(HouseAdKind kind, const std::string& placement);
    FullScreenCallbacks CallbacksFor(HouseAdKind kind, const std::string& placement);
    void Opened(HouseAdKind kind);
    void Clicked(HouseAdKind kind, const std::string& placement);
    void Freeze(bool frozen);
    void FailShow(HouseAdKind kind, const std::string& why);
    void Ended(HouseAdKind kind, const std::string& placement, const HouseAdEnd& end);

    LocalAdSettings _settings;
    jv::MainThreadQueue& _queue;
    AdPresentation& _presentation;
    std::function<void(bool)> _freezeGame;
    sdk::MediationCallbacks _callbacks;
    std::string _appKey;
    std::map<std::string, std::string> _metaData;
    std::string _userId;
    bool _started = false;
    bool _pauseWhileShowing = false;
    bool _consent = false;
    bool _interstitialReady = false;
    bool _rewardedReady = false;
    bool _bannerLoaded = false;
    bool _showing = false;
    std::size_t _nextRide = 0;
    std::string _bannerRide;
};

}  // namespace joyvanta::services
