#pragma once
// What the game core uses of the publisher SDK, as one small interface: the bus listeners it adds, level
// tracking, analytics, advertisements and remote strings. The game installs the implementation that talks
// to the SDK facade; tests install a recording one. With nothing installed, calls go to a silent bridge
// that has no advertisements, no remote values and sends nothing.
//
// Bus data travels as std::any: "RConf_FetchingCompleted" carries a bool, and
// "MediationRVHandle_OnRewardedResulted" a RewardedResult. A data listener runs only for sends that carry
// data. Listeners end with their owner. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Lifetime.h"

namespace jv {
class Camera;
}

namespace MiniGameSystem {

inline constexpr std::string_view kRemoteConfigFetchedEvent = "RConf_FetchingCompleted";
inline constexpr std::string_view kRewardedResultEvent = "MediationRVHandle_OnRewardedResulted";

struct RewardedResult {
    std::string placement;
    bool rewarded = false;
};

using AnalyticValue = std::variant<bool, int32_t, float, std::string>;
using AnalyticParameters = std::vector<std::pair<std::string, AnalyticValue>>;  // in insertion order
using BusListenerId = std::uint64_t;

class SdkBridge {
public:
    using DataListener = std::function<void(const std::any& data)>;

    virtual ~SdkBridge() = default;

    virtual BusListenerId AddListener(std::string_view event, const jv::Owner& owner, DataListener listener) = 0;
    virtual void RemoveListener(std::string_view event, BusListenerId id) = 0;

    virtual void TrackLevelStart() = 0;
    virtual void TrackLevelEnd() = 0;
    // withGameProgress adds the option "WithGameProgress" = true.
    virtual void SendAnalyticEvent(std::string_view name, const AnalyticParameters& parameters,
                                   bool withGameProgress) = 0;
    virtual void ShowInterstitialAd() = 0;  // no impression source
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void SetActiveCamera(jv::Camera* camera) = 0;  // null clears it
    // The remote string, or `fallback` when the key has no value.
    virtual std::optional<std::string> RemoteString(std::string_view key, std::optional<std::string> fallback) = 0;

    // The parts only a few services use; without an SDK they hear nothing and read the fallbacks.
    using Action = std::function<void()>;
    virtual bool RemoteBool(std::string_view, bool fallback) { return fallback; }
    virtual float RemoteFloat(std::string_view, float fallback) { return fallback; }
    // A listener for the event's sends without data.
    virtual BusListenerId AddNoDataListener(std::string_view, const jv::Owner&, Action) { return 0; }
    // Runs at once when the event was ever sent, else at its next send without data and at each later one.
    virtual void DoIfOrWhenOccured(std::string_view, const jv::Owner&, Action) {}
    // Runs once the player has consented.
    virtual void DoConsentRequiringAction(Action) {}

    static SdkBridge& Current();
    static void Install(SdkBridge* bridge);  // null: back to the silent one
};

}  // namespace MiniGameSystem
