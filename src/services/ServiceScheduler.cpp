/*
 * Fixes a due time once, then polls it from the queue until the clock reaches it.
 */
#include "services/ServiceScheduler.h"

#include <memory>

#include "engine/platform/MainThreadQueue.h"
#include "sdk/core/SdkTime.h"

namespace joyvanta::services {
namespace {

void PostUntilDue(jv::MainThreadQueue& queue, double due, std::shared_ptr<std::function<void()>> answer) {
    queue.Post([&queue, due, answer] {
        // The tiny margin keeps rounding in the sum from costing another pass: due at 10.5, a run
        // at 10.49 re-posts and one at 10.5 answers.
        if (com::quenzar::sdk::SdkTime::UnscaledTime() + 1e-9 < due) {
            PostUntilDue(queue, due, answer);
            return;
        }
        (*answer)();
    });
}

}  // namespace

void AnswerLater(jv::MainThreadQueue& queue, double delaySeconds, std::function<void()> answer) {
    const double due = com::quenzar::sdk::SdkTime::UnscaledTime() + delaySeconds;
    PostUntilDue(queue, due, std::make_shared<std::function<void()>>(std::move(answer)));
}

}  // namespace joyvanta::services
