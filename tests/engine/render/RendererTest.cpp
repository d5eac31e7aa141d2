#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StillCache.h"

namespace jv::testing {
namespace {

constexpr glm::ivec2 Small{96, 128};
const glm::vec3 Red{1, 0, 0};
const glm::vec3 Green{0, 1, 0};
const glm::vec4 Backdrop{0.2f, 0.4f, 0.6f, 1.0f};

std::shared_ptr<const Mesh> Cube(float size) {
    return Mesh::Create(shapes::RoundedBox(glm::vec3(size), 0.01f, 1, {}));
}

// Adds a piece, moved by `offset`, to a mesh.
void Append(MeshData& into, const MeshData& piece, glm::vec3 offset) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    for (MeshVertex v : piece.vertices) {
        v.position += offset;
        into.vertices.push_back(v);
    }
    for (const std::uint32_t index : piece.indices) {
        into.indices.push_back(first + index);
    }
}

// A deck on four legs that stand on the ground, as one mesh: its box holds much that it does not.
MeshData DeckOnLegs(glm::vec2 deck, float height) {
    MeshData data;
    Append(data, shapes::RoundedBox({deck.x, 0.15f, deck.y}, 0.02f, 1, {}), {0, height, 0});
    for (const float x : {-0.45f * deck.x, 0.45f * deck.x}) {
        for (const float z : {-0.45f * deck.y, 0.45f * deck.y}) {
            Append(data, shapes::RoundedBox({0.1f, height, 0.1f}, 0.02f, 1, {}), {x, height * 0.5f, z});
        }
    }
    return data;
}

void ExpectColour(glm::ivec3 actual, glm::vec3 expected, const char* where) {
    const glm::ivec3 want{glm::round(expected * 255.0f)};
    EXPECT_LE(glm::abs(actual.r - want.r), 2) << where;
    EXPECT_LE(glm::abs(actual.g - want.g), 2) << where;
    EXPECT_LE(glm::abs(actual.b - want.b), 2) << where;
}

TEST(RendererWithoutContext, DrawsNothingAndDoesNotCrash) {
    ASSERT_FALSE(Renderer::HasContext());
    auto mesh = Cube(1.0f);
    RenderTexture texture({.size = {16, 16}});
    RenderFrame frame;
    frame.items.push_back({.mesh = mesh.get()});
    CameraView camera;
    camera.target = &texture;
    frame.cameras.push_back(camera);
    frame.cameras.push_back(CameraView{});
    Renderer renderer;
    renderer.Render(frame, {540, 960});
    EXPECT_EQ(renderer.Stats().drawCalls, 0u);
    EXPECT_EQ(renderer.Stats().triangles, 0u);
    EXPECT_FALSE(renderer.BeginOverlay().active);
    renderer.EndFrame();
    renderer.Finish();
    EXPECT_EQ(texture.TextureName(), 0u);
    EXPECT_TRUE(texture.ReadPixels().empty());
    EXPECT_EQ(mesh->TriangleCount(), mesh->Data().TriangleCount());
}

class RendererPicture : public RenderFixture {};

// A red cube in front of a plain backdrop; around it, things that must not show.
RenderFrame KnownScene(const std::shared_ptr<const Mesh>& cube, AntiAliasing antiAliasing, float renderScale) {
    RenderFrame frame;
    CameraView camera = RenderFixture::LookAt({0, 0, -5}, {0, 0, 0}, 40.0f, Small);
    camera.clear = CameraClear::Colour;
    camera.clearColour = Backdrop;
    camera.cullingMask = DefaultLayer;
    frame.cameras.push_back(camera);
    frame.lighting.antiAliasing = antiAliasing;
    frame.lighting.renderScale = renderScale;
    frame.lighting.shadows = false;  // plain colours, and draw counts that are easy to reason about
    frame.items.push_back({.mesh = cube.get(), .material = RenderFixture::Unlit(Red)});
    const glm::mat4 inFront = glm::translate(glm::mat4(1), {0, 0, -2});
    // On a layer the camera does not draw.
    frame.items.push_back({.mesh = cube.get(), .world = inFront, .material = RenderFixture::Unlit(Green), .layer = 2});
    // A shadow caster only: no camera draws it.
    Material shadowOnly = RenderFixture::Unlit(Green);
    shadowOnly.shadowOnly = true;
    frame.items.push_back({.mesh = cube.get(), .world = inFront, .material = shadowOnly});
    // Collapsed to nothing: must leave no trace (and no NaN).
    frame.items.push_back(
        {.mesh = cube.get(), .world = glm::scale(inFront, glm::vec3(0.0f)), .material = RenderFixture::Unlit(Green)});
    return frame;
}

// A mesh outlives the context that first drew it (the mesh cache keeps it across levels and displays).
// In a new context, where another mesh has since taken the first objects' names, it must draw itself, not
// whatever those names now hold.
TEST_F(RendererPicture, MeshDrawnInAnEarlierContextDrawsItselfInANewOne) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    const glm::ivec2 offCentre = Small / 2 + glm::ivec2(0, Small.y / 5);  // on the cube, well off the speck
    ExpectColour(Pixel(Draw(KnownScene(cube, AntiAliasing::None, 1.0f)), offCentre), Red, "first context");
    _renderer.reset();
    _display.reset();
    Open(Small);
    const auto speck = Cube(0.05f);
    Draw(KnownScene(speck, AntiAliasing::None, 1.0f));  // the speck takes the names the cube had
    ExpectColour(Pixel(Draw(KnownScene(cube, AntiAliasing::None, 1.0f)), offCentre), Red, "new context");
}

TEST_F(RendererPicture, KnownSceneReadsBackItsColours) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    struct Path {
        AntiAliasing antiAliasing;
        float renderScale;
    };
    for (const Path path : {Path{AntiAliasing::None, 1.0f}, Path{AntiAliasing::Fxaa, 1.0f},
                            Path{AntiAliasing::Msaa4, 1.0f}, Path{AntiAliasing::Fxaa, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(path.antiAliasing) * 10 + static_cast<int>(path.renderScale * 10));
        const auto picture = Draw(KnownScene(cube, path.antiAliasing, path.renderScale));
        ExpectColour(Pixel(picture, Small / 2), Red, "centre");
        ExpectColour(Pixel(picture, {2, 2}), glm::vec3(Backdrop), "corner");
        EXPECT_GT(_renderer->Stats().drawCalls, 0u);
    }
}

// A veil over the screen is mixed in by the smoothing pass, over the seen part and the covered one alike; the
// paths that only copy the picture leave it as it was and say so.
TEST_F(RendererPicture, SmoothingMixesThePictureTowardTheScreensVeil) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    const glm::vec4 veil{0.14f, 0.1f, 0.5f, 0.6f};
    const auto dimmed = [&](glm::vec3 colour) { return glm::mix(colour, glm::vec3(veil), veil.a); };
    struct Path {
        AntiAliasing antiAliasing;
        float renderScale;
        bool dims;
    };
    for (const Path path : {Path{AntiAliasing::None, 1.0f, false}, Path{AntiAliasing::Fxaa, 1.0f, true},
                            Path{AntiAliasing::Msaa4, 1.0f, false}, Path{AntiAliasing::Fxaa, 0.5f, true}}) {
        SCOPED_TRACE(static_cast<int>(path.antiAliasing) * 10 + static_cast<int>(path.renderScale * 10));
        RenderFrame frame = KnownScene(cube, path.antiAliasing, path.renderScale);
        frame.cameras[0].seen = {0.0f, 0.2f, 1.0f, 0.8f};  // the bottom fifth covered
        const auto plain = Draw(frame);
        frame.screenDim = veil;
        const auto veiled = Draw(frame);
        EXPECT_EQ(_renderer->SceneDimmed(), path.dims);
        const glm::ivec2 covered{Small.x / 2, Small.y - 2};
        if (path.dims) {
            ExpectColour(Pixel(veiled, Small / 2), dimmed(Red), "centre");
            ExpectColour(Pixel(veiled, {2, 2}), dimmed(glm::vec3(Backdrop)), "corner");
            ExpectColour(Pixel(veiled, covered), dimmed(glm::vec3(Backdrop)), "under the cover");
        } else {
            EXPECT_TRUE(plain == veiled) << "a copied picture changed";
        }
    }
}

// A triangle in the z = 0 plane, seen by the known scene's camera from -z.
std::shared_ptr<const Mesh> Triangle(bool crossTowardsCamera) {
    MeshData data;
    const glm::vec3 normal{0, 0, crossTowardsCamera ? -1.0f : 1.0f};
    for (const glm::vec3 p : {glm::vec3(-1, -1, 0), glm::vec3(0, 1, 0), glm::vec3(1, -1, 0)}) {
        data.vertices.push_back({.position = p, .normal = normal});
    }
    data.indices = {0, 1, 2};  // cross(b - a, c - a) = (0, 0, -4): towards the camera
    if (!crossTowardsCamera) {
        data.indices = {0, 2, 1};
    }
    return Mesh::Create(data);
}

TEST_F(RendererPicture, FrontFacesAreTheOnesWhoseWindingPointsAtTheViewer) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto tiny = Cube(0.01f);
    for (const bool towards : {true, false}) {
        const auto triangle = Triangle(towards);
        RenderFrame frame = KnownScene(tiny, AntiAliasing::None, 1.0f);
        frame.items.push_back({.mesh = triangle.get(), .material = Unlit(Green)});
        const glm::vec3 expected = towards ? Green : glm::vec3(Backdrop);
        ExpectColour(Pixel(Draw(frame), Small / 2), expected, towards ? "front face" : "back face, culled");
    }
}

TEST_F(RendererPicture, OverlayCameraDrawsOverTheMainOneAndCullingMasksSeparateThem) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    const auto small = Cube(0.5f);
    RenderFrame frame = KnownScene(cube, AntiAliasing::None, 1.0f);
    CameraView overlay = frame.cameras[0];
    overlay.clear = CameraClear::DepthOnly;
    overlay.cullingMask = 4;
    overlay.depth = 1;
    frame.cameras.push_back(overlay);
    // Behind the red cube, yet drawn over it because the overlay camera starts with fresh depth.
    frame.items.push_back(
        {.mesh = small.get(), .world = glm::translate(glm::mat4(1), {0, 0, 3}), .material = Unlit(Green), .layer = 4});
    const auto picture = Draw(frame);
    ExpectColour(Pixel(picture, Small / 2), Green, "centre");
    ExpectColour(Pixel(picture, OnScreen(frame.cameras[0], {0.8f, 0.8f, -1.0f})), Red, "red rim");
}

// A camera whose whole viewport a later camera clears shows nothing, so it is not drawn; one that a later
// camera covers only in part still is.
TEST_F(RendererPicture, CameraClearedAwayByALaterOneIsNotDrawn) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    struct Case {
        const char* name;
        glm::vec4 laterViewport;
        CameraClear laterClear;
        bool earlierDrawn;
    };
    const Case cases[] = {
        {"cleared over all of it", {0, 0, 1, 1}, CameraClear::Colour, false},
        {"sky over all of it", {0, 0, 1, 1}, CameraClear::Sky, false},
        {"cleared over its left half", {0, 0, 0.5f, 1}, CameraClear::Colour, true},
        {"stacked with depth only", {0, 0, 1, 1}, CameraClear::DepthOnly, true},
    };
    Draw(KnownScene(cube, AntiAliasing::None, 1.0f));
    const std::size_t earlierDraws = _renderer->Stats().drawCalls;
    ASSERT_GT(earlierDraws, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFrame frame = KnownScene(cube, AntiAliasing::None, 1.0f);
        CameraView later = frame.cameras[0];
        later.viewport = c.laterViewport;
        later.clear = c.laterClear;
        later.cullingMask = 8;  // sees nothing of the scene
        later.depth = 1;
        frame.cameras.push_back(later);
        const auto picture = Draw(frame);
        const std::size_t skyDraws = c.laterClear == CameraClear::Sky ? 1 : 0;
        EXPECT_EQ(_renderer->Stats().drawCalls, (c.earlierDrawn ? earlierDraws : 0u) + skyDraws);
        const glm::ivec2 rightOfCentre{Small.x * 3 / 4, Small.y / 2};
        if (c.earlierDrawn && c.laterViewport.z < 1.0f) {
            ExpectColour(Pixel(picture, rightOfCentre), Red, "uncovered half");
        }
    }
}

// A sky camera clears only depth when all of its viewport is seen: the sky, drawn after the opaque draws,
// fills every pixel they leave, ground discs over the empty background included. So nothing of what the
// buffers held before may show, on the way through the scene buffer and straight to the screen alike.
TEST_F(RendererPicture, SkyCameraLeavesNothingOfTheFrameBefore) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    const glm::vec3 stale{1.0f, 0.0f, 1.0f};
    for (const AntiAliasing antiAliasing : {AntiAliasing::Fxaa, AntiAliasing::None}) {
        SCOPED_TRACE(antiAliasing == AntiAliasing::Fxaa ? "through the scene buffer" : "straight to the screen");
        RenderFrame before = KnownScene(cube, antiAliasing, 1.0f);
        before.cameras[0].clearColour = {stale, 1.0f};
        RenderFrame sky = KnownScene(cube, antiAliasing, 1.0f);
        sky.cameras[0].clear = CameraClear::Sky;
        sky.groundDiscs.push_back({.centre = {0, -1.5f, 3}, .radius = 6.0f, .colour = {0, 0, 1}, .strength = 0.5f});
        Draw(before);
        const auto picture = Draw(sky);
        Renderer fresh;
        fresh.Render(sky, _display->DrawableSize());
        fresh.EndFrame();
        EXPECT_TRUE(picture == _display->ReadPixels()) << "the picture differs from a fresh renderer's";
        int staleLeft = 0;
        for (int y = 0; y < Small.y; ++y) {
            for (int x = 0; x < Small.x; ++x) {
                const glm::ivec3 c = Pixel(picture, {x, y});
                staleLeft += (c.r > 200 && c.g < 60 && c.b > 200) ? 1 : 0;
            }
        }
        EXPECT_EQ(staleLeft, 0) << "pixels of the frame before show through";
        ExpectColour(Pixel(picture, {Small.x / 2, Small.y / 2}), Red, "the cube");
    }
}

// A camera stacked over the main one that clears only depth and has nothing to draw changes nothing, and
// costs no draw; but a later camera that keeps the depth it finds still finds it cleared.
TEST_F(RendererPicture, StackedCameraWithNothingToDrawLeavesThePictureAndDepthAsTheyShouldBe) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    constexpr LayerMask Behind = 4;
    const RenderFrame alone = KnownScene(cube, AntiAliasing::Fxaa, 1.0f);
    const auto picture = Draw(alone);
    const std::size_t draws = _renderer->Stats().drawCalls;
    for (const bool keepsDepthAfter : {false, true}) {
        SCOPED_TRACE(keepsDepthAfter ? "a later camera keeps depth" : "nothing after it");
        RenderFrame frame = alone;
        frame.items.push_back({.mesh = cube.get(),
                               .world = glm::translate(glm::mat4(1), {0, 0, 3}),
                               .material = Unlit(Green),
                               .layer = Behind});
        CameraView stacked = frame.cameras[0];
        stacked.clear = CameraClear::DepthOnly;
        stacked.cullingMask = 8;  // sees nothing
        stacked.depth = 1;
        frame.cameras.push_back(stacked);
        if (keepsDepthAfter) {
            CameraView later = frame.cameras[0];
            later.clear = CameraClear::Nothing;
            later.cullingMask = Behind;
            later.depth = 2;
            frame.cameras.push_back(later);
        }
        const auto stackedPicture = Draw(frame);
        const glm::ivec2 centre{Small.x / 2, Small.y / 2};
        if (keepsDepthAfter) {
            ExpectColour(Pixel(stackedPicture, centre), Green, "the cube behind, drawn over the cleared depth");
        } else {
            EXPECT_TRUE(stackedPicture == picture) << "the stacked camera changed the picture";
            EXPECT_EQ(_renderer->Stats().drawCalls, draws);
        }
    }
}

// Frames to hold each state of a cache test: long enough for still things to join the cache.
constexpr int HoldFrames = StillAfterFrames + 3;

// A still camera over still, far scenery: what does not move is drawn once into a cache with the sky
// behind it, and every frame (still, after a move, after the camera, the light or the sky changes) looks
// as a renderer that has never cached anything draws it.
TEST_F(RendererPicture, StillSceneryCacheNeverChangesThePicture) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto ground = Mesh::Create(shapes::Ground(80.0f, 8, {}));
    const auto cube = Cube(2.0f);
    RenderFrame frame;
    frame.cameras.push_back(LookAt({0, 3, -6}, {0, 1, 10}, 50.0f, Small));
    frame.lighting.antiAliasing = AntiAliasing::Fxaa;
    const Material stillPaint{.tint = {0.3f, 0.8f, 0.4f, 1.0f}};
    const Material movingPaint{.tint = {1.0f, 0.3f, 0.3f, 1.0f}, .castsShadow = false};
    frame.items.push_back({.mesh = ground.get(), .material = stillPaint});
    for (const float x : {-6.0f, 0.0f, 6.0f}) {  // beyond the near shadow map
        frame.items.push_back(
            {.mesh = cube.get(), .world = glm::translate(glm::mat4(1), {x, 1, 30}), .material = stillPaint});
    }
    frame.items.push_back({.mesh = cube.get(), .material = movingPaint});
    DrawItem& farMover = frame.items[1];
    farMover.material.castsShadow = false;  // the far map is drawn once: a moving caster would stay put in it
    DrawItem& nearMover = frame.items.back();
    Renderer fresh;
    int cachedFrames = 0;
    for (int step = 0; step < 5 * HoldFrames; ++step) {
        SCOPED_TRACE(step);
        nearMover.world = glm::translate(glm::mat4(1), {std::sin(step * 0.5f), 1, 3});
        if (step == HoldFrames) {
            farMover.world = glm::translate(glm::mat4(1), {-9, 1, 30});
        }
        if (step == 2 * HoldFrames) {
            frame.cameras[0] = LookAt({0.5f, 3, -6}, {0, 1, 10}, 50.0f, Small);
        }
        if (step == 3 * HoldFrames) {
            frame.lighting.fogColour = {1.0f, 0.8f, 0.9f};
        }
        if (step == 4 * HoldFrames) {
            frame.lighting.skyMiddle = {0.9f, 0.4f, 0.2f};
        }
        const auto picture = Draw(frame);
        fresh.InvalidateFarShadows();  // a new far map each frame: its picture is never cached
        fresh.Render(frame, _display->DrawableSize());
        fresh.EndFrame();
        cachedFrames += _renderer->Stats().cached > 0 ? 1 : 0;
        EXPECT_TRUE(picture == _display->ReadPixels()) << "the cached picture differs from a fresh one";
    }
    EXPECT_GT(cachedFrames, 0) << "the still cubes never came from the cache";
}

// Behind a still camera, still draws inside the near shadow map are cached too, lit by the still
// casters alone. A moving caster's shadow must still fall on them (the ground, a box and a deck on legs,
// whose redrawn parts are found within its mesh), while it moves, while it stands (and so joins the still
// casters) and after it moves on, in every frame as a renderer that has never cached anything draws it;
// also when everything is bent, so that each point is drawn lower on screen than where it reads the
// shadow map.
TEST_F(RendererPicture, MovingShadowsFallOnCachedNearScenery) {
    Open(Small);
    if (!_display) {
        return;
    }
    struct Case {
        const char* name;
        float bend;
    };
    const Case cases[] = {{"flat", 0.0f}, {"bent", 0.02f}};
    const auto ground = Mesh::Create(shapes::Ground(30.0f, 8, {}));
    const auto cube = Cube(1.0f);
    const auto deck = Mesh::Create(DeckOnLegs({1.2f, 1.2f}, 0.7f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool bent = c.bend > 0.0f;
        RenderFrame frame;
        frame.cameras.push_back(LookAt({0, 4, -6}, {0, 0, 3}, 50.0f, Small));
        frame.lighting.antiAliasing = AntiAliasing::Fxaa;
        frame.lighting.bend = c.bend;
        frame.items.push_back(
            {.mesh = ground.get(), .material = {.tint = {0.8f, 0.7f, 1.0f, 1.0f}, .softShadow = true, .bend = bent}});
        const Material still{.tint = {0.3f, 0.8f, 0.4f, 1.0f}, .bend = bent};
        const auto place = [](glm::vec3 at) { return glm::translate(glm::mat4(1), at); };
        frame.items.push_back({.mesh = cube.get(), .world = place({1.5f, 0.5f, 3.2f}), .material = still});
        // Out of the mover's shadow: it comes from the cache while the mover moves.
        frame.items.push_back({.mesh = cube.get(), .world = place({-1.5f, 0.5f, 6.0f}), .material = still});
        frame.items.push_back({.mesh = deck.get(), .world = place({2.8f, 0.0f, 3.0f}), .material = still});
        frame.items.push_back({.mesh = cube.get(), .material = {.tint = {1.0f, 0.3f, 0.3f, 1.0f}, .bend = bent}});
        DrawItem& mover = frame.items.back();
        Renderer cached;
        Renderer fresh;
        int cachedWhileMoving = 0;
        float x = -3.0f;
        for (int step = 0; step < 3 * HoldFrames; ++step) {
            SCOPED_TRACE(step);
            const bool standing = step >= HoldFrames && step < 2 * HoldFrames;
            x += standing ? 0.0f : 4.0f / HoldFrames;  // its shadow crosses the ground, then the near box
            mover.world = place({x, 2.5f, 1.6f});
            cached.Render(frame, _display->DrawableSize());
            cached.EndFrame();
            const auto picture = _display->ReadPixels();
            const std::size_t cachedDraws = cached.Stats().cached;
            fresh.InvalidateFarShadows();  // a new far map each frame: its picture is never cached
            fresh.Render(frame, _display->DrawableSize());
            fresh.EndFrame();
            cachedWhileMoving += !standing && cachedDraws == 4 ? 1 : 0;  // the ground, both boxes and the deck
            EXPECT_TRUE(picture == _display->ReadPixels()) << "the cached picture differs from a fresh one";
            if (step % 8 == 0) {  // the near map as drawn whole, from every caster
                Renderer first;
                first.Render(frame, _display->DrawableSize());
                first.EndFrame();
                EXPECT_TRUE(picture == _display->ReadPixels()) << "differs from a first frame";
            }
        }
        EXPECT_GT(cachedWhileMoving, 0) << "the near scenery never came from the cache under a moving shadow";
    }
}

// A camera that follows something moves the near shadow map each frame. The still casters' map is then
// scrolled by whole texels rather than drawn again: each frame must still show what a renderer drawing its
// first frame shows, while the camera glides, when a still caster is moved (and so must leave the map) and
// once it stands again.
TEST_F(RendererPicture, ScrolledNearShadowMapNeverChangesThePicture) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto ground = Mesh::Create(shapes::Ground(60.0f, 8, {}));
    const auto cube = Cube(1.0f);
    RenderFrame frame;
    frame.lighting.antiAliasing = AntiAliasing::Fxaa;
    frame.items.push_back({.mesh = ground.get(), .material = {.tint = {0.8f, 0.7f, 1.0f, 1.0f}, .softShadow = true}});
    const auto place = [](glm::vec3 at) { return glm::translate(glm::mat4(1), at); };
    const Material still{.tint = {0.3f, 0.8f, 0.4f, 1.0f}};
    for (int row = 0; row < 12; ++row) {
        for (const float x : {-2.0f, 2.0f}) {
            frame.items.push_back({.mesh = cube.get(), .world = place({x, 0.5f, 2.0f * row}), .material = still});
        }
    }
    frame.items.push_back({.mesh = cube.get(), .material = {.tint = {1.0f, 0.3f, 0.3f, 1.0f}}});
    DrawItem& follower = frame.items.back();
    DrawItem& moved = frame.items[7];
    frame.cameras.push_back({});
    Renderer following;
    int scrolledFrames = 0;
    constexpr int Frames = 30;
    for (int step = 0; step < Frames; ++step) {
        SCOPED_TRACE(step);
        const float z = 0.137f * static_cast<float>(step);  // many texels a frame, and a part of one
        frame.cameras[0] = LookAt({0, 4, z - 6}, {0, 0, z + 3}, 50.0f, Small);
        follower.world = place({0.0f, 1.5f, z + 1.0f});
        if (step == Frames / 2) {
            moved.world = place({-1.0f, 0.5f, 6.5f});
        }
        following.Render(frame, _display->DrawableSize());
        following.EndFrame();
        const auto picture = _display->ReadPixels();
        const std::size_t triangles = following.Stats().triangles;
        Renderer first;
        first.Render(frame, _display->DrawableSize());
        first.EndFrame();
        EXPECT_TRUE(picture == _display->ReadPixels()) << "differs from a first frame";
        scrolledFrames += triangles < first.Stats().triangles ? 1 : 0;  // fewer casters drawn
    }
    EXPECT_GT(scrolledFrames, Frames / 2) << "the still casters' map was seldom scrolled";
}

// A camera seen only through the upper part of the screen (the rest lies under an opaque keyboard) shows
// there, pixel for pixel, what the whole picture shows, on every way to the screen and while the still
// scenery comes from the cache under a moving shadow; below, only the clear is left.
TEST_F(RendererPicture, PartSeenThroughShowsExactlyTheWholePictureThere) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto ground = Mesh::Create(shapes::Ground(30.0f, 8, {}));
    const auto cube = Cube(1.0f);
    RenderFrame whole;
    CameraView camera = LookAt({0, 4, -6}, {0, 0, 3}, 50.0f, Small);
    camera.clear = CameraClear::Colour;
    camera.clearColour = Backdrop;
    whole.cameras.push_back(camera);
    whole.items.push_back({.mesh = ground.get(), .material = {.tint = {0.8f, 0.7f, 1.0f, 1.0f}, .softShadow = true}});
    // Turned on edge where the seen part ends, so its slanted, high-contrast outline crosses the boundary.
    const glm::mat4 onEdge = glm::rotate(glm::translate(glm::mat4(1), {0.0f, 0.7f, 1.0f}), 0.785f, {0, 0, 1});
    whole.items.push_back({.mesh = cube.get(), .world = onEdge, .material = RenderFixture::Unlit(Red)});
    // Drawn by a camera stacked on the first, low on the screen: under the cover, as the first camera's is.
    CameraView stacked = camera;
    stacked.clear = CameraClear::DepthOnly;
    stacked.cullingMask = 1u << 2;
    stacked.depth = 1;
    whole.cameras.push_back(stacked);
    const glm::vec3 low{0.0f, 0.3f, -2.0f};
    const glm::ivec2 lowOnScreen = OnScreen(camera, low);
    whole.items.push_back({.mesh = cube.get(),
                           .world = glm::translate(glm::mat4(1), low),
                           .material = RenderFixture::Unlit(Green),
                           .layer = 1u << 2});
    whole.items.push_back({.mesh = cube.get(), .material = {.tint = {1.0f, 0.3f, 0.3f, 1.0f}}});
    constexpr float SeenFrom = 0.43f;  // of the height, from the bottom; not on a pixel boundary
    const int seenRows = static_cast<int>(std::lround((1.0f - SeenFrom) * Small.y));
    ASSERT_GT(lowOnScreen.y, seenRows + 8) << "the stacked camera's cube must lie under the cover";
    struct Path {
        AntiAliasing antiAliasing;
        float renderScale;
    };
    for (const Path path : {Path{AntiAliasing::None, 1.0f}, Path{AntiAliasing::Fxaa, 1.0f},
                            Path{AntiAliasing::Msaa4, 1.0f}, Path{AntiAliasing::Fxaa, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(path.antiAliasing) * 10 + static_cast<int>(path.renderScale * 10));
        whole.lighting.antiAliasing = path.antiAliasing;
        whole.lighting.renderScale = path.renderScale;
        RenderFrame part = whole;
        part.cameras[0].seen = {0.0f, SeenFrom, 1.0f, 1.0f - SeenFrom};
        _renderer = std::make_unique<Renderer>();
        Renderer wholeRenderer;
        std::size_t cached = 0;
        for (int step = 0; step < 2 * HoldFrames; ++step) {
            SCOPED_TRACE(step);
            const glm::mat4 mover = glm::translate(glm::mat4(1), {-3.0f + 0.1f * step, 2.5f, 1.6f});
            part.items.back().world = mover;
            whole.items.back().world = mover;
            const auto seen = Draw(part);
            cached += _renderer->Stats().cached;
            wholeRenderer.Render(whole, _display->DrawableSize());
            wholeRenderer.EndFrame();
            const auto full = _display->ReadPixels();
            const auto rowsSeen = static_cast<std::ptrdiff_t>(seenRows) * Small.x * 4;
            EXPECT_TRUE(std::equal(seen.begin(), seen.begin() + rowsSeen, full.begin()))
                << "the seen part differs from the whole picture";
            ExpectColour(Pixel(seen, {Small.x / 2, Small.y - 2}), glm::vec3(Backdrop), "under the cover");
            EXPECT_NE(Pixel(full, {Small.x / 2, Small.y - 2}), Pixel(seen, {Small.x / 2, Small.y - 2}));
            ExpectColour(Pixel(full, lowOnScreen), Green, "the stacked camera's cube");
            ExpectColour(Pixel(seen, lowOnScreen), glm::vec3(Backdrop), "the stacked camera's cube, covered");
        }
        if (path.antiAliasing != AntiAliasing::None) {  // the direct way to the screen keeps no cache
            EXPECT_GT(cached, 0u) << "the still scenery never came from the cache";
        }
    }
}

TEST_F(RendererPicture, CameraDrawsIntoARenderTexture) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(2.0f);
    RenderTexture texture({.size = {32, 32}});
    RenderFrame frame = KnownScene(cube, AntiAliasing::Fxaa, 1.0f);
    frame.cameras[0].target = &texture;
    Draw(frame);
    const std::vector<std::uint8_t> pixels = texture.ReadPixels();
    ASSERT_EQ(pixels.size(), 32u * 32u * 4u);
    EXPECT_NE(texture.TextureName(), 0u);
    const std::size_t centre = (16 * 32 + 16) * 4;
    EXPECT_GE(pixels[centre], 250);
    EXPECT_LE(pixels[centre + 1], 3);
    EXPECT_GE(pixels[0 + 2], 150);  // backdrop blue in the corner
}

TEST_F(RendererPicture, MergedCopiesLandWhereTheirOwnMatricesPutThem) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto cube = Cube(0.4f);
    const auto tiny = Cube(0.01f);
    RenderFrame frame = KnownScene(tiny, AntiAliasing::None, 1.0f);
    const glm::vec3 places[] = {{-1.0f, 1.0f, 0}, {1.0f, 0.5f, 0}, {0.3f, -1.2f, 0}};
    for (const glm::vec3 place : places) {
        frame.items.push_back(
            {.mesh = cube.get(), .world = glm::translate(glm::mat4(1), place), .material = Unlit(Green)});
    }
    const auto picture = Draw(frame);
    for (const glm::vec3 place : places) {
        ExpectColour(Pixel(picture, OnScreen(frame.cameras[0], place)), Green, "copy");
    }
    ExpectColour(Pixel(picture, OnScreen(frame.cameras[0], {-1.0f, -1.0f, 0})), glm::vec3(Backdrop), "between");
    // The backdrop cube, the collapsed one and one merged draw for the three copies.
    EXPECT_EQ(_renderer->Stats().drawCalls, 3u);
}

// Opaque draws are reordered nearest first, in whole runs of merged copies: whatever order the frame
// lists them in, the picture and the number of draws stay the same.
TEST_F(RendererPicture, DrawOrderNeverChangesThePictureAndKeepsCopiesMerged) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto ground = Mesh::Create(shapes::Ground(40.0f, 4, {}));
    const auto small = Cube(0.8f);
    const auto large = Cube(1.2f);
    RenderFrame frame;
    frame.cameras.push_back(LookAt({0, 2, -5}, {0, 0.5f, 3}, 50.0f, Small));
    frame.lighting.antiAliasing = AntiAliasing::None;
    frame.lighting.shadows = false;
    frame.items.push_back({.mesh = ground.get(), .material = {.tint = {0.5f, 0.8f, 0.4f, 1.0f}}});
    // Copies of one mesh near and far, the other mesh between them, each partly hiding the next.
    struct Place {
        const Mesh* mesh;
        glm::vec3 at;
        glm::vec4 tint;
    };
    const Place places[] = {
        {small.get(), {0.0f, 0.45f, 1.0f}, {1.0f, 0.3f, 0.3f, 1.0f}},
        {large.get(), {0.5f, 0.65f, 2.5f}, {0.3f, 0.4f, 1.0f, 1.0f}},
        {small.get(), {-0.4f, 0.45f, 4.0f}, {1.0f, 0.3f, 0.3f, 1.0f}},
        {large.get(), {0.2f, 0.65f, 5.5f}, {0.3f, 0.4f, 1.0f, 1.0f}},
        {small.get(), {1.4f, 0.45f, 7.0f}, {1.0f, 0.3f, 0.3f, 1.0f}},
    };
    for (const Place& place : places) {
        frame.items.push_back(
            {.mesh = place.mesh, .world = glm::translate(glm::mat4(1), place.at), .material = {.tint = place.tint}});
    }
    const auto listed = Draw(frame);
    // The ground, one merged draw for each cube mesh, and the sky.
    EXPECT_EQ(_renderer->Stats().drawCalls, 4u);
    std::reverse(frame.items.begin(), frame.items.end());
    EXPECT_TRUE(Draw(frame) == listed) << "reversed";
    EXPECT_EQ(_renderer->Stats().drawCalls, 4u);
    std::rotate(frame.items.begin(), frame.items.begin() + 2, frame.items.end());
    EXPECT_TRUE(Draw(frame) == listed) << "rotated";
    EXPECT_EQ(_renderer->Stats().drawCalls, 4u);
    // Every cube shows somewhere: taking any one away changes the picture, so none was lost.
    for (std::size_t left = 0; left < frame.items.size(); ++left) {
        RenderFrame without = frame;
        without.items.erase(without.items.begin() + static_cast<std::ptrdiff_t>(left));
        EXPECT_FALSE(Draw(without) == listed) << "item " << left << " was not drawn";
    }
}

TEST_F(RendererPicture, DiscsMultiplyBillboardsFaceTheCameraTransparentDrawsBlend) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto ground = Mesh::Create(shapes::Ground(20.0f, 4, {}));
    const auto cube = Cube(0.8f);
    RenderFrame frame;
    frame.cameras.push_back(LookAt({0, 6, -6}, {0, 0, 0}, 45.0f, Small));
    frame.lighting.shadows = false;
    frame.lighting.antiAliasing = AntiAliasing::None;
    frame.items.push_back({.mesh = ground.get(), .material = Unlit(glm::vec3(1.0f))});
    Material glass = Unlit(Red);
    glass.tint.a = 0.5f;
    glass.transparent = true;
    frame.items.push_back(
        {.mesh = cube.get(), .world = glm::translate(glm::mat4(1), {-2, 0.4f, 0}), .material = glass});
    frame.groundDiscs.push_back({.centre = {0, 0, 0}, .radius = 1.0f, .colour = {0, 0, 1}, .strength = 0.5f});
    BillboardBatch dots;
    dots.billboards.push_back({.position = {2, 0.5f, 0}, .size = glm::vec2(1.0f), .colour = {0, 1, 0, 1}});
    frame.billboards.push_back(dots);
    const auto picture = Draw(frame);
    const CameraView& camera = frame.cameras[0];
    ExpectColour(Pixel(picture, OnScreen(camera, {0, 0, 0})), {0.5f, 0.5f, 1.0f}, "disc centre, multiplied");
    ExpectColour(Pixel(picture, OnScreen(camera, {0, 0, 3})), glm::vec3(1.0f), "bare ground");
    ExpectColour(Pixel(picture, OnScreen(camera, {2, 0.5f, 0})), Green, "dot centre");
    ExpectColour(Pixel(picture, OnScreen(camera, {-2, 0.4f, 0})), {1.0f, 0.5f, 0.5f}, "half red over white");
}

TEST_F(RendererPicture, SkinningAndBlendShapesMoveTheSurface) {
    Open(Small);
    if (!_display) {
        return;
    }
    // A small cube bound to joint 1, with a blend shape that moves it too.
    MeshData data = shapes::RoundedBox(glm::vec3(0.5f), 0.01f, 1, {});
    BlendShape up{.name = "up"};
    for (MeshVertex& v : data.vertices) {
        v.joints = {1, 0, 0, 0};
        up.positionDeltas.push_back({0, 1.2f, 0});
    }
    data.blendShapes.push_back(up);
    const auto mesh = Mesh::Create(data);
    ASSERT_TRUE(mesh->Skinned());
    const glm::mat4 palette[2] = {glm::mat4(1), glm::translate(glm::mat4(1), {1.2f, 0, 0})};
    const float weights[1] = {1.0f};
    const auto tiny = Cube(0.01f);
    RenderFrame frame = KnownScene(tiny, AntiAliasing::None, 1.0f);
    frame.items.push_back({.mesh = mesh.get(), .material = Unlit(Green), .jointPalette = palette});
    const auto moved = Draw(frame);
    ExpectColour(Pixel(moved, OnScreen(frame.cameras[0], {1.2f, 0, 0})), Green, "moved by joint 1");
    ExpectColour(Pixel(moved, Small / 2), glm::vec3(Backdrop), "left its bind place");
    frame.items.back().blendWeights = weights;
    const auto lifted = Draw(frame);
    ExpectColour(Pixel(lifted, OnScreen(frame.cameras[0], {1.2f, 1.2f, 0})), Green, "lifted by the blend shape");
}

// A frame equal to the last one is copied from the kept picture, not drawn; a change to any input the
// picture depends on draws it again. Every frame must match what a renderer that never copies draws.
TEST_F(RendererPicture, RepeatedFramesAreCopiedAndAnyChangeDrawsAgain) {
    Open(Small);
    if (!_display) {
        return;
    }
    const auto ground = Mesh::Create(shapes::Ground(20.0f, 4, {}));
    const auto cube = Cube(0.8f);
    MeshData limb = shapes::RoundedBox(glm::vec3(0.5f), 0.01f, 1, {});
    for (MeshVertex& v : limb.vertices) {
        v.joints = {1, 0, 0, 0};
    }
    const auto skinned = Mesh::Create(limb);
    // Joints move within the reach the renderer allows skinned bounds (half again the bind pose's).
    glm::mat4 palette[2] = {glm::mat4(1), glm::translate(glm::mat4(1), {0.1f, 0, 0})};
    RenderFrame frame;
    frame.cameras.push_back(LookAt({0, 5, -6}, {0, 0, 0}, 45.0f, Small));
    frame.lighting.antiAliasing = AntiAliasing::Fxaa;
    frame.items.push_back({.mesh = ground.get(), .material = {.tint = {0.4f, 0.8f, 0.5f, 1.0f}}});
    frame.items.push_back({.mesh = cube.get(), .world = glm::translate(glm::mat4(1), {-1.5f, 0.4f, 0})});
    frame.items.push_back(
        {.mesh = skinned.get(), .world = glm::translate(glm::mat4(1), {1.0f, 0.3f, 0}), .jointPalette = palette});
    frame.groundDiscs.push_back({.centre = {0, 0, 1.5f}, .radius = 1.0f});
    BillboardBatch dots;
    dots.billboards.push_back({.position = {2, 0.5f, 0}, .size = glm::vec2(0.6f), .colour = {1, 1, 0, 1}});
    frame.billboards.push_back(dots);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a draw moves",
         [&] {
             frame.items[1].world = glm::translate(glm::mat4(1), {-1.0f, 0.4f, 0});
         }},
        {"a tint",
         [&] {
             frame.items[1].material.tint = {1.0f, 0.5f, 0.5f, 1.0f};
         }},
        {"a joint, same palette storage",
         [&] {
             palette[1] = glm::translate(glm::mat4(1), {1.5f, 0.5f, 0});
         }},
        {"a particle",
         [&] {
             frame.billboards[0].billboards[0].colour = {0, 1, 1, 1};
         }},
        {"a ground disc", [&] { frame.groundDiscs[0].radius = 1.4f; }},
        {"the fog",
         [&] {
             frame.lighting.fogColour = {1.0f, 0.8f, 0.9f};
         }},
        {"the camera",
         [&] {
             frame.cameras[0] = LookAt({0.5f, 5, -6}, {0, 0, 0}, 45.0f, Small);
         }},
        {"a draw is added", [&] { frame.items.push_back({.mesh = cube.get()}); }},
        {"the part seen",
         [&] {
             frame.cameras[0].seen = {0.0f, 0.3f, 1.0f, 0.7f};
         }},
        {"the veil over the screen",
         [&] {
             frame.screenDim = {0.14f, 0.1f, 0.5f, 0.6f};
         }},
    };
    Renderer fresh;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        for (int repeat = 0; repeat < 5; ++repeat) {
            SCOPED_TRACE(repeat);
            const auto picture = Draw(frame);
            const std::size_t draws = _renderer->Stats().drawCalls;
            // A changed frame draws, and so does the next (which keeps the picture) or two while the shadow
            // maps settle; by the fifth the frame is a copy.
            if (repeat == 0) {
                EXPECT_GT(draws, 0u) << "a changed frame was not drawn";
            }
            if (repeat == 4) {
                EXPECT_EQ(draws, 0u) << "a repeated frame was drawn again";
            }
            fresh.InvalidateFarShadows();
            fresh.Render(frame, _display->DrawableSize());
            fresh.EndFrame();
            EXPECT_TRUE(picture == _display->ReadPixels()) << "the picture differs from a fresh one";
        }
    }
}

}  // namespace
}  // namespace jv::testing
