// Prints the reference scene's and the empty frame's timings as one JSON line. Runs off screen unless a
// video driver is chosen: SDL_VIDEODRIVER=offscreen is set when the caller set none. `render_bench empty
// [FRAMES] [passes|swap]` times the empty frame alone, over FRAMES frames (for a profiler); with `passes`
// each pass's median wall and processor time too, with `swap` each frame swapped to the display as well.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Display.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"

namespace {

void PrintPasses(const char* name, const jv::PassTimes& ms) {
    std::printf(", \"%s\": {\"shadows\": %.2f, \"opaque\": %.2f, \"sky\": %.2f, \"post\": %.2f, \"overlay\": %.2f}",
                name, ms.shadows, ms.opaque, ms.sky, ms.post, ms.overlay);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    jv::FrameBenchSettings settings;
    const bool emptyOnly = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    if (emptyOnly && argc > 2) {
        settings.timedFrames = std::max(1, std::atoi(argv[2]));
    }
    const std::string mode = emptyOnly && argc > 3 ? argv[3] : "";
    settings.timePasses = mode == "passes";
    std::string error;
    auto display = jv::Display::Open({.size = settings.size, .resizable = false}, error);
    if (!display) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    if (mode == "swap") {
        settings.present = [&display] { display->Swap(); };
    }
    if (emptyOnly) {
        jv::Renderer renderer;
        const jv::EmptyFrameBenchResult empty = jv::RenderEmptyFrameBench(renderer, settings);
        std::printf("{\"emptyFrameMs\": %.2f, \"emptyFrameCpuMs\": %.2f", empty.frameMs, empty.frameCpuMs);
        if (settings.timePasses) {
            PrintPasses("passMs", empty.passMs);
            PrintPasses("passCpuMs", empty.passCpuMs);
        }
        std::printf("}\n");
        return 0;
    }
    jv::SpheresBenchResult result;
    jv::EmptyFrameBenchResult empty;
    {
        jv::Renderer renderer;
        result = jv::RenderSpheresBench(renderer, settings);
    }
    {
        jv::Renderer renderer;
        empty = jv::RenderEmptyFrameBench(renderer, settings);
    }
    std::printf(
        "{\"frameMs\": %.2f, \"triangles\": %zu, \"drawCalls\": %zu, \"emptyFrameMs\": %.2f, \"emptyFrameCpuMs\": "
        "%.2f}\n",
        result.frameMs, result.triangles, result.drawCalls, empty.frameMs, empty.frameCpuMs);
    return 0;
}
