/*
 * Checks that the interface warm-up is complete and leaves no trace on screen. The first test
 * reads the prepared lists without a GL context and collects which shape kinds, radial cuts and
 * textures their commands use. The second steps through the warm-up on an offscreen window and
 * compares the pixels before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <tuple>
#include <utility>

#include "OffscreenGl.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"
#include "engine/ui/UiWarmup.h"

namespace jv {
namespace {

using testing::OffscreenGl;

// Subtracting one flips the lowest set bit and those below it, so the AND is zero only when a
// single bit was set: 64 & 63 is 0, but 96 & 95 is 64. The first test rejects zero, which would
// otherwise pass.
bool PowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(UiWarmupLists, CoverEveryShapeKindAndEveryKindOfTexture) {
    UiWarmup warmup;
    std::set<std::pair<UiShapeKind, bool>> untextured;
    for (const UiMesh& list : warmup.Lists()) {
        for (const UiDrawCommand& command : list.Commands()) {
            if (!command.texture) {
                untextured.insert({command.kind, command.radial});
            }
        }
    }
    // Compared as whole sets, so an extra untextured combination fails just as a missing one does.
    const std::set<std::pair<UiShapeKind, bool>> allUntextured = {{UiShapeKind::Box, false},
                                                                  {UiShapeKind::Box, true},
                                                                  {UiShapeKind::Fill, false},
                                                                  {UiShapeKind::OpaqueFill, false}};
    EXPECT_EQ(untextured, allUntextured);
    // Textures are told apart by address. The format set below can't see smaller levels, which is
    // why it holds 4 entries against 6 textures: two formats by two side types, plus a levelled
    // variant of the power-of-two one in each format.
    std::set<const UiTexture*> textures;
    std::set<std::tuple<UiTextureFormat, bool>> formats;
    for (const UiMesh& list : warmup.Lists()) {
        for (const UiDrawCommand& command : list.Commands()) {
            if (command.texture) {
                textures.insert(command.texture);
                formats.insert({command.texture->Format(), PowerOfTwo(command.texture->Size().x)});
            }
        }
    }
    EXPECT_EQ(formats.size(), 4u) << "RGBA and single channel, sides a power of two and not";
    EXPECT_EQ(textures.size(), 6u) << "each of those, and the powers of two with smaller levels too";
    // Every one of these combinations must sample all six textures; using each texture somewhere
    // is not enough.
    for (const auto& [kind, radial] :
         {std::pair{UiShapeKind::Picture, false}, std::pair{UiShapeKind::Picture, true},
          std::pair{UiShapeKind::Glyph, false}, std::pair{UiShapeKind::GlyphBacking, false}}) {
        std::set<const UiTexture*> sampled;
        for (const UiMesh& list : warmup.Lists()) {
            for (const UiDrawCommand& command : list.Commands()) {
                if (command.kind == kind && command.radial == radial) {
                    sampled.insert(command.texture);
                }
            }
        }
        EXPECT_EQ(sampled, textures) << static_cast<int>(kind) << " radial " << radial;
    }
}

TEST(UiWarmupDrawing, ChangesNoPixel) {
    constexpr glm::ivec2 Size{64, 96};
    OffscreenGl gl(Size);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    gl.Clear({0.2f, 0.4f, 0.6f, 1.0f});
    const auto before = gl.Read();
    UiRenderer renderer;
    UiWarmup warmup;
    int steps = 0;
    while (!warmup.Done()) {
        // A zero budget gives the smallest possible steps, which makes the step count predictable.
        warmup.Step(renderer, Size, std::chrono::microseconds(0));
        ++steps;
    }
    // The first step waits; then one list a step at the least budget.
    EXPECT_EQ(static_cast<std::size_t>(steps), warmup.Lists().size() + 1);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the pixel buffers.
    EXPECT_TRUE(gl.Read() == before);
}

}  // namespace
}  // namespace jv
