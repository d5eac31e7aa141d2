// Prints the reference scene's timing as one JSON line. Runs off screen unless a video driver is
// chosen: SDL_VIDEODRIVER=offscreen is set when the caller set none.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Display.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const jv::FrameBenchSettings settings;
    std::string error;
    auto display = jv::Display::Open({.size = settings.size, .resizable = false}, error);
    if (!display) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    jv::Renderer renderer;
    const jv::SpheresBenchResult result = jv::RenderSpheresBench(renderer, settings);
    std::printf("{\"frameMs\": %.2f, \"triangles\": %zu, \"drawCalls\": %zu}\n", result.frameMs, result.triangles,
                result.drawCalls);
    return 0;
}
