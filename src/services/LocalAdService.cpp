/*
 * Answers the mediation client's ad requests with the park's own ads. A load waits for the set
 * time, then reports ready or failed according to the settings; a show uses up the ready mark,
 * freezes the game if so configured and hands the ad to the presentation. What the presentation
 * reports comes back through CallbacksFor to Opened, Clicked and Ended, which turn it into client
 * callbacks. One showing flag covers both full-screen kinds, so they cannot overlap. The banner
 * has its own path and touches neither that flag nor the freeze.
 */
#include "services/LocalAdService.h"

#include "engine/base/Log.h"
#include "services/ServiceScheduler.h"

namespace joyvanta::services {
namespace {

constexpr int kStandardBannerWidthDp = 320;
constexpr int kStandardBannerHeightDp = 50;

sdk::MediationError ErrorFor(AdFill fill) {
    if (fill == AdFill::NoFill) {
        return {sdk::kMediationNoFill, "No ads to show"};
    }
    return {sdk::kMediationNoConnection, "The ad server could not be reached"};
}

sdk::MediationImpressionData Impression(const sdk::MediationAdInfo& info) {
    sdk::MediationImpressionData data;
    data.auctionId = info.auctionId;
    data.adUnit = info.adUnit;
    data.country = info.country;
    data.ab = info.ab;
    data.segmentName = info.segmentName;
    data.adNetwork = info.adNetwork;
    data.instanceName = info.instanceName;
    data.instanceId = info.instanceId;
    data.revenue = info.revenue;
    data.precision = info.precision;
    data.allData = "house ad " + info.adUnit;
    return data;
}

// What a rewarded house ad gives, under the placement it was shown for.
sdk::MediationPlacement RewardPlacement(const std::string& placement) {
    return {.placementName = placement, .rewardName = "coins", .rewardAmount = 1};
}

}  // namespace

LocalAdService::LocalAdService(LocalAdSettings settings, jv::MainThreadQueue& queue, AdPresentation& presentation,
                               std::function<void(bool)> freezeGame)
    : _settings(std::move(settings)), _queue(queue), _presentation(presentation), _freezeGame(std::move(freezeGame)) {}

void LocalAdService::Later(double seconds, std::function<void()> answer) {
    // The life token is captured beside the answer because the service may be gone when the wait
    // is over; the answer, which uses `this`, is then dropped.
    AnswerLater(_queue, seconds, [life = Life(), answer = std::move(answer)] {
        if (life.IsAlive()) {
            answer();
        }
    });
}

sdk::MediationAdInfo LocalAdService::Info(const std::string& adUnit) const {
    sdk::MediationAdInfo info;
    info.auctionId = "local";
    info.adUnit = adUnit;
    info.country = "NOT-SET";
    info.ab = "A";
    info.segmentName = "house";
    info.adNetwork = "house";
    info.instanceName = "house";
    info.instanceId = "0";
    info.revenue = _settings.impressionRevenue;
    info.precision = "exact";
    return info;
}

std::string LocalAdService::NextRide() {
    if (_settings.rides.empty()) {
        return "Park";
    }
    // One counter serves interstitials, rewarded ads and banners, so they share the rotation: with
    // 3 rides, calls 1 to 4 give rides 0, 1, 2, 0. The test above keeps the modulo from dividing
    // by zero.
    return _settings.rides[_nextRide++ % _settings.rides.size()];
}

void LocalAdService::Init(const std::string& appKey) {
    _appKey = appKey;
    Later(0, [this] {
        // The client counts as started only when this answer runs, so a report made before then
        // says "not started".
        _started = true;
        if (_callbacks.started) {
            _callbacks.started();
        }
    });
}

void LocalAdService::ValidateIntegration() {
    const auto state = [](bool good, const char* yes, const char* no) { return good ? yes : no; };
    jv::Log::Info(
        "House ads integration: {}, app key {}, user id {}, consent {}, game {} while an ad shows; "
        "interstitial {}, rewarded {}, banner {}",
        state(_started, "started", "not started"), state(!_appKey.empty(), "set", "missing"),
        state(!_userId.empty(), "set", "missing"), state(_consent, "granted", "not given"),
        state(_pauseWhileShowing, "frozen", "running"), state(_interstitialReady, "ready", "not loaded"),
        state(_rewardedReady, "ready", "not loaded"), state(_bannerLoaded, "loaded", "not loaded"));
    // A missing start, key or user id also gets a warning; consent not given shows in the summary
    // alone.
    if (!_started) {
        jv::Log::Warning("House ads integration: the client was never started");
    }
    if (_appKey.empty()) {
        jv::Log::Warning("House ads integration: no application key");
    }
    if (_userId.empty()) {
        jv::Log::Warning("House ads integration: no user identifier");
    }
}

void LocalAdService::LaunchTestSuite() {
    const auto flag = _metaData.find("is_test_suite");
    // A missing flag and a value other than "enable" both stop here, before anything is loaded.
    if (flag == _metaData.end() || flag->second != "enable") {
        jv::Log::Warning("House ads test suite: this run was not started in test-suite mode");
        return;
    }
    ValidateIntegration();
    jv::Log::Info("House ads test suite: loading one interstitial, one rewarded video and one banner");
    LoadInterstitial();
    LoadRewardedVideo();
    LoadBanner(StandardBannerSize(), sdk::BannerPosition::Bottom);
}

void LocalAdService::LoadInterstitial() {
    Later(_settings.loadSeconds, [this] {
        if (_settings.interstitialFill != AdFill::Fill) {
            _callbacks.interstitialLoadFailed(ErrorFor(_settings.interstitialFill));
            return;
        }
        // Set before the callback, so a client that shows the ad straight from it finds it ready.
        _interstitialReady = true;
        _callbacks.interstitialReady(Info("interstitial"));
    });
}

void LocalAdService::LoadRewardedVideo() {
    Later(_settings.loadSeconds, [this] {
        if (_settings.rewardedFill != AdFill::Fill) {
            _callbacks.rewardedLoadFailed(ErrorFor(_settings.rewardedFill));
            return;
        }
        _rewardedReady = true;
        _callbacks.rewardedReady(Info("rewarded_video"));
    });
}

sdk::BannerSize LocalAdService::StandardBannerSize() const {
    return {.width = kStandardBannerWidthDp, .height = kStandardBannerHeightDp};
}

void LocalAdService::LoadBanner(const sdk::BannerSize&, sdk::BannerPosition) {
    // Size and position are not used: the height comes from the settings when the banner is
    // displayed.
    Later(_settings.loadSeconds, [this] {
        if (_settings.bannerFill != AdFill::Fill) {
            _callbacks.bannerLoadFailed(ErrorFor(_settings.bannerFill));
            return;
        }
        _bannerLoaded = true;
        // The ride is fixed at load time, so hiding and displaying the same banner again keeps its
        // ad.
        _bannerRide = NextRide();
        _callbacks.bannerLoaded(Info("banner"));
    });
}

void LocalAdService::DisplayBanner() {
    const std::string ride = _bannerRide.empty() ? NextRide() : _bannerRide;
    _presentation.ShowBanner(ride, _settings.bannerHeightDp, [this, life = Life()] {
        if (life.IsAlive()) {
            _callbacks.bannerClicked(Info("banner"));
        }
    });
}

void LocalAdService::HideBanner() {
    _presentation.HideBanner();
}

void LocalAdService::DestroyBanner() {
    _bannerLoaded = false;
    _presentation.HideBanner();
}

void LocalAdService::ShowInterstitial(const std::string& placement) {
    ShowFullScreen(HouseAdKind::Interstitial, placement);
}

void LocalAdService::ShowRewardedVideo(const std::string& placement) {
    ShowFullScreen(HouseAdKind::Rewarded, placement);
}

void LocalAdService::ShowFullScreen(HouseAdKind kind, const std::string& placement) {
    const bool rewarded = kind == HouseAdKind::Rewarded;
    // A reference, so that clearing it below clears the member and one load allows one show.
    bool& ready = rewarded ? _rewardedReady : _interstitialReady;
    if (!ready || _showing) {
        // The refusal calls FailShow directly, not Ended, because Ended would clear the showing
        // flag and unfreeze the game under an ad that is still up. A ready ad stays ready.
        Later(0, [this, kind] { FailShow(kind, "No ad is loaded"); });
        return;
    }
    ready = false;
    _showing = true;
    HouseAd ad;
    ad.kind = kind;
    ad.ride = NextRide();
    ad.headline = rewarded ? "Watch and win!" : "Ride it today!";
    // A rewarded ad can be closed at once; leaving early costs the reward, which Ended decides by
    // the time on screen.
    ad.closableAfterSeconds = rewarded ? 0 : _settings.interstitialClosableSeconds;
    ad.rewardAfterSeconds = rewarded ? _settings.rewardedSeconds : 0;
    // The freeze starts with the request, not with `opened`; Ended releases it for a shown and a
    // failed ad alike.
    Freeze(true);
    _presentation.ShowFullScreen(ad, CallbacksFor(kind, placement));
}

FullScreenCallbacks LocalAdService::CallbacksFor(HouseAdKind kind, const std::string& placement) {
    // Kind and placement are copied into the closures, which can be called after this method has
    // returned and the caller's string is gone.
    const jv::LifeId life = Life();
    FullScreenCallbacks callbacks;
    callbacks.opened = [this, kind, life] {
        if (life.IsAlive()) {
            Opened(kind);
        }
    };
    callbacks.clicked = [this, kind, placement, life] {
        if (life.IsAlive()) {
            Clicked(kind, placement);
        }
    };
    callbacks.ended = [this, kind, placement, life](const HouseAdEnd& end) {
        if (life.IsAlive()) {
            Ended(kind, placement, end);
        }
    };
    return callbacks;
}

void LocalAdService::Opened(HouseAdKind kind) {
    const sdk::MediationAdInfo info = Info(kind == HouseAdKind::Rewarded ? "rewarded_video" : "interstitial");
    // The impression goes out first and only from here, so a show that fails before opening
    // reports none.
    _callbacks.impressionDataReady(Impression(info));
    if (kind == HouseAdKind::Rewarded) {
        _callbacks.rewardedOpened(info);
    } else {
        _callbacks.interstitialOpened(info);
        _callbacks.interstitialShowSucceeded(info);
    }
}

void LocalAdService::Clicked(HouseAdKind kind, const std::string& placement) {
    if (kind == HouseAdKind::Rewarded) {
        _callbacks.rewardedClicked(RewardPlacement(placement), Info("rewarded_video"));
    } else {
        _callbacks.interstitialClicked(Info("interstitial"));
    }
}

void LocalAdService::Freeze(bool frozen) {
    if (_pauseWhileShowing && _freezeGame) {
        _freezeGame(frozen);
    }
}

void LocalAdService::FailShow(HouseAdKind kind, const std::string& why) {
    const sdk::MediationError error{sdk::kMediationNoFill, why};
    if (kind == HouseAdKind::Rewarded) {
        _callbacks.rewardedShowFailed(error, Info("rewarded_video"));
    } else {
        _callbacks.interstitialShowFailed(error, Info("interstitial"));
    }
}

void LocalAdService::Ended(HouseAdKind kind, const std::string& placement, const HouseAdEnd& end) {
    // Flag and freeze are released before the callbacks, so a client that shows another ready ad
    // from one of them is accepted, and its new freeze is not undone here.
    _showing = false;
    Freeze(false);
    if (end.failed) {
        FailShow(kind, end.failure);
        return;
    }
    const bool rewarded = kind == HouseAdKind::Rewarded;
    const sdk::MediationAdInfo info = Info(rewarded ? "rewarded_video" : "interstitial");
    if (!rewarded) {
        _callbacks.interstitialClosed(info);
        return;
    }
    // The small margin forgives rounding: with 30 seconds required, 29.9999995 earns the reward
    // and 29.9 does not.
    if (end.secondsOnScreen + 1e-6 >= _settings.rewardedSeconds) {
        _callbacks.rewardedGranted(RewardPlacement(placement), info);
    }
    // The grant comes before the close, so at the close the client already knows whether there is
    // a reward.
    _callbacks.rewardedClosed(info);
}

}  // namespace joyvanta::services
