#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "OffscreenGl.h"
#include "UiShapes.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"

namespace jv {
namespace {

using testing::kGame;
using testing::kPixelScale;
using testing::kWindow;
using testing::OffscreenGl;
// So small a scale that no inside is ever far enough from the edge: every box stays one quad.
constexpr float kNeverSplit = 1e-4f;

struct BoxCase {
    const char* name;
    UiAffine toScreen;
    UiRect rect;
    BoxStyle style;
};

// The cells' interpolated positions round a hair differently from one whole quad's, which may move a
// soft edge's or a gradient's value by one level of 255 at a few pixels; never more.
constexpr int kLargestDifference = 1;

UiAffine Turned(float degrees, float scale, vec2 offset) {
    const float r = glm::radians(degrees);
    return {glm::mat2(std::cos(r), std::sin(r), -std::sin(r), std::cos(r)) * scale, offset};
}

std::vector<std::uint8_t> Draw(OffscreenGl& gl, UiRenderer& renderer, const BoxCase& c, float pixelScale) {
    UiMesh mesh;
    mesh.SetPixelScale(pixelScale);
    mesh.Box(c.toScreen, c.rect, c.style);
    gl.Clear({0.2f, 0.5f, 0.3f, 1.0f});
    renderer.Draw(mesh, kWindow, {0.0f, 0.0f, kWindow.x, kWindow.y}, kGame);
    return gl.Read();
}

// A large box is drawn as an edge band around a cheap inside, and every pixel comes out as from one whole
// quad: blurred, rounded, gradient, grown and shrunk boxes alike.
TEST(BoxInside, ALargeBoxDrawnAsEdgeAndInsideLooksAsDrawnWhole) {
    const BoxStyle flat{.top = Rgb(0xFFC23D), .bottom = Rgb(0xFFC23D), .radius = 40.0f};
    const BoxStyle shadow{.top = Rgb(0x33205E, 0.3f), .bottom = Rgb(0x33205E, 0.3f), .radius = 42.0f, .blur = 18.0f};
    const BoxStyle gradient{.top = Rgb(0xFFFFFF), .bottom = Rgb(0x3A2A72, 0.8f), .radius = 24.0f};
    const BoxStyle veil{.top = Rgb(0x000000, 0.6f), .bottom = Rgb(0x000000, 0.6f)};
    const BoxStyle square{.top = Rgb(0xFFFFFF), .bottom = Rgb(0xFFFFFF)};
    const BoxCase cases[] = {
        {"flat rounded", {}, {{140, 300}, {940, 1500}}, flat},
        {"blurred shadow", {}, {{140, 300}, {940, 1500}}, shadow},
        {"gradient", {}, {{100, 200}, {1000, 1700}}, gradient},
        {"full-screen veil", {}, {{0, 0}, kGame}, veil},
        {"square corners", {}, {{200.5f, 300.5f}, {879.5f, 1499.5f}}, square},
        {"grown", {glm::mat2(1.3f), {540, 960}}, {{-300, -400}, {300, 400}}, flat},
        {"shrunk", {glm::mat2(0.5f), {200, 300}}, {{0, 0}, {900, 1200}}, gradient},
    };
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    UiRenderer renderer;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh split;
        split.SetPixelScale(kPixelScale);
        split.Box(c.toScreen, c.rect, c.style);
        ASSERT_EQ(split.QuadCount(), 9u) << "the box should have been split";
        const std::vector<std::uint8_t> whole = Draw(gl, renderer, c, kNeverSplit);
        const std::vector<std::uint8_t> parts = Draw(gl, renderer, c, kPixelScale);
        int largest = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const int difference = std::abs(whole[i] - parts[i]);
            largest = std::max(largest, difference);
            differing += difference > 0 ? 1 : 0;
        }
        EXPECT_LE(largest, kLargestDifference) << differing << " channels differ";
        EXPECT_LT(differing, whole.size() / 1000) << "more than a few pixels differ";
    }
}

TEST(BoxInside, SmallRadiallyCutOrTurnedBoxesStayOneQuad) {
    const BoxStyle flat{.top = Rgb(0xFFFFFF), .bottom = Rgb(0xFFFFFF), .radius = 20.0f};
    const struct {
        const char* name;
        UiRect rect;
        RadialFill fill;
        UiAffine toScreen;
    } cases[] = {
        {"small", {{0, 0}, {60, 60}}, {}, {}},
        {"radially cut", {{0, 0}, {800, 800}}, {.enabled = true, .amount = 0.6f}, {}},
        {"turned", {{0, 0}, {800, 800}}, {}, Turned(17.0f, 1.0f, {540, 960})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh mesh;
        mesh.SetPixelScale(kPixelScale);
        mesh.Box(c.toScreen, c.rect, flat, c.fill);
        EXPECT_EQ(mesh.QuadCount(), 1u);
    }
}

}  // namespace
}  // namespace jv

namespace jv {
namespace {

// Only an inside that hides what is below it everywhere is drawn without blending: no transparency, no clip.
TEST(BoxInside, AnInsideIsOpaqueOnlyWithFullAlphaAndNoClipCuttingIt) {
    const UiRect big{{100, 100}, {900, 900}};
    const struct {
        const char* name;
        Colour colour;
        float groupAlpha;
        UiRect clip;
        UiShapeKind inside;
    } cases[] = {
        {"solid", Rgb(0xFFC23D), 1.0f, UiRect::Everything(), UiShapeKind::OpaqueFill},
        {"translucent", Rgb(0xFFC23D, 0.9f), 1.0f, UiRect::Everything(), UiShapeKind::Fill},
        {"faded by its group", Rgb(0xFFC23D), 0.5f, UiRect::Everything(), UiShapeKind::Fill},
        {"clipped", Rgb(0xFFC23D), 1.0f, {{0, 0}, {500, 2000}}, UiShapeKind::Fill},
        {"inside a clip", Rgb(0xFFC23D), 1.0f, {{0, 0}, {1000, 1000}}, UiShapeKind::OpaqueFill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh mesh;
        mesh.SetPixelScale(kPixelScale);
        mesh.SetAlpha(c.groupAlpha);
        mesh.SetClip(c.clip);
        mesh.Box({}, big, {.top = c.colour, .bottom = c.colour, .radius = 30.0f});
        ASSERT_FALSE(mesh.Commands().empty());
        EXPECT_EQ(mesh.Commands().back().kind, c.inside);
    }
}

}  // namespace
}  // namespace jv

namespace jv {
namespace {

using testing::AddShape;
using testing::DrawOneByOne;
using testing::WholeWindow;

std::size_t DrawnQuads(const UiMesh& mesh) {
    std::size_t indices = 0;
    for (const UiDrawCommand& command : mesh.Commands()) {
        indices += command.indexCount;
    }
    return indices / 6;
}

// A card as the panels draw it: a soft shadow, the outline box, the card over both. The insides of the
// shadow and of the outline lie under the card's opaque inside and are left out, with the calls they
// split; the picture is the painters' one. A box that reaches past the card keeps its inside.
TEST(BoxInside, WhatALaterOpaqueInsideCoversWhollyIsLeftOut) {
    const UiRect card{{200, 400}, {880, 1400}};
    const UiRect outline{card.min - vec2(8.0f), card.max + vec2(8.0f)};
    const UiRect shadow{outline.min - vec2(0.0f, 12.0f), outline.max - vec2(0.0f, 12.0f)};
    const UiRect wider{{100, 600}, {980, 1200}};
    const BoxStyle shadowStyle{.top = Rgb(0x33205E, 0.4f), .bottom = Rgb(0x33205E, 0.4f), .radius = 48, .blur = 30};
    const struct {
        const char* name;
        UiRect under;
        BoxStyle underStyle;
        std::size_t leftOut;
    } cases[] = {
        {"shadow", shadow, shadowStyle, 1},
        {"outline", outline, testing::Flat(Rgb(0x3A2A72), 48), 1},
        {"wider than the card", wider, testing::Flat(Rgb(0x3A2A72), 48), 0},
    };
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    UiRenderer renderer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<AddShape> shapes{
            [&](UiMesh& m) { m.Box({}, c.under, c.underStyle); },
            [&](UiMesh& m) { m.Box({}, card, {.top = Rgb(0xFFF8EC), .bottom = Rgb(0xE8E0FF), .radius = 40}); },
        };
        UiMesh both;
        both.SetPixelScale(kPixelScale);
        for (const AddShape& add : shapes) {
            add(both);
        }
        ASSERT_EQ(both.QuadCount(), 18u) << "both boxes should have been split";
        EXPECT_EQ(DrawnQuads(both), 18u - c.leftOut);
        gl.Clear({0.2f, 0.5f, 0.3f, 1.0f});
        renderer.Draw(both, kWindow, WholeWindow(), kGame);
        EXPECT_EQ(gl.Read(), DrawOneByOne(gl, renderer, shapes, {0.2f, 0.5f, 0.3f, 1.0f}));
    }
}

// Left out, the outline's inside no longer splits the box batches around it: the outline's edge and the
// card's edge are one call, the card's inside another.
TEST(BoxInside, ABatchLeftEmptyJoinsTheBatchesAroundIt) {
    const UiRect card{{200, 400}, {880, 1400}};
    UiMesh mesh;
    mesh.SetPixelScale(kPixelScale);
    mesh.Box({}, {card.min - vec2(8.0f), card.max + vec2(8.0f)}, testing::Flat(Rgb(0x3A2A72), 48));
    mesh.Box({}, card, testing::Flat(Rgb(0xFFF8EC), 40));
    ASSERT_EQ(mesh.Commands().size(), 2u);
    EXPECT_EQ(mesh.Commands()[0].kind, UiShapeKind::Box);
    EXPECT_EQ(mesh.Commands()[0].indexCount, 16u * 6u);
    EXPECT_EQ(mesh.Commands()[1].kind, UiShapeKind::OpaqueFill);
}

}  // namespace
}  // namespace jv
