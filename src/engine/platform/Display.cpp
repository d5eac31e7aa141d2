#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace jv {

namespace {

// GL entry points are looked up through SDL so this library needs no GL link of its own.
using ReadPixelsFunction = void (*)(int, int, int, int, unsigned, unsigned, void*);
using FinishFunction = void (*)();
using PixelStoreFunction = void (*)(unsigned, int);
constexpr unsigned GlRgba = 0x1908;
constexpr unsigned GlUnsignedByte = 0x1401;
constexpr unsigned GlPackAlignment = 0x0D05;

template <typename Function>
Function Lookup(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// The software rasteriser allocates and frees blocks of several megabytes every frame. Left to
// the defaults, each one is a fresh mapping and a few thousand page faults; kept in the heap, they
// cost nothing after the first frame.
void KeepLargeBlocksInHeap() {
#ifdef __GLIBC__
    constexpr int LargeBlockBytes = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
#endif
}

void RequestEsContext() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // the renderer finds its context through EGL
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplaySettings& settings, std::string& error) {
    std::unique_ptr<Display> display(new Display());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video: ") + SDL_GetError();
            return nullptr;
        }
        display->_ownsVideo = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    display->_offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    RequestEsContext();
    KeepLargeBlocksInHeap();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable && !display->_offscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    const glm::ivec2 size = glm::max(settings.size, glm::ivec2(1));
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;  // the destructor gives video back
    }
    display->_window = window;
    display->_context = SDL_GL_CreateContext(window);
    if (!display->_context) {
        error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, display->_context);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return display;
}

Display::~Display() {
    if (_context) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), nullptr);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    }
    if (_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Display::Swap() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window));
}

glm::ivec2 Display::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &size.x, &size.y);
    return size;
}

std::vector<std::uint8_t> Display::ReadPixels() const {
    const auto readPixels = Lookup<ReadPixelsFunction>("glReadPixels");
    const auto pixelStore = Lookup<PixelStoreFunction>("glPixelStorei");
    const glm::ivec2 size = DrawableSize();
    if (!readPixels || !pixelStore || size.x <= 0 || size.y <= 0) {
        return {};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size.y));
    pixelStore(GlPackAlignment, 1);
    readPixels(0, 0, size.x, size.y, GlRgba, GlUnsignedByte, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < size.y; ++row) {
        const auto from =
            bottomUp.begin() + static_cast<std::ptrdiff_t>(size.y - 1 - row) * static_cast<std::ptrdiff_t>(rowBytes);
        std::copy_n(from, rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(rowBytes));
    }
    return topDown;
}

void Display::Finish() const {
    if (const auto finish = Lookup<FinishFunction>("glFinish")) {
        finish();
    }
}

}  // namespace jv
