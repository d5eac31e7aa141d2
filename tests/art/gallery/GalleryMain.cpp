// gallery DIR: writes the art kit's sheets into DIR and lists them.
// gallery --time: builds and draws the stall scene and prints the medians.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/gallery/GallerySheets.h"

namespace {

constexpr int kBuilds = 20;
constexpr int kFrames = 70;

int Time() {
    std::string error;
    const art::gallery::StallTimings t = art::gallery::TimeStallScene(kBuilds, kFrames, error);
    if (!error.empty()) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    std::printf("{\"buildMs\": %.2f, \"drawMs\": %.2f, \"triangles\": %zu, \"drawCalls\": %zu}\n", t.buildMs, t.drawMs,
                t.triangles, t.drawCalls);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery DIR | gallery --time\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (std::string(argv[1]) == "--time") {
        return Time();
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
