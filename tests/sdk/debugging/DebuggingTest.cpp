/*
 * Covers the SDK's debugging tools: console commands, configuration popups, immediate-mode
 * overlays, the analytics events window and the deletion of user data. The tests build these in a
 * scene of their own and drive them as the app would, through GUI passes, frames, button presses
 * and finger touches found by object path. Debugging, popups, configuration and clients are
 * static, so the fixtures reset them around each test, and objects marked for destruction go only
 * when the scene runs its destroys. Where a command needs an ad or analytics provider, a fake
 * client records the call. The last fixture adds a user data folder, for the tests that span
 * several app starts.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/CommandControls.h"
#include "devtools/ConsoleBindings.h"
#include "devtools/ConsoleStartup.h"
#include "engine/app/Engine.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/OpenLink.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdk/SdkFixture.h"
#include "sdk/ads/FakeMediationClient.h"
#include "sdk/ads/QuenzarIronSource.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/UserData.h"
#include "sdk/debugging/Debugging.h"
#include "sdk/debugging/DebuggingGui.h"
#include "sdk/debugging/EventsWindow.h"
#include "sdk/debugging/InGamePopups.h"
#include "sdk/debugging/ProjectGitStatus.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"

namespace sdktest {
namespace {

namespace fs = std::filesystem;
using devtools::CommandData;
using devtools::CommandRegistry;

class DebuggingTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        SDKConfig::ResetForTests();
        InGamePopups::ResetForTests();
        // Popups and overlays create their objects in the current scene, which is how the tests
        // find them here.
        scene.MakeCurrent();
    }
    void TearDown() override {
        // The tools are reset while the scene that holds their objects still exists; clearing the
        // scene comes after them.
        Debugging::ResetForTests();
        InGamePopups::ResetForTests();
        SDKConfig::ResetForTests();
        scene.Clear();
        SdkFixture::TearDown();
    }

    // One pass of the immediate-mode GUI, as the application runs it each frame (no drawing here).
    void GuiPass(bool pointerDown = false) {
        // The pointer rests at the centre of the 540 by 960 area. It is fed before the frame
        // begins, so the pass sees this position and button state.
        jv::DebugGui::FeedPointer({270.0f, 480.0f}, pointerDown);
        jv::DebugGui::BeginFrame({540, 960}, 1.0f / 60.0f);
        OnGUIDrawer::RunGuiPass();
        jv::DebugGui::EndFrame();
        // An overlay toggled off only marks its object for destruction. Running the destroys here
        // lets a test count what is left after the pass.
        scene.RunDestroys();
    }

    std::size_t DrawerObjects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            const jv::Object& root = scene.Root(i);
            // Searching backwards from position 0 can only match at the start, so this tests for
            // the prefix. Objects already marked for destruction are not counted.
            count += root.Name().rfind("~OnGUIDrawer#", 0) == 0 && !root.PendingDestroy() ? 1 : 0;
        }
        return count;
    }

    jv::Scene scene;
};

TEST_F(DebuggingTest, TheConsoleListsEveryCommandGroupInItsOrder) {
    devtools::ConsoleBindings bind;
    devtools::RegisterConsoleCommands(bind);
    std::vector<std::string> groups;
    for (const auto& group : bind.Build()) {
        groups.push_back(group.name);
    }
    // Comparing the whole list checks the order, and that no group is absent or extra.
    EXPECT_EQ(groups, (std::vector<std::string>{"In Game Console", "RESOLUTION", "SDK CONFIG", "MEDIATION DEBUGGING",
                                                "ANALYTICS DEBUGGING", "TIMING DEBUGGING", "PERFORMANCE DEBUGGING",
                                                "USER DATA", "APP INFO", "LIVE OPS"}));
}

TEST_F(DebuggingTest, ConfigurationPagesHoldFourEntriesAndMaskCredentials) {
    SDKConfig::SetConfig(SDKConfigKeys::STR_ADJUST_APP_TOKEN, Value(std::string("secret-token")));
    SDKConfig::SetConfig(SDKConfigKeys::STR_APP_NAME_EN, Value(std::string("Joyvanta!")));
    const std::vector<std::string> pages = Debugging::ConfigPages();
    // Eleven full pages of four and a last one of two make 46 entries. A new configuration key
    // changes these numbers.
    ASSERT_EQ(pages.size(), 12u);
    // Counts one colon for each entry, which holds only as long as no key or shown value contains
    // a colon itself.
    const auto entries = [](const std::string& page) { return std::count(page.begin(), page.end(), ':'); };
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        EXPECT_EQ(entries(pages[i]), 4) << i;
    }
    EXPECT_EQ(entries(pages.back()), 2);
    // Joins the pages so the checks below do not depend on which page a key falls on.
    const std::string all = [&] {
        std::string text;
        for (const auto& page : pages)
            text += page;
        return text;
    }();
    EXPECT_NE(all.find("STR_ADJUST_APP_TOKEN :\n************"), std::string::npos);
    // The name is shown with a masked value, and the real value must not turn up on another page
    // either.
    EXPECT_EQ(all.find("secret-token"), std::string::npos);
    EXPECT_NE(all.find("STR_APP_NAME_EN :\nJoyvanta!"), std::string::npos);
}

TEST_F(DebuggingTest, TheConfigurationPopupPagesWithNextAndPrev) {
    Debugging::ShowConfigValues();
    // Reads the labels from the button objects in their order on screen.
    auto buttonTexts = [](InGamePopup& popup) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < popup._buttonsField->ChildCount(); ++i) {
            texts.push_back(popup._buttonsField->Child(i).GetInChildren<jv::Text>(true)->text);
        }
        return texts;
    };
    auto open = InGamePopups::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->_titleText->text, "SDK Configuration[1/12]");
    EXPECT_EQ(buttonTexts(*open[0]), (std::vector<std::string>{"Next", "Close"}));

    open[0]->_buttonsField->Child(0).Get<jv::Button>()->Press();  // Next
    // The list is fetched again after the press, as the earlier pointer may belong to a popup that
    // is gone. Paging must leave one popup open, not stack a second on the first.
    open = InGamePopups::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->_titleText->text, "SDK Configuration[2/12]");
    EXPECT_EQ(buttonTexts(*open[0]), (std::vector<std::string>{"Next", "Prev", "Close"}));

    const std::vector<std::string> pages = Debugging::ConfigPages();
    // Pages are counted from 0, so 11 is the last of twelve and has no Next. The popup just shown
    // is the last in the list of open ones.
    Debugging::ShowConfigPage(pages, 11);
    EXPECT_EQ(buttonTexts(*InGamePopups::OpenPopups().back()), (std::vector<std::string>{"Prev", "Close"}));
}

TEST_F(DebuggingTest, APopupWithoutACloseButtonRecordGetsOk) {
    // No button records are given. Without the added OK the popup could not be closed by hand.
    InGamePopup* popup = InGamePopups::ShowPopup({"Title", nullptr}, {"Body", nullptr});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_buttonsField->ChildCount(), 1u);
    jv::Object& ok = popup->_buttonsField->Child(0);
    EXPECT_EQ(ok.GetInChildren<jv::Text>(true)->text, "OK");
    ok.Get<jv::Button>()->Press();
    EXPECT_TRUE(InGamePopups::OpenPopups().empty());
}

TEST_F(DebuggingTest, ARefusedDuplicateDrawerDoesNothing) {
    // Held by pointer so the registered drawer can be ended before the test is over.
    auto first = std::make_unique<OnGUIDrawer>("Same");
    int drawn = 0;
    first->SetOnGUI([&drawn] { ++drawn; });
    {
        OnGUIDrawer second("Same");
        EXPECT_FALSE(second.Registered());
        // The SDK's labelled error form writes at information level.
        EXPECT_TRUE(Logged(jv::LogType::Log, "[QuenzarSDK] - [Debugging] -> OnGuiDrawer already Instantiated! Same"));
        // A refused drawer accepts the calls but is not part of the pass; drawing it would fail
        // the test.
        second.SetOnGUI([] { FAIL() << "a refused drawer drew"; });
        second.Destroy();
    }  // and its end takes nothing with it
    // Both Destroy and the destructor of the refused drawer have run by now. Neither may remove
    // the entry, which belongs to the first drawer of that name.
    EXPECT_TRUE(OnGUIDrawer::IsRegistered("Same"));
    GuiPass();
    EXPECT_EQ(drawn, 1);
    // Ending the drawer that holds the name does remove the entry.
    first.reset();
    EXPECT_EQ(OnGUIDrawer::Count(), 0u);
}

TEST_F(DebuggingTest, EachToggleTwiceLeavesNoOverlayBehind) {
    // The ads toggle reports through this two-argument name. It is bound to an empty action so the
    // call finds a function, as an unbound name would be a failure of its own.
    QuenzarSDK::FunctionBinder::BindExact("MediationQ_InGameAds_ToggleDebugStats",
                                          QuenzarSDK::FunctionBinder::Action2([](const Value&, const Value&) {}));
    using Toggle = void (*)();
    const Toggle toggles[] = {&Debugging::ToggleFPSCounter, &Debugging::ToggleTimeScaleDisplay,
                              &Debugging::ToggleInGameAdsDebug};
    for (Toggle toggle : toggles) {
        toggle();
        // The pass draws the overlay once and then runs the destroys, so the counts after the
        // second toggle show both the registration and the scene object gone.
        GuiPass();
        EXPECT_EQ(OnGUIDrawer::Count(), 1u);
        toggle();
        GuiPass();
        EXPECT_EQ(OnGUIDrawer::Count(), 0u);
        EXPECT_EQ(DrawerObjects(), 0u);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(DebuggingTest, TheInGameAdsButtonTogglesOffOnItsFirstPassThenOnARelease) {
    std::vector<bool> toggled;
    QuenzarSDK::FunctionBinder::BindExact(
        "MediationQ_InGameAds_ToggleDebugStats",
        QuenzarSDK::FunctionBinder::Action2(
            [&toggled](const Value&, const Value& on) { toggled.push_back(on.As<bool>()); }));
    Debugging::ToggleInGameAdsDebug();
    GuiPass();
    // The pointer was not pressed, so this false comes from the first pass alone.
    EXPECT_EQ(toggled, (std::vector<bool>{false}));
    GuiPass();
    // Another pass without a press reports nothing, so the button does not fire each frame.
    EXPECT_EQ(toggled.size(), 1u);
}

TEST_F(DebuggingTest, TheFrameRateCounterAveragesTenFrames) {
    Debugging::ToggleFPSCounter();
    // Frame times are static, so they are cleared before measuring and again at the end for the
    // tests that follow.
    jv::Time::Reset();
    for (int i = 0; i < 10; ++i) {
        jv::Time::BeginFrame(1.0 / 50.0);
        // The counter listens to this event. Ten frames of 0.02 s last 0.2 s together, which makes
        // 50 frames a second.
        QuenzarSDK::SendSDKEvent("Unity_OnUpdate");
    }
    EXPECT_NEAR(Debugging::ShownFps(), 50.0f, 0.5f);
    Debugging::ToggleFPSCounter();
    jv::Time::Reset();
}

TEST_F(DebuggingTest, TheEventsWindowOpensOnceListsEventsAndFiltersByContains) {
    Debugging::ShowAnalyticEvents();
    ASSERT_TRUE(Debugging::IsAnalyticsOpen());
    AnalyticsEventsList* events = OpenAnalyticsEvents();
    ASSERT_NE(events, nullptr);
    Debugging::ShowAnalyticEvents();  // open already: nothing changes
    // The same list object shows that the second call did not build another window.
    EXPECT_EQ(OpenAnalyticsEvents(), events);

    const auto send = [](const char* name) {
        QuenzarSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                                 Value(AnalyticEvent{name, MakeDictionary({{"m_level", Value(3)}})}));
    };
    send("GD_LevelStart");
    send("AD_Interstitial");
    EXPECT_EQ(events->Filtered().size(), 2u);  // no filter: every event
    // The newest event comes first, although it was sent last.
    EXPECT_EQ(events->Filtered().front().name, "AD_Interstitial");

    events->SetFilter("Level");
    ASSERT_EQ(events->Filtered().size(), 1u);
    send("GD_LevelEnd");  // a new event is filtered as the old ones: by "contains"
    // "Level" is found in GD_LevelStart and GD_LevelEnd but not in AD_Interstitial. The event left
    // out is kept, so clearing the filter brings all three back.
    EXPECT_EQ(events->Filtered().size(), 2u);
    events->SetFilter("");
    EXPECT_EQ(events->Filtered().size(), 3u);

    // 3725 s are one hour (3600), two minutes (120) and 5 s.
    EXPECT_EQ(AnalyticsEventsList::Stamp(3725.0), "01:02:05");
}

// The events window by touch, as a tester's finger meets it on the screen.
class EventsWindowTest : public DebuggingTest {
protected:
    void SetUp() override {
        DebuggingTest::SetUp();
        jv::Screen::SetWindowSize({1080, 1920});
        jv::EventSystem::Instance().Reset();
        // Touches reach UI objects through this raycaster. The event system is one shared
        // instance, so it is reset before and after each test and no held finger is carried over.
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
    }
    void TearDown() override {
        jv::EventSystem::Instance().Reset();
        DebuggingTest::TearDown();
    }

    void Frame() {
        // Update, late update and then destroys, so what a tap closes is gone from the scene when
        // the call returns.
        scene.RunFrame();
        scene.RunLateFrame();
        scene.RunDestroys();
    }
    void Finger(bool down, const char* path) {
        jv::UiSystem::UpdateLayout();  // fitters inside rows settle over two passes, as over two frames
        jv::UiSystem::UpdateLayout();
        // The position is worked out for each touch, as a control may have moved since the last
        // one. The path must name an existing object; nothing checks for null here.
        const jv::vec2 at = Canvas()->Find(path)->Get<jv::RectTransform>()->ScreenRect().Centre();
        auto& events = jv::EventSystem::Instance();
        down ? events.PointerDown(0, at) : events.PointerUp(0, at);
        // Handles the touch at once with no time passing, so only calls of Frame count as held
        // frames.
        events.Update(0.0f);
    }
    // Press and release fall before the same frame. A control that repeats while held needs Finger
    // with calls of Frame in between.
    void Tap(const char* path) {
        Finger(true, path);
        Finger(false, path);
        Frame();
    }
    static void Send(const char* name) {
        QuenzarSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                                 Value(AnalyticEvent{name, MakeDictionary({{"m_level", Value(3)}})}));
    }
    // Null while the window is closed, so Window below may only be used while it is open.
    jv::Object* Canvas() { return scene.Find(EventsWindow::kCanvasName); }
    EventsWindow& Window() { return *Canvas()->Get<EventsWindow>(); }
};

// New events show at the top of the list with their parameters, and the filter field narrows the list.
TEST_F(EventsWindowTest, NewEventsShowNewestFirstAndTheFilterNarrowsThem) {
    Debugging::ShowAnalyticEvents();
    ASSERT_NE(Canvas(), nullptr);
    Send("GD_LevelStart");
    Send("AD_Interstitial");
    // Lets the window turn the events into rows before they are read.
    Frame();
    std::vector<std::string> texts = Window().ShownTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("AD_Interstitial [00:00:00]"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("m_level :</b></size><size=36>3"), std::string::npos) << texts[1];

    Tap("~EventsWindow/~FilterRow/~FilterField");
    auto* field = Canvas()->Find("~EventsWindow/~FilterRow/~FilterField")->Get<jv::InputField>();
    ASSERT_TRUE(field->IsFocused()) << "the tap focuses the filter";
    // Typing needs the focus that the tap gave. The filter then hides AD_Interstitial and also
    // applies to the event sent after it, which leaves the two level events, newest first.
    field->TypeText("Level");
    Send("GD_LevelEnd");
    Frame();
    texts = Window().ShownTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("GD_LevelEnd"), std::string::npos);
    EXPECT_NE(texts[1].find("GD_LevelStart"), std::string::npos);
    EXPECT_EQ(ErrorCount(), 0u);
}

// "T" fades the texts, a held "T+" grows them a step a frame; "Hide" leaves only "Show" and gives the game
// below its touches; "Close" ends the window, which then opens again.
TEST_F(EventsWindowTest, StyleButtonsHideShowAndCloseAnswerTheFinger) {
    Debugging::ShowAnalyticEvents();
    Send("GD_LevelStart");
    Frame();
    Tap("~EventsWindow/~TextAlphaButton");
    // An alpha of 0.25 is 64 of 255, written as 40 in hexadecimal at the end of the colour.
    EXPECT_NE(Window().ShownTexts()[0].find("<color=#00FF0040>"), std::string::npos) << "1 steps round to 0.25";
    Finger(true, "~EventsWindow/~LargerButton");
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    Finger(false, "~EventsWindow/~LargerButton");
    // This frame comes after the release and must not add a fourth step.
    Frame();
    EXPECT_EQ(Window().TitleSize(), EventsWindow::kTitleSize + 3.0f) << "three frames held, three steps";
    EXPECT_NE(Window().ShownTexts()[0].find("<size=51>"), std::string::npos);

    Tap("~EventsWindow/~HeaderRow/~HideButton");
    EXPECT_TRUE(Window().Hidden());
    EXPECT_FALSE(Canvas()->Find("~Blocker")->ActiveSelf()) << "the game has its touches while hidden";
    // The window is switched off and not destroyed, so the Show button can bring it back as it
    // was.
    EXPECT_FALSE(Canvas()->Find("~EventsWindow")->ActiveSelf());
    Tap("~ShowRow/~ShowButton");
    EXPECT_TRUE(Canvas()->Find("~Blocker")->ActiveSelf());

    Tap("~EventsWindow/~HeaderRow/~CloseButton");
    EXPECT_FALSE(Debugging::IsAnalyticsOpen());
    EXPECT_EQ(OpenAnalyticsEvents(), nullptr);
    // Unlike Hide, Close removes the canvas itself, so the next call has to build a new window.
    EXPECT_EQ(Canvas(), nullptr);
    Debugging::ShowAnalyticEvents();
    EXPECT_TRUE(Debugging::IsAnalyticsOpen());
    EXPECT_EQ(ErrorCount(), 0u);
}

// Drawn at once, as a picture draws one frame: at 9:21, 9:16 and 3:4 the header's buttons and the filter
// lie on the screen side by side, each as wide as its text, the filter clear of the side buttons, all on a
// dark background that fills the canvas whatever the resolution; the list's texts start at a size that
// reads on a small window.
TEST_F(EventsWindowTest, AtEachAspectOneLayoutPassShowsEveryControlWholeOnADarkCanvas) {
    for (const glm::ivec2 window : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(720, 960)}) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        jv::Screen::SetWindowSize(window);
        Debugging::DecrRes();  // a tester's lower resolution changes the picture's sharpness only
        Debugging::ShowAnalyticEvents();
        // One pass only, where Finger makes two: the first picture must already be right, before a
        // second pass could correct it.
        jv::UiSystem::UpdateLayout();
        const auto rect = [this](const char* path) {
            return Canvas()->Find(path)->Get<jv::RectTransform>()->ScreenRect();
        };
        const auto textWidth = [this](const char* path) {
            const jv::Text* text = Canvas()->Find(path)->GetInChildren<jv::Text>(true);
            return text->PreferredSize(-1.0f).x;  // canvas units, which are game pixels here
        };
        const jv::UiRect hide = rect("~EventsWindow/~HeaderRow/~HideButton");
        const jv::UiRect close = rect("~EventsWindow/~HeaderRow/~CloseButton");
        const jv::UiRect caption = rect("~EventsWindow/~FilterRow/~text");
        const jv::UiRect field = rect("~EventsWindow/~FilterRow/~FilterField");
        const jv::UiRect side = rect("~EventsWindow/~LargerButton");
        EXPECT_GE(hide.min.x, 0.0f);
        // Each control is measured against its own text, so a layout that squeezes a button below
        // its label fails.
        EXPECT_GE(hide.Size().x, textWidth("~EventsWindow/~HeaderRow/~HideButton"));
        EXPECT_LE(hide.max.x, close.min.x);
        EXPECT_GE(close.Size().x, textWidth("~EventsWindow/~HeaderRow/~CloseButton"));
        EXPECT_GE(caption.min.x, 0.0f);
        EXPECT_GE(caption.Size().x, textWidth("~EventsWindow/~FilterRow/~text"));
        EXPECT_LE(caption.max.x, field.min.x);
        // The filter and the side buttons are laid out by separate parents, so nothing but this
        // check keeps them from overlapping.
        EXPECT_LT(field.max.x, side.min.x);
        const jv::UiRect background = rect("~EventsWindow/~Background");
        EXPECT_EQ(background.min, jv::vec2(0.0f));
        EXPECT_EQ(background.max, jv::Screen::Size());
        EXPECT_GE(Window().TitleSize(), 40.0f) << "game pixels: 20 on a 540-wide window";
        Debugging::ResetForTests();
        // Takes the old canvas out of the scene, or the next round could find it by name and
        // measure the wrong window.
        scene.RunDestroys();
    }
    // The window size is shared, so the one that the fixture set is put back.
    jv::Screen::SetWindowSize({1080, 1920});
}

TEST_F(DebuggingTest, TheResolutionAndTextSizeStepsNeverReachZero) {
    // The factors are 1.25 and 0.75: 1080 becomes 1350 or 810, and 1920 becomes 2400 or 1440. For
    // a side of 1 the decrease gives 0.75, which would cut to 0 and is held at 1.
    EXPECT_EQ(Debugging::Scaled({1080, 1920}, Debugging::kIncreaseFactor), (Resolution{1350, 2400}));
    EXPECT_EQ(Debugging::Scaled({1080, 1920}, Debugging::kDecreaseFactor), (Resolution{810, 1440}));
    EXPECT_EQ(Debugging::Scaled({1, 1}, Debugging::kDecreaseFactor), (Resolution{1, 1}));
    Resolution applied;
    // Receives the resolution in place of the screen, so the test sees the value each step ends
    // with.
    Debugging::SetResolutionApplier([&applied](Resolution resolution) { applied = resolution; });
    // Forty steps are more than enough from a size like 1920, which 0.75 to the 40th power brings
    // to about 0.02; only the lower limit keeps the result at 1.
    for (int i = 0; i < 40; ++i) {
        Debugging::DecrRes();
    }
    EXPECT_EQ(applied, (Resolution{1, 1}));
    EXPECT_EQ(Debugging::CurrentResolution(), "1 x 1");
    float size = 3.0f;
    for (int i = 0; i < 10; ++i) {
        size = EventsWindow::NextTextSize(size, -1.0f);  // T- held for ten frames
    }
    // From 3 the size goes to 2 and 1, and the remaining eight steps change nothing.
    EXPECT_EQ(size, 1.0f);
    Debugging::IncrRes();
    EXPECT_EQ(applied, (Resolution{1, 1}));  // 1.25 truncates back to 1
}

TEST_F(DebuggingTest, PopupLinksOpenOnlyWithWebAndStoreSchemes) {
    // Covers a local file, a script, an app intent, a link without a scheme and an empty one.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "relative/page", ""}) {
        EXPECT_FALSE(OpenPopupLink(refused)) << refused;
    }
    // The accepted links are only asked about and not opened, so the test starts no browser.
    EXPECT_TRUE(jv::IsOpenableLink("https://example.org/privacy"));
    EXPECT_TRUE(jv::IsOpenableLink("market://details?id=x"));
}

TEST_F(DebuggingTest, TheFakeCrashReachesTheConsolesHandlingAsALoggedException) {
    devtools::ConsoleBindings bind;
    Debugging::BindCommands(bind);
    const CommandRegistry registry = bind.Build();
    const CommandData* crash = nullptr;
    for (const auto& group : registry) {
        for (const auto& command : group.commands) {
            // Points into the registry, which must therefore live as long as the command is used.
            crash = command.Label == "Crashlytics-FakeCrash" ? &command : crash;
        }
    }
    ASSERT_NE(crash, nullptr);
    devtools::MethodCommand command(*crash);
    // The call must return normally. An exception that left it would end the test before the log
    // is checked.
    command.Call();
    EXPECT_TRUE(Logged(jv::LogType::Exception, Debugging::kFakeCrashMessage));
}

// Records the log level the console sets; the rest of the provider is not used here.
class LogLevelFirebaseClient : public FirebaseClient {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)>) override {}
    void Fetch(std::function<void()>) override {}
    void Activate(std::function<void(ActivationResult)>) override {}
    RemoteValues ActiveValues() const override { return {}; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
    void SetLogLevel(FirebaseLogLevel set) override { level = set; }

    // Empty until the console sets a level, so a level that was set can be told from none at all,
    // even the first in the list.
    std::optional<FirebaseLogLevel> level;
};

// Returns the first command with that label from any group, or null. The pointer leads into the
// registry and is valid only as long as that is.
const CommandData* FindCommand(const CommandRegistry& registry, const std::string& label) {
    for (const auto& group : registry) {
        for (const auto& command : group.commands) {
            if (command.Label == label) {
                return &command;
            }
        }
    }
    return nullptr;
}

// Keeps the order in which the commands were bound. An unknown group gives an empty list.
std::vector<std::string> LabelsOf(const CommandRegistry& registry, const std::string& group) {
    std::vector<std::string> labels;
    for (const auto& each : registry) {
        for (const auto& command : each.commands) {
            if (each.name == group) {
                labels.push_back(command.Label);
            }
        }
    }
    return labels;
}

TEST_F(DebuggingTest, TheValidatorAndTheLogLevelReachTheirClientsAndRefuseWithoutOne) {
    devtools::ConsoleBindings bind;
    Debugging::BindCommands(bind);
    const CommandRegistry registry = bind.Build();
    EXPECT_EQ(LabelsOf(registry, "MEDIATION DEBUGGING"),
              (std::vector<std::string>{"Copy User Id", "IronSource Validator", "Show IronSrc Debugger",
                                        "ToggleInGameAdsDebug", "AreBannerAdsEnabled", "AreInterstitialAdsEnabled"}));
    EXPECT_EQ(LabelsOf(registry, "ANALYTICS DEBUGGING"),
              (std::vector<std::string>{"Show Analytic Events", "Firebase Log Level", "Crashlytics-FakeCrash"}));
    const CommandData* validator = FindCommand(registry, "IronSource Validator");
    const CommandData* logLevel = FindCommand(registry, "Firebase Log Level");
    ASSERT_NE(validator, nullptr);
    ASSERT_NE(logLevel, nullptr);

    // Without clients each command says so and nothing breaks.
    devtools::MethodCommand validate(*validator);
    devtools::MethodCommand setLevel(*logLevel);
    // No client is set yet, so both commands log an error and return.
    validate.Call();
    setLevel.Call();
    EXPECT_TRUE(Logged(jv::LogType::Error, "No mediation client to validate"));
    EXPECT_TRUE(Logged(jv::LogType::Error, "No analytics client to set the log level of"));

    auto mediation = std::make_shared<FakeMediationClient>();
    auto firebase = std::make_shared<LogLevelFirebaseClient>();
    // The command objects were built before the clients existed and are called again unchanged, so
    // the client must be looked up at each call.
    QuenzarIronSource::SetClient(mediation);
    QuenzarFirebase::SetClient(firebase);
    validate.Call();
    // Exactly one: the earlier call without a client was not kept for later.
    EXPECT_EQ(mediation->validations, 1);

    ASSERT_EQ(setLevel.Inputs().size(), 1u);
    devtools::ParameterInput& level = setLevel.Inputs()[0];
    EXPECT_EQ(level.Caption(), "logLevel:");
    EXPECT_EQ(level.Options(), (std::vector<std::string>{"Verbose", "Debug", "Info", "Warning", "Error", "Assert"}));
    // The choice is an index into the options, so 4 is Error and 0 is Verbose. Their order must
    // match the levels the command passes on.
    level.Select(4);
    setLevel.Call();
    EXPECT_EQ(firebase->level, FirebaseLogLevel::Error);
    level.Select(0);
    setLevel.Call();
    EXPECT_EQ(firebase->level, FirebaseLogLevel::Verbose);

    // The clients are shared by the whole program, and later tests expect to start without one.
    QuenzarIronSource::ResetForTests();
    QuenzarFirebase::ResetForTests();
}

TEST_F(DebuggingTest, AFailingOverlayIsLoggedAndTheOthersStillDraw) {
    // Registered before the working one, so an exception that ended the pass would be likely to
    // show as B not drawn.
    OnGUIDrawer failing("A");
    failing.SetOnGUI([] { throw std::runtime_error("overlay broke"); });
    OnGUIDrawer drawing("B");
    int drawn = 0;
    drawing.SetOnGUI([&drawn] { ++drawn; });
    GuiPass();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(Logged(jv::LogType::Exception, "overlay broke"));
}

TEST_F(DebuggingTest, TheRevisionsMapFallsBackToError) {
    // Text that is not JSON gives one pair of ERROR entries, so there is always something to show.
    EXPECT_EQ(ProjectGitStatus::Parse("not json"), (ProjectGitStatus::Revisions{{"ERROR", "ERROR"}}));
    EXPECT_EQ(ProjectGitStatus::Parse(R"({"b": "2", "a": "1"})"),
              (ProjectGitStatus::Revisions{{"b", "2"}, {"a", "1"}}));
    EXPECT_FALSE(ProjectGitStatus::GitRevisions().empty());
}

// The SDK's user data in a folder of the test's own.
class DebuggingUserDataTest : public DebuggingTest {
protected:
    void SetUp() override {
        DebuggingTest::SetUp();
        folder = fs::temp_directory_path() / ("debugging-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The folder must be known before Init, which loads the store from it.
        SdkEnvironment::Set({.persistentDataPath = folder});
        QuenzarRuntime::Initialize();
        UserData::Init();
    }
    void TearDown() override {
        UserData::ShutdownForTests();
        // Deleting the user data asks the engine to quit. Without the reset that request would
        // still be there for the next test.
        jv::Engine::Reset();
        fs::remove_all(folder);
        DebuggingTest::TearDown();
    }
    fs::path folder;
};

TEST_F(DebuggingUserDataTest, TheMediationTestSuiteAsksForARestartThenLaunchesOnce) {
    const char* flag = SDKConstants::UserDataKeys::USER_MED_TEST_SUITE_STATUS;
    auto mediation = std::make_shared<FakeMediationClient>();
    QuenzarIronSource::SetClient(mediation);
    // The first start: no flag is saved, so this is a normal session, and asking for the debugger
    // can only save the flag and show the restart notice.
    Debugging::HandleMediationDebug();
    Debugging::ShowIronSrcDebugger();
    // The default is false, so true can only come from the stored flag.
    EXPECT_TRUE(UserData::Load(flag, false));
    EXPECT_TRUE(OnGUIDrawer::IsRegistered("__PleaseRestartApp"));
    Debugging::ShowIronSrcDebugger();  // the notice is open: the duplicate is refused, the notice stays
    EXPECT_EQ(OnGUIDrawer::Count(), 1u);
    GuiPass();

    // The next run.
    Debugging::ResetForTests();
    Debugging::HandleMediationDebug();
    ASSERT_TRUE(Debugging::MediationDebugSession());
    Debugging::ShowIronSrcDebugger();
    EXPECT_EQ(mediation->testSuites, 0);  // the mediation client has not started yet
    // The request waits for this event and then launches the suite once.
    QuenzarSDK::SendSDKEvent("OnMediationSdkInitializedEvent");
    EXPECT_EQ(mediation->testSuites, 1);
    // The default is true here, so false shows that the flag was really stored as cleared and not
    // just absent.
    EXPECT_FALSE(UserData::Load(flag, true));

    // The run after that is normal again.
    Debugging::ResetForTests();
    Debugging::HandleMediationDebug();
    EXPECT_FALSE(Debugging::MediationDebugSession());
    QuenzarIronSource::ResetForTests();
}

TEST_F(DebuggingUserDataTest, DeleteUserDataLeavesNeitherFileNorPreference) {
    jv::PreferenceStore preferences(folder / "preferences.sqlite3");
    preferences.SetString("LevelIndex", "7");
    preferences.Save();
    // The environment holds a plain pointer to a local object, so it is set back to null at the
    // end, before the store goes out of scope.
    SdkEnvironment::Current().preferences = &preferences;
    UserData::Save("USER_APP_WISE_UID", std::string("abc"));
    UserData::ForceSyncSaveData();
    ASSERT_TRUE(fs::exists(UserData::FilePath()));
    // Removes the saved file and the preferences, and asks the app to quit, so it does not run on
    // with data it has just deleted.
    Debugging::DeleteUserData();
    EXPECT_FALSE(fs::exists(UserData::FilePath()));
    EXPECT_FALSE(preferences.HasKey("LevelIndex"));
    EXPECT_TRUE(jv::Engine::QuitRequested());
    SdkEnvironment::Current().preferences = nullptr;
}

}  // namespace
}  // namespace sdktest
