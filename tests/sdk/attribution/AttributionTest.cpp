/*
 * Follows ad revenue and attribution from bus events to stored estimates, reported points, goal
 * tokens and client calls. Tests send ad records or save estimates directly, then read the outcome
 * from user data, captured analytics events and the recording client. The fixture resets the
 * trackers' static state, installs the client and binds fixed answers to the mediation queries
 * before a tracker starts. Stored user data is separate from that static state, which lets one
 * test play a second run by resetting the trackers while keeping the data.
 */
#include "sdk/AnalyticsCapture.h"
#include "sdk/SdkDataFixture.h"
#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/attribution/QuenzarAdjust.h"
#include "sdk/attribution/QuenzarAppTracking.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/Timer.h"

namespace sdktest {
namespace {

// Answers from its public fields, so a test changes what the SDK sees by assigning them between
// frames. The advertising id callback is run inside the call, not later.
class RecordingAttribution : public AttributionClient {
public:
    int AuthorizationStatus() const override { return -1; }
    // The callback is dropped, so anything waiting for this answer would never go on.
    void RequestAuthorization(std::function<void(int)>) override {}
    void Start(AttributionConfig config) override { started = std::move(config); }
    std::optional<Attribution> CurrentAttribution() const override { return attribution; }
    void GetAdvertisingId(std::function<void(const std::string&)> done) override { done(advertisingId); }
    void TrackEvent(const AttributionClientEvent& event) override { events.push_back(event); }
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override { revenues.push_back(revenue); }

    std::optional<AttributionConfig> started;
    std::optional<Attribution> attribution;
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    std::vector<AttributionClientEvent> events;
    std::vector<AttributionAdRevenue> revenues;
};

class AttributionTest : public SdkDataFixture {
protected:
    void SetUp() override {
        SdkDataFixture::SetUp();
        QuenzarAppTracking::ResetForTests();
        QuenzarAdjust::ResetForTests();
        QuenzarRoasGoalTracking::ResetForTests();
        client = std::make_shared<RecordingAttribution>();
        QuenzarAdjust::SetClient(client);
        MirrorUserProperties();
        // These answers decide the status of the opportunity events: an interstitial is ready but
        // still inside its gap, and a rewarded ad is not ready.
        QuenzarSDK::FunctionBinder::Bind("MediationQ_IsInterstitialAdInGap", []() -> Value { return true; });
        QuenzarSDK::FunctionBinder::Bind("MediationQ_IsInterstitialAdReady", []() -> Value { return true; });
        QuenzarSDK::FunctionBinder::Bind("MediationQ_IsRewardedAdReady", []() -> Value { return false; });
        capture.Listen();
        QuenzarCoroutineRunner::Init();
    }
    void TearDown() override {
        QuenzarAppTracking::ResetForTests();
        QuenzarAdjust::ResetForTests();
        QuenzarRoasGoalTracking::ResetForTests();
        SdkDataFixture::TearDown();
    }

    // User properties reach the user data as the first provider mirrors them.
    static void MirrorUserProperties() {
        QuenzarSDK::FunctionBinder::Bind("Analytics_UpdateUserProperty", [](const Value& name, const Value& value) {
            UserData::Save(ToText(name), value);
        });
    }
    std::vector<std::string> EstimatePoints() const {
        std::vector<std::string> points;
        for (const std::string& name : capture.Names()) {
            // The prefix is 12 characters long, so "TL_conv_est_0f003" gives "0f003". Other
            // captured events are skipped, which lets the tests compare complete lists of points.
            if (name.starts_with("TL_conv_est_")) {
                points.push_back(name.substr(12));
            }
        }
        return points;
    }
    // No revenue is a case of its own, distinct from zero: the record then carries no amount at
    // all.
    static AdInfoPtr Record(QuenzarAdType type, std::optional<double> revenue) {
        AdInfoPtr info = QuenzarAdInfo::New(type);
        info->Revenue = revenue;
        return info;
    }

    std::shared_ptr<RecordingAttribution> client;
    AnalyticsCapture capture;
};

TEST_F(AttributionTest, EstimatesFallToTheirBandsGrid) {
    // 0.043 and 0.555 already lie on the grid and stay, 0.087 goes down to 0.086, and 0.0999 ends
    // at 0.1, so the result is not a plain cut to fewer digits. The tolerance only absorbs binary
    // rounding and is far smaller than the distances between these values.
    const std::pair<double, double> cases[] = {{0.1234, 0.12}, {0.734, 0.73}, {0.087, 0.086},
                                               {0.043, 0.043}, {0.0999, 0.1}, {0.555, 0.555}};
    for (const auto& [sum, grid] : cases) {
        EXPECT_NEAR(QuenzarAppTracking::ProcessDouble(sum), grid, 1e-12) << sum;
    }
}

TEST_F(AttributionTest, EachEstimatePointIsReportedOnceEvenAcrossRuns) {
    QuenzarAppTracking::Init();
    // Saving an estimate is enough to trigger the reports. Points go up in thousandths from zero,
    // so 0.0034 passes 0f000 to 0f003, and the later 0.0071 adds only 0f004 to 0f007.
    UserData::Save("TL_estLTV_INT", 0.0034);
    EXPECT_EQ(EstimatePoints(), (std::vector<std::string>{"0f000", "0f001", "0f002", "0f003"}));
    capture.events.clear();
    UserData::Save("TL_estLTV_INT", 0.0071);
    EXPECT_EQ(EstimatePoints(), (std::vector<std::string>{"0f004", "0f005", "0f006", "0f007"}));
    EXPECT_EQ(capture.Last("TL_conv_est_0f007")->options->Find("SelectedPlatforms")->As<TextArray>(),
              TextArray{"FIREBASE"});

    // A new run loads the last point at start, before anything is summed.
    QuenzarAppTracking::ResetForTests();
    // Resetting the bus drops the listeners and bindings, so the capture and the property mirror
    // have to be set up again below. User data is deliberately left alone, since it holds the last
    // reported point.
    QuenzarSDK::ResetForTests();
    capture.events.clear();
    capture.Listen();
    QuenzarRuntime::Initialize();
    MirrorUserProperties();
    QuenzarAppTracking::Init();
    // A zero under another ad type causes a new sum without raising it: the total is still 0.0071,
    // whose last point 0f007 was reported in the run before.
    UserData::Save("TL_estLTV_RV", 0.0);
    EXPECT_TRUE(EstimatePoints().empty());
}

TEST_F(AttributionTest, BannerRevenueIsReportedOnceAndNegativeRevenuesFollowTheirRules) {
    QuenzarAppTracking::Init();
    int roasReports = 0;
    QuenzarSDK::AddListener("InternalAnalytic_OnROASUpdateEvent",
                            DataCallback::Make(&roasReports, [&](const Value&) { ++roasReports; }));
    // The start and the paid event carry the same 0.02. Counting both would give two reports and
    // an estimate of 0.04; the checks expect one report and 0.02.
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdBannerStart", Record(QuenzarAdType::BANNER, 0.02));
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdRevenuePaidEvent", Record(QuenzarAdType::BANNER, 0.02));
    EXPECT_EQ(roasReports, 1);
    EXPECT_EQ(capture.Count("AD_BANNER_START_IronSource"), 1);
    EXPECT_DOUBLE_EQ(UserData::LoadDouble("TL_estLTV_Banner", 0), 0.02);

    // A negative banner revenue is added as it is, 0.02 - 0.01 = 0.01, whereas the interstitial's
    // -0.5 must not push its estimate below zero. Both still count as revenue reports.
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdRevenuePaidEvent", Record(QuenzarAdType::BANNER, -0.01));
    EXPECT_DOUBLE_EQ(UserData::LoadDouble("TL_estLTV_Banner", 0), 0.01);
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntStart", Record(QuenzarAdType::INTERSTITIAL, -0.5));
    EXPECT_DOUBLE_EQ(UserData::LoadDouble("TL_estLTV_INT", 0), 0.0);
    EXPECT_EQ(roasReports, 3);  // the second banner, and the interstitial that carried a revenue
}

TEST_F(AttributionTest, ShowOrderCountsTheRunAndOpportunitiesCarryStatusAndUnsetIdentifiers) {
    QuenzarAppTracking::Init();
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntOpp");
    const CapturedEvent* first = capture.Last("AD_INT_OPP");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->parameters->Contains("first"));
    // The bound answers say both ready and in gap, and the gap wins.
    EXPECT_EQ(first->parameters->Find("status")->As<std::string>(), "gapNotReached");
    EXPECT_EQ(first->parameters->Find("is_user_id")->As<std::string>(), "NOT-SET");

    // Both starters have run, but neither identifier was ever stored.
    QuenzarSDK::SendSDKEvent("OnMediationSdkInitializedEvent");
    QuenzarSDK::SendSDKEvent("InternalAppTracking_AppTrackerInitialized");
    // Shows without a revenue still count. The second start carries ShowOrder as the text "2",
    // while the stored count is the integer 2.
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdRewStart", Record(QuenzarAdType::REWARDED, std::nullopt));
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdRewStart", Record(QuenzarAdType::REWARDED, std::nullopt));
    const CapturedEvent* start = capture.Last("AD_REW_START_IronSource");
    EXPECT_EQ(start->parameters->Find("ShowOrder")->As<std::string>(), "2");
    EXPECT_EQ(start->parameters->Find("is_user_id")->As<std::string>(), "NOT-SET");
    EXPECT_EQ(start->parameters->Find("adjust_ad_id")->As<std::string>(), "NOT-SET");
    EXPECT_EQ(UserData::Load<std::int32_t>("TL_count_RV", 0), 2);
    EXPECT_EQ(UserData::Load<std::int32_t>("TL_CGI", -1), 0);  // all zeros is not readable

    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdRewOPP");
    const CapturedEvent* rewarded = capture.Last("AD_REW_OPP");
    EXPECT_TRUE(rewarded->parameters->Contains("gap"));
    // The rewarded query was bound to false, hence this status instead of the gap one.
    EXPECT_EQ(rewarded->parameters->Find("status")->As<std::string>(), "notFilled");
}

TEST_F(AttributionTest, RoasGoalsAreSentWhenTheEstimateFirstExceedsThem) {
    // The goals are out of order on purpose. The estimate is 1.5 before Initialize, so Z at 1 is
    // already passed and its token is not sent afterwards.
    SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, std::string("B=5&A=2&Z=1"));
    UserData::Save("TL_estLTV_ALL", 1.5);
    QuenzarRoasGoalTracking::Initialize();
    std::vector<std::string> tokens;
    QuenzarSDK::AddListener(
        "InternalAppTracking_AppTrackerCustomEvent", DataCallback::Make(&tokens, [&](const Value& v) {
            tokens.push_back(std::get<0>(v.As<std::tuple<std::string, DictionaryPtr, DictionaryPtr>>()));
        }));
    // Reaching a goal exactly is not enough: at 2.0 nothing is sent for A=2. At 5.1 both remaining
    // goals are exceeded by one save, and the tokens come in rising goal order, A before B, not in
    // text order.
    UserData::Save("TL_estLTV_ALL", 2.0);
    EXPECT_TRUE(tokens.empty());
    UserData::Save("TL_estLTV_ALL", 5.1);
    EXPECT_EQ(tokens, (std::vector<std::string>{"A", "B"}));

    // An entry without an equals sign cannot be split into token and goal, and Initialize throws
    // instead of skipping it.
    SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, std::string("A2"));
    QuenzarRoasGoalTracking::ResetForTests();
    EXPECT_THROW(QuenzarRoasGoalTracking::Initialize(), std::invalid_argument);
}

TEST_F(AttributionTest, ClientStartsAfterThePermissionAnswerAndReportsConsentAndAttribution) {
    SDKConfig::SetConfig(SDKConfigKeys::STR_ADJUST_UCS_ID, std::string("ucs"));
    bool attResulted = false;
    QuenzarSDK::DoIfOrWhenOccured("InternalAppTracking_ATTResulted",
                                  NoArgCallback::Make(&attResulted, [&] { attResulted = true; }));
    QuenzarAdjust::Initialize();
    Frame();
    EXPECT_TRUE(attResulted);
    ASSERT_TRUE(client->started.has_value());
    EXPECT_EQ(client->started->appToken, SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ADJUST_APP_TOKEN, ""));
    // Starting the client also sends one event with the consent state, "0" here because consent
    // has not been given. CONSENT_ACCEPTED later sends another with "1".
    ASSERT_EQ(client->events.size(), 1u);
    EXPECT_EQ(client->events[0].callbackParameters.at(0),
              std::make_pair(std::string("consent_status"), std::string("0")));

    // Until this assignment CurrentAttribution returns nothing. The next frame finds the value,
    // and only then is the tracker expected to be announced as initialized.
    client->attribution = Attribution{.trackerToken = "t", .trackerName = "n", .adid = "id", .campaign = ""};
    Frame();
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted("InternalAppTracking_AppTrackerInitialized"));
    EXPECT_EQ(UserData::Load("TL_Campaign", ""), "NULL_CAMPAIGN");

    QuenzarSDK::SendSDKEvent("CONSENT_ACCEPTED");
    EXPECT_EQ(client->events.back().callbackParameters.at(0).second, "1");
}

}  // namespace
}  // namespace sdktest
