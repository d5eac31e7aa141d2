#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "OffscreenGl.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

using testing::OffscreenGl;

// Pixels that differ everywhere, so a level made from the wrong texels cannot pass by chance.
std::vector<std::uint8_t> Pattern(glm::ivec2 size, int channels, int seed) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(seed) * 101 + i / 7) % 256);
    }
    return pixels;
}

void Paint(UiTexture& texture, glm::ivec2 min, glm::ivec2 max, int channels, std::uint8_t value) {
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            for (int c = 0; c < channels; ++c) {
                texture.Pixels()[(static_cast<std::size_t>(y) * texture.Size().x + x) * channels + c] =
                    static_cast<std::uint8_t>(value + c * 40 + x - y);
            }
        }
    }
    texture.MarkChanged(min, max);
}

struct RegionCase {
    const char* name;
    glm::ivec2 size;
    UiTextureFormat format;
    glm::ivec2 min;
    glm::ivec2 max;
};

// The smaller levels remade for a changed region are those that remaking every level would give: odd
// corners, a region touching the far edges, a one-texel region and a texture that is not square.
TEST(UiTexture, LevelsRemadeForAChangedRegionMatchLevelsMadeFromScratch) {
    const RegionCase cases[] = {
        {"odd corners", {64, 64}, UiTextureFormat::Rgba8, {5, 9}, {23, 30}},
        {"far edges", {64, 64}, UiTextureFormat::Rgba8, {41, 50}, {64, 64}},
        {"one texel", {32, 32}, UiTextureFormat::R8, {17, 3}, {18, 4}},
        {"not square", {64, 16}, UiTextureFormat::R8, {3, 1}, {61, 15}},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int channels = c.format == UiTextureFormat::R8 ? 1 : 4;
        UiTexture kept(c.size, c.format, Pattern(c.size, channels, 1), true);
        ASSERT_FALSE(kept.Level(1).empty());
        Paint(kept, c.min, c.max, channels, 90);
        UiTexture fresh(c.size, c.format, kept.Pixels(), true);
        for (int level = 1; !fresh.Level(level).empty(); ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(kept.Level(level), fresh.Level(level));
        }
    }
}

TEST(UiTexture, ABlankTextureKeepsZeroLevelsUntilDrawnInto) {
    const glm::ivec2 size{16, 16};
    const std::shared_ptr<UiTexture> blank = UiTexture::Blank(size, UiTextureFormat::Rgba8, true);
    EXPECT_EQ(blank->Level(2), std::vector<std::uint8_t>(4 * 4 * 4, 0));
    Paint(*blank, {4, 4}, {9, 7}, 4, 200);
    UiTexture fresh(size, UiTextureFormat::Rgba8, blank->Pixels(), true);
    EXPECT_EQ(blank->Level(1), fresh.Level(1));
    EXPECT_EQ(blank->Level(4), fresh.Level(4));
}

// Only the changed region goes up after the first draw: what is drawn shows the new texels there and the
// old ones elsewhere, the right way up.
TEST(UiTexture, AChangedRegionReachesTheScreenAndTheRestStays) {
    constexpr glm::ivec2 kWindow{64, 64};
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(kWindow.x) * kWindow.y * 4, 128);
    for (std::size_t alpha = 3; alpha < grey.size(); alpha += 4) {
        grey[alpha] = 255;
    }
    UiTexture texture(kWindow, UiTextureFormat::Rgba8, grey);
    UiMesh mesh;
    const UiRect everywhere{{0.0f, 0.0f}, vec2(kWindow)};
    mesh.Picture({}, everywhere, {{0.0f, 0.0f}, {1.0f, 1.0f}}, Colour(1.0f), &texture);
    UiRenderer renderer;
    const auto draw = [&] {
        gl.Clear({0, 0, 0, 1});
        renderer.Draw(mesh, kWindow, {0.0f, 0.0f, kWindow.x, kWindow.y}, vec2(kWindow));
        return gl.Read();
    };
    draw();
    // A red block in the texture's top rows, left half.
    for (int y = 2; y < 10; ++y) {
        for (int x = 4; x < 20; ++x) {
            std::uint8_t* pixel = &texture.Pixels()[(static_cast<std::size_t>(y) * kWindow.x + x) * 4];
            pixel[0] = 255;
            pixel[1] = 0;
            pixel[2] = 0;
        }
    }
    texture.MarkChanged({4, 2}, {20, 10});
    const std::vector<std::uint8_t> shown = draw();
    const auto red = [&](int x, int rowFromTop) { return shown[(static_cast<std::size_t>(rowFromTop) * 64 + x) * 4]; };
    for (const glm::ivec2 corner : {glm::ivec2(4, 2), glm::ivec2(19, 9)}) {
        EXPECT_EQ(red(corner.x, corner.y), 255) << "the changed block's corner " << corner.x << ", " << corner.y;
    }
    for (const glm::ivec2 beside : {glm::ivec2(3, 5), glm::ivec2(20, 5), glm::ivec2(10, 1), glm::ivec2(10, 10)}) {
        EXPECT_EQ(red(beside.x, beside.y), 128) << "beside the block at " << beside.x << ", " << beside.y;
    }
}

}  // namespace
}  // namespace jv
