// The console's pages drawn at the window size testers see (540 x 960), saved as pictures beside the test
// (console_logs.png, console_commands.png, console_events.png, tester_panel.png) for a person to look at.

#include <memory>
#include <vector>

#include "ConsoleViewFixture.h"
#include "devtools/InGameConsoleConfig.h"
#include "devtools/InGame_Controller.h"
#include "devtools/TesterPanel.h"
#include "engine/base/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/OffscreenGl.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/debugging/Debugging.h"

namespace {

constexpr glm::ivec2 kWindow{540, 960};

}  // namespace

class ConsolePictureTest : public ConsoleViewFixture {
protected:
    // One context for the whole run: the font's glyph atlas lives in the first context that draws it, and
    // the driver is kept loaded until the process ends, so the leak checker can name its allocations.
    static void SetUpTestSuite() {
        if (!_gl) {
            _gl = new jv::testing::OffscreenGl(kWindow);
        }
    }
    static inline jv::testing::OffscreenGl* _gl = nullptr;

    void SetUp() override {
        devtools::InGameConsoleCommandsPanel::SetCommandTable(&devtools::InGameConsoleConfig::BindCommands);
        ConsoleViewFixture::SetUp();
        Open();
    }

    // The window pixel at a game position (game pixels, y up).
    static glm::ivec3 At(const std::vector<std::uint8_t>& pixels, jv::vec2 game) {
        const glm::ivec2 p{static_cast<int>(game.x / 2), static_cast<int>((1920 - game.y) / 2)};
        const std::size_t i = (static_cast<std::size_t>(p.y) * kWindow.x + p.x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::vector<std::uint8_t> Draw(jv::testing::OffscreenGl& gl, const char* file) {
        // Fitters inside layouts settle over a frame or two, as in the running game.
        jv::UiSystem::UpdateLayout();
        jv::UiSystem::UpdateLayout();
        gl.Clear({0.2f, 0.6f, 0.3f, 1.0f});  // a green game below
        jv::UiRenderer renderer;
        renderer.DrawCanvases(kWindow);
        EXPECT_TRUE(gl.SavePng(file));
        return gl.Read();
    }
};

TEST_F(ConsolePictureTest, PagesDrawAboveTheGameAtTheTestersWindowSize) {
    jv::testing::OffscreenGl& gl = *_gl;
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    ASSERT_TRUE(jv::Font::Default()) << "the game's font is missing";

    devtools::InGameConsoleConfig::SetStopAfterAnyException(false);
    Frame();
    for (int i = 0; i < 30; ++i) {
        jv::Log::Info("Level {} loaded in {} ms", i + 1, 120 + i * 7);
    }
    jv::Log::Warning("Interstitial not ready, retrying in 8 s");
    jv::Log::Error("Address of micro games list is not valid");
    jv::Log::Exception("Console command \"Launch\" failed: not a number");
    Settle();
    Tap(kCorner);
    Logs().LogItemsScrollView()->SetNormalizedPosition({0.0f, 1.0f});  // the newest entries
    Frame();
    Tap(CentreOf(*Logs().VisibleLogs().back()->GetObject()));
    Frame();
    ASSERT_NE(Logs().DetailsText()->text.find("not a number"), std::string::npos);
    const auto logs = Draw(gl, "console_logs.png");
    // The page darkens the game; below the page (the bottom tenth) the game shows as it is.
    EXPECT_LT(At(logs, {540.0f, 1100.0f}).g, 60);
    EXPECT_GT(At(logs, {540.0f, 60.0f}).g, 140);

    BuildRows();
    Tap(kCorner);
    Frame();
    const auto commands = Draw(gl, "console_commands.png");
    EXPECT_LT(At(commands, {540.0f, 60.0f}).g, 200);  // still green below the page
}

TEST_F(ConsolePictureTest, TheTestersPanelShowsOverTheGame) {
    jv::testing::OffscreenGl& gl = *_gl;
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    jv::Object& canvas = jv::CreateCanvas(jv::Scene::Current(), "GameInterface");
    devtools::BuildTesterPanel(canvas);
    Frame();
    devtools::InGame_Controller::SetAreLevelJumpButtonsEnabled(true);
    Frame();
    const auto pixels = Draw(gl, "tester_panel.png");
    EXPECT_LT(At(pixels, {20.0f, 1920.0f - 480.0f}).g, 120);  // the panel's dark strip over the green
    devtools::InGame_Controller::SetAreLevelJumpButtonsEnabled(false);
}

// The analytics events window of the SDK's commands, opened over the console's commands page.
TEST_F(ConsolePictureTest, TheEventsWindowShowsOverTheConsole) {
    namespace sdk = com::quenzar::sdk;
    jv::testing::OffscreenGl& gl = *_gl;
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    BuildRows();
    Tap(kCorner);
    Tap(kCorner);
    sdk::Debugging::ShowAnalyticEvents();
    const auto send = [](const char* name, sdk::DictionaryPtr parameters) {
        sdk::QuenzarSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                                      sdk::Value(sdk::AnalyticEvent{name, std::move(parameters)}));
    };
    send("GD_LevelStart",
         sdk::MakeDictionary({{"LevelIndex", sdk::Value(4)}, {"LevelTag", sdk::Value(std::string("Jb"))}}));
    send("AD_INT_LOAD_REQUESTED", nullptr);
    send("GD_StageComplete",
         sdk::MakeDictionary({{"IsSuccess", sdk::Value(std::string("True"))}, {"m_stageDuration", sdk::Value(12.5)}}));
    Frame();
    Frame();
    const auto pixels = Draw(gl, "console_events.png");
    EXPECT_LT(At(pixels, {540.0f, 960.0f}).g, 120);  // the window's dark background over the green game
    sdk::Debugging::ResetForTests();
    Frame();
}
