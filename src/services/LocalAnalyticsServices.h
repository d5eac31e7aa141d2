#pragma once
// The local second analytics provider, attribution service and in-game advertising journal. Each
// writes what it is given to its own bounded journal in the data folder (one JSON value a line, written
// off the frame's path) and sends nothing anywhere. Keys and tokens handed to them are never written.
//
// The attribution service answers its permission question at once (-1: nothing to ask on this host),
// attributes the install "organic" a frame after it starts, and keeps a stable, random, local
// advertising identifier in the data folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "sdk/ads/InGameAdsClient.h"
#include "sdk/analytics/GameAnalyticsClient.h"
#include "sdk/attribution/AttributionClient.h"
#include "services/Journal.h"

namespace jv {
class MainThreadQueue;
}

namespace joyvanta::services {

namespace sdk = com::quenzar::sdk;

class LocalGameAnalyticsService : public sdk::GameAnalyticsClient {
public:
    LocalGameAnalyticsService(std::filesystem::path journalFile, std::int64_t maxBytes);

    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    void SetEnabledEventSubmission(bool enabled) override { _enabled = enabled; }
    void NewDesignEvent(const std::string& name, const sdk::Dictionary& fields) override;
    void NewAdEvent(sdk::GAAdAction action, sdk::GAAdType type, const std::string& network,
                    const std::string& placement, std::optional<sdk::GAAdError> error) override;
    void ImpressionRevenue(const std::string& network, const std::string& adUnit,
                           std::optional<double> revenue) override;

    Journal& EventJournal() { return _journal; }

private:
    Journal _journal;
    bool _enabled = false;
};

struct LocalAttributionSettings {
    std::filesystem::path journalFile;
    std::filesystem::path advertisingIdFile;  // keeps the identifier between runs
    std::int64_t journalMaxBytes = 1 << 20;   // bytes before the journal is rotated
    double attributionSeconds = 0;            // from start to the first attribution
    int authorizationStatus = -1;             // test seam: 0 keeps the permission question open
};

class LocalAttributionService : public sdk::AttributionClient, public jv::Owner {
public:
    LocalAttributionService(LocalAttributionSettings settings, jv::MainThreadQueue& queue);

    int AuthorizationStatus() const override { return _settings.authorizationStatus; }
    void RequestAuthorization(std::function<void(int)> done) override;
    void Start(sdk::AttributionConfig config) override;
    std::optional<sdk::Attribution> CurrentAttribution() const override { return _attribution; }
    void GetAdvertisingId(std::function<void(const std::string&)> done) override;
    void TrackEvent(const sdk::AttributionClientEvent& event) override;
    void TrackAdRevenue(const sdk::AttributionAdRevenue& revenue) override;

    const std::string& AdvertisingId() const { return _advertisingId; }
    Journal& EventJournal() { return _journal; }

private:
    std::string LoadOrMakeAdvertisingId() const;

    LocalAttributionSettings _settings;
    jv::MainThreadQueue& _queue;
    Journal _journal;
    std::string _advertisingId;
    std::optional<sdk::Attribution> _attribution;
    sdk::AttributionConfig _config;
};

// The in-game 3D advertising client: records what it was started with (the key left out), the consent
// and the camera it renders its ad surfaces for.
class LocalInGameAdsService : public sdk::InGameAdsClient {
public:
    LocalInGameAdsService(std::filesystem::path journalFile, std::int64_t maxBytes);
    void SetPrivacyConsent(bool granted) override;
    void Initialize(const sdk::InGameAdsStart& start) override;
    void SetManualCamera(const sdk::Value& camera) override;
    void ToggleStats(const sdk::Value& surfaces, bool on) override;
    Journal& EventJournal() { return _journal; }

private:
    Journal _journal;
};

}  // namespace joyvanta::services
