/*
 * Measures and places interface elements in two directions. Preferred sizes are gathered from the
 * bottom up: PreferredSizeOf asks an object's layout group, which asks PreferredSizeOf for its
 * children in turn. Placement runs from the top down: LayoutPass fits an object, arranges its
 * children within that size, then visits each child. Rows and columns share the same linear
 * functions, which take the main axis as an index, and grids use fixed cells. Positions are worked
 * out from the parent's top-left corner with y growing downwards, and Place converts them to
 * anchored positions.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace jv {
namespace {

std::vector<RectTransform*> LaidOutChildren(const Object& parent) {
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        const LayoutElement* element = child.Get<LayoutElement>();
        RectTransform* rect = child.Get<RectTransform>();
        // Measuring and arranging both take their children from here, so they agree on which ones
        // count. ActiveSelf looks at the child's own flag, so a child can be measured even under
        // an inactive parent.
        if (child.ActiveSelf() && rect && !(element && element->settings.ignoreLayout)) {
            children.push_back(rect);
        }
    }
    return children;
}

// Puts a child's rectangle at (x, down) from the parent's top-left corner, `down` growing downwards.
void Place(RectTransform& child, vec2 topLeft, vec2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The anchored position locates the pivot, and y grows upwards there, hence the sign. A 100 by
    // 40 child with a central pivot placed at (10, 20) gets (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1.0f - child.pivot.y) * size.y)};
}

vec2 InnerSize(const Object& object, const Padding& padding) {
    const RectTransform* rect = object.Get<RectTransform>();
    const vec2 size = rect ? rect->Size() : vec2(0.0f);
    // Padding larger than the rectangle leaves zero room, not a negative size.
    return glm::max(size - vec2(padding.left + padding.right, padding.top + padding.bottom), vec2(0.0f));
}

struct LinearAxes {
    int main;  // 0 for a row, 1 for a column
};

vec2 LinearPreferred(const Object& object, const LinearLayoutSettings& settings, LinearAxes axes) {
    const int cross = 1 - axes.main;
    vec2 total(0.0f);
    const std::vector<RectTransform*> children = LaidOutChildren(object);
    for (const RectTransform* child : children) {
        const vec2 wanted = PreferredSizeOf(child->GetObject());
        total[axes.main] += wanted[axes.main];
        // Lengths add up along the main axis, while the largest child sets the size across it.
        total[cross] = std::max(total[cross], wanted[cross]);
    }
    if (children.size() > 1) {
        total[axes.main] += settings.spacing * static_cast<float>(children.size() - 1);
    }
    return total + vec2(settings.padding.left + settings.padding.right, settings.padding.top + settings.padding.bottom);
}

void LinearArrange(Object& object, const LinearLayoutSettings& settings, LinearAxes axes) {
    const int main = axes.main;
    const int cross = 1 - main;
    std::vector<RectTransform*> children = LaidOutChildren(object);
    if (settings.reverse) {
        // Just this local list is turned round; the hierarchy, and with it the drawing order,
        // stays as it was.
        std::reverse(children.begin(), children.end());
    }
    const vec2 inner = InnerSize(object, settings.padding);
    const bool control[2] = {settings.controlChildWidth, settings.controlChildHeight};
    const bool expand[2] = {settings.expandWidth, settings.expandHeight};

    std::vector<vec2> sizes;
    float used = settings.spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    for (const RectTransform* child : children) {
        // Measuring can walk a whole subtree, so it is skipped when neither axis is controlled.
        const vec2 wanted = control[0] || control[1] ? PreferredSizeOf(child->GetObject()) : vec2(0.0f);
        vec2 size = child->Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (control[axis]) {
                // Across the layout, an expanding child takes exactly the inner size, even if it
                // wanted more. Along the main axis it starts from its wanted size and gets its
                // share of the spare room below.
                size[axis] = axis == cross && expand[axis] ? inner[axis] : wanted[axis];
            }
        }
        used += size[main];
        sizes.push_back(size);
    }
    const float spare = inner[main] - used;
    // Spare room is split equally, not in proportion to size: children of 50 and 90 with spacing
    // 20 use 160, so in a room of 260 each gains 50 and they become 100 and 140. With too little
    // room nothing shrinks.
    if (control[main] && expand[main] && spare > 0.0f && !children.empty()) {
        for (vec2& size : sizes) {
            size[main] += spare / static_cast<float>(children.size());
        }
        used = inner[main];
    }
    // Alignment fractions run left to right and bottom to top; placement runs from the top-left corner.
    const vec2 alignFromTopLeft{settings.childAlignment.x, 1.0f - settings.childAlignment.y};
    // Children that overflow start at the near edge and run past the far one, since the spare room
    // is held at zero.
    float along = std::max(inner[main] - used, 0.0f) * alignFromTopLeft[main];
    for (std::size_t i = 0; i < children.size(); ++i) {
        vec2 topLeft;
        topLeft[main] = along;
        // Not held at zero, so a child larger than the room overhangs according to its alignment;
        // a centred one sticks out equally on both sides.
        topLeft[cross] = (inner[cross] - sizes[i][cross]) * alignFromTopLeft[cross];
        Place(*children[i], topLeft + vec2(settings.padding.left, settings.padding.top), sizes[i]);
        along += sizes[i][main] + settings.spacing;
    }
}

}  // namespace

void RowLayout::Arrange() {
    LinearArrange(GetObject(), settings, {0});
}
vec2 RowLayout::PreferredSize() const {
    return LinearPreferred(GetObject(), settings, {0});
}
void ColumnLayout::Arrange() {
    LinearArrange(GetObject(), settings, {1});
}
vec2 ColumnLayout::PreferredSize() const {
    return LinearPreferred(GetObject(), settings, {1});
}

int GridLayout::Columns(float width, int count) const {
    if (settings.columns > 0) {
        return settings.columns;
    }
    const float step = settings.cellSize.x + settings.spacing.x;
    // The last column needs no gap after it, so one spacing is added to the width: 320 with cells
    // of 100 and spacing 10 gives 330 / 110, or 3 columns. The lower bound on the step avoids
    // dividing by zero.
    const int fit = static_cast<int>(std::floor((width + settings.spacing.x) / std::max(step, 1e-3f)));
    // At least one column is returned even for an empty or very narrow grid, because the callers
    // divide by the result.
    return std::clamp(fit, 1, std::max(count, 1));
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren(GetObject());
    const vec2 inner = InnerSize(GetObject(), settings.padding);
    const int count = static_cast<int>(children.size());
    const int columns = Columns(inner.x, count);
    // Rounds up so that a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    const vec2 step = settings.cellSize + settings.spacing;
    // A fixed column count may exceed the number of children; the columns without a child take no
    // width here, so alignment works on the block that is filled.
    const vec2 used{std::min(columns, count) * step.x - settings.spacing.x, rows * step.y - settings.spacing.y};
    const vec2 spare = glm::max(inner - used, vec2(0.0f));
    const vec2 start = vec2(settings.padding.left + spare.x * settings.childAlignment.x,
                            settings.padding.top + spare.y * (1.0f - settings.childAlignment.y));
    for (int i = 0; i < count; ++i) {
        // Alignment shifted the block as a whole, so a short last row still begins at the left
        // column.
        const vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        Place(*children[i], start + cell * step, settings.cellSize);
    }
}

vec2 GridLayout::PreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren(GetObject()).size());
    // With automatic columns the answer depends on the current width, so the same grid can prefer
    // another height after it is resized.
    const vec2 inner = InnerSize(GetObject(), settings.padding);
    const int columns = Columns(inner.x, count);
    const int rows = (count + columns - 1) / columns;
    const vec2 step = settings.cellSize + settings.spacing;
    // An empty grid would come out as minus one spacing; the bound makes it zero, leaving the
    // padding alone.
    const vec2 cells{std::max(std::min(columns, count) * step.x - settings.spacing.x, 0.0f),
                     std::max(rows * step.y - settings.spacing.y, 0.0f)};
    return cells + vec2(settings.padding.left + settings.padding.right, settings.padding.top + settings.padding.bottom);
}

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetObject().Get<RectTransform>();
    if (!rect) {
        return;
    }
    const vec2 wanted = PreferredSizeOf(GetObject());
    // Starts from the current size so that an axis left unconstrained keeps its value.
    vec2 size = rect->Size();
    if (horizontal == FitMode::PreferredSize) {
        size.x = wanted.x;
    }
    if (vertical == FitMode::PreferredSize) {
        size.y = wanted.y;
    }
    rect->SetSize(size);
}

vec2 PreferredSizeOf(const Object& object) {
    const RectTransform* rect = object.Get<RectTransform>();
    vec2 size = rect ? rect->Size() : vec2(0.0f);
    // An enabled group takes precedence over a layout source on the same object; a disabled one is
    // passed over.
    if (const LayoutGroup* group = object.Get<LayoutGroup>(); group && group->Enabled()) {
        size = group->PreferredSize();
    } else if (const ILayoutSource* source = object.Get<ILayoutSource>()) {
        // A fitter that fits the width leaves the text unwrapped; otherwise it wraps at the current width.
        const ContentSizeFitter* fitter = object.Get<ContentSizeFitter>();
        const bool freeWidth = fitter && fitter->horizontal == FitMode::PreferredSize;
        size = source->PreferredSize(freeWidth ? -1.0f : size.x);
    }
    if (const LayoutElement* element = object.Get<LayoutElement>()) {
        // Applied last and for each axis separately, so a set width can go with a measured height.
        // Zero counts as set.
        if (element->settings.preferredWidth >= 0.0f) {
            size.x = element->settings.preferredWidth;
        }
        if (element->settings.preferredHeight >= 0.0f) {
            size.y = element->settings.preferredHeight;
        }
    }
    return size;
}

void LayoutPass(Object& root) {
    if (!root.ActiveInHierarchy()) {
        return;
    }
    // The fitter goes before the group because Arrange reads the rectangle's size to find its
    // inner room; in the other order children would be placed by the old size.
    if (ContentSizeFitter* fitter = root.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->Fit();
    }
    if (LayoutGroup* group = root.Get<LayoutGroup>(); group && group->Enabled()) {
        group->Arrange();
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        // Children come last because Arrange may have just resized them, and their own groups and
        // text wrapping depend on that size.
        LayoutPass(root.Child(i));
    }
}

}  // namespace jv
