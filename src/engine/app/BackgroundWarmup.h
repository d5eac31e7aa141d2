#pragma once
// Warms the drawing programs on threads of their own, before the frame thread draws with them.
//
// The software rasteriser makes a program's machine code at its first draw in each pipeline state and
// keeps it in its on-disk shader cache, where every context of the process finds it: 1-25 ms to load,
// where making it costs 100-460 ms. Each thread here binds a context of its own (Display::OpenWorker),
// with a scene renderer and an interface renderer, and leads their warm-ups (engine/render/ProgramWarmup.h,
// engine/ui/UiWarmup.h); the frame thread's renderers follow, drawing each item once a leader has.
//
// The first thread starts with a frame like a loading screen's: sky, shadows, a lit ground and smoothing,
// the fixed programs every first frame draws; the others start on the interface's lists, which it then
// joins. WaitForFirstFrame lets start-up wait for these. Then the threads take the scene's variants, one
// item at a time, in the order a level tends to need them.
//
// Where no second context can be made, Start returns null and the frame thread warms alone. The threads
// end by themselves once everything is warm; destroying this earlier stops them after their current
// item, and the frame thread's renderers then warm what is left alone.

#include <chrono>
#include <memory>

#include <glm/glm.hpp>

namespace jv {

class Display;
class Renderer;
class UiRenderer;

struct BackgroundWarmupSettings {
    int threads = 3;
    glm::ivec2 screenSize{540, 960};  // the frame thread's drawable, pixels
};

class BackgroundWarmup {
public:
    // Call with the display's context current, before the renderers' first draw.
    static std::unique_ptr<BackgroundWarmup> Start(const Display& display, Renderer& renderer, UiRenderer& ui,
                                                   const BackgroundWarmupSettings& settings = {});
    ~BackgroundWarmup();
    BackgroundWarmup(const BackgroundWarmup&) = delete;
    BackgroundWarmup& operator=(const BackgroundWarmup&) = delete;

    // Waits at most `limit` for the first frame's programs (the fixed ones and the interface's); true when
    // they are warm, or when the threads have ended without.
    bool WaitForFirstFrame(std::chrono::milliseconds limit);
    // True once every thread has ended.
    bool Finished() const;

private:
    struct State;
    explicit BackgroundWarmup(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

}  // namespace jv
