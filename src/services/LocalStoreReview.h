#pragma once
// The local store review: opens the store address from the settings in the system's browser or store;
// with no address it reports PlayStoreNotFound, and an address the system refuses ErrorOpeningStore.
// Answers come on the main thread in a later frame. The opener is a seam for tests.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "sdk/consent/RatingSystem.h"

namespace jv {
class MainThreadQueue;
}

namespace joyvanta::services {

namespace sdk = com::quenzar::sdk;

class LocalStoreReview : public sdk::StoreReviewClient, public jv::Owner {
public:
    using Opener = std::function<bool(std::string_view)>;

    LocalStoreReview(std::string storeUrl, jv::MainThreadQueue& queue, Opener opener = {});

    void RequestReviewFlow(std::function<void(sdk::ReviewErrorCode, const sdk::ReviewInfo&)> done) override;
    void LaunchReviewFlow(const sdk::ReviewInfo& info, std::function<void(sdk::ReviewErrorCode)> done) override;

private:
    std::string _storeUrl;
    jv::MainThreadQueue& _queue;
    Opener _opener;
};

}  // namespace joyvanta::services
