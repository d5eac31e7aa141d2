// Remote configuration on the local provider: file and loopback HTTP sources, the 12 s time-out, the
// cache across restarts, and a provider that cannot start.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "sdk/SdkFixture.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/Timer.h"
#include "sdk/data/UserData.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"
#include "services/LocalFirebaseService.h"
#include "services/LoopbackServer.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;
using joyvanta::services::LocalFirebaseService;
using joyvanta::services::LocalFirebaseSettings;

// Boot() plays one start of the application and may be called again within a test. Time is the
// fixture's simulated clock, which moves only in Frame(), so long waits cost little real time.
class RemoteConfigTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Process id and test name keep test runs in parallel processes out of each other's files.
        folder = fs::temp_directory_path() / ("remoteconfig-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The size limit is what ends the endless body in the refusal test: 256 KiB is four of the
        // loopback server's chunks.
        http = std::make_unique<jv::HttpClient>(
            queue, jv::HttpSettings{.timeout = std::chrono::milliseconds(3000), .maxResponseBytes = 256 * 1024});
    }
    void TearDown() override {
        // Client and service go before the folder that holds the cache and journal is deleted.
        http.reset();
        service.reset();
        QuenzarFirebase::ResetForTests();
        UserData::ShutdownForTests();
        SDKConfig::ResetForTests();
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }

    // One run of the SDK's remote-configuration start on `source`.
    void Boot(const std::string& source, bool failDependencies = false) {
        // Clears the static state of the previous start but leaves `folder` alone, so the cache
        // file carries over to the next Boot() as it would across a restart.
        QuenzarSDK::ResetForTests();
        QuenzarFirebase::ResetForTests();
        UserData::ShutdownForTests();
        // Flags() then covers the newest start only.
        pairs.clear();
        SdkEnvironment::Set({.persistentDataPath = folder, .mainThread = &queue, .http = http.get()});
        // The half second for a file fetch is simulated time, so the answer needs frames to
        // arrive, and RunFor(1) is long enough for it.
        service = std::make_shared<LocalFirebaseService>(
            LocalFirebaseSettings{.source = source,
                                  .fileFetchSeconds = 0.5,
                                  .cacheFile = folder / "services" / "remote-config-cache.json",
                                  .journalFile = folder / "services" / "analytics.jsonl",
                                  .failDependencies = failDependencies},
            queue, http.get());
        QuenzarFirebase::SetClient(service);
        // The consent and country modules answer at once here.
        QuenzarSDK::FunctionBinder::Bind("Privacy_ConsentCheckAction",
                                         [](const Value& action) { action.As<std::function<void()>>()(); });
        QuenzarSDK::FunctionBinder::Bind("IPL_GetIPLocation", []() -> Value { return std::string("NOT-SET"); });
        // Listening begins before the start-up calls, so a pair sent from inside them would be
        // recorded. That gives the check for empty Flags() right after Boot() its meaning.
        ListenForPairs();
        // After the code is loaded, then before the first scene loads.
        QuenzarSDK::Init();
        UserData::Init();
        Timer::TrackBackground();
        QuenzarRemoteConfig::Initialize();
        QuenzarFirebase::BindAnalyticsEarly();
        QuenzarFirebase::BindFireStoreEarly();
        QuenzarFirebase::BindRemoteConfigEarly();
        QuenzarRuntime::Initialize();
        QuenzarFirebase::InitializeApp();
        QuenzarRuntime::Start();
    }

    // The same event is heard by a listener with a value and one without. The first records T or
    // F, the second a dash, so one completed fetch reads "T-" or "F-" and two read as four
    // characters, in order of arrival.
    void ListenForPairs() {
        QuenzarSDK::AddListener("RConf_FetchingCompleted", DataCallback::Make(this, [this](const Value& flag) {
                                    pairs.push_back({flag.As<bool>() ? 'T' : 'F', clock.Unscaled()});
                                }));
        QuenzarSDK::AddListener("RConf_FetchingCompleted", NoArgCallback::Make(this, [this] {
                                    pairs.push_back({'-', clock.Unscaled()});
                                }));
    }

    // The clock moves first, so queued tasks and updates see the new time; the queue is drained
    // before Update(), so an answer that has arrived counts in the same frame.
    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        queue.Drain();
        QuenzarRuntime::Update();
        QuenzarRuntime::LateUpdate();
    }
    // Runs frames of simulated time, letting real time pass too so that HTTP answers arrive.
    void RunFor(double seconds, bool realTime = false) {
        // Ten additions of 0.1 come out just below 1, so RunFor(1) runs eleven frames; read the
        // argument as a minimum.
        for (double t = 0; t < seconds; t += 0.1) {
            Frame();
            if (realTime) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }
    std::string Flags() const {
        std::string flags;
        for (const auto& pair : pairs) {
            flags += pair.flag;
        }
        return flags;
    }
    fs::path WriteSource(const std::string& text) {
        const fs::path file = folder / "remote.json";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is handed out.
        std::ofstream(file) << text;
        return file;
    }

    struct Pair {
        char flag;
        double at;
    };
    fs::path folder;
    // Declared before the client and the service that use it, so it is destroyed after them.
    jv::MainThreadQueue queue;
    std::unique_ptr<jv::HttpClient> http;
    std::shared_ptr<LocalFirebaseService> service;
    std::vector<Pair> pairs;
};

// The escaped quotes in LevelOrder belong to the value, and Big is above 2147483647, the 32-bit
// limit, so only the long getter returns it.
TEST_F(RemoteConfigTest, FileSourceActivatesAndAnswersGettersAndAppliesTheGaps) {
    Boot(WriteSource(R"({"LevelOrder":"\"Ab\",\"Ca\"","InterstitialShowGap":45,"ConfigID":"cfg-7","Big":9999999999})")
             .string());
    EXPECT_EQ(Flags(), "");  // never inside the start-up call
    RunFor(1);
    EXPECT_EQ(Flags(), "T-");
    EXPECT_EQ(QuenzarSDK::RC_GetString("LevelOrder", ""), R"("Ab","Ca")");
    EXPECT_EQ(QuenzarSDK::RC_GetInt("Missing", 3), 3);
    EXPECT_EQ(QuenzarSDK::RC_GetInt("LevelOrder", 3), 3);  // wrong type: the default
    EXPECT_EQ(QuenzarSDK::RC_GetInt("Big", 4), 4);         // beyond 32 bits: the default
    EXPECT_EQ(QuenzarSDK::RC_GetLong("Big", 4), 9999999999);
    EXPECT_EQ(SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 0), 45);
    // The after-rewarded gap is held by the table, so it keeps its own value.
    EXPECT_EQ(SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 0), 30);
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted("FBase_AnalyticsInitialized"));
}

TEST_F(RemoteConfigTest, CachedValuesSurviveARestartAndUnchangedValuesReportFalse) {
    // Both starts read the same file, so the second fetch finds what the first one left in the
    // cache and the flag is F, yet the value is still readable afterwards.
    const auto source = WriteSource(R"({"ConfigID":"cfg-1"})").string();
    Boot(source);
    RunFor(1);
    Boot(source);                                               // same values again: activation reports no change
    EXPECT_EQ(QuenzarSDK::RC_GetString("ConfigID", "x"), "x");  // placeholder until activated
    RunFor(1);
    EXPECT_EQ(Flags(), "F-");
    EXPECT_EQ(QuenzarSDK::RC_GetString("ConfigID", "x"), "cfg-1");
}

TEST_F(RemoteConfigTest, LateHttpAnswerGivesTwoPairs) {
    LoopbackServer server(R"({"ConfigID":"late"})", LoopbackServer::Mode::Answer, true);
    Boot(server.Url());
    // Runs without real sleeps and stops just short of the 12 s limit, so no pair may be there
    // yet.
    RunFor(11.8);
    EXPECT_EQ(Flags(), "");
    RunFor(0.5);
    // Must stop the test on failure, since pairs[0] is read next.
    ASSERT_EQ(Flags(), "F-");
    // 12 s after the fetch began (a frame after start), plus the frame that delivers the activation.
    EXPECT_GE(pairs[0].at, 12.0);
    EXPECT_LT(pairs[0].at, 12.5);
    server.Release();
    // Each turn is one frame with a 5 ms sleep, so this waits for four characters, two pairs, for
    // 200 frames at most.
    for (int i = 0; i < 200 && Flags().size() < 4; ++i) {
        RunFor(0.1, true);
    }
    // F is the time-out, with nothing new to activate; T is the late answer bringing in ConfigID.
    EXPECT_EQ(Flags(), "F-T-");
    EXPECT_EQ(QuenzarSDK::RC_GetString("ConfigID", ""), "late");
}

TEST_F(RemoteConfigTest, RefusalGarbageAndEndlessBodyAllStartTheGame) {
    struct Case {
        const char* what;
        std::unique_ptr<LoopbackServer> server;
        std::string url;
    };
    std::vector<Case> cases;
    cases.push_back({"refused", nullptr, LoopbackServer::RefusingUrl()});
    auto garbage = std::make_unique<LoopbackServer>("<html>not json");
    cases.push_back({"garbage", std::move(garbage), ""});
    auto endless = std::make_unique<LoopbackServer>("", LoopbackServer::Mode::Endless);
    cases.push_back({"endless", std::move(endless), ""});
    for (auto& c : cases) {
        // Only the refused case has no server and uses its stored address.
        const std::string url = c.server ? c.server->Url() : c.url;
        Boot(url);
        // Up to 300 frames give 30 simulated seconds and at least 1.5 real ones, and the loop ends
        // early once a pair is in.
        for (int i = 0; i < 300 && Flags().size() < 2; ++i) {
            RunFor(0.1, true);
        }
        EXPECT_EQ(Flags(), "F-") << c.what;
        EXPECT_TRUE(Logged(jv::LogType::Warning, "Remote configuration from")) << c.what;
        EXPECT_EQ(QuenzarSDK::RC_GetInt("InterstitialShowGap", 30), 30) << c.what;
        // Otherwise the next case could pass on this case's warning.
        log.clear();
    }
}

TEST_F(RemoteConfigTest, ProviderThatCannotStartStillSendsThePair) {
    // The source is readable; only the failed dependencies keep the provider from starting. The
    // getter still falls back to its default, without the complaint about being called too early.
    Boot(WriteSource("{}").string(), true);
    RunFor(1);
    EXPECT_EQ(Flags(), "F-");
    EXPECT_TRUE(Logged(jv::LogType::Error, "Could not resolve all Firebase dependencies"));
    EXPECT_EQ(QuenzarSDK::RC_GetString("ConfigID", "d"), "d");
    EXPECT_FALSE(Logged(jv::LogType::Error, "Called Before RC Callback"));
}

TEST_F(RemoteConfigTest, TheLogLevelSilencesWarningsOrAddsALineForEachEvent) {
    Boot((folder / "missing.json").string());
    RunFor(1);
    EXPECT_TRUE(Logged(jv::LogType::Warning, "cannot be read"));
    log.clear();
    service->SetLogLevel(FirebaseLogLevel::Error);
    // Reads the missing file again, which gave a warning above; at level Error it must leave the
    // log empty.
    service->Fetch([] {});
    service->LogEvent("LEVEL_START", {});
    RunFor(1);
    EXPECT_TRUE(log.empty());
    service->SetLogLevel(FirebaseLogLevel::Debug);
    // The line is expected at once, with no frame in between.
    service->LogEvent("LEVEL_START", {});
    EXPECT_TRUE(Logged(jv::LogType::Log, "Analytics event LEVEL_START"));
}

TEST_F(RemoteConfigTest, AnalyticsQueuedBeforeReadyReachTheJournalInOrder) {
    Boot(WriteSource("{}").string());
    // Sent before the first frame, so it has to wait for the provider. Both parameters are the
    // number 5: m_count stays an integer in the journal, label becomes the string "5".
    QuenzarSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                             AnalyticEvent{"first", MakeDictionary({{"m_count", 5}, {"label", 5}})});
    RunFor(1);
    QuenzarSDK::SendSDKEvent("InternalAnalytic_EventOccuredForPlatform_FIREBASE", AnalyticEvent{"second", nullptr});
    // Writes out pending lines before the file is read.
    service->EventJournal().Flush();
    std::ifstream in(folder / "services" / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    // Other events may lie between the two, so only the first and last lines are compared.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "first");
    EXPECT_TRUE(lines[0]["parameters"]["m_count"].is_number_integer());
    EXPECT_EQ(lines[0]["parameters"]["label"], "5");
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_EQ(lines.back()["name"], "second");
}

}  // namespace
}  // namespace sdktest
