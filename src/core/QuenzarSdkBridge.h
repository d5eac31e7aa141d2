#pragma once
// The game core's SDK bridge over the SDK facade. Install one at start-up (SdkBridge::Install). The
// rewarded result, a (placement, rewarded) pair on the bus, reaches listeners as a RewardedResult.

#include <map>

#include "core/SdkBridge.h"

namespace MiniGameSystem {

class QuenzarSdkBridge final : public SdkBridge {
public:
    BusListenerId AddListener(std::string_view event, const jv::Owner& owner, DataListener listener) override;
    void RemoveListener(std::string_view event, BusListenerId id) override;
    void TrackLevelStart() override;
    void TrackLevelEnd() override;
    void SendAnalyticEvent(std::string_view name, const AnalyticParameters& parameters, bool withGameProgress) override;
    void ShowInterstitialAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd(const std::string& placement) override;
    void SetActiveCamera(jv::Camera* camera) override;
    std::optional<std::string> RemoteString(std::string_view key, std::optional<std::string> fallback) override;
    bool RemoteBool(std::string_view key, bool fallback) override;
    float RemoteFloat(std::string_view key, float fallback) override;
    BusListenerId AddNoDataListener(std::string_view event, const jv::Owner& owner, Action listener) override;
    void DoIfOrWhenOccured(std::string_view event, const jv::Owner& owner, Action action) override;
    void DoConsentRequiringAction(Action action) override;

private:
    struct Subscription {
        const jv::Owner* owner;
        std::uintptr_t tag;
    };
    std::map<BusListenerId, Subscription> _subscriptions;
    BusListenerId _nextId = 0;
};

}  // namespace MiniGameSystem
