#pragma once
// Pictures of a mini-game as the player sees it, drawn offscreen with the game's renderers: the scene and
// then the canvases, at the three screen shapes the look checks (9:21, 9:16 and 3:4). One graphics context
// serves every shape (the shared meshes keep their buffers on it): each picture is drawn in the corner of
// the largest framebuffer and cut out. Pictures go to $JV_SHOTS, or "minigame_shots" when that is unset; the
// triangles and draws of each 9:16 picture are printed, for the frame budget.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "art/Effects.h"
#include "art/FitWidth.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/platform/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace minigametest {
namespace shooter {

constexpr glm::ivec2 kLargest{720, 1050};
constexpr glm::ivec2 kPortrait{540, 960};

inline std::vector<std::pair<std::string, glm::ivec2>> Shapes(bool all) {
    if (!all) {
        return {{"9x16", kPortrait}};
    }
    return {{"9x21", {450, 1050}}, {"9x16", kPortrait}, {"3x4", {720, 960}}};
}

}  // namespace shooter

class PictureShooter {
public:
    PictureShooter() {
        const char* folder = std::getenv("JV_SHOTS");
        _folder = folder ? folder : "minigame_shots";
        std::string error;
        _display = jv::Display::Open({.size = shooter::kLargest, .title = "pictures", .resizable = false}, error);
        if (_display) {
            _renderer = std::make_unique<jv::Renderer>();
            _ui = std::make_unique<jv::UiRenderer>();
        }
    }

    bool Ok() const { return _display != nullptr; }
    const std::filesystem::path& Folder() const { return _folder; }

    // Draws the current frame at each shape (all three, or 9:16 only) as DIR/<name>-<shape>.png.
    bool Shoot(const std::string& name, bool allShapes = true) {
        if (!Ok()) {
            return false;
        }
        std::filesystem::create_directories(_folder);
        bool written = true;
        for (const auto& [shape, size] : shooter::Shapes(allShapes)) {
            written = Draw(size, (_folder / (name + "-" + shape + ".png")).string()) && written;
        }
        jv::Screen::SetWindowSize({1080, 1920});
        art::FitWidth::FitAll();
        return written;
    }

    // The current frame's picture at 9:16, RGBA rows, for comparing two ways of drawing one moment.
    std::vector<std::uint8_t> Picture() {
        std::vector<std::uint8_t> pixels;
        if (Ok()) {
            pixels = Render(shooter::kPortrait, "picture");
            jv::Screen::SetWindowSize({1080, 1920});
            art::FitWidth::FitAll();
        }
        return pixels;
    }

private:
    bool Draw(glm::ivec2 size, const std::string& path) { return jv::WritePng(path, size, Render(size, path)); }

    std::vector<std::uint8_t> Render(glm::ivec2 size, const std::string& label) {
        jv::Screen::SetWindowSize(size);
        art::FitWidth::FitAll();
        jv::SceneDrawer::Build(_frame);
        art::AppendEffects(_frame);
        const float ratio = static_cast<float>(size.x) / static_cast<float>(size.y);
        const auto& cameras = jv::Camera::AllActive();
        for (std::size_t i = 0; i < _frame.cameras.size() && i < cameras.size(); ++i) {
            const jv::CameraSettings& camera = cameras[i]->settings;
            _frame.cameras[i].projection =
                glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), ratio, camera.nearClip, camera.farClip);
        }
        _renderer->Render(_frame, size);
        if (size == shooter::kPortrait) {
            std::printf("%s: %zu triangles, %zu draws\n", label.c_str(), _renderer->Stats().triangles,
                        _renderer->Stats().drawCalls);
        }
        jv::UiMesh mesh;
        jv::UiSystem::BuildMesh(mesh);
        const glm::ivec2 whole = _display->DrawableSize();
        _ui->Draw(mesh, whole, glm::vec4(0, 0, size.x, size.y), jv::Screen::Size());
        const std::vector<std::uint8_t> screen = _display->ReadPixels();
        _renderer->EndFrame();
        std::vector<std::uint8_t> cut(static_cast<std::size_t>(size.x * size.y) * 4);
        for (int y = 0; y < size.y; ++y) {
            const auto from = screen.begin() + static_cast<std::ptrdiff_t>(((whole.y - size.y + y) * whole.x) * 4);
            std::copy_n(from, size.x * 4, cut.begin() + static_cast<std::ptrdiff_t>(y * size.x * 4));
        }
        return cut;
    }

    std::filesystem::path _folder;
    std::unique_ptr<jv::Display> _display;
    std::unique_ptr<jv::Renderer> _renderer;
    std::unique_ptr<jv::UiRenderer> _ui;
    jv::RenderFrame _frame;
};

}  // namespace minigametest
