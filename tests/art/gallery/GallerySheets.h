#pragma once
// The gallery's sheets: guests in every mood, faces up close, each clip as a strip of frames, the
// props, the widgets and the stall scene, drawn by the game's renderer on an off-screen display. The playtest
// tool's gallery command calls WriteGallerySheets too.

#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace art::gallery {

struct GalleryResult {
    std::vector<std::string> files;  // the pictures written
    std::string error;               // empty when every sheet was written
};

// Writes every sheet as a PNG into `directory` (which must exist). Opens its own off-screen display:
// call it with no other graphics context alive.
GalleryResult WriteGallerySheets(const std::string& directory);

struct StallTimings {
    double buildMs = 0.0;  // building the stall scene with the kit warm, median
    double drawMs = 0.0;   // one frame at 540 x 960 with a finish, median, the guests and park moving
    std::size_t triangles = 0;
    std::size_t drawCalls = 0;
    double spheresMs = 0.0;     // the renderers' reference scene on the same context, for comparison
    double spheresCpuMs = 0.0;  // its processor time a frame, all threads
};
// Times the stall scene (after one build to warm the kit).
StallTimings TimeStallScene(int builds, int frames, jv::AntiAliasing antiAliasing, std::string& error);

}  // namespace art::gallery
