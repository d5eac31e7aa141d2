#pragma once
// Pictures of a running mini-game for looking at: set JV_PICTURES to a folder and the picture tests
// draw the scene off screen at 540 x 960 and write PNG files there; without it they are skipped.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/platform/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace minigametest {

class Pictures {
public:
    static const char* Folder() { return std::getenv("JV_PICTURES"); }

    // False, with the reason, when there is no graphics context.
    bool Open(std::string& error, glm::ivec2 size = {540, 960}) {
        _display = jv::Display::Open({.size = size, .resizable = false}, error);
        if (!_display) {
            return false;
        }
        jv::Screen::SetWindowSize(_display->DrawableSize());
        _renderer = std::make_unique<jv::Renderer>();
        _ui = std::make_unique<jv::UiRenderer>();
        return true;
    }

    void Shot(const std::string& name) {
        static jv::RenderFrame frame;
        jv::SceneDrawer::Build(frame);
        _renderer->Render(frame, _display->DrawableSize());
        _renderer->BeginOverlay();
        _ui->DrawCanvases(_display->DrawableSize());
        _renderer->EndFrame();
        jv::WritePng(std::string(Folder()) + "/" + name + ".png", _display->DrawableSize(), _display->ReadPixels());
        _display->Swap();
    }

private:
    std::unique_ptr<jv::Display> _display;
    std::unique_ptr<jv::Renderer> _renderer;
    std::unique_ptr<jv::UiRenderer> _ui;
};

}  // namespace minigametest
