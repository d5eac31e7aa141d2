// The console's pages drawn at the window size testers see (540 x 960), saved as pictures beside the test
// (console_logs.png, console_commands.png) for a person to look at.

#include <vector>

#include "ConsoleViewFixture.h"
#include "devtools/InGameConsoleConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/OffscreenGl.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr glm::ivec2 kWindow{540, 960};

}  // namespace

class ConsolePictureTest : public ConsoleViewFixture {
protected:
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
    jv::testing::OffscreenGl gl(kWindow);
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
