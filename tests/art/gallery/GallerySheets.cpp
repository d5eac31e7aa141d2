#include "art/gallery/GallerySheets.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/Guest.h"
#include "art/MeshBuilder.h"
#include "art/gallery/PreviewCanvas.h"

namespace art::gallery {
namespace {

using preview::PreviewCamera;
using preview::PreviewCanvas;

jv::MeshData Floor() {
    MeshBuilder b{1.0f};
    b.Lathe({.profile = {{0.0f, -0.1f}, {30.0f, -0.1f}, {30.0f, -0.1f}, {30.0f, 0.0f}, {30.0f, 0.0f}, {0.0f, 0.0f}},
             .colour = Palette::Paving.light,
             .segments = 40});
    return b.Build();
}

std::string MoodSheet(const std::string& directory) {
    PreviewCanvas canvas(1600, 640, LightPreset{});
    canvas.SetCamera(
        PreviewCamera{.position = {0.0f, 2.2f, -7.5f}, .target = {0.0f, 0.9f, 0.0f}, .verticalFovDegrees = 30.0f});
    canvas.Draw(Floor(), glm::mat4(1.0f));
    for (int m = 0; m < kMoodCount + 1; ++m) {
        Mood mood = static_cast<Mood>(m % kMoodCount);
        GuestLook look = GuestLook::FromSeed(static_cast<std::uint32_t>(m + 11));
        float x = (float(m) - 3.5f) * 1.15f;
        canvas.Draw(BuildGuest(look, mood, 1.0f), glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f}));
    }
    std::string path = directory + "/guests-moods.png";
    canvas.WritePng(path);
    return path;
}

}  // namespace

std::vector<std::string> WriteGallerySheets(const std::string& directory) {
    return {MoodSheet(directory)};
}

}  // namespace art::gallery
