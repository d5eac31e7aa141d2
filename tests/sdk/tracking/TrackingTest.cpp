#include "sdk/AnalyticsCapture.h"
#include "sdk/SdkDataFixture.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/Timer.h"
#include "sdk/tracking/QuenzarTracking.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace sdktest {
namespace {

class TrackingTest : public SdkDataFixture {
protected:
    void SetUp() override {
        SdkDataFixture::SetUp();
        QuenzarBackgroundTracking::ResetForTests();
        QuenzarLevelTracking::ResetForTests();
        TouchTrackingUtility::ResetForTests();
        TouchTrackingUtility::SetSource([this] { return touches; });
        capture.Listen();
        Timer::TrackBackground();
        QuenzarBackgroundTracking::Initialize();
        QuenzarSessionTracking::RegisterSessionHandling();
        QuenzarLevelTracking::InitializeOnStart();
        TouchTrackingUtility::Initialize();
        GlobalData::Set("QuenzarLT_LevelIndex", std::int32_t{0});
    }
    void TearDown() override {
        TouchTrackingUtility::ResetForTests();
        QuenzarLevelTracking::ResetForTests();
        SdkDataFixture::TearDown();
    }

    void Background(double seconds) {
        QuenzarRuntime::ApplicationPause(true);
        clock.Advance(seconds);
        QuenzarRuntime::ApplicationPause(false);
    }
    void Touch() {
        touches = {{TouchPhase::Began}};
        Frame();
        touches.clear();
    }
    double Parameter(const std::string& event, const std::string& key) const {
        return ToDouble(*capture.Last(event)->parameters->Find(key));
    }

    std::vector<TrackedTouch> touches;
    AnalyticsCapture capture;
};

TEST_F(TrackingTest, BackgroundSignalsOnceAndLongStaysStartSessions) {
    EXPECT_EQ(UserData::Load<std::int32_t>("SDK_USER_SESSION_COUNT", -1), 0);
    int backgrounds = 0;
    QuenzarSDK::AddListener("BGHANDLE_OnBackground", NoArgCallback::Make(&backgrounds, [&] { ++backgrounds; }));
    QuenzarRuntime::ApplicationPause(true);
    QuenzarRuntime::ApplicationPause(true);
    QuenzarRuntime::ApplicationPause(false);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(capture.Count("SDK_APP_WENT_BG"), 1);
    EXPECT_EQ(capture.Count("SDK_APP_CAME_FG"), 1);

    UserSessionData::SetUserSessionValue("USER_SESSION_EVENT_COUNT", std::int32_t{7});
    Background(119);
    EXPECT_EQ(UserData::Load<std::int32_t>("SDK_USER_SESSION_COUNT", -1), 0);
    Background(121);
    EXPECT_EQ(UserData::Load<std::int32_t>("SDK_USER_SESSION_COUNT", -1), 1);
    EXPECT_EQ(UserSessionData::GetUserSessionValue("USER_SESSION_EVENT_COUNT", 0).As<std::int32_t>(), 0);
    EXPECT_EQ(capture.Count("SDK_NEW_SESSION_AFTER_BG"), 1);
}

TEST_F(TrackingTest, LevelDurationsLeaveOutBackgroundTime) {
    QuenzarSDK::TrackLevelStart();
    RunFor(4);
    Touch();
    RunFor(6);
    Background(30);
    RunFor(5);
    QuenzarSDK::TrackLevelEnd();
    EXPECT_NEAR(Parameter("SDK_LevelComplete", "m_LevelDurationInSeconds"), 15, 0.5);
    EXPECT_NEAR(Parameter("SDK_LevelComplete", "m_LevelFirstTouchDelayInSeconds"), 4, 0.5);
    EXPECT_NEAR(Parameter("SDK_LevelComplete", "m_LevelDurationFromFirstTouch"), 11, 0.5);
    EXPECT_EQ(capture.Count("SDK_LevelFirstTouch"), 1);
    EXPECT_EQ(capture.Count("SDK_Health_FPS_BG"), 1);
    EXPECT_GE(Parameter("SDK_Health_FPS", "median_fps"), 9);  // ten frames a second
}

TEST_F(TrackingTest, EndWithoutStartOrTouchReportsZeroAndStoppedClockGivesNoGarbage) {
    RunFor(3);
    QuenzarSDK::TrackLevelEnd();
    EXPECT_EQ(Parameter("SDK_LevelComplete", "m_LevelDurationInSeconds"), 0);

    QuenzarSDK::TrackLevelStart();
    clock.SetTimeScale(0);
    RunFor(3);
    QuenzarSDK::TrackLevelEnd();
    EXPECT_EQ(Parameter("SDK_LevelComplete", "m_LevelFirstTouchDelayInSeconds"), 0);
    EXPECT_NEAR(Parameter("SDK_LevelComplete", "m_LevelDurationFromFirstTouch"), 3, 0.5);
    for (const char* key : {"average_fps", "min_fps", "max_fps"}) {
        EXPECT_EQ(Parameter("SDK_Health_FPS", key), 0) << key;
    }
}

TEST_F(TrackingTest, FrameRateStatistics) {
    const DictionaryPtr five = QuenzarLevelTracking::FpsStatistics({58, 60, 60, 59, 61}, 1, 2);
    EXPECT_EQ(five->Find("average_fps")->As<std::int32_t>(), 59);
    EXPECT_EQ(five->Find("median_fps")->As<std::int32_t>(), 60);
    EXPECT_EQ(five->Find("min_fps")->As<std::int32_t>(), 58);
    EXPECT_EQ(five->Find("max_fps")->As<std::int32_t>(), 61);
    EXPECT_EQ(five->Find("first_quartile_fps")->As<std::int32_t>(), 59);
    EXPECT_EQ(five->Find("third_quartile_fps")->As<std::int32_t>(), 60);
    EXPECT_EQ(QuenzarLevelTracking::FpsStatistics({58, 61}, 1, 2)->Find("median_fps")->As<std::int32_t>(), 59);
    const DictionaryPtr none = QuenzarLevelTracking::FpsStatistics({}, 1, 2);
    EXPECT_EQ(none->Find("median_fps")->As<std::int32_t>(), -1);
    EXPECT_EQ(none->Find("third_quartile_fps")->As<std::int32_t>(), -1);
}

TEST_F(TrackingTest, LevelGoalsAboveTheFirstIndexAreSentOnceWhenReached) {
    SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, std::string("b=20&a=10"));
    std::vector<std::string> tokens;
    QuenzarSDK::AddListener(
        "InternalAppTracking_AppTrackerCustomEvent", DataCallback::Make(&tokens, [&](const Value& v) {
            tokens.push_back(std::get<0>(v.As<std::tuple<std::string, DictionaryPtr, DictionaryPtr>>()));
        }));
    GlobalData::Set("QuenzarLT_LevelIndex", std::int32_t{12});
    QuenzarSDK::TrackLevelStart();
    GlobalData::Set("QuenzarLT_LevelIndex", std::int32_t{19});
    EXPECT_TRUE(tokens.empty());
    GlobalData::Set("QuenzarLT_LevelIndex", std::int32_t{20});
    GlobalData::Set("QuenzarLT_LevelIndex", std::int32_t{21});
    EXPECT_EQ(tokens, (std::vector<std::string>{"b"}));
}

TEST_F(TrackingTest, RemoteConfigurationResponseTime) {
    QuenzarQualityTracking::OnBeforeSceneLoad();
    QuenzarSDK::SendSDKEvent("RConf_FetchingStarted");
    clock.Advance(1.5);
    QuenzarSDK::SendSDKEvent("RConf_FetchingCompleted", true);
    EXPECT_NEAR(Parameter("RC_ResponseTime", "rsp_time"), 1.5, 1e-6);
}

}  // namespace
}  // namespace sdktest
