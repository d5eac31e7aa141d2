/*
 * Opens a display and a renderer for a test, draws frames through them and turns the result into
 * pixels a test can compare. A test calls Open first, since the drawing and pixel helpers
 * dereference what it creates. Draw returns the bytes that Pixel indexes, and OnScreen gives the
 * position to look up for a world point.
 */
#pragma once
// An off-screen display for renderer tests, and functions to read the picture back.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/ReferenceShapes.h"
#include "engine/render/Renderer.h"

namespace jv::testing {

class RenderFixture : public ::testing::Test {
protected:
    void Open(glm::ivec2 size) {
        std::string error;
        _display = Display::Open({.size = size, .resizable = false}, error);
        if (!_display) {
            // The skip returns from this function only, so the calling test must check _display
            // and return itself.
            GTEST_SKIP() << "no off-screen display: " << error;
        }
        _renderer = std::make_unique<Renderer>();
    }
    void TearDown() override {
        // The renderer goes first, while the display it drew to still exists.
        _renderer.reset();
        _display.reset();
    }

    // Draws the frame and returns the screen, rows top first.
    std::vector<std::uint8_t> Draw(const RenderFrame& frame) {
        _renderer->Render(frame, _display->DrawableSize());
        _renderer->EndFrame();
        return _display->ReadPixels();
    }

    glm::ivec3 Pixel(const std::vector<std::uint8_t>& rgba, glm::ivec2 at) const {
        const glm::ivec2 size = _display->DrawableSize();
        // Four bytes a pixel, row by row: in a picture 96 wide, {2, 2} starts at (2 * 96 + 2) * 4
        // = 776. Nothing checks the range.
        const std::size_t i = (static_cast<std::size_t>(at.y) * static_cast<std::size_t>(size.x) + at.x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    // Where a world point lands on screen, in pixels from the top left.
    glm::ivec2 OnScreen(const CameraView& camera, glm::vec3 world) const {
        const glm::vec4 clip = camera.projection * camera.view * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 size{_display->DrawableSize()};
        // Y is flipped because clip space points up and rows count down: ndc y 1 gives row 0, and
        // 0 gives the middle.
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * size.x), static_cast<int>((0.5f - ndc.y * 0.5f) * size.y)};
    }

public:
    static CameraView LookAt(glm::vec3 eye, glm::vec3 target, float fovDegrees, glm::ivec2 size) {
        CameraView camera;
        camera.view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        // The field of view is vertical; depth runs from -1 to 1 between 0.3 and 200 units.
        camera.projection = glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, 0.3f, 200.0f);
        return camera;
    }

    static Material Unlit(glm::vec3 colour) { return {.tint = {colour, 1.0f}, .unlit = true, .fog = false}; }

protected:
    std::unique_ptr<Display> _display;
    std::unique_ptr<Renderer> _renderer;
};

inline int Saturation(glm::ivec3 c) {
    // Zero for any grey; {255, 55, 55} gives 200.
    return glm::max(c.r, glm::max(c.g, c.b)) - glm::min(c.r, glm::min(c.g, c.b));
}

}  // namespace jv::testing
