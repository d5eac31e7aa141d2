#pragma once
// Components that put meshes on screen. Each one registers itself while active and enabled; the scene
// drawer reads the registry every frame, so nothing walks the whole scene to draw it.
//
// A mesh is shared (the art kit builds it once); a component only names it, with its own material.
// The object's layer decides which cameras see it (one bit a layer in a camera's culling mask).

#include <memory>
#include <vector>

#include "engine/math/Space.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace jv {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material = {})
        : mesh(std::move(mesh)), material(material) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;
    // Skinned meshes: one matrix a joint, in this object's space, filled by whoever animates the skeleton.
    std::vector<mat4> jointPalette;
    // One weight a blend shape, 0..1.
    std::vector<float> blendWeights;

    static const std::vector<MeshRenderer*>& AllActive();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A soft shadow blob on the ground under an object: guests stand on one.
class GroundShadow : public Component {
public:
    struct Settings {
        float radius = 0.58f;   // metres
        float strength = 0.5f;  // 0..1 at the centre
        float groundY = 0.0f;   // world height of the ground below
    };
    GroundShadow() = default;
    explicit GroundShadow(Settings settings) : settings(settings) {}
    Settings settings;

    static const std::vector<GroundShadow*>& AllActive();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace jv
