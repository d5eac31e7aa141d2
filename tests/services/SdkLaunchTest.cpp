// The whole SDK on its local services, started through its hook table as the application starts it:
// first and second launch, the advertisements' pacing and results.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/MainThreadQueue.h"
#include "sdk/SdkFixture.h"
#include "sdk/ads/QuenzarAnzuSDK.h"
#include "sdk/ads/QuenzarIronSource.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/analytics/QuenzarGAnalytics.h"
#include "sdk/attribution/QuenzarAdjust.h"
#include "sdk/attribution/QuenzarAppTracking.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/config/SdkSettings.h"
#include "sdk/consent/QuenzarConsent.h"
#include "sdk/consent/RatingSystem.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"
#include "sdk/startup/SdkStartup.h"
#include "sdk/tracking/QuenzarTracking.h"
#include "sdk/utilities/TouchTrackingUtility.h"
#include "services/HeadlessAdPresentation.h"
#include "services/LocalAdService.h"
#include "services/LocalAnalyticsServices.h"
#include "services/LocalFirebaseService.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;
using namespace joyvanta::services;

// Answers the consent alert when told to, as a player would.
class StandInAlert : public ConsentAlert {
public:
    // Only stores the callback; the SDK gets no answer until the test calls Continue().
    void Show(const std::string&, const std::string&, const std::string&, const std::string&,
              std::function<void(int)> answer) override {
        ++shown;
        pending = std::move(answer);
    }
    void OpenLink(const std::string&) override {}
    void Continue() {
        // Moved out before the call, so an alert shown from within the answer can store its own
        // callback. Needs an earlier Show(): calling an empty std::function throws
        // std::bad_function_call.
        auto answer = std::move(pending);
        answer(0);
    }
    int shown = 0;
    std::function<void(int)> pending;
};

// Launch() can be called several times in one test. The folder and the alert outlive each launch,
// while the services are built anew.
class SdkLaunchTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        folder = fs::temp_directory_path() / ("sdk-launch-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Written once per test, so each launch reads the same gap of 30 s.
        std::ofstream(folder / "remote-config.json") << R"({"InterstitialShowGap": 30})";
    }
    void TearDown() override {
        Shutdown();
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }

    // The SDK is reset first, while the services it was given still exist. The presentation goes
    // after the ad service, which was built on a reference to it.
    void Shutdown() {
        ResetSdk();
        ads.reset();
        attribution.reset();
        gameAnalytics.reset();
        firebase.reset();
        presentation.reset();
        // Repeated until nothing is left, since a task may queue another; a leftover would run in
        // the next launch, after its services are gone.
        while (queue.Drain() > 0) {
        }
    }

    // Begins with Shutdown(), so a second call acts as a restart: static state is cleared, but
    // saved user data, cache and journals stay in `folder`.
    void Launch() {
        Shutdown();
        ready = 0;
        alert.shown = 0;
        SdkEnvironment::Set({.persistentDataPath = folder, .mainThread = &queue});
        SdkServiceSettings services;
        services.remoteConfig = (folder / "remote-config.json").string();
        SdkSettings::SetServices(services);
        presentation = std::make_unique<HeadlessAdPresentation>(queue);
        // The callback is how the ad service freezes the game; here it only records the state for
        // the tests.
        ads = std::make_shared<LocalAdService>(LocalAdSettings{}, queue, *presentation,
                                               [this](bool frozen) { gameFrozen = frozen; });
        attribution = std::make_shared<LocalAttributionService>(
            LocalAttributionSettings{.journalFile = folder / "services" / "attribution.jsonl",
                                     .advertisingIdFile = folder / "services" / "advertising-id.txt"},
            queue);
        gameAnalytics =
            std::make_shared<LocalGameAnalyticsService>(folder / "services" / "game-analytics.jsonl", 1 << 20);
        firebase = std::make_shared<LocalFirebaseService>(
            LocalFirebaseSettings{.source = services.remoteConfig,
                                  .cacheFile = folder / "services" / "remote-config-cache.json",
                                  .journalFile = folder / "services" / "analytics.jsonl"},
            queue, nullptr);
        // Clients, alert and game getters are in place before the hooks run, because the hooks
        // start the SDK that uses them.
        QuenzarFirebase::SetClient(firebase);
        QuenzarIronSource::SetClient(ads);
        QuenzarAdjust::SetClient(attribution);
        QuenzarGAnalytics::SetClient(gameAnalytics);
        QuenzarConsent::SetAlert(&alert);
        // The "Ab" given here is what the first-launch test later looks for as LevelTag in the
        // journal.
        InGameAnalyticsProvider::RegisterGameGetters(
            {[] { return std::int32_t{2}; }, [] { return std::string("Ab"); }, [] { return DictionaryPtr(); }});
        // Goes through the table once per phase, so a hook of phase 0 runs before one of phase 1
        // even if it is listed later. Within a phase the table's order holds.
        for (int phase = 0; phase < static_cast<int>(StartupPhase::Count); ++phase) {
            for (const StartupHook& hook : SdkStartupHooks()) {
                if (static_cast<int>(hook.phase) == phase) {
                    hook.run();
                }
            }
        }
        // Added once the hooks have run but before Start(), so events from Start() and the frames
        // after it are counted.
        QuenzarSDK::AddListener("OnSDKReady", NoArgCallback::Make(this, [this] { ++ready; }));
        QuenzarSDK::AddListener("MediationRVHandle_OnRewardedResulted",
                                DataCallback::Make(this, [this](const Value& v) {
                                    results.push_back(v.As<std::pair<std::string, bool>>());
                                }));
        QuenzarRuntime::Start();
    }

    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        queue.Drain();
        QuenzarRuntime::Update();
        QuenzarRuntime::LateUpdate();
    }
    void RunFor(double seconds) {
        // Ten additions of 0.1 end just below 1; without the 1e-9, RunFor(1) would run an eleventh
        // frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            Frame();
        }
    }

    std::vector<nlohmann::json> Journal(const std::string& name) {
        // Flushes the Firebase journal only, the one behind analytics.jsonl. A file that does not
        // exist gives an empty list, and a line that is not JSON throws.
        firebase->EventJournal().Flush();
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / "services" / name);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    fs::path folder;
    jv::MainThreadQueue queue;
    StandInAlert alert;
    // Declared before `ads`, so it is destroyed after the service that refers to it.
    std::unique_ptr<HeadlessAdPresentation> presentation;
    std::shared_ptr<LocalAdService> ads;
    std::shared_ptr<LocalAttributionService> attribution;
    std::shared_ptr<LocalGameAnalyticsService> gameAnalytics;
    std::shared_ptr<LocalFirebaseService> firebase;
    int ready = 0;
    bool gameFrozen = false;
    // Launch() does not clear this; a test that counts results clears it first.
    std::vector<std::pair<std::string, bool>> results;
};

TEST_F(SdkLaunchTest, FirstLaunchAsksConsentOnceThenIsReadyWithABannerAndASecondLaunchAsksNothing) {
    Launch();
    // Without an answer the SDK waits at the alert. The second RunFor(3) shows that it becomes
    // ready after the answer and does not ask again.
    RunFor(3);
    EXPECT_EQ(alert.shown, 1);
    alert.Continue();
    RunFor(3);
    EXPECT_EQ(alert.shown, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(presentation->BannerShown());
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted("RConf_FetchingCompleted"));

    const auto lines = Journal("analytics.jsonl");
    const auto consent =
        std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l["name"] == "CONSENT_ACCEPTED"; });
    ASSERT_NE(consent, lines.end());
    EXPECT_TRUE((*consent)["parameters"].contains("sequence_id"));
    // Sessions count from 0 and are journalled as text: "0" here, and the stored count is 1 after
    // the second launch.
    EXPECT_EQ((*consent)["parameters"]["session_num"], "0");
    const auto levelEvents = std::count_if(lines.begin(), lines.end(), [](const auto& l) {
        // The contains() check must come first, since operator[] on a const object needs the key
        // to exist.
        return l["parameters"].contains("LevelTag") && l["parameters"]["LevelTag"] == "Ab";
    });
    EXPECT_GT(levelEvents, 0);

    Launch();
    // No Continue() this time: the saved consent has to be enough to get ready.
    RunFor(3);
    EXPECT_EQ(alert.shown, 0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(UserData::Load<std::int32_t>("SDK_USER_SESSION_COUNT", -1), 1);
    EXPECT_EQ(ErrorCount(), 0u);  // a healthy start logs no errors
}

class SdkAdsTest : public SdkLaunchTest {
protected:
    void SetUp() override {
        SdkLaunchTest::SetUp();
        Launch();
        // Long enough for the alert to appear; Continue() needs its callback.
        RunFor(0.5);
        alert.Continue();
        RunFor(3);
        // A failure here keeps the test body from running on an SDK that is not ready.
        ASSERT_EQ(ready, 1);
    }
};

TEST_F(SdkLaunchTest, TheValidatorReportsWhatTheSdkSetUpAndWhatIsMissing) {
    Launch();
    // Applied after Launch(), so the key belongs to this run; the next Launch() resets the SDK,
    // which is why the second validation reports no key.
    SdkSettings::Apply(nlohmann::json::parse(R"({"sdk": {"config": {"STR_IRON_SRC_APP_KEY_ANDROID": "7a4c"}}})"));
    RunFor(0.5);
    alert.Continue();
    RunFor(3);
    QuenzarIronSource::ValidateIntegration();
    EXPECT_TRUE(Logged(jv::LogType::Log,
                       "House ads integration: started, app key set, user id set, consent "
                       "granted, game frozen while an ad shows"));
    EXPECT_FALSE(Logged(jv::LogType::Warning, "House ads integration"));
    QuenzarIronSource::LaunchTestSuite();
    EXPECT_TRUE(Logged(jv::LogType::Warning, "House ads test suite: this run was not started in test-suite mode"));

    // The next run is in test-suite mode, and its settings carry no application key.
    UserData::Save(SDKConstants::UserDataKeys::USER_MED_TEST_SUITE_STATUS, true);
    // Puts the flag on disk now, because Launch() resets the SDK and the next run must load it
    // from there.
    UserData::ForceSyncSaveData();
    Launch();
    RunFor(3);
    QuenzarIronSource::ValidateIntegration();
    EXPECT_TRUE(Logged(jv::LogType::Warning, "House ads integration: no application key"));
    QuenzarIronSource::LaunchTestSuite();
    EXPECT_TRUE(Logged(jv::LogType::Log, "House ads test suite: loading one interstitial"));
}

TEST_F(SdkAdsTest, RewardedResultForFinishedLeftEarlyAndFailed) {
    struct Case {
        std::optional<double> closeAfter;
        bool fail;
        bool rewarded;
    };
    // Closing after 5 s counts as watched, after 2 s as left early, and the last case never gets
    // on screen. Only the first earns the reward.
    const Case cases[] = {{5.0, false, true}, {2.0, false, false}, {std::nullopt, true, false}};
    for (const Case& c : cases) {
        // Gives the repeat guard of the previous case time to run out, so an ad is ready again.
        RunFor(2);
        ASSERT_TRUE(QuenzarSDK::IsRewardedAdReady());
        results.clear();
        if (c.closeAfter) {
            presentation->CloseNextAfter(*c.closeAfter);
        }
        if (c.fail) {
            presentation->FailNext("the screen could not be drawn");
        }
        QuenzarSDK::ShowRewardedAd("SecondChance");
        EXPECT_FALSE(QuenzarSDK::IsRewardedAdReady());  // the repeat guard runs
        RunFor(0.3);
        // 0.3 s in, the ad is on screen and the game frozen, except where showing failed.
        EXPECT_EQ(gameFrozen, !c.fail);
        // Outlasts the longest case, the close after 5 s, so each case must have exactly one
        // result by now.
        RunFor(6);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], std::make_pair(std::string("SecondChance"), c.rewarded));
        EXPECT_FALSE(gameFrozen);
    }
}

TEST_F(SdkAdsTest, InterstitialWaitsForTheRemoteGapAfterStartAndAfterEachClose) {
    EXPECT_EQ(QuenzarSDK::GetInterstitialGapDuration(), 30);  // from the remote configuration file
    int opportunities = 0;
    int refused = 0;
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntOpp",
                            NoArgCallback::Make(&opportunities, [&] { ++opportunities; }));
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntGOpp", NoArgCallback::Make(&refused, [&] { ++refused; }));
    // SetUp() has run about 3.5 s since launch, well inside the 30 s gap, so this counts as an
    // opportunity and as a refusal, and nothing is shown.
    QuenzarSDK::ShowInterstitialAd("LevelEnd");
    EXPECT_EQ(opportunities, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(presentation->Shown().empty());
    // 3.5 s and 28 s make 31.5 s since launch, past the gap, so the next call shows an ad.
    RunFor(28);
    QuenzarSDK::ShowInterstitialAd("LevelEnd");
    RunFor(0.2);
    ASSERT_EQ(presentation->Shown().size(), 1u);
    EXPECT_EQ(presentation->Shown()[0].closableAfterSeconds, 3);
    RunFor(4);  // closed after 3 s
    EXPECT_FALSE(presentation->FullScreenShown());
    // Only about 3 s have passed since the close, though far more than 30 s since launch, so a
    // refusal here proves that the gap is measured from the close.
    RunFor(2);
    QuenzarSDK::ShowInterstitialAd("LevelEnd");
    EXPECT_EQ(refused, 2);  // the close restarted the gap
    EXPECT_EQ(presentation->Shown().size(), 1u);
}

}  // namespace
}  // namespace sdktest
