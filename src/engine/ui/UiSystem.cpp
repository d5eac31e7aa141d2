/*
 * Lays the interface out, turns its canvases into one draw list and finds the graphic under a
 * screen point. Drawing and hit testing share one recursive walk, which carries opacity, raycast
 * blocking and the clip rectangle down the hierarchy and hands graphics to a callback, so what can
 * be hit follows the same order and clipping as what is drawn. Layout has to run before either
 * walk, since both read the rectangles it sets. Drawing takes the canvases from back to front, hit
 * testing from front to back.
 */
#include "engine/ui/UiSystem.h"

#include <functional>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace jv {
namespace {

// What the objects above pass down a walk of the hierarchy.
struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    UiRect clip = UiRect::Everything();
};

// The result holds for the object's own graphics as well as its children. Opacity multiplies down
// the tree: a group of 0.5 under a group of 0.5 gives 0.25.
WalkState Below(const Object& object, const WalkState& above) {
    WalkState state = above;
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        // Ignoring parent groups resets opacity and blocking but keeps the clip, so such a group
        // still cannot show outside a mask above it.
        const WalkState base = group->ignoreParentGroups ? WalkState{.clip = above.clip} : above;
        state.alpha = base.alpha * group->alpha;
        state.blocksRaycasts = base.blocksRaycasts && group->blocksRaycasts;
    }
    if (const RectMask* mask = object.Get<RectMask>(); mask && mask->Enabled()) {
        if (const RectTransform* rect = object.Get<RectTransform>()) {
            // Clips only ever shrink on the way down; a mask without a RectTransform leaves the
            // clip as it was.
            state.clip = state.clip.Intersect(rect->ScreenRect());
        }
    }
    return state;
}

using Visit = std::function<void(Graphic&, const WalkState&)>;

// Every active graphic of one canvas in drawing order, skipping nested canvases that draw on their own.
void Walk(const Canvas& canvas, Object& object, const WalkState& above, const Visit& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The walk starts at the canvas's own object, so the canvas must not count as nested in
    // itself. A nested canvas that is disabled or does not override sorting is walked here as part
    // of this one.
    if (const Canvas* nested = object.Get<Canvas>();
        nested && nested != &canvas && nested->IsActiveAndEnabled() && nested->settings.overrideSorting) {
        return;
    }
    const WalkState state = Below(object, above);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i)); graphic && graphic->Enabled()) {
            visit(*graphic, state);
        }
    }
    // Children come after their parent's graphics and in index order, so a later sibling lies in
    // front of an earlier one.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(canvas, object.Child(i), state, visit);
    }
}

// The state above a canvas that draws on its own (a nested one inherits groups and masks from above).
WalkState Above(const Canvas& canvas) {
    const Object* parent = canvas.GetObject().Parent();
    if (canvas.IsRoot() || !parent) {
        return {};
    }
    const GroupState groups = GroupStateOf(*parent);
    return {.alpha = groups.alpha, .blocksRaycasts = groups.blocksRaycasts, .clip = ClipOf(*parent)};
}

struct Found {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Returns the first hit from the front-most canvas, or two nulls when nothing is hit.
Found Find(vec2 screenPoint) {
    UiSystem::UpdateLayout();
    const RectTransform::SteadyScope steady;
    const std::vector<Canvas*> order = Canvas::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas& canvas = **it;
        Graphic* front = nullptr;
        Walk(canvas, canvas.GetObject(), Above(canvas), [&](Graphic& graphic, const WalkState& state) {
            if (graphic.raycastTarget && state.blocksRaycasts && state.clip.Contains(screenPoint) &&
                graphic.HitTest(screenPoint)) {
                // Later graphics are drawn over earlier ones, so each hit replaces the last and
                // the walk must run to its end.
                front = &graphic;
            }
        });
        if (front) {
            return {front, &canvas};
        }
    }
    return {};
}

}  // namespace

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : Canvas::DrawOrder()) {
        LayoutPass(canvas->GetObject());
    }
}

void UiSystem::BuildMesh(UiMesh& mesh) {
    UpdateLayout();
    // Clearing would also drop what the caller had already put in the list, so the second pass is
    // only for a list that came in empty.
    const bool startedEmpty = mesh.Vertices().empty();
    const int growths = Font::AtlasGrowths();
    AddCanvases(mesh);
    // Text drawn before a glyph atlas grew has texture coordinates of its old height: draw it all again
    // (no new glyph is made the second time, so nothing grows).
    if (startedEmpty && Font::AtlasGrowths() != growths) {
        mesh.Clear();
        AddCanvases(mesh);
    }
}

void UiSystem::AddCanvases(UiMesh& mesh) {
    const RectTransform::SteadyScope steady;
    for (Canvas* canvas : Canvas::DrawOrder()) {
        Walk(*canvas, canvas->GetObject(), Above(*canvas), [&](Graphic& graphic, const WalkState& state) {
            mesh.SetAlpha(state.alpha);
            mesh.SetClip(state.clip);
            graphic.Populate(mesh);
        });
    }
    // Alpha and clip stay set on the mesh, so they are put back for whatever is added to the list
    // next.
    mesh.SetAlpha(1.0f);
    mesh.SetClip(UiRect::Everything());
}

Graphic* UiSystem::GraphicAt(vec2 screenPoint) {
    return Find(screenPoint).graphic;
}

// On a miss `hit` is left untouched. Camera and distance are filled only for a camera-space
// canvas; others report null and 0.
bool UiSystem::Raycast(vec2 screenPoint, PointerHit& hit) {
    const Found found = Find(screenPoint);
    if (!found.graphic) {
        return false;
    }
    const bool cameraSpace = found.canvas->settings.renderMode == CanvasRenderMode::CameraSpace;
    hit = PointerHit{
        .object = &found.graphic->GetObject(),
        .camera = cameraSpace ? found.canvas->camera.Get() : nullptr,
        .sortOrder = found.canvas->SortOrder(),
        .distance = cameraSpace ? found.canvas->settings.planeDistance : 0.0f,
        .takesInputWhileFrozen = TakesInputWhileFrozen(found.graphic->GetObject()),
    };
    return true;
}

bool UiSystem::TakesInputWhileFrozen(const Object& object) {
    // The climb starts at the object itself and does not stop at the nearest canvas: one canvas
    // above with the setting is enough, even if a nested one lacks it.
    for (const Object* each = &object; each; each = each->Parent()) {
        const Canvas* canvas = each->Get<Canvas>();
        if (canvas && canvas->settings.takesInputWhileFrozen) {
            return true;
        }
    }
    return false;
}

UiRaycaster& UiRaycaster::Instance() {
    // Built on the first call and kept until the program ends, so the reference can be held.
    static UiRaycaster raycaster;
    return raycaster;
}

}  // namespace jv
