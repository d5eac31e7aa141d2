/*
 * Builds a renderer's frame description from the registries of active cameras, mesh renderers and
 * ground shadows. Build empties the frame, copies in the shared lighting and the unscaled clock,
 * appends cameras, items and discs, and then runs the contributors, which therefore find the
 * scene's own entries already there. Lighting and the contributor list are function-local statics,
 * so they last from frame to frame until someone changes them.
 */
#include "engine/draw/SceneDrawer.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace jv {
namespace {

CameraClear ToRenderClear(ClearMode mode) {
    switch (mode) {
        case ClearMode::Sky:
            return CameraClear::Sky;
        case ClearMode::Colour:
            return CameraClear::Colour;
        case ClearMode::DepthOnly:
            return CameraClear::DepthOnly;
        case ClearMode::Nothing:
            return CameraClear::Nothing;
    }
    // Reached only by a value outside the enum, such as a bad cast; it falls back to the sky.
    return CameraClear::Sky;
}

// Layer 3 gives 1 << 3 = 8. Shifting by a negative count or by 32 and more is undefined, so such
// layers go to DefaultLayer.
LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : DefaultLayer;
}

// A picture drawn into a texture keeps the texture's shape, whatever the screen's.
float AspectOf(const Camera& camera) {
    if (!camera.targetTexture) {
        return camera.Aspect();
    }
    // The viewport's z and w scale the texture's size: 512 x 256 with z = 0.5 and w = 1 gives 256
    // x 256, an aspect of 1.
    const vec2 size = vec2(camera.targetTexture->Size()) * vec2(camera.settings.viewport.z, camera.settings.viewport.w);
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

void AddCameras(RenderFrame& frame) {
    for (const Camera* camera : Camera::AllActive()) {
        CameraView view;
        view.view = camera->View();
        view.projection = camera->Projection(AspectOf(*camera));
        view.viewport = camera->settings.viewport;
        view.seen = camera->settings.seen;
        view.clear = ToRenderClear(camera->settings.clear);
        view.clearColour = camera->settings.clearColour;
        view.cullingMask = camera->settings.cullingMask;
        // The frame holds a bare pointer here, as it does for meshes below, so the owner must
        // outlive the frame's use.
        view.target = camera->targetTexture.get();
        view.depth = static_cast<int>(camera->settings.depth);
        frame.cameras.push_back(view);
    }
}

void AddMeshes(RenderFrame& frame) {
    for (const MeshRenderer* renderer : MeshRenderer::AllActive()) {
        if (!renderer->mesh) {
            continue;
        }
        DrawItem item;
        item.mesh = renderer->mesh.get();
        item.world = renderer->GetObject().WorldMatrix();
        item.material = renderer->material;
        item.layer = LayerBit(renderer->GetObject().Layer());
        item.jointPalette = renderer->jointPalette;
        item.blendWeights = renderer->blendWeights;
        frame.items.push_back(item);
    }
}

void AddGroundDiscs(RenderFrame& frame) {
    for (const GroundShadow* shadow : GroundShadow::AllActive()) {
        const vec3 position = shadow->GetObject().Position();
        const GroundShadow::Settings& settings = shadow->settings;
        // The disc follows the object in x and z but stays at groundY, so an object that rises
        // leaves its shadow on the ground.
        frame.groundDiscs.push_back({
            .centre = {position.x, settings.groundY, position.z},
            .radius = settings.radius,
            .strength = settings.strength,
            .layer = LayerBit(shadow->GetObject().Layer()),
        });
    }
}

std::vector<SceneDrawer::Contributor>& Contributors() {
    static std::vector<SceneDrawer::Contributor> contributors;
    return contributors;
}

}  // namespace

void SceneDrawer::AddContributor(Contributor contributor) {
    Contributors().push_back(std::move(contributor));
}
void SceneDrawer::ClearContributors() {
    Contributors().clear();
}

LightingSettings& SceneDrawer::Lighting() {
    static LightingSettings lighting;
    return lighting;
}

void SceneDrawer::Build(RenderFrame& frame) {
    frame.Clear();
    frame.lighting = Lighting();
    frame.seconds = static_cast<float>(Time::UnscaledNow());
    AddCameras(frame);
    AddMeshes(frame);
    AddGroundDiscs(frame);
    for (const auto& contributor : Contributors()) {
        contributor(frame);
    }
}

}  // namespace jv
