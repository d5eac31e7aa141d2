#pragma once
// How the local ad service puts its house advertisements on screen. The application draws them with the
// art kit (art::HouseAdScreen); HeadlessAdPresentation stands in for tests that draw nothing.
//
// Contract:
// - ShowFullScreen covers the whole screen with one house ad and answers on the main thread, in later
//   frames: `opened` once it is on screen, then exactly one `ended` (closed by the player, with the real
//   seconds it was on screen), unless it could not be shown at all: then only `ended` with failed set.
// - The close control appears `closableAfterSeconds` after opening (0: at once). For a rewarded ad,
//   closing before `rewardAfterSeconds` is leaving early; the presentation shows how long is left.
// - The ad's invitation to play can be tapped at any time it shows: `clicked`, then at once `ended`. The
//   ride is one of this park's, so there is nowhere else to go: the ad closes as clicked.
// - ShowBanner keeps one house banner in the bottom `heightDp` of the screen until HideBanner; a tap on
//   its invitation calls `clicked` and the banner stays.

#include <functional>
#include <string>

namespace joyvanta::services {

enum class HouseAdKind { Interstitial, Rewarded };

struct HouseAd {
    HouseAdKind kind = HouseAdKind::Interstitial;
    std::string ride;      // the park ride the ad is for, for example "RollerCoaster"
    std::string headline;  // the text on the ad
    double closableAfterSeconds = 0;
    double rewardAfterSeconds = 0;  // rewarded only
};

struct HouseAdEnd {
    bool failed = false;
    std::string failure;         // why it could not be shown
    double secondsOnScreen = 0;  // real seconds from opening to closing
};

struct FullScreenCallbacks {
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void(const HouseAdEnd&)> ended;
};

class AdPresentation {
public:
    virtual ~AdPresentation() = default;
    virtual void ShowFullScreen(const HouseAd& ad, FullScreenCallbacks callbacks) = 0;
    virtual void ShowBanner(const std::string& ride, float heightDp, std::function<void()> clicked) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace joyvanta::services
