/*
 * Probes, each late frame, the graphic at the centre of this object's screen rectangle and sets
 * the group's alpha to 0 when that graphic belongs to another root canvas.
 */
#include "components/HideWhileCovered.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace UseReadyComponents {

void HideWhileCovered::OnCreate() {
    _group = GetObject().Get<jv::CanvasGroup>();
    if (!_group) {
        _group = &GetObject().Add<jv::CanvasGroup>();
    }
}

void HideWhileCovered::OnLateFrame() {
    const auto* rect = GetObject().Get<jv::RectTransform>();
    if (!rect || !_group) {
        return;
    }
    const jv::Graphic* top = jv::UiSystem::GraphicAt(rect->ScreenRect().Centre());
    // No graphic at that point counts as uncovered.
    _covered = top && RootCanvasOf(top->GetObject()) != RootCanvasOf(GetObject());
    _group->alpha = _covered ? 0.0f : 1.0f;
}

const jv::Canvas* HideWhileCovered::RootCanvasOf(const jv::Object& object) {
    const jv::Canvas* root = nullptr;
    for (const jv::Object* at = &object; at; at = at->Parent()) {
        if (const auto* canvas = at->Get<jv::Canvas>(); canvas && canvas->IsRoot()) {
            // The walk goes on to the top of the parent chain, so the outermost root canvas wins;
            // without one the result is null.
            root = canvas;
        }
    }
    return root;
}

}  // namespace UseReadyComponents
