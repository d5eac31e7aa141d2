#pragma once
// Small pieces the micro games' 3D sets share: props from shared meshes, copies of an object's meshes,
// and ScreenFollower, which keeps an interface element over a 3D object as the camera sees it (labels on
// slices and chests, and the clear touch catchers that let a finger press a 3D thing).

#include <functional>
#include <string>

#include "art/MeshCache.h"
#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
class Object;
}  // namespace jv

namespace Metagame {

// A child of `parent` drawing `mesh`, at a local pose.
jv::Object& Prop(jv::Object& parent, const std::string& name, art::SharedMesh mesh, jv::vec3 at,
                 jv::vec3 eulerDegrees = jv::vec3(0.0f), float scale = 1.0f);
// A new child of `parent` drawing the meshes of `source` and its descendants, at their local poses.
jv::Object& CopyMeshes(const jv::Object& source, jv::Object& parent);

struct ScreenFollowerSettings {
    jv::Object* target = nullptr;         // the 3D object followed
    std::function<jv::Camera*()> camera;  // the camera that sees it (looked up each frame)
    jv::vec2 offset{0.0f};                // canvas units from the target's screen point
    bool scaleWithTarget = false;         // grows and shrinks with the target's own scale
};

// On an element anchored at its canvas's bottom-left corner: each late frame it moves over the target's
// screen point, and shows only while the target is active and in front of the camera.
class ScreenFollower : public jv::Component {
public:
    explicit ScreenFollower(ScreenFollowerSettings settings) : _settings(std::move(settings)) {}
    void Follow();

protected:
    void OnLateFrame() override { Follow(); }
    void OnEnable() override { Follow(); }

private:
    ScreenFollowerSettings _settings;
};

// Bursts the art kit's effect on its object each time it is switched on.
class BurstOnEnable : public jv::Component {
protected:
    void OnEnable() override;
};

// A clear press area: raises Pressed when a finger goes down on it, while enabled. A disabled one lets
// fingers through to what lies under it: a clear image would otherwise go on catching them unseen.
class PressCatcher : public jv::Component, public jv::IPointerDownHandler {
public:
    jv::Event<> Pressed;
    void OnPointerDown(jv::PointerEvent& event) override;

protected:
    void OnEnable() override { SetCatching(true); }
    void OnDisable() override { SetCatching(false); }

private:
    void SetCatching(bool catching);
};

}  // namespace Metagame
