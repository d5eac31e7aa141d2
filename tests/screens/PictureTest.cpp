/*
 * Draws the running game's screens into an offscreen framebuffer at three window shapes, writes
 * each picture as a PNG and checks that what is drawn stays inside the game area. The test makes
 * the context, font and renderer first, then shoots the panel, ends the mini-game and shoots the
 * level-end screen. For each shape, Shoot resizes the window, runs a frame, draws, saves and then
 * checks the bounds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenFixture.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenGl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

#include <stb_image_write.h>

namespace screens_test {
namespace {

// Every visible graphic lies on screen and, but for backdrops, above the banner.
void ExpectNothingClipped(jv::Scene& scene, glm::vec2 gameSize) {
    constexpr float kBanner = 132.0f;
    constexpr float kSlack = 4.0f;
    for (jv::Graphic* graphic : scene.FindAll<jv::Graphic>()) {
        auto* rect = graphic->Rect();
        auto* text = dynamic_cast<jv::Text*>(graphic);
        if (!rect || !graphic->IsActiveAndEnabled() || (text && text->text.empty())) {
            continue;
        }
        const jv::UiRect box = rect->ScreenRect();
        // Boxes about as wide as the game area or at least half as high count as backdrops and may
        // run past the edges. For a 1080 by 1920 area that means 1076 wide or 960 high.
        const bool backdrop = box.Width() >= gameSize.x - kSlack || box.Height() >= gameSize.y * 0.5f;
        if (backdrop || graphic->GetObject().Name() == "Bit" || graphic->GetObject().Name() == "Ray") {
            continue;
        }
        EXPECT_GE(box.min.x, -kSlack) << graphic->GetObject().Name();
        EXPECT_LE(box.max.x, gameSize.x + kSlack) << graphic->GetObject().Name();
        EXPECT_LE(box.max.y, gameSize.y + kSlack) << graphic->GetObject().Name();
        // Y grows upward, so min.y is the box's bottom edge; it may dip to 128 before the check
        // fails.
        EXPECT_GE(box.min.y, kBanner - kSlack) << graphic->GetObject().Name() << " is under the banner";
    }
}

// One GL context for every size (textures live in the context that made them): each picture is drawn in
// the bottom-left corner of the largest framebuffer and cut out.
class Pictures : public ScreenTest {
protected:
    static constexpr glm::ivec2 kLargest{720, 1050};

    void Shoot(jv::testing::OffscreenGl& gl, jv::UiRenderer& renderer, const std::string& name) {
        for (const auto& [ratio, size] : Sizes()) {
            jv::Screen::SetWindowSize(size);
            // One frame lets the screens lay themselves out for the new window size before the
            // mesh is built.
            Frames(1);
            gl.Clear({0.45f, 0.75f, 1.0f, 1.0f});
            jv::UiMesh mesh;
            jv::UiSystem::BuildMesh(mesh);
            renderer.Draw(mesh, kLargest, glm::vec4(0, 0, size.x, size.y), jv::Screen::Size());
            Save(gl, size, name + "-" + ratio + ".png");
            ExpectNothingClipped(*scene, jv::Screen::Size());
        }
        jv::Screen::SetWindowSize({1080, 1920});
    }

    static std::vector<std::pair<std::string, glm::ivec2>> Sizes() {
        // No size may exceed kLargest in either direction, or the cut in Save would read outside
        // the framebuffer.
        return {{"9x21", {450, 1050}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
    }

    void Save(const jv::testing::OffscreenGl& gl, glm::ivec2 size, const std::string& file) {
        const std::vector<std::uint8_t> all = gl.Read();
        std::vector<std::uint8_t> cut(static_cast<std::size_t>(size.x * size.y * 4));
        for (int row = 0; row < size.y; ++row) {
            // The buffer holds the top row first, so a picture in the bottom-left corner begins
            // after the unused rows above it. At 540 by 960 its first row is row 90, at byte 90 *
            // 720 * 4 = 259200.
            const std::size_t from = static_cast<std::size_t>((kLargest.y - size.y + row) * kLargest.x) * 4;
            std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(from), size.x * 4,
                        cut.begin() + static_cast<std::ptrdiff_t>(row * size.x * 4));
        }
        ASSERT_NE(stbi_write_png((folder / file).string().c_str(), size.x, size.y, 4, cut.data(), size.x * 4), 0);
    }

    std::filesystem::path folder = std::getenv("JV_SHOTS") ? std::getenv("JV_SHOTS") : "screen_shots";
};

TEST_F(Pictures, PanelAndLevelEndAtThreeRatios) {
    std::filesystem::create_directories(folder);
    // The context is declared before the renderer, so the renderer is destroyed first, while the
    // context still exists.
    jv::testing::OffscreenGl gl(kLargest);
    ASSERT_TRUE(gl.Ok());
    ASSERT_TRUE(jv::Font::Default());
    jv::UiRenderer renderer;
    Start();
    Shoot(gl, renderer, "panel");
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(3.2f);
    Shoot(gl, renderer, "level-end");
}

}  // namespace
}  // namespace screens_test
