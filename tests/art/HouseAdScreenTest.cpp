/*
 * Steps a HouseAdScreen through its interstitial, rewarded and banner formats with simulated time
 * and touches, and checks what shows, what the game is told and when. The fixture's callbacks
 * append to shared lists, from which a test later reads the order of events and the seconds on
 * screen. A typical test shows a card, moves the clock with Run, looks up a control's place and
 * sends a finger there with Tap. A control answers a tap only once it has been started, which Run
 * or a direct scene call does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "art/widgets/HouseAdScreen.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "minigames/PictureShooter.h"

namespace {

using art::HouseAdRequest;
using art::HouseAdScreen;

// The waits in the tests are counted from these two requests: three seconds to the cross here,
// five to the reward below. A change to either shifts the expected countdown texts and closing
// times.
const art::HouseAdRequest kInterstitial{
    .ride = "RollerCoaster", .headline = "Ride it today!", .closableAfterSeconds = 3};
const art::HouseAdRequest kRewarded{
    .ride = "TeaCupOperator", .headline = "Watch and win!", .rewarded = true, .rewardAfterSeconds = 5};

class HouseAdScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        jv::Screen::SetWindowSize({1080, 1920});
        jv::Time::Reset();
        scene.MakeCurrent();
        // The event system and the clock are shared by the whole process, so they are reset before
        // and after each test. The reset precedes AddRaycaster, so that the raycaster is added to
        // a fresh system.
        jv::EventSystem::Instance().Reset();
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
    }
    void TearDown() override {
        jv::EventSystem::Instance().Reset();
        scene.Clear();
        jv::Time::Reset();
    }

    // A refused request fails the test, but ASSERT_TRUE leaves only this helper and the caller
    // runs on. The callbacks hold `this`, so they must not be called once the fixture is gone.
    void Show(const HouseAdRequest& request) {
        ASSERT_TRUE(screen.Show(request, {
                                             .opened = [this] { heard.push_back("opened"); },
                                             .clicked = [this] { heard.push_back("clicked"); },
                                             .closed =
                                                 [this](double seconds) {
                                                     heard.push_back("closed");
                                                     closed.push_back(seconds);
                                                 },
                                         }));
    }
    int Heard(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
    // Frames of `seconds`, the screen ticked in each and what takes input while frozen started, as the
    // game's loop does while frozen.
    void Run(double seconds) {
        constexpr double kFrame = 0.1;
        // The small slack absorbs the rounding of repeated 0.1 steps, which could otherwise add a
        // frame. Run(0.1) is one frame and Run(2.5) is 25; a part frame counts whole, so Run(0.25)
        // would be three.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            jv::Time::BeginFrame(kFrame);
            screen.Tick();
            scene.RunStarts(&jv::UiSystem::TakesInputWhileFrozen);
        }
    }
    // Down and up reach the same update and the clock stands still, so a tap adds nothing to the
    // seconds on screen. The closing Tick lets the screen act on the click before the test looks.
    void Tap(jv::vec2 at) {
        auto& events = jv::EventSystem::Instance();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        events.Update(static_cast<float>(jv::Time::UnscaledNow()));
        screen.Tick();
    }
    // The centre of a named control on the card, and whether it shows.
    std::optional<jv::vec2> Control(const std::string& name) const {
        jv::Object* card = screen.Card();
        jv::Object* control = card ? card->Find(name) : nullptr;
        if (!control || !control->ActiveInHierarchy()) {
            return std::nullopt;
        }
        // An empty result covers three cases alike: no card, no such control, or one hidden by
        // itself or by a parent.
        return control->Get<jv::RectTransform>()->ScreenRect().Centre();
    }
    std::string TextOf(const std::string& path) const {
        jv::Object* found = screen.Card() ? screen.Card()->Find(path) : nullptr;
        return found && found->ActiveInHierarchy() ? found->Get<jv::Text>()->text : std::string();
    }

    // Declared before the screen, so it is destroyed after it.
    jv::Scene scene;
    HouseAdScreen screen;
    std::vector<std::string> heard;  // the callbacks, in order
    std::vector<double> closed;
};

TEST_F(HouseAdScreenTest, AnInterstitialCountsDownThenClosesByTheCrossOnly) {
    Show(kInterstitial);
    EXPECT_EQ(Heard("opened"), 0) << "opened comes in a later frame";
    Run(0.1);
    EXPECT_EQ(Heard("opened"), 1);
    // 2.9 of the 3 seconds are left and the text says 3; at 2.1 seconds the 0.9 left reads 1. Both
    // fit a count rounded up, which shows no 0 while there is still time to wait.
    EXPECT_EQ(TextOf("Countdown/Seconds"), "3");
    EXPECT_FALSE(Control("Close"));

    // A tap where the cross will be, and one in the middle, close nothing.
    Tap(*Control("Countdown"));
    Tap({540, 960});
    EXPECT_TRUE(closed.empty());

    Run(2.0);
    EXPECT_EQ(TextOf("Countdown/Seconds"), "1");
    Run(1.0);
    ASSERT_TRUE(Control("Close"));
    EXPECT_FALSE(Control("Countdown"));
    Tap(*Control("Close"));
    ASSERT_EQ(closed.size(), 1u);
    // 0.1 + 2.0 + 1.0 seconds of frames; the three taps took none.
    EXPECT_NEAR(closed[0], 3.1, 1e-6);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"})) << "the cross is no click";
    EXPECT_FALSE(screen.Showing());
    EXPECT_EQ(screen.Card(), nullptr);
}

TEST_F(HouseAdScreenTest, ARewardedCardCanBeSkippedEarlyOrWatchedToTheEnd) {
    struct Case {
        double watch;
        const char* control;
        const char* line;
    };
    // The first watch stops halfway through the five seconds, with 2.5 left shown as 3; the second
    // runs 0.2 past the end. Skip and Close must never show together, so each case checks both.
    for (const Case& c : {Case{2.5, "Skip", "Reward in 3"}, Case{5.2, "Close", "Reward earned!"}}) {
        closed.clear();
        Show(kRewarded);
        Run(c.watch);
        EXPECT_EQ(TextOf("RewardLine"), c.line) << c.control;
        const bool earned = std::string(c.control) == "Close";
        EXPECT_EQ(Control("Skip").has_value(), !earned) << c.control;
        EXPECT_EQ(Control("Close").has_value(), earned) << c.control;
        Tap(*Control(c.control));
        ASSERT_EQ(closed.size(), 1u) << c.control;
        EXPECT_NEAR(closed[0], c.watch, 1e-6) << c.control;
        scene.RunDestroys();
    }
}

// A tap on "Play now!" is a click, at any moment the card shows, and the card closes with it: no cross is
// needed and a rewarded card left so early gives no reward (its seconds on screen say so).
TEST_F(HouseAdScreenTest, PlayNowClicksAndClosesTheCardAtOnce) {
    for (const HouseAdRequest& request : {kInterstitial, kRewarded}) {
        // The whole sequence is compared below, so what the first request left has to go.
        heard.clear();
        closed.clear();
        Show(request);
        Run(0.5);
        ASSERT_TRUE(Control("Card/Invite")) << request.ride;
        EXPECT_FALSE(Control("Close")) << request.ride;
        Tap(*Control("Card/Invite"));
        EXPECT_EQ(heard, (std::vector<std::string>{"opened", "clicked", "closed"})) << request.ride;
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_NEAR(closed[0], 0.5, 1e-6) << request.ride;
        EXPECT_FALSE(screen.Showing()) << request.ride;
        scene.RunDestroys();
    }
}

// The card is over every canvas of the game: its screens, its alerts (32000 up), the testers' console and
// its lists (32766, 32767); none of them gets a touch while it shows.
TEST_F(HouseAdScreenTest, TheCardTakesEveryTouchFromTheGameAlertsAndConsoleBelow) {
    // One full-size button sits on each canvas, all adding to the same counter, so a touch leaking
    // to any of them is seen.
    int clicks = 0;
    for (int order : {0, 32000, 32766, 32767}) {
        jv::Object& below = jv::CreateCanvas(scene, "Below" + std::to_string(order), {.sortOrder = order});
        jv::CreateStretched(below, "Button").Add<jv::Image>();
        below.Find("Button")->Add<jv::Button>().Clicked.Subscribe(below, [&] { ++clicks; });
    }
    // Starts the buttons. Without it they would hear no finger anyway, and a count of zero would
    // prove nothing about the card.
    scene.RunFrame();  // the game was running before the card came
    Show(kInterstitial);
    // The centre and points near three corners, with y up: bottom left, top left and top right. No
    // frame has passed since Show, so the card has to block from the start.
    for (jv::vec2 at : {jv::vec2{540, 960}, jv::vec2{60, 60}, jv::vec2{40, 1880}, jv::vec2{1020, 1860}}) {
        Tap(at);
    }
    EXPECT_EQ(clicks, 0);
    Run(3.0);
    Tap(*Control("Close"));
    scene.RunDestroys();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "once the card is gone the topmost canvas below has its touches again";
}

TEST_F(HouseAdScreenTest, ACardWhoseSceneWasClearedStillReportsOneClose) {
    Show(kRewarded);
    // The refused request brings its own callback, so the single close counted below belongs to
    // the first card.
    EXPECT_FALSE(screen.Show(kInterstitial, {.closed = [](double) {}})) << "one card at a time";
    scene.Clear();
    // Two ticks follow the loss of the card, so a close reported in each of them would be counted
    // twice.
    Run(0.2);
    EXPECT_EQ(Heard("opened"), 1);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_FALSE(screen.Showing());
}

TEST_F(HouseAdScreenTest, TheBannerFillsTheBottomStripUntilHiddenAndItsPlayClicks) {
    int clicks = 0;
    screen.ShowBanner("Tagada", art::kBannerHeight, [&clicks] { ++clicks; });
    jv::Object* banner = screen.Banner();
    ASSERT_NE(banner, nullptr);
    scene.RunStarts();  // a control hears no finger before its first frame
    Tap(banner->Find("Strip/Play")->Get<jv::RectTransform>()->ScreenRect().Centre());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(screen.Banner(), banner) << "a click leaves the banner where it is";
    const jv::UiRect strip = banner->Find("Strip")->Get<jv::RectTransform>()->ScreenRect();
    EXPECT_NEAR(strip.Size().y, art::kBannerHeight, 0.5f);
    EXPECT_NEAR(strip.Size().x, 1080.0f, 0.5f);
    EXPECT_NEAR(strip.Centre().y, art::kBannerHeight * 0.5f, 0.5f) << "y is up: the strip sits at the bottom";
    // Compared by address: a banner rebuilt with the same look would fail.
    screen.ShowBanner("Tagada", art::kBannerHeight);
    EXPECT_EQ(screen.Banner(), banner) << "the same ride keeps its banner";
    screen.HideBanner();
    EXPECT_EQ(screen.Banner(), nullptr);
}

// Pictures of the three formats over a plain stand-in for the game, for the eye.
TEST_F(HouseAdScreenTest, PicturesOfEachFormat) {
    minigametest::PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no offscreen graphics context";
    }
    jv::Object& game = jv::CreateCanvas(scene, "Game");
    jv::CreateStretched(game, "Ground")
        .Add<jv::Image>(jv::ImageSettings{.colour = jv::Rgb(0xC7EDFF), .bottomColour = jv::Rgb(0x9BE551)});
    screen.ShowBanner("WindTunnel", art::kBannerHeight);
    EXPECT_TRUE(shooter.Shoot("house-ad-banner"));
    Show(kInterstitial);
    Run(1.0);
    EXPECT_TRUE(shooter.Shoot("house-ad-interstitial"));
    // Three seconds in all, just enough for the cross that the tap below needs. The rewarded card
    // likewise reaches its five seconds with 2.0 + 3.0.
    Run(2.0);
    EXPECT_TRUE(shooter.Shoot("house-ad-interstitial-closable", false));
    Tap(*Control("Close"));
    scene.RunDestroys();
    Show(kRewarded);
    Run(2.0);
    EXPECT_TRUE(shooter.Shoot("house-ad-rewarded"));
    Run(3.0);
    EXPECT_TRUE(shooter.Shoot("house-ad-rewarded-earned", false));
}

}  // namespace
