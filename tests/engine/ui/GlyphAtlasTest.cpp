#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "engine/base/Screen.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

using testing::OffscreenGl;

constexpr glm::ivec2 kWindow{270, 480};

// Pixels that differ everywhere, so a level made from the wrong texels cannot pass by chance.
std::vector<std::uint8_t> Pattern(glm::ivec2 size, int channels) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 7) % 256);
    }
    return pixels;
}

struct GrowCase {
    const char* name;
    glm::ivec2 size;
    int height;
    UiTextureFormat format;
};

// Rows added at the bottom are zero, the rows there before keep their pixels, and every smaller level is
// what a texture made whole from the grown pixels has: also the levels that were one texel tall before.
TEST(GlyphAtlas, GrownRowsAreZeroAndLevelsMatchATextureMadeWhole) {
    const GrowCase cases[] = {
        {"doubled", {64, 16}, 32, UiTextureFormat::Rgba8},
        {"eight times", {32, 4}, 32, UiTextureFormat::R8},
        {"taller than wide", {16, 8}, 64, UiTextureFormat::R8},
    };
    for (const GrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int channels = c.format == UiTextureFormat::R8 ? 1 : 4;
        std::vector<std::uint8_t> before = Pattern(c.size, channels);
        UiTexture grown(c.size, c.format, before, true);
        grown.GrowRows(c.height);
        ASSERT_EQ(grown.Size(), glm::ivec2(c.size.x, c.height));
        std::vector<std::uint8_t> expected = before;
        expected.resize(static_cast<std::size_t>(c.size.x) * c.height * channels, 0);
        EXPECT_EQ(grown.Pixels(), expected);
        UiTexture whole(grown.Size(), c.format, expected, true);
        for (int level = 1; !whole.Level(level).empty(); ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(grown.Level(level), whole.Level(level));
        }
    }
}

Text& AddText(Object& canvas, std::shared_ptr<Font> font, vec2 position, vec2 size, float fontSize, std::string text) {
    Object& object = CreateElement(canvas, "Text", {.anchoredPosition = position, .sizeDelta = size});
    return object.Add<Text>(
        TextSettings{.text = std::move(text), .layout = {.fontSize = fontSize}, .font = std::move(font)});
}

// The pixels of the upper half of the window, where the first text sits.
std::vector<std::uint8_t> UpperHalf(const std::vector<std::uint8_t>& pixels) {
    return {pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2)};
}

// How many pixels differ, and the rows of the first and last that do, for failure messages.
std::string Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int count = 0;
    int first = -1;
    int last = -1;
    int most = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            worst = std::max(worst, std::abs(a[i + c] - b[i + c]));
        }
        if (worst > 0) {
            const int row = static_cast<int>(i / 4) / kWindow.x;
            first = first < 0 ? row : first;
            last = row;
            most = std::max(most, worst);
            ++count;
        }
    }
    return std::to_string(count) + " pixels differ, by up to " + std::to_string(most) + ", in rows " +
           std::to_string(first) + " to " + std::to_string(last);
}

// Text laid out and drawn before its atlas grows draws the same after; so does text whose glyphs made the
// atlas grow in the middle of a frame, and text drawn before them in that frame, also where the emoji fill
// a page, start another and leave the full one in the driver alone. The first texts are large
// enough to sample only the atlas's first smaller levels: far smaller, a glyph's texels there mix with
// whatever lies below it in the atlas, grown or not.
TEST(GlyphAtlas, TextDrawsTheSameAcrossAGrowth) {
    constexpr float kLarge = 160.0f;
    constexpr float kSmall = 40.0f;
    Screen::SetWindowSize(kWindow);
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    ASSERT_TRUE(Font::Emoji()) << "the emoji font is missing";
    // A font of its own, so its atlas starts empty whatever other tests drew.
    const std::shared_ptr<Font> emoji = Font::Load(Font::Emoji()->Path());
    const std::shared_ptr<Font> letters = Font::Load(Font::Default()->Path());
    ASSERT_TRUE(emoji && letters);
    Scene scene;
    scene.MakeCurrent();
    Object& canvas = CreateCanvas(scene, "Canvas");
    AddText(canvas, emoji, {0, 600}, {900, 200}, kLarge, "\U0001F388\U0001F381");
    AddText(canvas, letters, {0, 300}, {900, 200}, kLarge, "AB\u00C9\u00D1");
    UiRenderer renderer;
    const auto draw = [&] {
        gl.Clear({0.2f, 0.1f, 0.4f, 1});
        renderer.DrawCanvases(kWindow);
        return gl.Read();
    };
    const std::vector<std::uint8_t> before = draw();
    const int emojiHeight = emoji->AtlasRows();
    const int lettersHeight = letters->AtlasRows();

    // Enough new glyphs, drawn after the first texts, to need more rows in both atlases.
    std::string manyEmoji;
    for (char32_t c = 0x1F600; c < 0x1F640; ++c) {
        jv::AppendUtf8(manyEmoji, c);
    }
    std::string manyLetters;
    for (char32_t c = 0xC0; c < 0x180; ++c) {
        jv::AppendUtf8(manyLetters, c);
    }
    AddText(canvas, emoji, {0, -350}, {1000, 500}, kSmall, manyEmoji);
    AddText(canvas, letters, {0, -800}, {1000, 300}, kSmall, manyLetters);
    const std::vector<std::uint8_t> during = draw();
    EXPECT_GT(emoji->AtlasRows(), emojiHeight);
    EXPECT_GT(letters->AtlasRows(), lettersHeight);
    EXPECT_TRUE(UpperHalf(during) == UpperHalf(before))
        << "text drawn before the growth changed: " << Differences(UpperHalf(during), UpperHalf(before));
    const std::vector<std::uint8_t> after = draw();
    EXPECT_TRUE(after == during) << "the frame the atlas grew in differs from the next: " << Differences(after, during);
    // The emoji filled their first page: drawn from the driver's copy alone, it looks the same.
    EXPECT_EQ(emoji->AtlasPages(), 2);
    EXPECT_EQ(letters->AtlasPages(), 1);
    EXPECT_LT(emoji->AtlasBytesKept(), emoji->AtlasBytesUploaded()) << "the full page kept its CPU copy";
    scene.Clear();
    Screen::SetWindowSize({1080, 1920});
}

}  // namespace
}  // namespace jv
