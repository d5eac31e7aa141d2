#include "art/gallery/GallerySheets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "art/Backdrop.h"
#include "art/Guest.h"
#include "art/GuestClips.h"
#include "art/Light.h"
#include "art/MeshBuilder.h"
#include "art/Park.h"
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
    constexpr int kCell = 360;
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

std::string PropSheet(const std::string& directory) {
    constexpr int kCell = 300;
    constexpr int kColumns = 6;
    constexpr std::array<Piece, 18> kProps{
        Piece::Tent,  Piece::Tree,  Piece::FerrisStand, Piece::Castle,   Piece::Lamp,  Piece::Bunting,
        Piece::Cloud, Piece::Fence, Piece::Stall,       Piece::Balloon,  Piece::Coin,  Piece::Key,
        Piece::Chest, Piece::Pump,  Piece::Mole,        Piece::MoleHole, Piece::Bench, Piece::Water};
    constexpr int kRows = (static_cast<int>(kProps.size()) + kColumns - 1) / kColumns;
    PreviewCanvas canvas(kCell * kColumns, kCell * kRows, LightPreset{});
    for (std::size_t i = 0; i < kProps.size(); ++i) {
        jv::MeshData mesh = BuildPiece(kProps[i], static_cast<std::uint32_t>(i), 1.0f);
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (const jv::MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        glm::vec3 centre = 0.5f * (low + high);
        float size = std::max({high.x - low.x, high.y - low.y, 0.3f});
        int column = static_cast<int>(i) % kColumns;
        int row = static_cast<int>(i) / kColumns;
        canvas.SetCamera(PreviewCamera{.position = centre + glm::vec3(0.35f, 0.45f, -1.6f) * size * 1.3f,
                                       .target = centre,
                                       .verticalFovDegrees = 40.0f},
                         {column * kCell, row * kCell, kCell, kCell});
        canvas.Draw(mesh, glm::mat4(1.0f));
        if (kProps[i] == Piece::FerrisStand) {
            jv::MeshData wheel = BuildPiece(Piece::FerrisWheel, 1, 1.0f);
            canvas.Draw(wheel, glm::translate(glm::mat4(1.0f), {0.0f, 4.8f, -0.1f}));
        }
    }
    std::string path = directory + "/props.png";
    canvas.WritePng(path);
    return path;
}

void DrawPlaced(PreviewCanvas& canvas, const std::vector<PlacedMesh>& placed) {
    for (const PlacedMesh& p : placed) {
        canvas.Draw(*p.mesh, p.transform);
    }
}

// The balloon stall as a mini-game would lay it out: framing stall, served guest, queue, park.
std::string StallScene(const std::string& directory, std::uint32_t seed) {
    PreviewCanvas canvas(540, 960, LightPresets::Day());
    const CameraPreset& view = CameraPresets::Stall;
    glm::vec3 eye{0.0f, view.height, -view.back};
    glm::vec3 forward{0.0f, -std::tan(glm::radians(view.pitchDownDegrees)), 1.0f};
    canvas.SetCamera(
        PreviewCamera{.position = eye, .target = eye + forward, .verticalFovDegrees = view.verticalFovDegrees});
    DrawPlaced(canvas, BuildBackdrop({.seed = seed, .detail = 0.5f, .nearEdge = 9.0f}));
    // The counter spans the bottom of the screen, the hero stands just behind it, the queue behind.
    canvas.Draw(*ParkPiece(Piece::Stall, 0, 1.0f), Place({0.0f, 0.0f, -2.0f}, Euler(0, 0, 0), {0.4f, 0.85f, 1.0f}));
    canvas.Draw(*ParkPiece(Piece::Pump, 0, 1.0f), Place({-0.42f, 0.82f, -2.2f}, Euler(0, 20, 0), glm::vec3(0.4f)));
    std::vector<std::uint32_t> queue = CrowdSeeds(seed, 5);
    const std::array<glm::vec3, 5> kSpots{
        {{0.05f, 0, -0.5f}, {0.95f, 0, 1.0f}, {-0.9f, 0, 1.6f}, {0.3f, 0, 2.6f}, {-1.6f, 0, 3.4f}}};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GuestLook look = GuestLook::FromSeed(queue[i]);
        const GuestClip& clip = GuestClipOf(i == 0 ? ClipId::Hold : (i == 3 ? ClipId::Cheer : ClipId::Idle));
        auto palette = SkinningPalette(GuestSkeleton(look), SampleClip(clip, 0.3f * float(i)));
        std::vector<glm::mat4> joints(palette.begin(), palette.end());
        float detail = i == 0 ? 1.25f : 0.7f;
        glm::mat4 at = Place(kSpots[i], Euler(0, i == 0 ? 0.0f : 15.0f * float(i % 2 ? 1 : -1), 0));
        canvas.DrawSkinned(BuildGuest(look, i == 0 ? Mood::Joy : Mood::Neutral, detail), at, joints);
        canvas.Draw(BuildGuestShadowDisc(0.5f), at);
        if (i == 0) {
            Socket hand = GuestSocketOf(look, GuestSocket::HandLeft);
            glm::vec3 handAt = at * palette[static_cast<std::size_t>(hand.joint)] * glm::vec4(hand.position, 1.0f);
            canvas.Draw(*ParkPiece(Piece::Balloon, 0, 1.25f),
                        Place(handAt + glm::vec3(0.25f, 0.85f, 0), Euler(0, 0, 16)));
        }
    }
    std::string path = directory + "/stall-" + std::to_string(seed) + ".png";
    canvas.WritePng(path);
    return path;
}

}  // namespace

std::vector<std::string> WriteGallerySheets(const std::string& directory) {
    return {MoodSheet(directory),
            FaceSheet(directory),
            ClipSheet(directory, 0, 6, "clips-1.png"),
            ClipSheet(directory, 6, 6, "clips-2.png"),
            ClipSheet(directory, 12, 6, "clips-3.png"),
            PropSheet(directory),
            StallScene(directory, 1),
            StallScene(directory, 2)};
}

}  // namespace art::gallery
