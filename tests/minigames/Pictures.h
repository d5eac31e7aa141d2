#pragma once
// Pictures of a running mini-game for looking at: set JV_PICTURES to a folder and the picture tests
// draw the scene off screen and write PNG files there; without it they are skipped. One window of the
// largest size is opened; a picture of a smaller size is drawn into its bottom-left corner and cut out,
// so that the same run can be seen at 9:16, 9:21 and 3:4.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "art/Effects.h"
#include "engine/base/Screen.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/platform/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace minigametest {

inline constexpr glm::ivec2 kPortrait{540, 960};  // 9:16
inline constexpr glm::ivec2 kTall{540, 1260};     // 9:21
inline constexpr glm::ivec2 kWide{720, 960};      // 3:4

class Pictures {
public:
    static const char* Folder() { return std::getenv("JV_PICTURES"); }

    // False, with the reason, when there is no graphics context.
    bool Open(std::string& error, glm::ivec2 largest = {720, 1260}) {
        _display = jv::Display::Open({.size = largest, .resizable = false}, error);
        if (!_display) {
            return false;
        }
        _renderer = std::make_unique<jv::Renderer>();
        _ui = std::make_unique<jv::UiRenderer>();
        return true;
    }

    void Shot(const std::string& name, glm::ivec2 size = kPortrait) {
        static jv::RenderFrame frame;
        size = glm::min(size, _display->DrawableSize());
        jv::Screen::SetWindowSize(size);
        jv::SceneDrawer::Build(frame);
        art::AppendEffects(frame);
        _renderer->Render(frame, size);
        _renderer->BeginOverlay();
        _ui->DrawCanvases(size);
        _renderer->EndFrame();
        jv::WritePng(std::string(Folder()) + "/" + name + ".png", size, Cut(size));
        _display->Swap();
    }

private:
    // The picture sits in the bottom-left corner of the window; rows come top first.
    std::vector<std::uint8_t> Cut(glm::ivec2 size) const {
        const std::vector<std::uint8_t> screen = _display->ReadPixels();
        const glm::ivec2 whole = _display->DrawableSize();
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(size.x * size.y) * 4);
        for (int y = 0; y < size.y; ++y) {
            const auto source = screen.begin() + static_cast<std::ptrdiff_t>(((whole.y - size.y + y) * whole.x) * 4);
            std::copy_n(source, size.x * 4, picture.begin() + static_cast<std::ptrdiff_t>(y * size.x * 4));
        }
        return picture;
    }

    std::unique_ptr<jv::Display> _display;
    std::unique_ptr<jv::Renderer> _renderer;
    std::unique_ptr<jv::UiRenderer> _ui;
};

}  // namespace minigametest
