/*
 * Sends analytics events through the SDK's static bus and checks which routed names they come out
 * on and what their parameter maps hold. The fixture resets the touch and progress statics,
 * registers game getters, starts the first provider and then records routed events as pairs of bus
 * name and event. Parameter maps are shared pointers, so keys added while an event is handled are
 * visible to the test that sent it. One test adds a second provider with a recording client.
 * Getters and touch state outlive a single test, so teardown has to clear them too.
 */
#include "sdk/SdkDataFixture.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/analytics/QuenzarGAnalytics.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace sdktest {
namespace {

// Keeps design events only and ignores the other calls. The map is stored by value, so an entry
// still shows the fields as they were at the call even if the shared parameter map gains or
// changes keys afterwards.
class RecordingGameAnalytics : public GameAnalyticsClient {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void SetEnabledEventSubmission(bool) override {}
    void NewDesignEvent(const std::string& name, const Dictionary& fields) override {
        events.emplace_back(name, fields);
    }
    void NewAdEvent(GAAdAction, GAAdType, const std::string&, const std::string&, std::optional<GAAdError>) override {}
    void ImpressionRevenue(const std::string&, const std::string&, std::optional<double>) override {}

    std::vector<std::pair<std::string, Dictionary>> events;
};

class AnalyticsTest : public SdkDataFixture {
protected:
    void SetUp() override {
        SdkDataFixture::SetUp();
        TouchTrackingUtility::ResetForTests();
        InGameAnalyticsProvider::ResetForTests();
        // The level getter reads the member through this, so a test changes the reported level by
        // assigning levelIndex, without registering again. The third getter returns a null map, so
        // no extra game parameters take part in these tests.
        InGameAnalyticsProvider::RegisterGameGetters(
            {[this] { return levelIndex; }, [] { return std::string("Ab"); }, [] { return DictionaryPtr(); }});
        // Gives the country lookup a fixed answer; it comes back as the Country value in the
        // second provider's test.
        QuenzarSDK::FunctionBinder::Bind("IPL_GetIPLocation", []() -> Value { return std::string("DE"); });
        QuenzarAnalytics::InitOnAssemblyLoad();
        InGameAnalyticsProvider::Initialize();
        QuenzarAnalytics::Init();
        // The listened names cover an event without a platform choice, one aimed at FIREBASE, and
        // one aimed at the word All, which is a platform suffix of its own and not the same route
        // as EventOccuredForAllPlatforms.
        for (const char* name :
             {"InternalAnalytic_EventOccuredForAllPlatforms", "InternalAnalytic_EventOccuredForPlatform_FIREBASE",
              "InternalAnalytic_EventOccuredForPlatform_All"}) {
            // The name is captured by value because the loop variable is gone when the event
            // arrives; the pointer itself stays good, since it points to a string literal.
            QuenzarSDK::AddListener(name, DataCallback::Make(this, [this, name](const Value& v) {
                                        routed.emplace_back(name, v.As<AnalyticEvent>());
                                    }));
        }
    }
    void TearDown() override {
        QuenzarGAnalytics::ResetForTests();
        TouchTrackingUtility::ResetForTests();
        // The getters from SetUp capture this. Replacing them with empty ones keeps later progress
        // reads from calling into a destroyed fixture.
        InGameAnalyticsProvider::RegisterGameGetters({});
        SdkDataFixture::TearDown();
    }

    std::int32_t levelIndex = 3;
    std::vector<std::pair<std::string, AnalyticEvent>> routed;
};

TEST_F(AnalyticsTest, EventsAreNumberedInTheRunAndCarryTheSession) {
    UserData::Save("SDK_USER_SESSION_COUNT", std::int32_t{4});
    QuenzarSDK::SendAnalyticEvent("A");
    QuenzarSDK::SendAnalyticEvent("B");
    ASSERT_EQ(routed.size(), 2u);
    // In each recorded entry the outer second is the event and the inner second is its parameter
    // map. Numbering starts at 0 even though the caller passed no map.
    EXPECT_EQ(routed[0].second.second->Find("sequence_id")->As<std::int32_t>(), 0);
    EXPECT_EQ(routed[1].second.second->Find("sequence_id")->As<std::int32_t>(), 1);
    EXPECT_EQ(routed[1].second.second->Find("session_num")->As<std::int32_t>(), 4);
}

TEST_F(AnalyticsTest, RoutingFollowsSelectedPlatforms) {
    struct Case {
        // No value means that no options map is passed at all, which differs from an empty array:
        // the first goes to the all-platforms route, the second selects nothing and reaches none
        // of the listeners.
        std::optional<TextArray> platforms;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {std::nullopt, {"InternalAnalytic_EventOccuredForAllPlatforms"}},
        {TextArray{"FIREBASE"}, {"InternalAnalytic_EventOccuredForPlatform_FIREBASE"}},
        {TextArray{"All", "FIREBASE"},
         {"InternalAnalytic_EventOccuredForPlatform_All", "InternalAnalytic_EventOccuredForPlatform_FIREBASE"}},
        {TextArray{}, {}},
    };
    for (const Case& c : cases) {
        routed.clear();
        DictionaryPtr options = c.platforms ? MakeDictionary({{"SelectedPlatforms", *c.platforms}}) : nullptr;
        QuenzarSDK::SendAnalyticEvent("E", nullptr, options);
        std::vector<std::string> names;
        for (const auto& entry : routed) {
            names.push_back(entry.first);
        }
        // Comparing whole vectors checks the order as well, so All has to be routed before
        // FIREBASE, as the caller listed them.
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(AnalyticsTest, ProgressKeepsTheCallersKeysAndBadMapsFailTheEvent) {
    // The caller's LevelIndex is the text "mine" while the getter would give 3. Merging the
    // progress must leave the existing key alone and add just the absent ones, such as LevelTag.
    auto parameters = MakeDictionary({{"LevelIndex", std::string("mine")}});
    QuenzarSDK::SendAnalyticEvent("E", parameters, MakeDictionary({{"WithGameProgress", true}}));
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].second.second, parameters);  // extended in place
    EXPECT_EQ(parameters->Find("LevelIndex")->As<std::string>(), "mine");
    EXPECT_EQ(parameters->Find("LevelTag")->As<std::string>(), "Ab");
    EXPECT_EQ(parameters->Find("TriggerAction")->As<std::string>(), "[NO_CLICKS_YET]");
    EXPECT_EQ(parameters->Find("PrevOppLevelIndex")->As<std::int32_t>(), -1);

    routed.clear();
    // The map already has sequence_id, a key that the SDK adds itself. The clash stops the event
    // before routing and is logged under the bus event name rather than thrown at the caller.
    QuenzarSDK::SendAnalyticEvent("Bad", MakeDictionary({{"sequence_id", 9}}));
    EXPECT_TRUE(routed.empty());
    EXPECT_TRUE(Logged(jv::LogType::Error, "InternalAnalytic_EventOccured"));
    QuenzarSDK::SendAnalyticEvent("Next");
    // E took number 0 and Bad used none up, so Next gets 1.
    EXPECT_EQ(routed.at(0).second.second->Find("sequence_id")->As<std::int32_t>(), 1);  // did not advance
}

TEST_F(AnalyticsTest, OpportunityMarksShiftThePreviousLevelIndex) {
    // Traced marks: the first begin marks level 0 and leaves the previous at -1, the interstitial
    // opportunity makes the previous 0, and the rewarded one at level 1 still gives 0. Had the
    // second begin marked again, the previous would have become 1.
    levelIndex = 0;
    QuenzarSDK::SendSDKEvent("LT_BeginTracking");
    auto prev = [] {
        return InGameAnalyticsProvider::GetGameProgressTracingParameters()->Find("PrevOppLevelIndex")->As<int>();
    };
    EXPECT_EQ(prev(), -1);
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntOpp");
    EXPECT_EQ(prev(), 0);
    levelIndex = 1;
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdRewOPP");
    EXPECT_EQ(prev(), 0);
    QuenzarSDK::SendSDKEvent("LT_BeginTracking");  // the first-begin hook fired once only
    EXPECT_EQ(prev(), 0);
}

TEST_F(AnalyticsTest, TriggerActionFromThePressedControlThenTheCachedRelease) {
    std::vector<TrackedTouch> touches{{TouchPhase::Began, true, "Panel/Play", "Panel/Play"}};
    // The source captures the vector by reference, so editing touches between frames is how the
    // test presses, releases and lifts the finger.
    TouchTrackingUtility::SetSource([&] { return touches; });
    TouchTrackingUtility::Initialize();
    Frame();
    auto trigger = [] {
        return InGameAnalyticsProvider::GetGameProgressTracingParameters()->Find("TriggerAction")->As<std::string>();
    };
    EXPECT_EQ(trigger(), "Panel/Play");
    touches[0].phase = TouchPhase::Ended;
    Frame();
    // The released touch has been seen in a frame before the list is emptied, so the path can now
    // come only from the cached release, which the prefix shows.
    touches.clear();
    EXPECT_EQ(trigger(), "[CachedTrack(Up)]Panel/Play");
}

TEST_F(AnalyticsTest, FailingGettersGiveTheirFallbacks) {
    // The two fallbacks differ: a level getter that throws leaves its key out, while a missing tag
    // getter still gives the key, with the text "-1".
    InGameAnalyticsProvider::RegisterGameGetters(
        {[]() -> std::int32_t { throw std::runtime_error("no session"); }, nullptr, nullptr});
    const DictionaryPtr progress = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    EXPECT_FALSE(progress->Contains("LevelIndex"));
    EXPECT_EQ(progress->Find("LevelTag")->As<std::string>(), "-1");
}

TEST_F(AnalyticsTest, SecondProviderAddsItsKeysAndSendsTextForOtherTypes) {
    auto client = std::make_shared<RecordingGameAnalytics>();
    QuenzarGAnalytics::SetClient(client);
    QuenzarGAnalytics::Initialize();
    // One value for each conversion rule: the bool becomes the text "true", the integer stays a
    // number, and the empty value is logged as an error.
    auto parameters = MakeDictionary({{"flag", true}, {"count", std::int32_t{2}}, {"gone", Value()}});
    QuenzarSDK::SendAnalyticEvent("E", parameters);
    ASSERT_EQ(client->events.size(), 1u);
    // A reference into the client's vector, valid only while no further event is recorded.
    const Dictionary& sent = client->events[0].second;
    EXPECT_EQ(sent.Find("flag")->As<std::string>(), "true");
    EXPECT_EQ(sent.Find("count")->As<std::int32_t>(), 2);
    EXPECT_EQ(sent.Find("event_name")->As<std::string>(), "E");
    EXPECT_EQ(sent.Find("AppliedConfig")->As<std::string>(), "NOT-SET-YET");
    EXPECT_EQ(sent.Find("Country")->As<std::string>(), "DE");
    EXPECT_TRUE(sent.Contains("LevelTag"));  // progress always, whatever the options said
    EXPECT_TRUE(Logged(jv::LogType::Error, "Value for parameter \"gone\"is NULL!"));
    // The map is shared: the first provider, listening behind, sees the same conversions.
    EXPECT_EQ(parameters->Find("flag")->As<std::string>(), "true");
}

}  // namespace
}  // namespace sdktest
