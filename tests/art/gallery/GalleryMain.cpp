// gallery DIR: writes the art kit's sheets into DIR and lists them.
#include <cstdio>
#include <filesystem>

#include "art/gallery/GallerySheets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery DIR\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    for (const std::string& path : art::gallery::WriteGallerySheets(argv[1])) {
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
