#pragma once
// What the SDK asks of the ad-mediation client, and the client's own records.
//
// Every callback comes on the main thread, in a later frame than the call that caused it. A show that
// the client starts ends in exactly one of "closed" and "show failed"; for a rewarded show the reward
// callback, when earned, comes before "closed". The client pauses the game while an advertisement fills
// the screen when asked to (SetPauseGameWhileShowing).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace com::quenzar::sdk {

struct MediationAdInfo {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCpm;
};

struct MediationError {
    int code = 0;
    std::string description;
};

struct MediationPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct MediationImpressionData {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string placement;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCpm;
    std::optional<std::int32_t> conversionValue;
    std::string allData;  // the whole record as text
};

// Error codes the client reports.
inline constexpr int kMediationNoFill = 509;
inline constexpr int kMediationNoFillAlt = 510;
inline constexpr int kMediationNoConnection = 520;

// The callbacks the client calls; the wrapper fills the members it handles.
struct MediationCallbacks {
    std::function<void()> started;
    std::function<void(const MediationAdInfo&)> interstitialReady;
    std::function<void(const MediationError&)> interstitialLoadFailed;
    std::function<void(const MediationAdInfo&)> interstitialOpened;
    std::function<void(const MediationError&, const MediationAdInfo&)> interstitialShowFailed;
    std::function<void(const MediationAdInfo&)> interstitialClicked;
    std::function<void(const MediationAdInfo&)> interstitialClosed;
    std::function<void(const MediationAdInfo&)> interstitialShowSucceeded;
    std::function<void(const MediationAdInfo&)> rewardedReady;
    std::function<void(const MediationAdInfo&)> rewardedAvailable;
    std::function<void(const MediationError&)> rewardedLoadFailed;
    std::function<void()> rewardedUnavailable;
    std::function<void(const MediationAdInfo&)> rewardedOpened;
    std::function<void(const MediationError&, const MediationAdInfo&)> rewardedShowFailed;
    std::function<void(const MediationPlacement&, const MediationAdInfo&)> rewardedClicked;
    std::function<void(const MediationPlacement&, const MediationAdInfo&)> rewardedGranted;
    std::function<void(const MediationAdInfo&)> rewardedClosed;
    std::function<void(const MediationAdInfo&)> bannerLoaded;
    std::function<void(const MediationError&)> bannerLoadFailed;
    std::function<void(const MediationAdInfo&)> bannerClicked;
    std::function<void(const MediationImpressionData&)> impressionDataReady;
};

enum class BannerPosition { Bottom, Top };

struct BannerSize {
    int width = 320;  // dp
    int height = 50;  // dp
    bool adaptive = false;
};

class MediationClient {
public:
    virtual ~MediationClient() = default;
    virtual void SetCallbacks(MediationCallbacks callbacks) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetPauseGameWhileShowing(bool pause) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void SetManualLoadRewardedVideo(bool manual) = 0;
    // Ad-quality reporting.
    virtual void StartAdQuality(const std::string& appKey, const std::string& userId) = 0;
    virtual void SetAdQualityConsent(bool granted) = 0;
    // Starts with the ad units rewarded video, interstitial and banner; ends in `started`.
    virtual void Init(const std::string& appKey) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual BannerSize StandardBannerSize() const = 0;
    virtual void LoadBanner(const BannerSize& size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    // Checks the client's own integration (keys, ad units, consent) and reports the findings in the log.
    virtual void ValidateIntegration() = 0;
};

}  // namespace com::quenzar::sdk
