#pragma once
// Interface shapes for pixel tests: laid out in a 1080 x 1920 game drawn in a 270 x 480 window, and the
// picture of the same shapes drawn one mesh and one call each, in the order given, that the batched or
// folded forms must match.

#include <cstdint>
#include <functional>
#include <vector>

#include "OffscreenGl.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"

namespace jv::testing {

constexpr glm::ivec2 kWindow{270, 480};
constexpr vec2 kGame{1080.0f, 1920.0f};
constexpr float kPixelScale = 0.25f;  // kWindow over kGame

using AddShape = std::function<void(UiMesh&)>;

inline BoxStyle Flat(Colour colour, float radius = 0.0f) {
    return {.top = colour, .bottom = colour, .radius = radius};
}

inline UiRect At(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

inline glm::vec4 WholeWindow() {
    return {0.0f, 0.0f, kWindow.x, kWindow.y};
}

// Clears the window to `scene` and draws each shape on its own: painters' order.
inline std::vector<std::uint8_t> DrawOneByOne(OffscreenGl& gl, UiRenderer& renderer,
                                              const std::vector<AddShape>& shapes, Colour scene) {
    gl.Clear(scene);
    for (const AddShape& add : shapes) {
        UiMesh one;
        one.SetPixelScale(kPixelScale);
        add(one);
        renderer.Draw(one, kWindow, WholeWindow(), kGame);
    }
    return gl.Read();
}

}  // namespace jv::testing
