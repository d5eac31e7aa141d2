/*
 * Tests the mediation module from the public SDK calls down to a hand-driven client and back up to
 * bus events, analytics and results. The fixture installs the fake client and the bound functions
 * before initializing the module; Start then brings the client up and LoadBoth fills it with ads.
 * Time moves only through Frame and RunFor, so guards, gaps, back-off and countdowns are checked
 * without real waiting. A second fixture adds fake touches and a fake animation for the no-touch
 * interstitial.
 */
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "sdk/AnalyticsCapture.h"
#include "sdk/SdkDataFixture.h"
#include "sdk/ads/BannerBackgroundBox.h"
#include "sdk/ads/FakeMediationClient.h"
#include "sdk/ads/NoTouchInterstitialController.h"
#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/ads/QuenzarIronSource.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/Timer.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace sdktest {
namespace {

class MediationTest : public SdkDataFixture {
protected:
    // Order matters here: the client, the bound functions and the listeners are in place before
    // EarlyBinder and Init, so the module finds them and no event it sends while starting is
    // missed.
    void SetUp() override {
        SdkDataFixture::SetUp();
        QuenzarIronSource::ResetForTests();
        client = std::make_shared<FakeMediationClient>();
        QuenzarIronSource::SetClient(client);
        // Runs the given action at once, so the consent step is over within the call instead of
        // waiting for a player.
        QuenzarSDK::FunctionBinder::Bind("Privacy_ConsentCheckAction",
                                         [](const Value& action) { action.As<std::function<void()>>()(); });
        QuenzarSDK::FunctionBinder::Bind("IPL_GetIPLocation", []() -> Value { return std::string("DE"); });
        // Reads remoteGap when called, so a test can change it midway. Another key, or an empty
        // remoteGap, gives the caller's fallback.
        QuenzarSDK::FunctionBinder::Bind("RC_GetInt", [this](const Value& key, const Value& fallback) -> Value {
            return ToText(key) == "InterstitialShowGap" && remoteGap ? *remoteGap : fallback.As<std::int32_t>();
        });
        Timer::TrackBackground();
        QuenzarCoroutineRunner::Init();
        capture.Listen();
        QuenzarSDK::AddListener("MediationRVHandle_OnRewardedResulted",
                                DataCallback::Make(this, [this](const Value& v) {
                                    results.push_back(v.As<std::pair<std::string, bool>>());
                                }));
        for (const char* name :
             {"InternalAnalytic_OnAdIntOpp", "InternalAnalytic_OnAdIntGOpp", "InternalAnalytic_OnAdRewOPP",
              "InternalAnalytic_OnAdRewStart", "InternalAnalytic_OnAdIntStart"}) {
            // Both callback forms are registered for a name, so the event is recorded whether it
            // is sent with a value or without one.
            QuenzarSDK::AddListener(name, NoArgCallback::Make(name, [this, name] { bus.push_back(name); }));
            QuenzarSDK::AddListener(name,
                                    DataCallback::Make(name, [this, name](const Value&) { bus.push_back(name); }));
        }
        QuenzarIronSource::EarlyBinder();
        QuenzarIronSource::Init();
    }
    void TearDown() override {
        // The module is reset while the data store, bus and clock of the base fixture still exist.
        QuenzarIronSource::ResetForTests();
        // NoTouchTest's touch source captures its fixture, so it must not survive into the next
        // test.
        TouchTrackingUtility::ResetForTests();
        SdkDataFixture::TearDown();
    }

    // The tracking answer goes out first and then the client reports that it started. Tests that
    // skip this see the module's placeholders.
    void Start() {
        QuenzarSDK::SendSDKEvent("InternalAppTracking_ATTResulted");
        client->callbacks.started();
    }
    // The flags are set before the callbacks fire, so a handler that asks the client about
    // readiness already gets true.
    void LoadBoth() {
        client->interstitialReady = true;
        client->rewardedAvailable = true;
        client->callbacks.interstitialReady({});
        client->callbacks.rewardedReady({});
    }

    std::shared_ptr<FakeMediationClient> client;
    AnalyticsCapture capture;
    std::optional<std::int32_t> remoteGap;
    // Placement name and whether the reward was earned, in the order the results came.
    std::vector<std::pair<std::string, bool>> results;
    // Opportunity and start events in arrival order. Tests clear it just before the call they
    // examine.
    std::vector<std::string> bus;
};

TEST_F(MediationTest, PlaceholdersAnswerBeforeTheClientStarts) {
    EXPECT_FALSE(QuenzarSDK::IsRewardedAdReady());
    EXPECT_FALSE(QuenzarSDK::IsInterstitialInGap());
    QuenzarSDK::ShowRewardedAd("Early");
    QuenzarSDK::SetInterstitialGapDuration(5);  // logged, not a missing key
    // The early setter changed nothing: the getter still gives the configured gap, not 5.
    EXPECT_EQ(QuenzarSDK::GetInterstitialGapDuration(),
              SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, -1));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Logged(jv::LogType::Error, "Called Before SDK Initialization : ShowRewardedAd : Early"));
    EXPECT_TRUE(Logged(jv::LogType::Error, "Called Before SDK Initialization : SetInterstitialGapDuration"));
    // -1 stands for a height that is not known yet.
    EXPECT_EQ(QuenzarSDK::GetBannerHeight(true), -1);
}

TEST_F(MediationTest, StartHandsOverTheStoredIdentifierConsentAndKey) {
    // Must be saved before Start, which is when the identifier is handed to the client.
    UserData::Save("USER_APP_WISE_UID", std::string("stored-id"));
    Start();
    EXPECT_EQ(client->userId, "stored-id");
    EXPECT_TRUE(client->consent);
    EXPECT_EQ(client->appKey, SDKConfig::GetConfigSafe(SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID, ""));
    EXPECT_EQ(client->rewardedLoads, 1);
    EXPECT_EQ(client->interstitialLoads, 1);
    EXPECT_TRUE(client->bannerDisplayed);
    EXPECT_EQ(capture.Count("AD_MED_SDK_INITIALIZED"), 1);
}

TEST_F(MediationTest, NewIdentifierHasSixtyFourLettersAndIsKept) {
    Start();
    // With nothing stored, a new identifier is made and written back under the same key, so a
    // later start can reuse it.
    ASSERT_EQ(client->userId.size(), 64u);
    EXPECT_EQ(UserData::Load("USER_APP_WISE_UID", ""), client->userId);
}

TEST_F(MediationTest, RewardedGuardAvailabilityAndTheResultPair) {
    Start();
    LoadBoth();
    EXPECT_FALSE(QuenzarSDK::IsRewardedAdReady());  // the guard of the start still runs
    // Eleven frames of 0.1 s, just past the 1 s guard.
    RunFor(1.1);
    ASSERT_TRUE(QuenzarSDK::IsRewardedAdReady());
    QuenzarSDK::ShowRewardedAd("Coins");
    EXPECT_EQ(client->shows, (std::vector<std::string>{"rewarded:Coins"}));
    EXPECT_FALSE(QuenzarSDK::IsRewardedAdReady());
    bus.clear();
    QuenzarSDK::ShowRewardedAd("Again");  // within 1 s: only the opportunity
    EXPECT_EQ(bus, (std::vector<std::string>{"InternalAnalytic_OnAdRewOPP"}));
    EXPECT_EQ(client->shows.size(), 1u);

    // The grant comes before the close, and the close then reports true for Coins.
    client->callbacks.rewardedGranted({.placementName = "Coins"}, {});
    client->callbacks.rewardedClosed({});
    RunFor(1.1);
    QuenzarSDK::ShowRewardedAd("Skip");
    // Closed without a grant, so Skip gives false. This also shows that the grant for Coins was
    // not carried over to the next ad.
    client->callbacks.rewardedClosed({});
    RunFor(1.1);
    QuenzarSDK::ShowRewardedAd("Broken");
    // A failed show gives its false result by itself, with no close following.
    client->callbacks.rewardedShowFailed({.code = 510, .description = "gone"}, {});
    EXPECT_EQ(results,
              (std::vector<std::pair<std::string, bool>>{{"Coins", true}, {"Skip", false}, {"Broken", false}}));
}

// Each click the client reports becomes its bus event and its analytics event; a rewarded click carries
// the placement it was shown for.
TEST_F(MediationTest, EveryKindOfClickReachesTheBusAndAnalytics) {
    Start();
    std::vector<std::pair<std::string, AdInfoPtr>> clicks;
    for (const char* name :
         {"MediationInt_OnAdClickedEvent", "MediationRV_OnAdClickedEvent", "MediationBan_OnAdClickedEvent"}) {
        QuenzarSDK::AddListener(name, DataCallback::Make(this, [&clicks, name](const Value& info) {
                                    clicks.emplace_back(name, info.As<AdInfoPtr>());
                                }));
    }
    client->callbacks.interstitialClicked({});
    client->callbacks.rewardedClicked({.placementName = "Coins", .rewardName = "coins", .rewardAmount = 1}, {});
    client->callbacks.bannerClicked({});

    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0].second->AdType, QuenzarAdType::INTERSTITIAL);
    EXPECT_EQ(clicks[1].second->AdType, QuenzarAdType::REWARDED);
    // No ad was shown in this test, so the name can only come from the placement passed to the
    // callback.
    EXPECT_EQ(clicks[1].second->AdPlacement, "Coins");
    EXPECT_EQ(clicks[2].second->AdType, QuenzarAdType::BANNER);
    for (const char* name : {"AD_INT_CLICKED", "AD_REW_CLICKED", "AD_BANNER_CLICKED"}) {
        EXPECT_EQ(capture.Count(name), 1) << name;
    }
    EXPECT_TRUE(results.empty()) << "a click is no result: the close gives it";
}

TEST_F(MediationTest, InterstitialGapDisablingAndRemoteGap) {
    // Set before the fetch event, on which the module reads the remote value.
    remoteGap = 20;
    QuenzarSDK::SendSDKEvent("RConf_FetchingCompleted");
    Start();
    LoadBoth();
    EXPECT_EQ(QuenzarSDK::GetInterstitialGapDuration(), 20);
    QuenzarSDK::DisableInterstitial();
    bus.clear();
    QuenzarSDK::ShowInterstitialAd("A");
    // While disabled, a show request does not even count as an opportunity.
    EXPECT_TRUE(bus.empty());
    QuenzarSDK::EnableInterstitial();
    QuenzarSDK::ShowInterstitialAd("A");
    // Enabled again but still inside the 20 s gap: the opportunity is sent, the in-gap event
    // follows, and the client is not asked to show.
    EXPECT_EQ(bus, (std::vector<std::string>{"InternalAnalytic_OnAdIntOpp", "InternalAnalytic_OnAdIntGOpp"}));
    RunFor(20.1);
    QuenzarSDK::ShowInterstitialAd("A");
    EXPECT_EQ(client->shows, (std::vector<std::string>{"interstitial:A"}));
    // The sum is 1 when exactly one holds: a single captured AD_INT_MOPP, or the bus event
    // emitted. Both or neither would fail.
    EXPECT_EQ(
        capture.Count("AD_INT_MOPP") + static_cast<int>(QuenzarSDK::IsEventEmitted("InternalAnalytic_OnAdIntMOpp")), 1);
}

TEST_F(MediationTest, RemoteGapAfterTheGapFinishedStartsAFullNewGap) {
    Start();
    LoadBoth();
    // Lets the gap begun at the start run out, so that a gap seen later must be a new one.
    RunFor(static_cast<double>(QuenzarSDK::GetInterstitialGapDuration()) + 0.2);
    ASSERT_FALSE(QuenzarSDK::IsInterstitialInGap());
    remoteGap = 40;
    QuenzarSDK::SendSDKEvent("RConf_FetchingCompleted");
    EXPECT_TRUE(QuenzarSDK::IsInterstitialInGap());
    // The new gap counts its 40 s from the fetch event: still running after 39 s, over after 40.2
    // s.
    RunFor(39);
    EXPECT_TRUE(QuenzarSDK::IsInterstitialInGap());
    RunFor(1.2);
    EXPECT_FALSE(QuenzarSDK::IsInterstitialInGap());
}

TEST_F(MediationTest, RewardedCloseRestartsTheGapBeforeTheGameHearsTheResult) {
    Start();
    LoadBoth();
    // With the first gap over, a true inside the listener means that a gap was begun after this
    // point. If the result were sent before the restart, a game that reacts by showing an
    // interstitial would slip through.
    RunFor(static_cast<double>(QuenzarSDK::GetInterstitialGapDuration()) + 0.2);
    bool inGapWhenResulted = false;
    QuenzarSDK::AddListener("MediationRVHandle_OnRewardedResulted",
                            DataCallback::Make(&inGapWhenResulted, [&](const Value&) {
                                inGapWhenResulted = QuenzarSDK::IsInterstitialInGap();
                            }));
    QuenzarSDK::ShowRewardedAd("R");
    client->callbacks.rewardedClosed({});
    EXPECT_TRUE(inGapWhenResulted);
}

TEST_F(MediationTest, LoadFailuresBackOffAndAFillStartsAgain) {
    Start();
    const int before = client->interstitialLoads;
    std::vector<double> waits;
    for (int failure = 0; failure < 8; ++failure) {
        const int loads = client->interstitialLoads;
        client->callbacks.interstitialLoadFailed({.code = 509, .description = "no fill"});
        double waited = 0;
        // The limit of 100 s ends the loop if no retry ever comes; the longest expected wait is 64
        // s.
        while (client->interstitialLoads == loads && waited < 100) {
            Frame(0.25);
            waited += 0.25;
        }
        // Retries are noticed in steps of 0.25 s, so a wait may read a frame too long; rounding
        // turns 4.25 into 4.
        waits.push_back(std::round(waited));
    }
    // The wait doubles from 1 s with each failure in a row and stays at 64 s from the seventh on.
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(client->interstitialLoads, before + 8);
    EXPECT_EQ(capture.Count("AD_INT_NO_FILL"), 8);
    // A fill puts the back-off at its beginning, so the next failure is retried after about 1 s,
    // not 64.
    client->callbacks.interstitialReady({});
    const int loads = client->interstitialLoads;
    client->callbacks.interstitialLoadFailed({.code = 520, .description = "offline"});
    // Five frames of 0.25 s, which makes 1.25 s in all.
    RunFor(1.1, 0.25);
    EXPECT_EQ(client->interstitialLoads, loads + 1);
}

TEST_F(MediationTest, BannerHeightIsKnownOnceTheBoxIsDrawn) {
    Start();
    // Without a drawn box there is no height either, hence the -1 below.
    EXPECT_FALSE(QuenzarIronSource::BannerBackgroundFor(1080, 1920, false));
    EXPECT_EQ(QuenzarSDK::GetBannerHeight(false), -1);
    const auto box = QuenzarIronSource::BannerBackgroundFor(1080, 1920, true);
    ASSERT_TRUE(box);
    // The banner is 50 units high at 160 units to the inch, so a 320 dpi screen would give 100
    // pixels.
    const float pixels = 50 * jv::Screen::kDpi / 160;
    EXPECT_FLOAT_EQ(QuenzarSDK::GetBannerHeight(false), pixels);
    EXPECT_FLOAT_EQ(box->y, std::ceil(1920 - QuenzarSDK::GetBannerHeight(true)));
    QuenzarSDK::DisableBanner();
    EXPECT_FALSE(QuenzarIronSource::BannerBackgroundFor(1080, 1920, true));
}

TEST_F(MediationTest, TheBoxBehindTheBannerFollowsItAndTheFocus) {
    jv::Screen::SetWindowSize({1080, 1920});
    jv::Scene scene;
    // The scene must be current before Start, so that the module's object can be found in it
    // afterwards.
    scene.MakeCurrent();
    Start();
    const auto frame = [&scene] {
        scene.RunFrame();
        scene.RunLateFrame();
    };
    jv::Object* module = scene.Find("QuenzarIronSource");
    ASSERT_NE(module, nullptr);
    auto* box = module->Get<BannerBackgroundBox>();
    ASSERT_NE(box, nullptr);
    frame();
    ASSERT_TRUE(box->BoxShown()) << "the banner shows automatically";
    const jv::UiRect area = module->Find("BannerBackground")->Get<jv::RectTransform>()->ScreenRect();
    // The drawn box is rounded up to a whole pixel, while the reported banner height keeps its
    // fraction.
    EXPECT_FLOAT_EQ(area.Size().y, std::ceil(50 * jv::Screen::kDpi / 160));
    EXPECT_FLOAT_EQ(area.Size().x, 1080.0f);
    EXPECT_NEAR(area.min.y, 0.0f, 1.0f) << "at the bottom, its top rounded up";

    scene.BroadcastFocus(false);
    frame();
    EXPECT_FALSE(box->BoxShown());
    // Focus is back before the banner is disabled, so the hidden box below is due to the banner
    // alone.
    scene.BroadcastFocus(true);
    QuenzarSDK::DisableBanner();
    frame();
    EXPECT_FALSE(box->BoxShown());
    // Clears the local scene while the module and the SDK are still up; TearDown resets them
    // later.
    scene.Clear();
}

TEST(AdRecordsTest, ConversionAndExport) {
    QuenzarAdInfo info;
    const DictionaryPtr fresh = info.ToDictionary();
    // Revenue is left out until it is known. A revenue of 0.0 set further down counts as known and
    // is exported.
    EXPECT_FALSE(fresh->Contains("Revenue"));
    EXPECT_EQ(fresh->Find("AdNetwork")->As<std::string>(), "Undefined");
    EXPECT_EQ(fresh->Find("RewardAmount")->As<std::int32_t>(), 0);

    info.AdType = QuenzarAdType::REWARDED;
    info.ImpressionSource = "kept";
    QuenzarIronSourceAdapter::Set(info, MediationAdInfo{.adNetwork = "net", .revenue = 0.0});
    EXPECT_EQ(info.ToDictionary()->Find("Revenue")->As<double>(), 0.0);
    QuenzarAdInfo other;
    other.AdNetwork = "other";
    // Copies the network but keeps the ad type and impression source, even though other holds only
    // defaults for these.
    info.Set(other);
    EXPECT_EQ(info.AdType, QuenzarAdType::REWARDED);
    EXPECT_EQ(info.ImpressionSource, "kept");
    EXPECT_EQ(info.AdNetwork, "other");

    QuenzarAdError error(QuenzarAdType::BANNER, QuenzarAdErrorType::NoFill);
    QuenzarIronSourceAdapter::Set(error, MediationError{.code = 509, .description = "none"});
    // The numeric code is stored as text, and the error's own ad info keeps the type given to the
    // constructor.
    EXPECT_EQ(error.Error, "509");
    EXPECT_EQ(error.AdInfo->AdType, QuenzarAdType::BANNER);
}

// ----- No-touch interstitial -----

class FakeCountdown : public CountdownAnimation {
public:
    // A clip counts as playing until another one is played; it never ends by itself, so the
    // countdown cannot rely on that here.
    void Play(const std::string& clip) override {
        played.push_back(clip);
        playing = clip;
    }
    bool IsPlaying(const std::string& clip) const override { return playing == clip; }
    std::vector<std::string> played;
    std::string playing;
};

class NoTouchTest : public MediationTest {
protected:
    void SetUp() override {
        MediationTest::SetUp();
        // Returns a copy of touches whenever it is polled, so a test changes the input by
        // assigning the vector between frames.
        TouchTrackingUtility::SetSource([this] { return touches; });
        Start();
        controller = std::make_unique<NoTouchInterstitialController>(&animation);
    }
    void TearDown() override {
        // The controller goes first, while the animation it points to and the module it works with
        // still exist.
        controller.reset();
        MediationTest::TearDown();
    }
    std::vector<TrackedTouch> touches;
    FakeCountdown animation;
    std::unique_ptr<NoTouchInterstitialController> controller;
};

TEST_F(NoTouchTest, IdleWaitThenCountdownThenTheGaplessInterstitial) {
    LoadBoth();
    controller->Enable();
    // The idle wait is 5 s, so the enter clip has just been played. The countdown ends within the
    // next 3.4 s.
    RunFor(5.1);
    EXPECT_EQ(animation.played, (std::vector<std::string>{"CountDownParent_Enter"}));
    RunFor(3.4);
    EXPECT_EQ(client->shows, (std::vector<std::string>{"interstitial:NoTouch"}));  // the gap did not hold it back
    // The no-touch event is counted once the client reports the ad as opened, not when it is
    // requested.
    client->callbacks.interstitialOpened({});
    EXPECT_EQ(capture.Count("AD_INT_SHOWN_NT"), 1);
}

TEST_F(NoTouchTest, TouchDuringTheCountdownAbortsItAndLiftingStartsANewWait) {
    LoadBoth();
    controller->Enable();
    // 5 s of idle wait plus 3 s of countdown: late in it, but nothing has been shown yet.
    RunFor(8);
    touches = {{TouchPhase::Began}};
    Frame();
    EXPECT_EQ(animation.played.back(), "CountDownParent_TouchExit");
    touches.clear();
    // Short of a full idle wait after lifting. The next 4 s bring the total to 8.9 s, enough for a
    // new wait and a whole countdown.
    RunFor(4.9);
    EXPECT_TRUE(client->shows.empty());
    RunFor(4);
    EXPECT_EQ(client->shows.size(), 1u);
}

TEST_F(NoTouchTest, WaitsForALoadAndARefusalLeavesNoListenerBehind) {
    controller->Enable();
    RunFor(5.1);
    EXPECT_TRUE(controller->WaitingForAd());
    controller->Disable();
    client->interstitialReady = true;
    client->callbacks.interstitialReady({});  // PlayAd refuses: not allowed to show
    // The load ended the waiting although the ad was refused, so a later load finds nothing left
    // to trigger.
    EXPECT_FALSE(controller->WaitingForAd());
    RunFor(10);
    EXPECT_TRUE(client->shows.empty());
}

TEST_F(NoTouchTest, ARefusedRequestDoesNotTakeALaterInterstitialForItsOwn) {
    LoadBoth();
    controller->Enable();
    RunFor(5.1);
    ASSERT_EQ(animation.played.size(), 1u);  // counting down
    client->interstitialReady = false;       // gone before the countdown ends: the request is refused
    RunFor(3.4);
    EXPECT_TRUE(client->shows.empty());
    client->callbacks.interstitialOpened({});  // someone else's interstitial, later
    // The refused request must leave no mark behind, or this opening would be counted as a
    // no-touch one.
    EXPECT_EQ(capture.Count("AD_INT_SHOWN_NT"), 0);
}

TEST_F(NoTouchTest, WaitsRunOnGameTime) {
    LoadBoth();
    clock.SetTimeScale(0.5);
    controller->Enable();
    // At half speed 9 s are only 4.5 s of game time, under the 5 s wait; 1.2 s more make 5.1 s and
    // the countdown starts.
    RunFor(9);
    EXPECT_TRUE(animation.played.empty());
    RunFor(1.2);
    EXPECT_FALSE(animation.played.empty());
}

}  // namespace
}  // namespace sdktest
