#include "art/gallery/GallerySheets.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/Guest.h"
#include "art/GuestClips.h"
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

std::string FaceSheet(const std::string& directory) {
    constexpr int kCell = 300;
    PreviewCanvas canvas(kCell * kMoodCount, kCell, LightPreset{});
    for (int m = 0; m < kMoodCount; ++m) {
        canvas.SetCamera(
            PreviewCamera{.position = {0.0f, 1.5f, -2.6f}, .target = {0.0f, 1.1f, 0.0f}, .verticalFovDegrees = 24.0f},
            {m * kCell, 0, kCell, kCell});
        GuestLook look = GuestLook::FromSeed(static_cast<std::uint32_t>(m * 3 + 40));
        canvas.Draw(BuildGuest(look, static_cast<Mood>(m), 1.25f), glm::mat4(1.0f));
    }
    std::string path = directory + "/guests-faces.png";
    canvas.WritePng(path);
    return path;
}

// One row a clip, six frames across the clip's length.
std::string ClipSheet(const std::string& directory, int firstClip, int clipCount, const std::string& name) {
    constexpr int kCell = 180;
    constexpr int kFrames = 6;
    PreviewCanvas canvas(kCell * kFrames, kCell * clipCount, LightPreset{});
    jv::MeshData floor = Floor();
    for (int row = 0; row < clipCount; ++row) {
        const GuestClip& clip = GuestClips()[static_cast<std::size_t>(firstClip + row)];
        auto seed = static_cast<std::uint32_t>(firstClip + row + 3);
        GuestLook look = GuestLook::FromSeed(seed);
        jv::MeshData guest = BuildGuest(look, clip.mood, 0.8f);
        for (int frame = 0; frame < kFrames; ++frame) {
            canvas.SetCamera(
                PreviewCamera{
                    .position = {2.2f, 1.9f, -4.2f}, .target = {0.0f, 0.7f, 0.0f}, .verticalFovDegrees = 30.0f},
                {frame * kCell, row * kCell, kCell, kCell});
            canvas.Draw(floor, glm::mat4(1.0f));
            float time = clip.duration * float(frame) / float(clip.loops ? kFrames : kFrames - 1);
            auto palette = SkinningPalette(GuestSkeleton(look), SampleClip(clip, time));
            canvas.DrawSkinned(guest, glm::mat4(1.0f), std::vector<glm::mat4>(palette.begin(), palette.end()));
        }
    }
    std::string path = directory + "/" + name;
    canvas.WritePng(path);
    return path;
}

}  // namespace

std::vector<std::string> WriteGallerySheets(const std::string& directory) {
    return {MoodSheet(directory), FaceSheet(directory), ClipSheet(directory, 0, 6, "clips-1.png"),
            ClipSheet(directory, 6, 6, "clips-2.png"), ClipSheet(directory, 12, 6, "clips-3.png")};
}

}  // namespace art::gallery
