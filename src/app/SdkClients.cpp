#include "app/SdkClients.h"

#include <cmath>

#include "art/widgets/HouseAdScreen.h"
#include "core/LevelIDs.h"
#include "core/LevelManager.h"
#include "engine/app/Engine.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/MainThreadQueue.h"
#include "sdk/ads/QuenzarAnzuSDK.h"
#include "sdk/ads/QuenzarIronSource.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/analytics/QuenzarGAnalytics.h"
#include "sdk/attribution/QuenzarAdjust.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/consent/RatingSystem.h"
#include "services/LocalAdService.h"
#include "services/LocalAnalyticsServices.h"
#include "services/LocalStoreReview.h"
#include "services/ServiceScheduler.h"

namespace app {

namespace sdk = com::quenzar::sdk;
namespace services = joyvanta::services;

namespace {

constexpr float kDpPerInch = 160.0f;

// The local ad service's house advertisements, drawn by the art kit. The card is ticked from the main-thread
// queue, so it moves while the game stands still for it.
class DrawnAdPresentation : public services::AdPresentation, public jv::Owner {
public:
    explicit DrawnAdPresentation(jv::MainThreadQueue& queue) : _queue(queue) {}

    // `ended` is taken out of the callbacks first because two paths need it: the close handler,
    // which reports the seconds on screen, and the failure answer when the screen cannot be shown.
    void ShowFullScreen(const services::HouseAd& ad, services::FullScreenCallbacks callbacks) override {
        const art::HouseAdRequest request{
            .ride = ad.ride,
            .headline = ad.headline,
            .rewarded = ad.kind == services::HouseAdKind::Rewarded,
            .closableAfterSeconds = ad.closableAfterSeconds,
            .rewardAfterSeconds = ad.rewardAfterSeconds,
        };
        const auto ended = std::move(callbacks.ended);
        const bool shown = _screen.Show(
            request, {
                         .opened = std::move(callbacks.opened),
                         .clicked = std::move(callbacks.clicked),
                         .closed = [ended](double seconds) { ended(services::HouseAdEnd{.secondsOnScreen = seconds}); },
                     });
        if (!shown) {
            // The failure goes through the queue and is not reported from inside this call. The
            // life token covers the presentation being destroyed before the answer is due.
            services::AnswerLater(_queue, 0, [ended, life = Life()] {
                if (life.IsAlive()) {
                    ended(services::HouseAdEnd{.failed = true, .failure = "No screen to draw the advertisement on"});
                }
            });
            return;
        }
        TickEachFrame();
    }
    void ShowBanner(const std::string& ride, float heightDp, std::function<void()> clicked) override {
        // A dp is 1/160 inch, so 50 dp at 320 dpi is 50 * 320 / 160 = 100 pixels. Rounding up
        // keeps a fractional result from making the banner lower than asked.
        _screen.ShowBanner(ride, std::ceil(heightDp * jv::Screen::kDpi / kDpPerInch), std::move(clicked));
    }
    void HideBanner() override { _screen.HideBanner(); }

private:
    // Each posted task ticks the screen once and posts the next only while the screen is still
    // showing, so the chain ends by itself when the advertisement closes.
    void TickEachFrame() {
        _queue.Post([this, life = Life()] {
            // The task holds a bare `this`, so the token is checked before any member is touched.
            if (!life.IsAlive()) {
                return;
            }
            _screen.Tick();
            if (_screen.Showing()) {
                TickEachFrame();
            }
        });
    }

    jv::MainThreadQueue& _queue;
    art::HouseAdScreen _screen;
};

}  // namespace

// Owns what has to be reachable after installation: the presentation, which the ad service gets by
// reference, and the attribution client, which RequestAdvertisingId asks. The other clients are
// handed to the SDK alone.
struct SdkClients {
    std::unique_ptr<DrawnAdPresentation> presentation;
    std::shared_ptr<services::LocalAttributionService> attribution;
};

namespace {

// While an advertisement fills the screen the game stands still and takes no input.
void FreezeGame(bool frozen) {
    // Input is released only on the way into the freeze, and before it takes hold; thawing just
    // lifts the freeze.
    if (frozen) {
        jv::EventSystem::Instance().ReleaseAll();
    }
    jv::Engine::SetFrozen(frozen);
}

// Names are matched exactly, case included. Any other text, an empty one too, means Fill.
services::AdFill AdFillNamed(const std::string& name) {
    if (name == "noFill") {
        return services::AdFill::NoFill;
    }
    return name == "failure" ? services::AdFill::Failure : services::AdFill::Fill;
}

// The getters capture nothing and read the level session when called, so they report the level of
// that moment. The null dictionary means no additional analytics.
void RegisterGameGetters() {
    sdk::InGameAnalyticsProvider::RegisterGameGetters({
        .GetCurrentLevelIndex = [] { return MiniGameSystem::LevelManager::Session().CurrentLevelIndex(); },
        .GetCurrentLevelTag =
            [] { return std::string(MiniGameSystem::Name(MiniGameSystem::LevelManager::Session().CurrentLevelID())); },
        .GetAdditionalAnalytics = []() -> sdk::DictionaryPtr { return nullptr; },
    });
}

}  // namespace

std::shared_ptr<SdkClients> InstallSdkClients(const std::filesystem::path& dataDir, jv::MainThreadQueue& queue) {
    auto clients = std::make_shared<SdkClients>();
    const std::filesystem::path journals = dataDir / "services";
    const std::int64_t journalBytes = sdk::SdkSettings::Services().journalMaxBytes;
    // Made before the ad service below, which is constructed with a reference to it.
    clients->presentation = std::make_unique<DrawnAdPresentation>(queue);
    services::LocalAdSettings ads;
    ads.impressionRevenue = sdk::SdkSettings::Services().impressionRevenue;
    ads.rewardedFill = AdFillNamed(sdk::SdkSettings::Services().rewardedAdFill);
    sdk::QuenzarIronSource::SetClient(
        std::make_shared<services::LocalAdService>(ads, queue, *clients->presentation, FreezeGame));
    clients->attribution = std::make_shared<services::LocalAttributionService>(
        services::LocalAttributionSettings{
            .journalFile = journals / "attribution.jsonl",
            .advertisingIdFile = journals / "advertising-id.txt",
            .journalMaxBytes = journalBytes,
        },
        queue);
    sdk::QuenzarAdjust::SetClient(clients->attribution);
    sdk::QuenzarGAnalytics::SetClient(
        std::make_shared<services::LocalGameAnalyticsService>(journals / "game-analytics.jsonl", journalBytes));
    sdk::AnzuWrapper::SetClient(
        std::make_shared<services::LocalInGameAdsService>(journals / "in-game-ads.jsonl", journalBytes));
    sdk::RatingSystem::SetClient(
        std::make_shared<services::LocalStoreReview>(sdk::SdkSettings::Services().storeReviewUrl, queue));
    RegisterGameGetters();
    return clients;
}

void RequestAdvertisingId(const std::shared_ptr<SdkClients>& clients, std::function<void(std::string)> deliver) {
    // Without an attribution client the caller still gets its one answer: an empty string,
    // delivered before this function returns.
    if (!clients || !clients->attribution) {
        deliver({});
        return;
    }
    clients->attribution->GetAdvertisingId([deliver](const std::string& id) { deliver(id); });
}

// Clears the same five clients that InstallSdkClients sets. The game getters stay registered; they
// hold nothing that belongs to SdkClients.
void UninstallSdkClients() {
    sdk::QuenzarIronSource::SetClient(nullptr);
    sdk::QuenzarAdjust::SetClient(nullptr);
    sdk::QuenzarGAnalytics::SetClient(nullptr);
    sdk::AnzuWrapper::SetClient(nullptr);
    sdk::RatingSystem::SetClient(nullptr);
}

}  // namespace app
