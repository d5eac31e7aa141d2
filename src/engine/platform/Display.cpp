/*
 * Opens the SDL window with its OpenGL ES context, reads its pixels back, and makes a second EGL
 * context for a worker thread. Display::Open brings up video, window and context in that order and
 * stores each in the object at once, so after a failure part way the destructor undoes just what
 * was made. Each context gets a serial of its own, and the code that makes one current or lets it
 * go sets the current serial to match. OpenWorker takes the EGL display and configuration from the
 * calling thread's current context.
 */
#include "engine/platform/Display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/ContextSerial.h"

namespace jv {

namespace {

// GL entry points are looked up through SDL so this library needs no GL link of its own.
using ReadPixelsFunction = void (*)(int, int, int, int, unsigned, unsigned, void*);
using FinishFunction = void (*)();
using PixelStoreFunction = void (*)(unsigned, int);
// Values from the GL headers, written out because none is included here.
constexpr unsigned GlRgba = 0x1908;
constexpr unsigned GlUnsignedByte = 0x1401;
constexpr unsigned GlPackAlignment = 0x0D05;

template <typename Function>
Function Lookup(const char* name) {
    // The result is null when SDL cannot find the name, so callers test it before use.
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

// A worker's surface is never shown: the formats matter, not the size.
constexpr EGLint WorkerSurfaceSide = 16;

bool HasExtension(EGLDisplay display, const char* name) {
    // A failed query gives null, which counts as the extension being absent.
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    return extensions && std::strstr(extensions, name);
}

// The configuration the current context was made with.
EGLConfig CurrentConfig(EGLDisplay display, EGLContext context) {
    // EGL reports only the number of a context's configuration, so the handle has to be looked up
    // by that number. The number is unique within a display, so exactly one match is expected.
    EGLint id = 0;
    if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id)) {
        return nullptr;
    }
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1) {
        return nullptr;
    }
    return config;
}

// A small off-screen surface of the configuration's formats, or none where the driver draws without one.
EGLSurface WorkerSurface(EGLDisplay display, EGLConfig config) {
    EGLint kinds = 0;
    eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds);
    // Not every configuration supports off-screen pbuffers. Where this one does not, OpenWorker
    // goes on only if the driver can make a context current without a surface.
    if (kinds & EGL_PBUFFER_BIT) {
        const EGLint size[] = {EGL_WIDTH, WorkerSurfaceSide, EGL_HEIGHT, WorkerSurfaceSide, EGL_NONE};
        return eglCreatePbufferSurface(display, config, size);
    }
    return EGL_NO_SURFACE;
}

}  // namespace

// Either handle may still be empty, because OpenWorker drops a half-built worker when a later step
// fails.
WorkerContext::~WorkerContext() {
    if (_surface != EGL_NO_SURFACE) {
        eglDestroySurface(_display, _surface);
    }
    if (_context != EGL_NO_CONTEXT) {
        eglDestroyContext(_display, _context);
    }
}

// The serial changes only after the context is current, so a failed Bind leaves the previous one
// in place.
bool WorkerContext::Bind() {
    if (eglMakeCurrent(_display, _surface, _surface, _context) != EGL_TRUE) {
        return false;
    }
    SetCurrentContextSerial(_serial);
    return true;
}

// Must run on the thread that called Bind, since EGL keeps the current context per thread.
// eglReleaseThread then frees what EGL holds for that thread.
void WorkerContext::Unbind() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    SetCurrentContextSerial(0);
    eglReleaseThread();
}

std::unique_ptr<WorkerContext> Display::OpenWorker(std::string& error) const {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT) {
        error = "the display's context is not current";
        return nullptr;
    }
    const EGLConfig config = CurrentConfig(display, current);
    if (!config) {
        error = "the display's configuration is unknown";
        return nullptr;
    }
    // Owned from here on, so the early returns below also destroy a surface already made.
    std::unique_ptr<WorkerContext> worker(new WorkerContext());
    worker->_display = display;
    worker->_surface = WorkerSurface(display, config);
    if (worker->_surface == EGL_NO_SURFACE && !HasExtension(display, "EGL_KHR_surfaceless_context")) {
        error = "no surface for a second context";
        return nullptr;
    }
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // EGL_NO_CONTEXT as the share argument is what keeps textures, buffers and programs separate
    // from the display's context.
    worker->_context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (worker->_context == EGL_NO_CONTEXT) {
        error = "no second OpenGL ES 3 context";
        return nullptr;
    }
    worker->_serial = NewContextSerial();
    return worker;
}

void RequestEsContext() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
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

std::unique_ptr<Display> Display::Open(const DisplaySettings& settings, std::string& error) {
    std::unique_ptr<Display> display(new Display());
    // Video that is already running belongs to someone else. Only when it is started here does
    // _ownsVideo make the destructor shut it down.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video: ") + SDL_GetError();
            return nullptr;
        }
        display->_ownsVideo = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    display->_offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL picks the window's pixel format from these attributes, so they must be set before
    // SDL_CreateWindow.
    RequestEsContext();
    KeepLargeBlocksInHeap();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable && !display->_offscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    // Each side is raised to at least 1: a size of 0 x 960 becomes 1 x 960.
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
    display->_serial = NewContextSerial();
    SetCurrentContextSerial(display->_serial);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return display;
}

// Tears down in the reverse order of Open. The context is let go before it is deleted, and the
// window it draws to outlives it.
Display::~Display() {
    if (_context) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), nullptr);
        SetCurrentContextSerial(0);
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
    // An empty result means no picture could be read, either for want of a GL function or because
    // the drawable has no area.
    if (!readPixels || !pixelStore || size.x <= 0 || size.y <= 0) {
        return {};
    }
    // Four bytes a pixel, so a drawable 540 wide has rows of 2160 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size.y));
    // Rows must be packed without padding to fit the buffer. With an alignment of 8, a row of 3
    // pixels would take 16 bytes instead of 12 and the read could run past the end. The setting
    // stays in force after the call.
    pixelStore(GlPackAlignment, 1);
    readPixels(0, 0, size.x, size.y, GlRgba, GlUnsignedByte, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < size.y; ++row) {
        // GL hands over the bottom row first, so the rows are copied in reverse: at a height of
        // 960, row 0 of the result comes from row 959.
        const auto from =
            bottomUp.begin() + static_cast<std::ptrdiff_t>(size.y - 1 - row) * static_cast<std::ptrdiff_t>(rowBytes);
        std::copy_n(from, rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(rowBytes));
    }
    return topDown;
}

void Display::Finish() const {
    // Without glFinish the call returns at once and waits for nothing.
    if (const auto finish = Lookup<FinishFunction>("glFinish")) {
        finish();
    }
}

}  // namespace jv
