/*
 * Draws a sample game panel and an ImGui window into an offscreen framebuffer and checks the
 * pixels that come back. Small helpers build the panel from anchored elements, and two tests
 * render it: one samples chosen points, the other compares whole pictures byte for byte. The
 * window size, the current scene and the GL context are shared state, so a test sets the size
 * first, creates the context before any renderer, and clears the framebuffer to bind it before
 * drawing. At its end the scene is emptied and the window size put back.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>

#include "OffscreenGl.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

using testing::OffscreenGl;

// Half of 1080x1920 on both axes, so one framebuffer pixel covers two game pixels; the point
// sampling further down divides by 2 on that ground.
constexpr glm::ivec2 kWindow{540, 960};

// With both anchors on one point, sizeDelta is the plain size and position places the element's
// centre. As y grows upwards, going down from the top takes a negative y: {74, -74} with a size of
// 100 spans 24 to 124 from the left and from the top.
RectSettings TopLeft(vec2 position, vec2 size) {
    return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = position, .sizeDelta = size};
}
RectSettings TopRight(vec2 position, vec2 size) {
    return {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = position, .sizeDelta = size};
}
RectSettings Top(vec2 position, vec2 size) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = position, .sizeDelta = size};
}
// Measured from the middle of the lower edge, so here a positive y moves the element into the
// screen.
RectSettings Bottom(vec2 position, vec2 size) {
    return {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = position, .sizeDelta = size};
}

// The returned component stays owned by the new object in the scene; callers use the reference to
// adjust the layout or turn the label afterwards.
Text& AddLabel(Object& parent, RectSettings rect, std::string text, float size, TextLook look) {
    Object& object = CreateElement(parent, "Label", rect);
    return object.Add<Text>(TextSettings{.text = std::move(text), .layout = {.fontSize = size}, .look = look});
}

void AddRoundButton(Object& canvas, vec2 position, ButtonLook look, std::string icon) {
    Object& button = CreateElement(canvas, "Round", TopLeft(position, {100, 100}));
    // Half of the 100 pixel side, which makes the box a circle. The look is a copy, so the
    // caller's is unchanged.
    look.radius = 50;
    button.Add<LippedBox>(look);
    button.Add<Button>();
    AddLabel(button, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 4}, .sizeDelta = {0, 0}},
             std::move(icon), 56, ChunkyLook());
}

void AddPill(Object& canvas, vec2 position, std::string icon, std::string amount) {
    Object& pill = CreateElement(canvas, "Pill", TopRight(position, {216, 72}));
    pill.Add<Panel>(PanelLook{.top = Rgb(0xFFFFFF),
                              .bottom = Rgb(0xE2E6FF),
                              .radius = 36,
                              .outline = 6,
                              .shadowAlpha = 0.25f,
                              .shadowBlur = 10});
    // The icon's box is centred 6 outside the pill's left edge, so it spans -54 to 42 and hangs
    // over the end.
    AddLabel(pill, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {-6, 0}, .sizeDelta = {96, 96}},
             std::move(icon), 76, {});
    // The amount's box is 216 - 60 = 156 wide and centred 22 right of the middle, so it spans 52
    // to 208: clear of the icon's box, and 8 short of the right edge. Aligning right makes longer
    // amounts grow towards the icon.
    Text& value =
        AddLabel(pill, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {22, 0}, .sizeDelta = {-60, 0}},
                 std::move(amount), 46, {.colour = kInk});
    value.layout.horizontal = HorizontalAlign::Right;
}

void AddProgress(Object& canvas) {
    Object& track = CreateElement(canvas, "Progress", Top({-50, -176}, {420, 52}));
    track.Add<Panel>(PanelLook{.top = Rgb(0x3A2A72), .bottom = Rgb(0x3A2A72), .radius = 26, .outline = 6});
    // The right anchor is the progress itself: 0.55 of the 420 track makes the fill 231 wide. It
    // is 16 less than the track's 52 in height, and the radius of 18 is half the resulting 36, for
    // round ends. The left pivot lets the offset of 8 set where the fill begins.
    Object& fill = CreateElement(
        track, "Fill", {.anchorMin = {0, 0}, .anchorMax = {0.55f, 1}, .pivot = {0, 0.5f}, .sizeDelta = {0, -16}});
    fill.Get<RectTransform>()->anchoredPosition = {8, 0};
    fill.Add<Image>(ImageSettings{.colour = Rgb(0xA6F54A), .bottomColour = Rgb(0x3CC63C), .cornerRadius = 18});
    const float nodes[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 72.0f : 60.0f;
        // Both anchors sit at the same fraction of the track, so a node is centred on that point
        // and the outer two stick out by half their size. The first is green with a tick, the
        // second larger and yellow, the third violet; the latter two show their number.
        Object& node = CreateElement(
            track, "Node", {.anchorMin = {nodes[i], 0.5f}, .anchorMax = {nodes[i], 0.5f}, .sizeDelta = {size, size}});
        const Colour top = i == 0 ? Rgb(0x8CF05A) : i == 1 ? Rgb(0xFFE066) : Rgb(0x8C7FD9);
        const Colour bottom = i == 0 ? Rgb(0x3CC63C) : i == 1 ? Rgb(0xFFB21F) : Rgb(0x5B4BB5);
        node.Add<Panel>(PanelLook{.top = top, .bottom = bottom, .radius = size / 2, .outline = 6});
        AddLabel(node, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
                 i == 0 ? "\u2714" : std::to_string(i + 1), 36, {.colour = i == 1 ? kInk : Rgb(0xFFFFFF)});
    }
}

void BuildSamplePanel(Scene& scene) {
    Object& canvas = CreateCanvas(scene, "Canvas");
    // Added first because it covers the whole canvas: the elements that follow are drawn over it.
    Object& backdrop = CreateStretched(canvas, "Backdrop");
    backdrop.Add<Image>(ImageSettings{.colour = Rgb(0x7A4DE0), .bottomColour = Rgb(0x241A80)});

    AddRoundButton(canvas, {74, -74}, ButtonLooks::Blue(), "\u2699");
    AddRoundButton(canvas, {74, -204}, ButtonLooks::Orange(), "\u21BB");
    AddLabel(canvas, Top({-20, -76}, {520, 110}), "LEVEL 7", 72, ChunkyLook());
    AddPill(canvas, {-130, -74}, "\U0001F4B5", "1,250");
    AddPill(canvas, {-130, -178}, "\U0001F48E", "36");
    AddProgress(canvas);

    Text& praise = AddLabel(
        canvas, Top({0, -520}, {900, 180}), "AWESOME!", 124,
        {.colour = Rgb(0xFFF45C), .bottomColour = Rgb(0xFF9A1F), .outline = 0.11f, .rim = 0.06f, .shadow = 0.075f});
    praise.GetObject().SetLocalEuler({0, 0, 5});

    // A raw RGBA picture (as a frozen scene would be) and a radial countdown over it.
    std::vector<std::uint8_t> picture(64 * 64 * 4);
    // Red grows with the column and green falls with the row. The steps of 4 reach 252 at index
    // 63, so both stay within a byte.
    for (int i = 0; i < 64 * 64; ++i) {
        const auto x = static_cast<std::uint8_t>((i % 64) * 4);
        const auto y = static_cast<std::uint8_t>((i / 64) * 4);
        const std::uint8_t texel[4] = {x, static_cast<std::uint8_t>(255 - y), 200, 255};
        std::copy_n(texel, 4, &picture[static_cast<std::size_t>(i) * 4]);
    }
    Object& frozen = CreateElement(canvas, "Frozen", {.sizeDelta = {360, 360}});
    frozen.Add<RawImage>(RawImageSettings{
        .texture = std::make_shared<UiTexture>(glm::ivec2(64, 64), UiTextureFormat::Rgba8, std::move(picture))});
    // A child of the picture, so it shares its centre and is drawn on top. A radius of half the
    // side makes it a disc, of which the radial fill shows a part.
    Object& timer = CreateElement(frozen, "Timer", {.sizeDelta = {200, 200}});
    timer.Add<Image>(ImageSettings{.colour = Rgb(0xFFD22E),
                                   .bottomColour = Rgb(0xFF9330),
                                   .cornerRadius = 100,
                                   .fillMethod = FillMethod::Radial,
                                   .fillOrigin = FillOrigin::RadialTop,
                                   .fillAmount = 0.7f});

    Object& reward = CreateElement(canvas, "Reward", Bottom({0, 330}, {700, 184}));
    reward.Add<LippedBox>(ButtonLooks::Reward());
    reward.Add<Button>();
    AddLabel(reward, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 8}, .sizeDelta = {0, 0}},
             "GET x3", 100, ChunkyLook());
    AddLabel(canvas, Bottom({0, 180}, {600, 80}), "No thanks", 56, ChunkyLook());

    // The colour tag changes one word inside the label, so a label with mixed colours is part of
    // the picture too.
    Object& hint = CreateElement(canvas, "Hint", Bottom({0, 60}, {1000, 90}));
    Text& hintText = hint.Add<Text>(TextSettings{
        .text = "HOLD TO <color=#FFD22E>INFLATE</color>", .layout = {.fontSize = 60}, .look = ChunkyLook()});
    (void)hintText;
}

TEST(PanelPicture, SamplePanelRendersOffscreen) {
    Screen::SetWindowSize(kWindow);
    // Declared before the scene and the renderer, so it is destroyed after them and its context is
    // still there when they go.
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    ASSERT_TRUE(Font::Default()) << "the game's font is missing";
    Scene scene;
    scene.MakeCurrent();
    BuildSamplePanel(scene);

    gl.Clear({0, 0, 0, 1});
    UiRenderer renderer;
    renderer.DrawCanvases(kWindow);
    // The picture is written before the samples are checked, so a failing colour leaves an image
    // to look at.
    ASSERT_TRUE(gl.SavePng("ui_sample_panel.png"));

    const std::vector<std::uint8_t> pixels = gl.Read();
    // Turns a game position, measured from the bottom, into a pixel of the top-first buffer: {240,
    // 390} becomes column 120, row 765. The position must lie inside the screen with y above 0,
    // since y = 0 would give row 960, one past the last.
    const auto at = [&](vec2 game) {
        const glm::ivec2 p{static_cast<int>(game.x / 2), static_cast<int>((1920 - game.y) / 2)};
        const std::size_t i = (static_cast<std::size_t>(p.y) * kWindow.x + p.x) * 4;
        return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
    };
    // The reward button's face is green, its outline ink, and the blue button is blue.
    const glm::ivec3 face = at({540 - 300, 330 + 60});
    EXPECT_GT(face.g, 150);
    EXPECT_LT(face.r, 200);
    // 30 left of and 30 above the button's centre is about 42 away: within its radius of 50, yet
    // off the middle where the icon sits.
    const glm::ivec3 gear = at({74 - 30, 1920 - 74 + 30});
    EXPECT_GT(gear.b, 200);
    // The countdown shows 70% clockwise from the top: its upper right is filled, its upper left is not.
    const glm::ivec3 filled = at({540 + 50, 960 + 50});
    const glm::ivec3 open = at({540 - 50, 960 + 50});
    // Both colours of the countdown have full red, while the picture's red is only about 160 here
    // and about 92 at the other point, so red alone tells the two apart. The points lie 45 and 315
    // degrees clockwise from the top, and the fill ends at 252.
    EXPECT_GT(filled.r, 240);
    EXPECT_LT(open.r, 200) << "the raw picture shows through the unfilled sector";
    scene.Clear();
    Screen::SetWindowSize({1080, 1920});
}

// Preparing the first frame writes no pixel, and the frame drawn after it is the one drawn without it.
TEST(PanelPicture, PreparedFirstFrameChangesNoPixel) {
    Screen::SetWindowSize(kWindow);
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    Scene scene;
    scene.MakeCurrent();
    BuildSamplePanel(scene);
    const glm::vec4 background{0.2f, 0.4f, 0.6f, 1.0f};

    gl.Clear(background);
    // The reference comes from a renderer of its own, so the one tested below has drawn nothing
    // before it is prepared.
    UiRenderer unprepared;
    unprepared.DrawCanvases(kWindow);
    const std::vector<std::uint8_t> expected = gl.Read();

    // Preparing draws on the window's framebuffer, as the frames do.
    gl.ClearWindow(background);
    // Read back instead of worked out from the colour, so the comparison holds whatever rounding
    // the window's framebuffer applies.
    const std::vector<std::uint8_t> cleared = gl.ReadWindow();
    UiRenderer prepared;
    prepared.PrepareFirstFrame(kWindow);
    EXPECT_TRUE(gl.ReadWindow() == cleared);
    // Binds the offscreen framebuffer again after the work on the window's, and gives it the
    // background the reference started from.
    gl.Clear(background);
    prepared.DrawCanvases(kWindow);
    EXPECT_TRUE(gl.Read() == expected);
    scene.Clear();
    Screen::SetWindowSize({1080, 1920});
}

}  // namespace
}  // namespace jv

namespace jv {
namespace {

TEST(DebugGuiDrawing, PanelsDrawOffscreenAndRunHeadless) {
    // Headless first: the frame runs and finishes with no context.
    DebugGui::BeginFrame({540, 960}, 1.0f / 60.0f);
    ImGui::Begin("Stats");
    ImGui::Text("frame %d", 1);
    ImGui::End();
    DebugGui::EndFrame();
    // Ends the headless run before a context exists, so the second half starts afresh with one.
    DebugGui::Shutdown();

    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok());
    gl.Clear({0, 0, 0, 1});
    DebugGui::BeginFrame(kWindow, 1.0f / 60.0f);
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(200, 100));
    ImGui::Begin("Stats");
    ImGui::Text("frame %d", 2);
    ImGui::End();
    DebugGui::EndFrame();
    const std::vector<std::uint8_t> pixels = gl.Read();
    // Pixel (100, 60) lies inside the ImGui window, which spans 10 to 210 across and 10 to 110
    // down. ImGui counts y from the top, as the buffer does, so nothing is flipped.
    const std::size_t inside = (static_cast<std::size_t>(60) * kWindow.x + 100) * 4;
    EXPECT_GT(pixels[inside] + pixels[inside + 1] + pixels[inside + 2], 0) << "the panel covers the black";
    // Called while gl is still in scope, so the context outlives whatever the debug GUI has to
    // release.
    DebugGui::Shutdown();
}

}  // namespace
}  // namespace jv
