/*
 * Runs store reviews on request and watches the main loop for stalls. A review is a routine that
 * starts the client's request once and then reports itself unfinished until a callback marks it
 * Done. The watchdog is a separate thread that compares the clock with the time of the last turn,
 * refreshed by update events and by a changing frame count. Client and watchdog are process-wide,
 * and a client has to be registered before a rating event for a review to start.
 */
#include "sdk/consent/RatingSystem.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

std::shared_ptr<StoreReviewClient>& Client() {
    static std::shared_ptr<StoreReviewClient> client;
    return client;
}

// One review: request, then launch; the routine ends when the last answer came.
struct Review {
    enum class Step { Requesting, Launching, Done } step = Step::Requesting;
};

void LogReviewError(ReviewErrorCode code) {
    QuenzarSDK::LogError("RatingSystem", ReviewErrorCodeName(code));
}

void StartReview(const std::shared_ptr<Review>& review) {
    // Both callbacks hold the shared pointer, so the review's state outlives Rate and is still
    // there when a late answer arrives.
    Client()->RequestReviewFlow([review](ReviewErrorCode code, const ReviewInfo& info) {
        if (code != ReviewErrorCode::NoError) {
            LogReviewError(code);
            review->step = Review::Step::Done;
            return;
        }
        review->step = Review::Step::Launching;
        Client()->LaunchReviewFlow(info, [review](ReviewErrorCode launched) {
            if (launched != ReviewErrorCode::NoError) {
                LogReviewError(launched);
            }
            review->step = Review::Step::Done;
        });
    });
}

// ----- Watchdog -----

using Clock = std::chrono::steady_clock;

struct Watchdog {
    // Written by the main loop through Turned and by the watchdog thread itself, hence atomic.
    // Relaxed order is enough because no other data is published through it.
    std::atomic<Clock::rep> lastTurn{0};
    std::atomic<int> stalls{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;

    ~Watchdog() { Stop(); }

    void Stop() {
        {
            // The lock must be released before join: the thread needs the mutex to return from its
            // wait and see the flag.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
    }
};

Watchdog& Dog() {
    static Watchdog dog;
    return dog;
}

void Turned() {
    Dog().lastTurn.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

void Watch(WatchdogSettings settings) {
    Watchdog& dog = Dog();
    bool reported = false;
    long long framesSeen = jv::Engine::FrameCount();
    std::unique_lock lock(dog.mutex);
    while (!dog.stopping) {
        // Gives up the mutex while waiting, and a stop request ends the wait early. A spurious
        // wake-up merely makes one check come sooner.
        dog.wake.wait_for(lock, std::chrono::duration<double>(settings.checkEverySeconds));
        // A frozen frame (a full-screen advertisement) sends no update but still turns the loop.
        const long long frames = jv::Engine::FrameCount();
        if (frames != framesSeen) {
            framesSeen = frames;
            Turned();
        }
        const Clock::time_point last{Clock::duration(dog.lastTurn.load(std::memory_order_relaxed))};
        const double stalled = std::chrono::duration<double>(Clock::now() - last).count();
        // One warning per stall: with a limit of 5 s and a check every second, a 12 s freeze is
        // logged once, soon after 5 s, and counted once. The flag is cleared when a check finds
        // the loop turning again.
        if (stalled >= settings.stallSeconds && !reported) {
            jv::Log::Warning("[ANRDetector] The main loop has not turned for {:.1f} s", stalled);
            dog.stalls.fetch_add(1);
            reported = true;
        } else if (stalled < settings.stallSeconds) {
            reported = false;
        }
    }
}

}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorOpeningStore:
            return "ErrorOpeningStore";
        case ReviewErrorCode::InternalError:
            // Leaves the switch so that a number outside the enum gets the same name as
            // InternalError.
            break;
    }
    return "InternalError";
}

void RatingSystem::SetClient(std::shared_ptr<StoreReviewClient> client) {
    Client() = std::move(client);
}

void RatingSystem::RatingSystemInit() {
    QuenzarSDK::AddListener("AppRating_OnRateEvent", NoArgCallback::Of(&RatingSystem::Rate));
}

void RatingSystem::Rate() {
    if (!Client()) {
        LogReviewError(ReviewErrorCode::InternalError);
        return;
    }
    auto review = std::make_shared<Review>();
    bool started = false;
    QuenzarSDK::CoroutineRunner().StartCoroutine([review, started]() mutable {
        // The flag belongs to the lambda's own copy, so the request goes out on the first step and
        // later steps only look at the state.
        if (!started) {
            started = true;
            StartReview(review);
        }
        return review->step == Review::Step::Done;
    });
}

void RatingSystem::ResetForTests() {
    Client().reset();
}

void ANRDetector::Init() {
    Start({});
}

void ANRDetector::Start(WatchdogSettings settings) {
    // Ends a thread left from an earlier Start; assigning to a std::thread that is still joinable
    // would terminate the program.
    Shutdown();
    Watchdog& dog = Dog();
    dog.stopping = false;
    dog.stalls = 0;
    // Stamps the time before the thread exists, otherwise its first check would measure from zero
    // and report a stall.
    Turned();
    QuenzarSDK::AddListener("Unity_OnUpdate", NoArgCallback::Of(&Turned));
    QuenzarSDK::AddListener("Unity_OnApplicationQuit", NoArgCallback::Of(&ANRDetector::Shutdown));
    dog.thread = std::thread(Watch, settings);
    jv::Log::Info("ANRDetector created!");
}

void ANRDetector::Shutdown() {
    Dog().Stop();
}

int ANRDetector::StallsLogged() {
    return Dog().stalls.load();
}

}  // namespace com::quenzar::sdk
