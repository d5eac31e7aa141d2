/*
 * Builds and copies drawable objects in the scene, and ties flat interface elements to 3D ones.
 * Prop and CopyMeshes make new children and hand them back for further placing. ScreenFollower
 * projects its target through the camera into canvas units, while PressCatcher turns a finger
 * going down into an event, so together they can make a 3D object pressable.
 */
#include "metagame/SetPieces.h"

#include "art/Effects.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Metagame {

jv::Object& Prop(jv::Object& parent, const std::string& name, art::SharedMesh mesh, jv::vec3 at, jv::vec3 eulerDegrees,
                 float scale) {
    jv::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.SetLocalEuler(eulerDegrees);
    object.SetLocalScale(jv::vec3(scale));
    object.Add<jv::MeshRenderer>(std::move(mesh), jv::Material{.perPixelLight = true});
    return object;
}

// Copies parent first, then children, carrying over names, poses, scales and mesh renderers but no
// other components. `parent` must not be `source` or lie inside it: the new copy would then join
// the children still being walked, and the recursion would not end.
jv::Object& CopyMeshes(const jv::Object& source, jv::Object& parent) {
    jv::Object& copy = parent.AddChild(source.Name());
    copy.SetLocalPose(source.LocalPosition(), source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    if (const auto* renderer = source.Get<jv::MeshRenderer>()) {
        copy.Add<jv::MeshRenderer>(renderer->mesh, renderer->material);
    }
    for (std::size_t i = 0; i < source.ChildCount(); ++i) {
        CopyMeshes(source.Child(i), copy);
    }
    return copy;
}

void ScreenFollower::Follow() {
    auto* rect = GetObject().Get<jv::RectTransform>();
    jv::Camera* camera = _settings.camera ? _settings.camera() : nullptr;
    jv::Object* target = _settings.target;
    auto* canvas = GetObject().GetInParent<jv::Canvas>(true);
    if (!rect || !camera || !target || !canvas) {
        return;
    }
    const jv::vec3 screen = camera->WorldToScreenPoint(target->Position());
    const bool seen = target->ActiveInHierarchy() && camera->IsActiveAndEnabled() && screen.z > 0.0f;
    const jv::UiRect area = canvas->ScreenArea();
    // With both anchors at the corner, the position counts from the canvas's bottom left. Dividing
    // by the scale factor turns pixels into canvas units: 540 pixels at factor 2 become 270. The
    // offset is added afterwards because it is already in canvas units.
    rect->anchorMin = rect->anchorMax = jv::vec2(0.0f);
    rect->anchoredPosition = (jv::vec2(screen) - area.min) / canvas->ScaleFactor() + _settings.offset;
    // Hidden by scale so that the element keeps receiving its late frame.
    const float scale = _settings.scaleWithTarget ? target->LossyScale().x : 1.0f;
    GetObject().SetLocalScale(jv::vec3(seen ? scale : 0.0f));
}

void BurstOnEnable::OnEnable() {
    if (auto* effect = GetObject().Get<art::Effect>()) {
        effect->Burst(GetObject().Position());
    }
}

void PressCatcher::SetCatching(bool catching) {
    if (auto* area = GetObject().Get<jv::Graphic>()) {
        area->raycastTarget = catching;
    }
}

void PressCatcher::OnPointerDown(jv::PointerEvent& event) {
    if (IsActiveAndEnabled()) {
        // Marked as used before the event is raised, so handlers already see the press as taken.
        event.used = true;
        Pressed.Raise();
    }
}

}  // namespace Metagame
