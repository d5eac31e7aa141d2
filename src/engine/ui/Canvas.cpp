/*
 * Works out which canvases draw and in what order, how large a canvas unit is, and what groups and
 * masks above an object do to it. Enabled canvases register themselves in one shared list, from
 * which DrawOrder picks and sorts those that draw on their own. The group and clip queries keep no
 * state and walk the parents on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace jv {
namespace {

std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

bool DrawsOnItsOwn(Canvas& canvas) {
    return canvas.IsRoot() || canvas.settings.overrideSorting;
}

// On equal sort orders camera-space canvases come before overlays. Two overlays compare as equal,
// which leaves their order to the stable sort.
bool DrawsBefore(Canvas* a, Canvas* b) {
    if (a->SortOrder() != b->SortOrder()) {
        return a->SortOrder() < b->SortOrder();
    }
    const bool aCamera = a->settings.renderMode == CanvasRenderMode::CameraSpace;
    const bool bCamera = b->settings.renderMode == CanvasRenderMode::CameraSpace;
    if (aCamera != bCamera) {
        return aCamera;
    }
    return aCamera && a->settings.planeDistance > b->settings.planeDistance;
}

}  // namespace

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    return !parent || !parent->GetInParent<Canvas>(true);
}

Canvas& Canvas::SortingCanvas() {
    Canvas* canvas = this;
    // A canvas that fails this test is not a root, so it has a parent with a canvas above it; the
    // climb ends at the root at the latest.
    while (!DrawsOnItsOwn(*canvas)) {
        canvas = canvas->GetObject().Parent()->GetInParent<Canvas>(true);
    }
    return *canvas;
}

float Canvas::ScaleFactor() const {
    if (settings.scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return std::max(settings.scaleFactor, 1e-4f);
    }
    const vec2 screen = ScreenArea().Size();
    const vec2 ratio = screen / glm::max(settings.referenceResolution, vec2(1.0f));
    switch (settings.screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::max(std::min(ratio.x, ratio.y), 1e-4f);
        case ScreenMatchMode::Shrink:
            return std::max(std::max(ratio.x, ratio.y), 1e-4f);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float blend = std::clamp(settings.matchWidthOrHeight, 0.0f, 1.0f);
    // Logs make opposite ratios cancel: 2 and 0.5 at a blend of 0.5 give 1, where a plain average
    // gives 1.25. The floor keeps the log finite for an empty screen.
    const vec2 logs = glm::log(glm::max(ratio, vec2(1e-4f)));
    return std::exp(logs.x + (logs.y - logs.x) * blend);
}

UiRect Canvas::ScreenArea() const {
    const vec2 screen = Screen::Size();
    const Camera* view = camera.Get();
    if (settings.renderMode == CanvasRenderMode::Overlay || !view) {
        return {vec2(0.0f), screen};
    }
    const vec4 viewport = view->settings.viewport;
    // The viewport holds fractions of the screen as x, y, width, height: (0.5, 0, 0.5, 1) on 1080
    // x 1920 covers (540, 0) to (1080, 1920).
    const vec2 low = vec2(viewport.x, viewport.y) * screen;
    return {low, low + vec2(viewport.z, viewport.w) * screen};
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> order;
    for (Canvas* canvas : Registered()) {
        if (DrawsOnItsOwn(*canvas)) {
            order.push_back(canvas);
        }
    }
    std::stable_sort(order.begin(), order.end(), DrawsBefore);
    return order;
}

void Canvas::OnEnable() {
    Registered().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registered(), this);
}

// Starts at the object itself, and alphas multiply: 0.5 under 0.5 gives 0.25. A group that ignores
// its parents still applies its own values before the walk stops; a disabled one is passed over
// and does not stop it.
GroupState GroupStateOf(const Object& object) {
    GroupState state;
    for (const Object* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->Get<CanvasGroup>();
        if (!group || !group->Enabled()) {
            continue;
        }
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) {
            break;
        }
    }
    return state;
}

// A mask on the object itself counts too. With no enabled mask the result stays unbounded.
UiRect ClipOf(const Object& object) {
    UiRect clip = UiRect::Everything();
    for (const Object* at = &object; at; at = at->Parent()) {
        const RectMask* mask = at->Get<RectMask>();
        const RectTransform* rect = at->Get<RectTransform>();
        if (mask && mask->Enabled() && rect) {
            clip = clip.Intersect(rect->ScreenRect());
        }
    }
    return clip;
}

}  // namespace jv
