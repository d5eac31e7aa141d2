#pragma once
// Pictures of a running mini-game for the eye, drawn by the game's renderer on an off-screen display:
// the scene, then the interface over it, as the game draws a frame. A test takes them only when the
// environment names a folder (JV_SHOTS); without a graphics context it takes none.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "art/Effects.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/platform/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace minigametest {

class RidePictures {
public:
    static std::unique_ptr<RidePictures> FromEnvironment(glm::ivec2 size = {540, 960}) {
        if (const char* wanted = std::getenv("JV_SHOT_SIZE");
            wanted && std::sscanf(wanted, "%dx%d", &size.x, &size.y) != 2) {
            size = {540, 960};
        }
        const char* folder = std::getenv("JV_SHOTS");
        if (!folder || !*folder) {
            return nullptr;
        }
        std::string error;
        auto display = jv::Display::Open({.size = size, .title = "shots", .resizable = false}, error);
        if (!display) {
            return nullptr;
        }
        std::filesystem::create_directories(folder);
        return std::unique_ptr<RidePictures>(new RidePictures(std::move(display), folder));
    }

    void Shoot(const std::string& name) {
        const glm::ivec2 size = _display->DrawableSize();
        jv::Screen::SetWindowSize(size);
        jv::SceneDrawer::Build(_frame);
        art::AppendEffects(_frame);
        _renderer.Render(_frame, size);
        _renderer.BeginOverlay();
        _ui.DrawCanvases(size);
        _renderer.EndFrame();
        jv::WritePng(_folder + "/" + name + ".png", size, _display->ReadPixels());
        std::printf("%s: %zu triangles, %zu draws\n", name.c_str(), _renderer.Stats().triangles,
                    _renderer.Stats().drawCalls);
    }

private:
    RidePictures(std::unique_ptr<jv::Display> display, std::string folder)
        : _display(std::move(display)), _folder(std::move(folder)) {}

    std::unique_ptr<jv::Display> _display;
    std::string _folder;
    jv::Renderer _renderer;
    jv::UiRenderer _ui;
    jv::RenderFrame _frame;
};

}  // namespace minigametest
