/*
 * Checks the store review routine and the watchdog that logs when the main loop stalls. The
 * scripted client queues its answers, so a test decides when each step ends: a frame starts the
 * request, one AnswerAll answers it and leads to the launch, and a second answers the launch.
 * Review tests advance the fixture clock by hand, while watchdog tests really sleep.
 */
#include <chrono>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/platform/MainThreadQueue.h"
#include "sdk/SdkFixture.h"
#include "sdk/consent/RatingSystem.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarRuntime.h"

namespace sdktest {
namespace {

class ScriptedReview : public StoreReviewClient {
public:
    // The queued call captures this, not the code, so requestAnswer is read when the answer is
    // given and may be set until then.
    void RequestReviewFlow(std::function<void(ReviewErrorCode, const ReviewInfo&)> done) override {
        ++requests;
        pending.push_back([this, done] { done(requestAnswer, ReviewInfo{"https://store.example/joyvanta"}); });
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override {
        launched.push_back(info.storeAddress);
        pending.push_back([this, done] { done(launchAnswer); });
    }
    // The queue is moved out first because answering a request queues a launch in the same vector,
    // which could invalidate the loop's iterators. New entries wait for the next AnswerAll.
    void AnswerAll() {
        auto answers = std::move(pending);
        for (auto& answer : answers) {
            answer();
        }
    }
    ReviewErrorCode requestAnswer = ReviewErrorCode::NoError;
    ReviewErrorCode launchAnswer = ReviewErrorCode::NoError;
    int requests = 0;
    std::vector<std::string> launched;
    std::vector<std::function<void()>> pending;
};

class ReviewTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        review = std::make_shared<ScriptedReview>();
        RatingSystem::SetClient(review);
        QuenzarRuntime::Initialize();
        QuenzarCoroutineRunner::Init();
        RatingSystem::RatingSystemInit();
    }
    void TearDown() override {
        RatingSystem::ResetForTests();
        // Also runs after tests that never started the detector or have already stopped it, so
        // Shutdown must accept both.
        ANRDetector::Shutdown();
        SdkFixture::TearDown();
    }
    void Frame() {
        clock.Advance(0.1);
        QuenzarRuntime::Update();
    }
    std::shared_ptr<ScriptedReview> review;
};

TEST_F(ReviewTest, EachRateRunsARoutineThatRequestsThenLaunches) {
    QuenzarSDK::ShowRateUs();
    // Calls are not merged: each one gets its own request and its own launch.
    QuenzarSDK::ShowRateUs();
    Frame();
    EXPECT_EQ(review->requests, 2);
    review->AnswerAll();
    EXPECT_EQ(review->launched.size(), 2u);
    review->AnswerAll();
    // Gives the routines one more turn after the launch answers, so that an error raised while
    // they finish would be counted.
    Frame();
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ReviewTest, ErrorsAreLoggedUnderTheLabelWithTheCodeName) {
    review->requestAnswer = ReviewErrorCode::PlayStoreNotFound;
    QuenzarSDK::ShowRateUs();
    Frame();
    // A failed request ends the routine here, so nothing is launched and only the name of the code
    // is logged.
    review->AnswerAll();
    EXPECT_TRUE(review->launched.empty());
    EXPECT_TRUE(Logged(jv::LogType::Log, "[QuenzarSDK] - [RatingSystem] -> PlayStoreNotFound"));

    review->requestAnswer = ReviewErrorCode::NoError;
    review->launchAnswer = ReviewErrorCode::ErrorOpeningStore;
    QuenzarSDK::ShowRateUs();
    Frame();
    review->AnswerAll();
    // The first AnswerAll passes the request and queues the launch; this second one delivers the
    // launch error.
    review->AnswerAll();
    EXPECT_TRUE(Logged(jv::LogType::Log, "[QuenzarSDK] - [RatingSystem] -> ErrorOpeningStore"));
}

TEST_F(ReviewTest, WatchdogLogsOnceWhenTheLoopStallsAndNotWhileItTurns) {
    // The turns come about 20 ms apart, far below the 0.8 s limit. The later 1.5 s sleep goes past
    // it, and with a check every 0.02 s many checks see the same stall, yet it must be logged
    // once.
    ANRDetector::Start({.stallSeconds = 0.8, .checkEverySeconds = 0.02});
    EXPECT_TRUE(Logged(jv::LogType::Log, "ANRDetector created!"));
    for (int i = 0; i < 20; ++i) {
        QuenzarRuntime::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ANRDetector::StallsLogged(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(ANRDetector::StallsLogged(), 1);
    QuenzarRuntime::Update();
    ANRDetector::Shutdown();
    EXPECT_TRUE(Logged(jv::LogType::Warning, "has not turned"));
}

// Under a full-screen advertisement the engine is frozen: its frames only draw and send no update, yet the
// loop is answering, and a hang warning then would be false.
TEST_F(ReviewTest, WatchdogCountsFrozenFramesAsTurns) {
    ANRDetector::Start({.stallSeconds = 0.5, .checkEverySeconds = 0.02});
    jv::Engine::SetFrozen(true);
    // 50 frames of 20 ms last about 1 s, twice the limit, so a watchdog that ignored frozen frames
    // would log a stall.
    for (int i = 0; i < 50; ++i) {
        jv::Engine::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The frozen flag is static engine state and would otherwise stay set for later tests.
    jv::Engine::SetFrozen(false);
    ANRDetector::Shutdown();
    EXPECT_EQ(ANRDetector::StallsLogged(), 0);
}

}  // namespace
}  // namespace sdktest
