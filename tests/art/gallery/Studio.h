#pragma once
// Takes pictures of the scene with the game's renderer on an off-screen display, and pastes them
// into sheets. One studio holds one graphics context for its whole life: the kit's shared meshes
// keep their GPU buffers on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/Display.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace art::gallery {

struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;  // rows top first

    static Picture Blank(glm::ivec2 size, glm::u8vec4 colour);
    void Paste(const Picture& cell, glm::ivec2 topLeft);
    bool Write(const std::string& path) const;
};

struct StudioSettings {
    glm::ivec2 largest{1600, 960};  // pixels: no picture may be bigger
    jv::AntiAliasing antiAliasing = jv::AntiAliasing::Msaa4;
};

class Studio {
public:
    // Null, with the reason, when no graphics context can be made.
    static std::unique_ptr<Studio> Open(const StudioSettings& settings, std::string& error);

    // Draws the scene as it stands (every active camera, projected for this picture's shape), and over it
    // every active canvas, laid out for a screen of the picture's shape.
    Picture Shoot(glm::ivec2 size);
    // The same, `frames` times, returning the median milliseconds of the draws (each ends in a finish).
    // `between`, if given, runs before each draw, untimed: it moves the scene on by a frame.
    double TimeDraws(glm::ivec2 size, int frames, const std::function<void()>& between = {});
    const jv::RenderStats& Stats() const { return _renderer.Stats(); }
    // The renderers' reference scene at 540 x 960, median milliseconds.
    jv::SpheresBenchResult TimeSpheres();

private:
    Studio(std::unique_ptr<jv::Display> display, const StudioSettings& settings)
        : _display(std::move(display)), _settings(settings) {}
    void Draw(glm::ivec2 size);
    void DrawCanvases(glm::ivec2 size);

    std::unique_ptr<jv::Display> _display;
    StudioSettings _settings;
    jv::Renderer _renderer;
    jv::UiRenderer _interface;
    jv::RenderFrame _frame;
};

}  // namespace art::gallery
