#pragma once
// An AdPresentation that draws nothing: a scripted player closes each full-screen ad after a set number
// of real seconds (never before its close control appears), or the show fails when told to.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "services/AdPresentation.h"

namespace jv {
class MainThreadQueue;
}

namespace joyvanta::services {

class HeadlessAdPresentation : public AdPresentation, public jv::Owner {
public:
    explicit HeadlessAdPresentation(jv::MainThreadQueue& queue) : _queue(queue) {}

    void ShowFullScreen(const HouseAd& ad, FullScreenCallbacks callbacks) override;
    void ShowBanner(const std::string& ride, float heightDp, std::function<void()> clicked) override;
    void HideBanner() override;

    // The next full-screen ad closes this many seconds after opening (default: as soon as it may).
    void CloseNextAfter(double seconds) { _closeAfter = seconds; }
    void FailNext(std::string why) { _failNext = std::move(why); }

    bool BannerShown() const { return _bannerShown; }
    bool FullScreenShown() const { return _fullScreenShown; }
    const std::vector<HouseAd>& Shown() const { return _shown; }

private:
    jv::MainThreadQueue& _queue;
    std::optional<double> _closeAfter;
    std::optional<std::string> _failNext;
    bool _bannerShown = false;
    bool _fullScreenShown = false;
    std::vector<HouseAd> _shown;
};

}  // namespace joyvanta::services
