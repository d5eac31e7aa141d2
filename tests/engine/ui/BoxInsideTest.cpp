#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "OffscreenGl.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"

namespace jv {
namespace {

using testing::OffscreenGl;

constexpr glm::ivec2 kWindow{270, 480};
constexpr vec2 kGame{1080.0f, 1920.0f};
constexpr float kPixelScale = 0.25f;  // kWindow over kGame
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
        {"circle",
         {},
         {{140, 500}, {940, 1300}},
         {.top = Rgb(0x8C45F2, 0.55f), .bottom = Rgb(0x8C45F2, 0.35f), .radius = 400.0f}},
        {"blurred circle",
         {},
         {{140, 500}, {940, 1300}},
         {.top = Rgb(0x8C45F2, 0.5f), .bottom = Rgb(0x8C45F2, 0.5f), .radius = 400.0f, .blur = 240.0f}},
        {"large corners",
         {},
         {{100, 200}, {1000, 1700}},
         {.top = Rgb(0xFFFFFF), .bottom = Rgb(0xFFC23D), .radius = 160.0f}},
        {"grown", {glm::mat2(1.3f), {540, 960}}, {{-300, -400}, {300, 400}}, flat},
        {"shrunk", {glm::mat2(0.5f), {200, 300}}, {{0, 0}, {900, 1200}}, gradient},
        {"turned", Turned(17.0f, 1.0f, {540, 960}), {{-400, -600}, {400, 600}}, gradient},
        {"a turned ray",
         Turned(-64.0f, 1.0f, {540, 960}),
         {{-60, 0}, {60, 800}},
         {.top = Rgb(0xFFD22E, 0.0f), .bottom = Rgb(0xFFC21F, 0.32f), .radius = 60.0f}},
    };
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    UiRenderer renderer;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh split;
        split.SetPixelScale(kPixelScale);
        split.Box(c.toScreen, c.rect, c.style);
        ASSERT_GT(split.QuadCount(), 1u) << "the box should have been split";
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

TEST(BoxInside, SmallOrRadiallyCutBoxesStayOneQuad) {
    const BoxStyle flat{.top = Rgb(0xFFFFFF), .bottom = Rgb(0xFFFFFF), .radius = 20.0f};
    const struct {
        const char* name;
        UiRect rect;
        RadialFill fill;
        UiAffine toScreen;
    } cases[] = {
        {"small", {{0, 0}, {60, 60}}, {}, {}},
        {"radially cut", {{0, 0}, {800, 800}}, {.enabled = true, .amount = 0.6f}, {}},
        {"small when turned", {{0, 0}, {60, 60}}, {}, Turned(17.0f, 1.0f, {540, 960})},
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

// Screen area of the insides in a draw list: what dropping hidden insides should shrink.
float InsideArea(const UiMesh& mesh) {
    float area = 0.0f;
    for (const UiDrawCommand& command : mesh.Commands()) {
        if (command.kind != UiShapeKind::Fill && command.kind != UiShapeKind::OpaqueFill) {
            continue;
        }
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
            const UiVertex& first = mesh.Vertices()[mesh.Indices()[i]];
            const UiVertex& opposite = mesh.Vertices()[mesh.Indices()[i + 2]];
            const vec2 size = glm::abs(opposite.position - first.position);
            area += size.x * size.y;
        }
    }
    return area;
}

// A popup's stack: a veil, a card's shadow, outline and gradient face, then a translucent box over the face
// and a clipped one under it. Cutting away what the opaque insides hide leaves every pixel as it was.
TEST(BoxInside, InsidesHiddenByALaterOpaqueInsideAreDroppedAndThePictureStays) {
    const BoxStyle veil{.top = Rgb(0x241A80, 0.8f), .bottom = Rgb(0x241A80, 0.8f)};
    const BoxStyle shadow{.top = Rgb(0x33205E, 0.3f), .bottom = Rgb(0x33205E, 0.3f), .radius = 42.0f, .blur = 18.0f};
    const BoxStyle outline{.top = Rgb(0x33205E), .bottom = Rgb(0x33205E), .radius = 46.0f};
    const BoxStyle face{.top = Rgb(0xFFFFFF), .bottom = Rgb(0xE6E0FF), .radius = 40.0f};
    const BoxStyle over{.top = Rgb(0xFF4757, 0.5f), .bottom = Rgb(0xFFD22E, 0.5f), .radius = 20.0f};
    const UiRect card{{140, 400}, {940, 1500}};
    UiMesh mesh;
    mesh.SetPixelScale(kPixelScale);
    mesh.SetClip({{0, 0}, {700, 2000}});
    mesh.Box({}, {{60, 200}, {1020, 1000}}, over);
    mesh.SetClip(UiRect::Everything());
    mesh.Box({}, {{0, 0}, kGame}, veil);
    mesh.Box({}, {card.min - vec2(6.0f, 12.0f), card.max + vec2(6.0f, 0.0f)}, shadow);
    mesh.Box({}, {card.min - vec2(6.0f), card.max + vec2(6.0f)}, outline);
    mesh.Box({}, card, face);
    mesh.Box({}, {{300, 900}, {1000, 1300}}, over);
    UiMesh cut = mesh;
    cut.DropHiddenInsides();
    EXPECT_LT(InsideArea(cut), InsideArea(mesh) * 0.75f);

    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    UiRenderer renderer;
    const auto draw = [&](const UiMesh& list) {
        gl.Clear({0.2f, 0.5f, 0.3f, 1.0f});
        renderer.Draw(list, kWindow, {0.0f, 0.0f, kWindow.x, kWindow.y}, kGame);
        return gl.Read();
    };
    const std::vector<std::uint8_t> whole = draw(mesh);
    const std::vector<std::uint8_t> parts = draw(cut);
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

}  // namespace
}  // namespace jv
