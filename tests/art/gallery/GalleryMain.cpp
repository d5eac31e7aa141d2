// gallery DIR: writes the art kit's sheets into DIR and lists them.
// gallery --time [msaa|fxaa|none]: builds and draws the stall scene, its guests and park moving as in play,
// and prints the medians.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/gallery/GallerySheets.h"

namespace {

constexpr int kBuilds = 20;
constexpr int kFrames = 70;

int Time(const std::string& antiAliasing) {
    std::string error;
    const jv::AntiAliasing mode = antiAliasing == "none"   ? jv::AntiAliasing::None
                                  : antiAliasing == "fxaa" ? jv::AntiAliasing::Fxaa
                                                           : jv::AntiAliasing::Msaa4;
    const art::gallery::StallTimings t = art::gallery::TimeStallScene(kBuilds, kFrames, mode, error);
    if (!error.empty()) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    std::printf(
        "{\"buildMs\": %.2f, \"drawMs\": %.2f, \"triangles\": %zu, \"drawCalls\": %zu, \"spheresMs\": %.2f, "
        "\"spheresCpuMs\": %.2f}\n",
        t.buildMs, t.drawMs, t.triangles, t.drawCalls, t.spheresMs, t.spheresCpuMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gallery DIR | gallery --time [msaa|fxaa|none]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (std::string(argv[1]) == "--time") {
        return Time(argc == 3 ? argv[2] : "msaa");
    }
    std::filesystem::create_directories(argv[1]);
    const art::gallery::GalleryResult result = art::gallery::WriteGallerySheets(argv[1]);
    for (const std::string& path : result.files) {
        std::printf("%s\n", path.c_str());
    }
    if (!result.error.empty()) {
        std::fprintf(stderr, "gallery: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
