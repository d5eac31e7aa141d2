/*
 * Plays a scripted full-screen ad through the queue: a show either fails once, or opens and later
 * ends by itself. Each script setting is used up by the show that reads it. The queued steps first
 * check that this object is still alive, since they may run after it is gone.
 */
#include "services/HeadlessAdPresentation.h"

#include <algorithm>

#include "services/ServiceScheduler.h"

namespace joyvanta::services {

void HeadlessAdPresentation::ShowFullScreen(const HouseAd& ad, FullScreenCallbacks callbacks) {
    const jv::LifeId life = Life();
    auto opened = std::move(callbacks.opened);
    auto ended = std::move(callbacks.ended);
    if (_failNext) {
        HouseAdEnd end{.failed = true, .failure = *_failNext};
        _failNext.reset();
        AnswerLater(_queue, 0, [life, ended, end] {
            if (life.IsAlive()) {
                ended(end);
            }
        });
        return;
    }
    _shown.push_back(ad);
    // The close control sets the floor: CloseNextAfter(2) with a control at 5 seconds gives 5.
    const double onScreen = std::max(_closeAfter.value_or(0), ad.closableAfterSeconds);
    _closeAfter.reset();
    AnswerLater(_queue, 0, [this, life, opened, ended, onScreen] {
        if (!life.IsAlive()) {
            return;
        }
        // Set before the callback, so FullScreenShown is already true inside `opened`.
        _fullScreenShown = true;
        opened();
        AnswerLater(_queue, onScreen, [this, life, ended, onScreen] {
            if (life.IsAlive()) {
                _fullScreenShown = false;
                ended(HouseAdEnd{.secondsOnScreen = onScreen});
            }
        });
    });
}

void HeadlessAdPresentation::ShowBanner(const std::string&, float, std::function<void()>) {
    _bannerShown = true;
}

void HeadlessAdPresentation::HideBanner() {
    _bannerShown = false;
}

}  // namespace joyvanta::services
