#pragma once
// The window and its OpenGL ES 3 context.
//
// Open makes a resizable window (540 x 960 by default) or, under SDL_VIDEODRIVER=offscreen, an
// off-screen surface of the same kind; both give an EGL OpenGL ES 3 context, current on the
// calling thread, with vsync off. When no video is available at all Open returns null and the
// game runs on without drawing: nothing else requires a Display.
//
// ReadPixels returns the back buffer as RGBA rows, top row first, for pictures; call it after
// drawing and before Swap. Finish waits for the GPU, for timing frames.
//
// OpenWorker makes a second context for another thread: see WorkerContext.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace jv {

struct DisplaySettings {
    glm::ivec2 size{540, 960};  // window pixels
    std::string title = "Joyvanta!";
    bool resizable = true;
    bool vsync = false;
};

// A second context on the display's EGL display and configuration, for work on a thread of its own. It
// shares no objects with the display's context: what it leaves behind is the driver's, such as the
// machine code of the programs it drew with, kept in the driver's on-disk shader cache. Bind makes it
// current on the calling thread, with a small surface of the display's pixel formats (or none, where the
// driver allows that); Unbind lets it go. Destroy it only after its thread has let it go.
class WorkerContext {
public:
    ~WorkerContext();
    WorkerContext(const WorkerContext&) = delete;
    WorkerContext& operator=(const WorkerContext&) = delete;

    bool Bind();
    void Unbind();

private:
    friend class Display;
    WorkerContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    std::uint64_t _serial = 0;
};

// Asks SDL for the context every display and test makes: OpenGL ES 3 through EGL (the renderer finds
// the current context through EGL, so a context made through GLX under X11 draws nothing), 8 bits a
// colour channel, a 24-bit depth buffer, double-buffered. Call before the window is made.
void RequestEsContext();

class Display {
public:
    // Null, with the reason in error, when there is no video or no ES 3 context.
    static std::unique_ptr<Display> Open(const DisplaySettings& settings, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void Swap();
    // Pixels of the drawable, which may differ from the window's size on high-density screens.
    glm::ivec2 DrawableSize() const;
    std::vector<std::uint8_t> ReadPixels() const;
    void Finish() const;
    bool Offscreen() const { return _offscreen; }
    // The SDL window, for input and the UI's platform hooks (an SDL_Window*).
    void* NativeWindow() const { return _window; }
    // A context for another thread; call with this display's context current. Null, with the reason in
    // error, when the driver makes none.
    std::unique_ptr<WorkerContext> OpenWorker(std::string& error) const;

private:
    Display() = default;

    void* _window = nullptr;
    void* _context = nullptr;
    std::uint64_t _serial = 0;
    bool _offscreen = false;
    bool _ownsVideo = false;
};

}  // namespace jv
