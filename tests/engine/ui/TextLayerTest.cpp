#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

using testing::OffscreenGl;

// The game's own picture size, so that labels cover as many pixels as they do in a frame.
constexpr glm::ivec2 kWindow{540, 960};
// So small a scale that every layer's reach covers the whole quad: no quad is cut.
constexpr float kNeverCut = 1e-4f;
// Cut quads interpolate their texture coordinates from other corners. The rasteriser filters the field to
// 8 bits, so a coordinate a hair away may round a sample one step the other way, and a big letter's sharp
// edge turns that step into up to a tenth of coverage: a few edge pixels may move that far, and no more.
// A cut that reaches into a layer's soft tail changes a line of pixels along every letter instead.
constexpr int kLargestDifference = 26;
constexpr std::size_t kMostChannelsDiffering = 64;

struct LabelCase {
    const char* name;
    std::string text;
    float fontSize;
    TextLook look;
    float scale;  // of the label's element, as entrance motions grow and shrink it
    float turnDegrees;
};

TextLook PraiseLook() {
    TextLook look = ChunkyLook(Rgb(0xFFD84A));
    look.bottomColour = Rgb(0xFF8A1F);
    look.rim = 0.06f;
    return look;
}

// Framebuffer pixels per game pixel, as the renderer sets it for a frame.
float PixelScale() {
    const ScreenLayout layout = Screen::Fit(kWindow);
    return std::min(layout.viewport.z / layout.gameSize.x, layout.viewport.w / layout.gameSize.y);
}

std::vector<std::uint8_t> DrawAll(OffscreenGl& gl, UiRenderer& renderer, float pixelScale, float* quadArea) {
    const ScreenLayout layout = Screen::Fit(kWindow);
    UiMesh mesh;
    mesh.SetPixelScale(pixelScale);
    UiSystem::BuildMesh(mesh);
    float area = 0.0f;
    const std::vector<UiVertex>& vertices = mesh.Vertices();
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        const vec2 side = vertices[i + 2].position - vertices[i].position;
        area += std::abs(side.x * side.y);
    }
    *quadArea = area;
    gl.Clear({0.35f, 0.75f, 0.9f, 1.0f});
    renderer.Draw(mesh, kWindow, layout.viewport, layout.gameSize);
    return gl.Read();
}

// Each layer's quad is cut to where that layer can reach, which draws every pixel as the whole quads did:
// big outlined titles, small labels whose softening spans several texels, a rimmed gradient word, bold
// runs, and labels grown, shrunk and turned.
TEST(TextLayers, CutQuadsDrawWhatWholeQuadsDraw) {
    Screen::SetWindowSize(kWindow);
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    ASSERT_TRUE(Font::Default()) << "the game's font is missing";
    const LabelCase cases[] = {
        {"big outlined title", "LEVEL 12", 150.0f, ChunkyLook(), 1.0f, 0.0f},
        {"small label", "Tap to collect your coins", 30.0f, ChunkyLook(), 1.0f, 0.0f},
        {"tiny plain label", "v1.0 settings", 22.0f, {.colour = Rgb(0x33205E)}, 1.0f, 0.0f},
        {"rimmed gradient word", "AWESOME!", 120.0f, PraiseLook(), 1.0f, 0.0f},
        {"bold run", "Win <b>300</b> coins", 60.0f, ChunkyLook(Rgb(0xFFC23D)), 1.0f, 0.0f},
        {"shrunk while entering", "GREAT", 110.0f, ChunkyLook(), 0.3f, 0.0f},
        {"grown and turned", "Lucky!", 70.0f, ChunkyLook(), 1.4f, 12.0f},
    };
    UiRenderer renderer;
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.MakeCurrent();
        Object& canvas = CreateCanvas(scene, "Canvas");
        Object& label = CreateElement(canvas, "Label", {.sizeDelta = {1000, 600}});
        label.SetLocalScale(vec3(c.scale));
        label.SetLocalEuler({0.0f, 0.0f, c.turnDegrees});
        label.Add<Text>(TextSettings{.text = c.text, .layout = {.fontSize = c.fontSize}, .look = c.look});
        float wholeArea = 0.0f;
        float cutArea = 0.0f;
        const std::vector<std::uint8_t> whole = DrawAll(gl, renderer, kNeverCut, &wholeArea);
        const std::vector<std::uint8_t> cut = DrawAll(gl, renderer, PixelScale(), &cutArea);
        EXPECT_LT(cutArea, wholeArea) << "no layer was cut";
        int largest = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const int difference = std::abs(whole[i] - cut[i]);
            largest = std::max(largest, difference);
            differing += difference > 0 ? 1 : 0;
        }
        EXPECT_LE(largest, kLargestDifference) << differing << " channels differ";
        EXPECT_LE(differing, kMostChannelsDiffering) << "by up to " << largest;
        scene.Clear();
    }
    Screen::SetWindowSize({1080, 1920});
}

}  // namespace
}  // namespace jv
