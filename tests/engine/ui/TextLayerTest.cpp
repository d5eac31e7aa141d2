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
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

using testing::OffscreenGl;

// The game's own picture size, so that labels cover as many pixels as they do in a frame.
constexpr glm::ivec2 kWindow{540, 960};
// So small a scale that every layer's reach covers the whole quad: no quad is cut.
constexpr float kNeverCut = 1e-4f;
// How far two drawings of the same thing may differ: any channel by a little, as blending rounds to 8 bits
// at other steps, and a few channels by more.
struct Tolerance {
    int rounding = 0;  // levels of 255, anywhere
    int largest = 0;   // levels of 255, in the few
    std::size_t few = 0;
};
// One blend in place of two rounds once rather than twice: two levels at most, wherever layers are soft.
// Quads of other corners interpolate their texture coordinates a hair differently, and the rasteriser
// filters the field to 8 bits, so a sample may round one step the other way: a big letter's sharp edge
// turns that step into up to a tenth of coverage at a few pixels. A cut that reaches into a layer's soft
// tail, or a sample read from the wrong place, changes a line of pixels along every letter instead.
constexpr Tolerance kSameLabel{.rounding = 2, .largest = 26, .few = 64};
// A soft shape so magnified that a sample's step moves no pixel past blending's rounding.
constexpr Tolerance kSameSoftShape{.rounding = 2, .largest = 2, .few = 0};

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

// Big outlined titles, small labels whose softening spans several texels, a rimmed gradient word, bold
// runs, and labels grown, shrunk and turned.
const LabelCase kLabels[] = {
    {"big outlined title", "LEVEL 12", 150.0f, ChunkyLook(), 1.0f, 0.0f},
    {"small label", "Tap to collect your coins", 30.0f, ChunkyLook(), 1.0f, 0.0f},
    {"tiny plain label", "v1.0 settings", 22.0f, {.colour = Rgb(0x33205E)}, 1.0f, 0.0f},
    {"rimmed gradient word", "AWESOME!", 120.0f, PraiseLook(), 1.0f, 0.0f},
    {"bold run", "Win <b>300</b> coins", 60.0f, ChunkyLook(Rgb(0xFFC23D)), 1.0f, 0.0f},
    {"shrunk while entering", "GREAT", 110.0f, ChunkyLook(), 0.3f, 0.0f},
    {"grown and turned", "Lucky!", 70.0f, ChunkyLook(), 1.4f, 12.0f},
};

// Framebuffer pixels per game pixel, as the renderer sets it for a frame.
float PixelScale() {
    const ScreenLayout layout = Screen::Fit(kWindow);
    return std::min(layout.viewport.z / layout.gameSize.x, layout.viewport.w / layout.gameSize.y);
}

struct Drawn {
    std::vector<std::uint8_t> pixels;
    float quadArea = 0.0f;  // game pixels
    bool backed = false;    // some glyph drew its outline and shadow in one quad
};

// One label on a canvas of its own, drawn as a frame would draw it.
class LabelDrawing {
public:
    LabelDrawing() : _gl(kWindow) {
        Screen::SetWindowSize(kWindow);
        _scene.MakeCurrent();
    }
    ~LabelDrawing() {
        _scene.Clear();
        Screen::SetWindowSize({1080, 1920});
    }
    bool Ok() const { return _gl.Ok(); }

    Drawn Draw(const LabelCase& label, const TextLook& look, float pixelScale) {
        _scene.Clear();
        Object& canvas = CreateCanvas(_scene, "Canvas");
        Object& element = CreateElement(canvas, "Label", {.sizeDelta = {1000, 600}});
        element.SetLocalScale(vec3(label.scale));
        element.SetLocalEuler({0.0f, 0.0f, label.turnDegrees});
        element.Add<Text>(TextSettings{.text = label.text, .layout = {.fontSize = label.fontSize}, .look = look});
        UiMesh mesh;
        mesh.SetPixelScale(pixelScale);
        UiSystem::BuildMesh(mesh);
        Drawn drawn;
        const std::vector<UiVertex>& vertices = mesh.Vertices();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const vec2 side = vertices[i + 2].position - vertices[i].position;
            drawn.quadArea += std::abs(side.x * side.y);
        }
        for (const UiDrawCommand& command : mesh.Commands()) {
            drawn.backed = drawn.backed || command.kind == UiShapeKind::GlyphBacking;
        }
        const ScreenLayout layout = Screen::Fit(kWindow);
        _gl.Clear({0.35f, 0.75f, 0.9f, 1.0f});
        _renderer.Draw(mesh, kWindow, layout.viewport, layout.gameSize);
        drawn.pixels = _gl.Read();
        return drawn;
    }

private:
    OffscreenGl _gl;
    Scene _scene;
    UiRenderer _renderer;
};

void ExpectSamePicture(const std::vector<std::uint8_t>& expected, const std::vector<std::uint8_t>& actual,
                       Tolerance tolerance = kSameLabel) {
    ASSERT_EQ(expected.size(), actual.size());
    int largest = 0;
    std::size_t beyondRounding = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int difference = std::abs(expected[i] - actual[i]);
        largest = std::max(largest, difference);
        beyondRounding += difference > tolerance.rounding ? 1 : 0;
    }
    EXPECT_LE(largest, tolerance.largest) << beyondRounding << " channels differ past rounding";
    EXPECT_LE(beyondRounding, tolerance.few) << "channels differ past rounding, by up to " << largest;
}

// Each layer's quad is cut to where that layer can reach, which draws every pixel as the whole quads did.
TEST(TextLayers, CutQuadsDrawWhatWholeQuadsDraw) {
    LabelDrawing drawing;
    ASSERT_TRUE(drawing.Ok()) << "no offscreen GL ES 3 context";
    ASSERT_TRUE(Font::Default()) << "the game's font is missing";
    for (const LabelCase& label : kLabels) {
        SCOPED_TRACE(label.name);
        const Drawn whole = drawing.Draw(label, label.look, kNeverCut);
        const Drawn cut = drawing.Draw(label, label.look, PixelScale());
        EXPECT_LT(cut.quadArea, whole.quadArea) << "no layer was cut";
        ExpectSamePicture(whole.pixels, cut.pixels);
    }
}

// A shadow and an outline of one colour are drawn as one backing quad a glyph, which looks as their two
// passes do, where neighbours' layers overlap too; whole quads, whose backing reaches past the glyph's
// part of the atlas, and cut ones alike. A rim between them keeps the passes.
TEST(TextLayers, OneBackingQuadDrawsWhatShadowAndOutlinePassesDraw) {
    LabelDrawing drawing;
    ASSERT_TRUE(drawing.Ok()) << "no offscreen GL ES 3 context";
    ASSERT_TRUE(Font::Default()) << "the game's font is missing";
    for (const LabelCase& label : kLabels) {
        SCOPED_TRACE(label.name);
        const bool backs = label.look.shadow > 0.0f && label.look.outline > 0.0f && label.look.rim <= 0.0f;
        // An invisible rim, too thin to grow anything, keeps the look in passes.
        TextLook inPasses = label.look;
        inPasses.rim = std::max(inPasses.rim, 1e-7f);
        inPasses.rimColour = label.look.rim > 0.0f ? label.look.rimColour : Colour(0.0f);
        for (const float pixelScale : {kNeverCut, PixelScale()}) {
            SCOPED_TRACE(pixelScale);
            const Drawn passes = drawing.Draw(label, inPasses, pixelScale);
            const Drawn backed = drawing.Draw(label, label.look, pixelScale);
            EXPECT_FALSE(passes.backed);
            EXPECT_EQ(backed.backed, backs);
            ExpectSamePicture(passes.pixels, backed.pixels);
        }
    }
}

// A disc's distance field in the middle of an atlas whose every other texel is as deep inside a shape as
// can be: any sample read outside the glyph's own part shows.
UiTexture DiscAmongFullTexels(glm::ivec2 atlas, glm::ivec2 glyphMin, int glyphSide, float radius) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(atlas.x) * atlas.y, 255);
    const float spread = static_cast<float>(glyphSide) * 0.5f - radius;
    const vec2 centre = vec2(glyphMin) + vec2(static_cast<float>(glyphSide) * 0.5f);
    for (int y = glyphMin.y; y < glyphMin.y + glyphSide; ++y) {
        for (int x = glyphMin.x; x < glyphMin.x + glyphSide; ++x) {
            const float distance = glm::length(vec2(x, y) + 0.5f - centre) - radius;
            const float value = std::clamp(0.5f - distance / (2.0f * spread), 0.0f, 1.0f);
            texels[static_cast<std::size_t>(y) * atlas.x + x] = static_cast<std::uint8_t>(std::lround(value * 255.0f));
        }
    }
    return UiTexture(atlas, UiTextureFormat::R8, std::move(texels));
}

// The backing quad reaches past the glyph's part of the atlas by the shadow's drop, above for the shadow's
// sample and below for the outline's: neither may show there.
TEST(TextLayers, ABackingQuadReadsOnlyItsOwnGlyph) {
    constexpr glm::ivec2 kAtlas{64, 64};
    constexpr int kGlyphSide = 32;
    const UiRect uv{vec2(16.0f) / vec2(kAtlas), vec2(16.0f + kGlyphSide) / vec2(kAtlas)};
    const UiRect rect{{390, 800}, {690, 1100}};
    const Colour ink = Rgb(0x33205E);
    constexpr float kDrop = 60.0f;
    constexpr float kDilate = 0.15f;
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    const UiTexture atlas = DiscAmongFullTexels(kAtlas, {16, 16}, kGlyphSide, 8.0f);
    UiRenderer renderer;
    const ScreenLayout layout = Screen::Fit(kWindow);
    const auto draw = [&](const UiMesh& mesh) {
        gl.Clear({0.35f, 0.75f, 0.9f, 1.0f});
        renderer.Draw(mesh, kWindow, layout.viewport, layout.gameSize);
        return gl.Read();
    };
    UiMesh passes;
    const UiRect dropped{rect.min - vec2(0.0f, kDrop), rect.max - vec2(0.0f, kDrop)};
    passes.Glyph({}, dropped, uv, {ink, ink}, dropped, kDilate, &atlas);
    passes.Glyph({}, rect, uv, {ink, ink}, rect, kDilate, &atlas);
    UiMesh backed;
    backed.GlyphBacking({}, rect, uv, kDrop, ink, kDilate, &atlas);
    ExpectSamePicture(draw(passes), draw(backed), kSameSoftShape);
}

}  // namespace
}  // namespace jv
