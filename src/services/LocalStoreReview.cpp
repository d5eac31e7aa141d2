/*
 * The request step puts the store address into the info it answers with, and the launch step opens
 * the address in the info it is given, without looking at the stored one.
 */
#include "services/LocalStoreReview.h"

#include "engine/platform/OpenLink.h"
#include "services/ServiceScheduler.h"

namespace joyvanta::services {

LocalStoreReview::LocalStoreReview(std::string storeUrl, jv::MainThreadQueue& queue, Opener opener)
    : _storeUrl(std::move(storeUrl)), _queue(queue), _opener(opener ? std::move(opener) : Opener(jv::OpenLink)) {}

void LocalStoreReview::RequestReviewFlow(std::function<void(sdk::ReviewErrorCode, const sdk::ReviewInfo&)> done) {
    const sdk::ReviewErrorCode code =
        _storeUrl.empty() ? sdk::ReviewErrorCode::PlayStoreNotFound : sdk::ReviewErrorCode::NoError;
    // The life token drops the answer when this object is destroyed before the queue runs it.
    AnswerLater(_queue, 0, [life = Life(), done = std::move(done), code, info = sdk::ReviewInfo{_storeUrl}] {
        if (life.IsAlive()) {
            done(code, info);
        }
    });
}

void LocalStoreReview::LaunchReviewFlow(const sdk::ReviewInfo& info, std::function<void(sdk::ReviewErrorCode)> done) {
    // The opener runs inside this call; only its result waits for the queue.
    const bool opened = _opener(info.storeAddress);
    const sdk::ReviewErrorCode code = opened ? sdk::ReviewErrorCode::NoError : sdk::ReviewErrorCode::ErrorOpeningStore;
    AnswerLater(_queue, 0, [life = Life(), done = std::move(done), code] {
        if (life.IsAlive()) {
            done(code);
        }
    });
}

}  // namespace joyvanta::services
