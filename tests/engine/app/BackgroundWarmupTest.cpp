#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/BackgroundWarmup.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace jv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 Size{96, 128};
// Making every program's code with an empty driver cache takes a thread 20 s or so; far less once cached.
constexpr std::chrono::seconds Patience{180};

// The frame thread: a display, and the renderers drawing frames of the sky alone, so that whatever is
// warm by the end was warmed by the warm-ups.
class FrameThread : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        _display = Display::Open({.size = Size, .resizable = false}, why);
        if (!_display) {
            GTEST_SKIP() << "no off-screen display: " << why;
        }
        _renderer = std::make_unique<Renderer>();
        _ui = std::make_unique<UiRenderer>();
        CameraView camera;
        camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 0.75f, 0.3f, 200.0f);
        _sky.cameras.push_back(camera);
    }
    void TearDown() override {
        _ui.reset();
        _renderer.reset();
        _display.reset();
    }

    void DrawFrame() {
        _renderer->Render(_sky, Size);
        _renderer->BeginOverlay();
        _ui->DrawCanvases(Size);
        _renderer->EndFrame();
        _display->Swap();
    }

    bool Warm() const { return _renderer->WarmedUp() && _ui->WarmedUp(); }

    // Frames until both renderers are warm, at most `frames` of them or until the patience runs out.
    int DrawUntilWarm(int frames) {
        const Clock::time_point giveUp = Clock::now() + Patience;
        int drawn = 0;
        while (!Warm() && drawn < frames && Clock::now() < giveUp) {
            DrawFrame();
            ++drawn;
        }
        return drawn;
    }

    std::unique_ptr<Display> _display;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<UiRenderer> _ui;
    RenderFrame _sky;
};

TEST_F(FrameThread, FollowsTheWarmingThreadsToTheEndAndTheyEndByThemselves) {
    auto warmup = BackgroundWarmup::Start(*_display, *_renderer, *_ui, {.screenSize = Size});
    ASSERT_TRUE(warmup) << "no second context beside the off-screen display's";
    EXPECT_TRUE(warmup->WaitForFirstFrame(Patience));
    // Following, the frame thread draws nothing its leaders have not: it is warm only after they are.
    constexpr int Unbounded = 1 << 30;
    DrawUntilWarm(Unbounded);
    EXPECT_TRUE(Warm());
    const Clock::time_point giveUp = Clock::now() + Patience;
    while (!warmup->Finished() && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(warmup->Finished());
}

TEST_F(FrameThread, WarmsWhatIsLeftAloneWhenTheWarmingThreadsStopEarly) {
    auto warmup = BackgroundWarmup::Start(*_display, *_renderer, *_ui, {.screenSize = Size});
    ASSERT_TRUE(warmup);
    DrawFrame();
    warmup.reset();
    // Alone, a frame draws one item at least, and a scene variant takes two (linking, drawing); the
    // first frame waits. Far fewer than this, unless the frame thread still waits for a leader.
    constexpr int AloneFrames = 400;
    DrawUntilWarm(AloneFrames);
    EXPECT_TRUE(Warm()) << "the frame thread waits for leaders that have stopped";
}

}  // namespace
}  // namespace jv
