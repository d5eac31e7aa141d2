#pragma once
// An anchored rectangle: where an interface element sits inside its parent's rectangle.
//
// The parent is the nearest ancestor's RectTransform (a canvas object's own rectangle is the canvas). The
// anchors are fractions of the parent's rectangle: equal anchors pin a point, unequal ones stretch. The
// rectangle's size is the anchors' span plus `sizeDelta`; its `pivot` (fractions of its own size) sits at
// the anchors' reference point (lerp by pivot) plus `anchoredPosition`.
//
// The object's own transform applies on top, about the pivot: its local position (x, y) adds to the
// anchored position, its local rotation turns the rectangle and its local scale (x, y) scales it. So tweens of
// an element's local position, rotation or scale move it as expected, and layouts keep their own fields.
//
// Everything is computed from the current fields on each call: hit tests always see current transforms.
// Only inside a `SteadyScope` (a walk of the interface that moves nothing, such as building the frame's draw
// list) is each rectangle computed once and then reused, as every element asks for its whole chain of parents.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class Canvas;

struct RectSettings {
    vec2 anchorMin{0.5f, 0.5f};         // fractions of the parent's rectangle
    vec2 anchorMax{0.5f, 0.5f};         // fractions of the parent's rectangle
    vec2 pivot{0.5f, 0.5f};             // fractions of this rectangle
    vec2 anchoredPosition{0.0f, 0.0f};  // canvas units from the anchors' reference point to the pivot
    vec2 sizeDelta{100.0f, 100.0f};     // canvas units added to the anchors' span
};

class RectTransform final : public Component {
public:
    explicit RectTransform(RectSettings settings = {})
        : anchorMin(settings.anchorMin),
          anchorMax(settings.anchorMax),
          pivot(settings.pivot),
          anchoredPosition(settings.anchoredPosition),
          sizeDelta(settings.sizeDelta) {}

    vec2 anchorMin;
    vec2 anchorMax;
    vec2 pivot;
    vec2 anchoredPosition;
    vec2 sizeDelta;

    // This rectangle in its own units, relative to the pivot.
    UiRect LocalRect() const;
    vec2 Size() const { return LocalRect().Size(); }
    // From this rectangle's units to screen game pixels.
    UiAffine ToScreen() const;
    // The axis-aligned bounds on screen, in game pixels.
    UiRect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    bool ContainsScreenPoint(vec2 screenPoint) const;
    vec2 ScreenToLocal(vec2 screenPoint) const { return ToScreen().Inverse().Apply(screenPoint); }

    // The nearest ancestor's rectangle, or null under a canvas root.
    RectTransform* ParentRect() const;
    // The canvas this rectangle is drawn on: the nearest ancestor (or own) canvas.
    Canvas* GetCanvas() const;

    // While one lives, no rectangle, transform or canvas may change. An inner scope joins the outer one.
    class SteadyScope {
    public:
        SteadyScope();
        ~SteadyScope();
        SteadyScope(const SteadyScope&) = delete;
        SteadyScope& operator=(const SteadyScope&) = delete;
    };

    // Conveniences that set the fields above.
    void Stretch(vec2 insetMin = vec2(0.0f), vec2 insetMax = vec2(0.0f));  // fill the parent, inset by margins
    void SetSize(vec2 size);  // sizeDelta so that the rectangle has this size in the parent as it is now
    void SetAnchors(vec2 anchor) { anchorMin = anchorMax = anchor; }

private:
    struct ParentSpace {
        UiAffine toScreen;
        UiRect rect;
    };
    ParentSpace Parent() const;
    vec2 ParentSize() const;
    UiAffine OwnTransform(const UiRect& parentRect) const;
    UiRect ComputeLocalRect() const;
    UiAffine ComputeToScreen() const;

    // What the current steady scope has computed (stamps of 0 mean nothing).
    mutable std::uint64_t _localRectStamp = 0;
    mutable std::uint64_t _toScreenStamp = 0;
    mutable UiRect _localRect;
    mutable UiAffine _toScreen;
};

}  // namespace jv
