/*
 * Keeps one process-wide bridge pointer, written by Install and read afresh by each Current call.
 * A reference taken before an Install still names the earlier bridge. The pointer is not owned, so
 * the installer must keep its bridge alive until another, or null, takes its place.
 */
#include "core/SdkBridge.h"

namespace MiniGameSystem {
namespace {

// No SDK: nothing is tracked or shown, and no event ever arrives.
class SilentSdkBridge final : public SdkBridge {
public:
    // The first id is 1, so 0 is not handed out here.
    BusListenerId AddListener(std::string_view, const jv::Owner&, DataListener) override { return ++_nextId; }
    void RemoveListener(std::string_view, BusListenerId) override {}
    void TrackLevelStart() override {}
    void TrackLevelEnd() override {}
    void SendAnalyticEvent(std::string_view, const AnalyticParameters&, bool) override {}
    void ShowInterstitialAd() override {}
    bool IsRewardedAdReady() override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void SetActiveCamera(jv::Camera*) override {}
    std::optional<std::string> RemoteString(std::string_view, std::optional<std::string> fallback) override {
        return fallback;
    }

private:
    BusListenerId _nextId = 0;
};

// Returns a reference to the pointer so that Install can assign through it.
SdkBridge*& Installed() {
    static SdkBridge* installed = nullptr;
    return installed;
}

}  // namespace

SdkBridge& SdkBridge::Current() {
    static SilentSdkBridge silent;
    return Installed() ? *Installed() : silent;
}

void SdkBridge::Install(SdkBridge* bridge) {
    Installed() = bridge;
}

}  // namespace MiniGameSystem
