#pragma once
// The store's in-app review, and the not-responding watchdog.
//
// RatingSystem: each "AppRating_OnRateEvent" starts a review routine on the SDK's runner: ask the review
// client for a flow, then launch it; an error at either step is logged under the label "RatingSystem"
// with the error code's name, and nothing else happens.
//
// ANRDetector: a thread that logs, once per stall, when the main loop has not turned for `stallSeconds` of
// real time. A turn is an "Unity_OnUpdate", or any engine frame: a frozen one only draws, but the loop
// answers. It stops when the application quits or the detector is shut down.

#include <functional>
#include <memory>
#include <string>

namespace com::quenzar::sdk {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorOpeningStore, InternalError };

const char* ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewInfo {
    std::string storeAddress;
};

class StoreReviewClient {
public:
    virtual ~StoreReviewClient() = default;
    // Both answer on the main thread in a later frame.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, const ReviewInfo&)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

class RatingSystem {
public:
    static void SetClient(std::shared_ptr<StoreReviewClient> client);  // by the application
    static void RatingSystemInit();                                    // before the first scene loads
    static void Rate();
    static void ResetForTests();
};

struct WatchdogSettings {
    double stallSeconds = 5;         // real seconds without a frame before the log line
    double checkEverySeconds = 0.5;  // how often the thread looks
};

class ANRDetector {
public:
    static void Init();  // before the first scene loads
    static void Start(WatchdogSettings settings);
    static void Shutdown();
    static int StallsLogged();
};

}  // namespace com::quenzar::sdk
