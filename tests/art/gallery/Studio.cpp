/*
 * Renders the current scene and its canvases on an off-screen display, then returns the result as
 * pictures or as timings. Opening creates the display, whose drawable size caps each shot. A shot
 * draws one frame, reads the screen back and cuts out the part that was drawn; such pictures can
 * be pasted into a larger blank one and written as a PNG. Timing runs the same drawing path
 * without the read-back.
 */
#include "art/gallery/Studio.h"

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>

#include "art/Effects.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

namespace art::gallery {

Picture Picture::Blank(glm::ivec2 size, glm::u8vec4 colour) {
    Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        std::copy_n(&colour[0], 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return picture;
}

// Copies the cell's pixels, alpha included, without blending, and cuts off whatever falls outside
// this picture. A 100-wide cell pasted at x = -30 into an 80-wide picture copies its columns 30 to
// 99 into columns 0 to 69.
void Picture::Paste(const Picture& cell, glm::ivec2 topLeft) {
    for (int y = 0; y < cell.size.y; ++y) {
        const int row = topLeft.y + y;
        const int from = std::max(0, -topLeft.x);
        const int to = std::min(cell.size.x, size.x - topLeft.x);
        // An empty span must be skipped here, since the copy below would otherwise start outside
        // the row.
        if (row < 0 || row >= size.y || from >= to) {
            continue;
        }
        const auto source = cell.rgba.begin() + static_cast<std::ptrdiff_t>((y * cell.size.x + from) * 4);
        const auto target = rgba.begin() + static_cast<std::ptrdiff_t>((row * size.x + topLeft.x + from) * 4);
        std::copy_n(source, (to - from) * 4, target);
    }
}

bool Picture::Write(const std::string& path) const {
    return jv::WritePng(path, size, rgba);
}

// Returns null when the display cannot be opened; callers must check before use.
std::unique_ptr<Studio> Studio::Open(const StudioSettings& settings, std::string& error) {
    auto display = jv::Display::Open({.size = settings.largest, .title = "gallery", .resizable = false}, error);
    if (!display) {
        return nullptr;
    }
    return std::unique_ptr<Studio>(new Studio(std::move(display), settings));
}

// Screen holds shared state, so the size has to be set before the mesh is built and put back only
// after Screen::Size() has been read for the draw.
void Studio::DrawCanvases(glm::ivec2 size) {
    // The canvases lay out for a window of the picture's size, then the screen goes back to the reference.
    jv::Screen::SetWindowSize(size);
    jv::UiMesh mesh;
    jv::UiSystem::BuildMesh(mesh);
    _interface.Draw(mesh, _display->DrawableSize(), glm::vec4(0, 0, size.x, size.y), jv::Screen::Size());
    jv::Screen::SetWindowSize(
        {static_cast<int>(jv::Screen::kReferenceWidth), static_cast<int>(jv::Screen::kReferenceHeight)});
}

void Studio::Draw(glm::ivec2 size) {
    jv::SceneDrawer::Build(_frame);
    AppendEffects(_frame);
    _frame.lighting.antiAliasing = _settings.antiAliasing;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const auto& cameras = jv::Camera::AllActive();
    // Pairs cameras by index, so the frame must list them in the same order as AllActive. The
    // projection is replaced to suit the picture's own shape: 540 x 960 gives an aspect of 0.5625.
    for (std::size_t i = 0; i < _frame.cameras.size() && i < cameras.size(); ++i) {
        const jv::CameraSettings& camera = cameras[i]->settings;
        _frame.cameras[i].projection =
            glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    }
    _renderer.Render(_frame, size);
    DrawCanvases(size);
    _renderer.EndFrame();
}

// The result can be smaller than asked for, so callers should go by the returned picture's size.
Picture Studio::Shoot(glm::ivec2 size) {
    size = glm::min(size, _display->DrawableSize());
    Draw(size);
    const std::vector<std::uint8_t> screen = _display->ReadPixels();
    const glm::ivec2 whole = _display->DrawableSize();
    Picture picture{size, {}};
    picture.rgba.resize(static_cast<std::size_t>(size.x * size.y) * 4);
    // The picture sits in the bottom-left corner of the screen; rows come top first.
    for (int y = 0; y < size.y; ++y) {
        // Skips the rows above the picture: on a 1000-high screen a 960-high picture starts at row
        // 40.
        const auto source = screen.begin() + static_cast<std::ptrdiff_t>(((whole.y - size.y + y) * whole.x) * 4);
        std::copy_n(source, size.x * 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * size.x * 4));
    }
    return picture;
}

double Studio::TimeDraws(glm::ivec2 size, int frames, const std::function<void()>& between) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        if (between) {
            // Runs before the clock starts, so moving the scene on is not counted.
            between();
        }
        const auto start = std::chrono::steady_clock::now();
        Draw(size);
        // Finishing inside the timed span makes its cost part of the frame's time.
        _renderer.Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (ms.empty()) {
        return 0.0;
    }
    // Takes the median, so a single slow frame hardly shifts the result. With an even count it is
    // the upper middle value: 1, 2, 3 and 4 ms give 3.
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace art::gallery

namespace art::gallery {

// Uses the same renderer as the scene draws, so the two timings can be compared.
jv::SpheresBenchResult Studio::TimeSpheres() {
    return jv::RenderSpheresBench(_renderer);
}

}  // namespace art::gallery
