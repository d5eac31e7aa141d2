#include <gtest/gtest.h>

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
        jv::EventSystem::Instance().Reset();
        jv::EventSystem::Instance().AddRaycaster(jv::UiRaycaster::Instance());
    }
    void TearDown() override {
        jv::EventSystem::Instance().Reset();
        scene.Clear();
        jv::Time::Reset();
    }

    void Show(const HouseAdRequest& request) {
        ASSERT_TRUE(screen.Show(
            request, [this] { ++opened; }, [this](double seconds) { closed.push_back(seconds); }));
    }
    // Frames of `seconds`, the screen ticked in each and what takes input while frozen started, as the
    // game's loop does while frozen.
    void Run(double seconds) {
        constexpr double kFrame = 0.1;
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            jv::Time::BeginFrame(kFrame);
            screen.Tick();
            scene.RunStarts(&jv::UiSystem::TakesInputWhileFrozen);
        }
    }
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
        return control->Get<jv::RectTransform>()->ScreenRect().Centre();
    }
    std::string TextOf(const std::string& path) const {
        jv::Object* found = screen.Card() ? screen.Card()->Find(path) : nullptr;
        return found && found->ActiveInHierarchy() ? found->Get<jv::Text>()->text : std::string();
    }

    jv::Scene scene;
    HouseAdScreen screen;
    int opened = 0;
    std::vector<double> closed;
};

TEST_F(HouseAdScreenTest, AnInterstitialCountsDownThenClosesByTheCrossOnly) {
    Show(kInterstitial);
    EXPECT_EQ(opened, 0) << "opened comes in a later frame";
    Run(0.1);
    EXPECT_EQ(opened, 1);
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
    EXPECT_NEAR(closed[0], 3.1, 1e-6);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(screen.Showing());
    EXPECT_EQ(screen.Card(), nullptr);
}

TEST_F(HouseAdScreenTest, ARewardedCardCanBeSkippedEarlyOrWatchedToTheEnd) {
    struct Case {
        double watch;
        const char* control;
        const char* line;
    };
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

TEST_F(HouseAdScreenTest, TheCardTakesEveryTouchFromTheGameBelow) {
    jv::Object& game = jv::CreateCanvas(scene, "Game");
    jv::Object& button = jv::CreateElement(game, "Button", {.sizeDelta = {600, 600}});
    button.Add<jv::Image>();
    int clicks = 0;
    button.Add<jv::Button>().Clicked.Subscribe(game, [&] { ++clicks; });
    scene.RunFrame();  // the game was running before the card came
    Show(kInterstitial);
    for (jv::vec2 at : {jv::vec2{540, 960}, jv::vec2{60, 60}, jv::vec2{1020, 1860}}) {
        Tap(at);
    }
    EXPECT_EQ(clicks, 0);
    Run(3.0);
    Tap(*Control("Close"));
    scene.RunDestroys();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "once the card is gone the game has its touches again";
}

TEST_F(HouseAdScreenTest, ACardWhoseSceneWasClearedStillReportsOneClose) {
    Show(kRewarded);
    EXPECT_FALSE(screen.Show(
        kInterstitial, [] {}, [](double) {}))
        << "one card at a time";
    scene.Clear();
    Run(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_FALSE(screen.Showing());
}

TEST_F(HouseAdScreenTest, TheBannerFillsTheBottomStripUntilHidden) {
    screen.ShowBanner("Tagada", art::kBannerHeight);
    jv::Object* banner = screen.Banner();
    ASSERT_NE(banner, nullptr);
    const jv::UiRect strip = banner->Find("Strip")->Get<jv::RectTransform>()->ScreenRect();
    EXPECT_NEAR(strip.Size().y, art::kBannerHeight, 0.5f);
    EXPECT_NEAR(strip.Size().x, 1080.0f, 0.5f);
    EXPECT_NEAR(strip.Centre().y, art::kBannerHeight * 0.5f, 0.5f) << "y is up: the strip sits at the bottom";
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
