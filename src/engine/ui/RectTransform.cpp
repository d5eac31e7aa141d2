/*
 * Resolves anchored rectangles into local rectangles and screen transforms by climbing the chain
 * of parents. A rectangle takes its size and placement from the one ParentRect finds; the climb
 * ends at a root canvas, or at the screen when there is none. LocalRect and ToScreen pass through
 * a cache keyed by one stamp that all rectangles share, while the Compute methods do the
 * arithmetic.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace jv {
namespace {

// The object's local rotation seen in the plane: its 3D basis dropped onto x and y.
glm::mat2 PlaneRotationScale(const Object& object) {
    const glm::mat3 rotation = glm::mat3_cast(object.LocalRotation());
    const vec3 scale = object.LocalScale();
    // Scaling the columns applies scale before rotation. Dropping z foreshortens a tilted element:
    // 60 degrees about y halves its width.
    glm::mat2 linear{vec2(rotation[0]) * scale.x, vec2(rotation[1]) * scale.y};
    return linear;
}

Canvas* RootCanvasOn(const Object& object) {
    Canvas* canvas = object.Get<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

// The first scope raises this to 1, so a rectangle whose own stamps are still 0 never matches
// inside a scope.
std::uint64_t& SteadyStamp() {
    static std::uint64_t stamp = 0;
    return stamp;
}

int& SteadyDepth() {
    static int depth = 0;
    return depth;
}

bool InSteadyScope() {
    return SteadyDepth() > 0;
}

}  // namespace

RectTransform::SteadyScope::SteadyScope() {
    // Only the outermost scope takes a new stamp, so a nested one keeps what is already computed.
    // Nothing is cleared on leaving: at depth 0 the kept values are ignored, and the next
    // outermost scope has another stamp.
    if (SteadyDepth()++ == 0) {
        ++SteadyStamp();
    }
}

RectTransform::SteadyScope::~SteadyScope() {
    --SteadyDepth();
}

RectTransform* RectTransform::ParentRect() const {
    const Object& self = GetObject();
    if (RootCanvasOn(self)) {
        return nullptr;
    }
    // Ancestors without a RectTransform are skipped, and their own position, rotation and scale do
    // not enter the result.
    for (Object* above = self.Parent(); above; above = above->Parent()) {
        if (auto* rect = above->Get<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetObject().GetInParent<Canvas>(true);
}

RectTransform::ParentSpace RectTransform::Parent() const {
    if (const RectTransform* parent = ParentRect()) {
        return {parent->ToScreen(), parent->LocalRect()};
    }
    // Outside any canvas the screen itself is the parent.
    return {UiAffine{}, UiRect{vec2(0.0f), Screen::Size()}};
}

vec2 RectTransform::ParentSize() const {
    if (const RectTransform* parent = ParentRect()) {
        return parent->LocalRect().Size();
    }
    return Screen::Size();
}

namespace {

// Outside a steady scope, computed afresh; inside one, computed once and kept for the rest of it.
template <class T, class Compute>
T KeptForSteadyScope(T& kept, std::uint64_t& stamp, Compute compute) {
    if (!InSteadyScope()) {
        return compute();
    }
    if (stamp != SteadyStamp()) {
        kept = compute();
        stamp = SteadyStamp();
    }
    return kept;
}

}  // namespace

UiRect RectTransform::LocalRect() const {
    return KeptForSteadyScope(_localRect, _localRectStamp, [this] { return ComputeLocalRect(); });
}

UiAffine RectTransform::ToScreen() const {
    return KeptForSteadyScope(_toScreen, _toScreenStamp, [this] { return ComputeToScreen(); });
}

UiRect RectTransform::ComputeLocalRect() const {
    if (const Canvas* canvas = RootCanvasOn(GetObject())) {
        // Centred on the origin, to match ComputeToScreen, which puts a root's origin at the
        // centre of its screen area.
        const vec2 size = canvas->Size();
        return {-size * 0.5f, size * 0.5f};
    }
    const vec2 parentSize = ParentSize();
    // With anchors 0 to 1, a parent 400 wide and a sizeDelta of -40, the width is 360; a pivot of
    // 0.5 then gives -180 to 180.
    const vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    return {-pivot * size, (vec2(1.0f) - pivot) * size};
}

UiAffine RectTransform::OwnTransform(const UiRect& parentRect) const {
    const vec2 parentSize = parentRect.Size();
    const vec2 anchorLow = parentRect.min + anchorMin * parentSize;
    const vec2 anchorHigh = parentRect.min + anchorMax * parentSize;
    const vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    const vec2 pivotInParent = reference + anchoredPosition + vec2(GetObject().LocalPosition());
    // The pivot is this rectangle's origin, so rotation and scale turn about it and leave
    // pivotInParent where it is.
    return {PlaneRotationScale(GetObject()), pivotInParent};
}

UiAffine RectTransform::ComputeToScreen() const {
    if (const Canvas* canvas = RootCanvasOn(GetObject())) {
        const UiRect area = canvas->ScreenArea();
        return {glm::mat2(canvas->ScaleFactor()), area.Centre()};
    }
    const ParentSpace parent = Parent();
    return parent.toScreen.Then(OwnTransform(parent.rect));
}

bool RectTransform::ContainsScreenPoint(vec2 screenPoint) const {
    return LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::Stretch(vec2 insetMin, vec2 insetMax) {
    anchorMin = vec2(0.0f);
    anchorMax = vec2(1.0f);
    // Insets of 10 and 30 with pivot 0.5 give sizeDelta -40 and position -10: in a parent from
    // -200 to 200 the edges land at -190 and 170.
    sizeDelta = -(insetMin + insetMax);
    anchoredPosition = insetMin * (vec2(1.0f) - pivot) - insetMax * pivot;
}

void RectTransform::SetSize(vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * ParentSize();
}

}  // namespace jv
