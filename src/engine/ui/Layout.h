#pragma once
// Automatic layout: rows, columns and grids that place their children, and fitters that size an element
// to its content.
//
// A layout group owns its active children's placement: it sets their anchors to its top-left corner, their
// position and (where it controls the size) their size. Children with a LayoutElement that ignores layout
// keep their own. Sizes come from each child's preferred size: a LayoutElement's preferred size when set,
// else what the child's own layout group or text wants, else its current size.
//
// A ContentSizeFitter sets its own rectangle's size to its preferred size on the axes it fits.
//
// The pass runs parents before children, from the canvas down, before every draw and hit test.

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class Object;

// Anything that knows the size its content wants (texts do).
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    // `width` is the width the element will get (for wrapping text), or a negative number when unknown.
    virtual vec2 PreferredSize(float width) const = 0;
};

struct Padding {
    float left = 0.0f;  // canvas units
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct LinearLayoutSettings {
    Padding padding;
    float spacing = 0.0f;             // canvas units between children
    vec2 childAlignment{0.0f, 1.0f};  // where the children sit in spare room: 0 left/bottom .. 1 right/top
    bool controlChildWidth = false;   // set the children's widths (else keep theirs)
    bool controlChildHeight = false;
    bool expandWidth = false;  // controlled sizes fill the room (shared along the main axis)
    bool expandHeight = false;
    bool reverse = false;  // last child first
};

class LayoutGroup : public Component {
public:
    virtual void Arrange() = 0;
    virtual vec2 PreferredSize() const = 0;
};

class RowLayout : public LayoutGroup {
public:
    explicit RowLayout(LinearLayoutSettings settings = {}) : settings(settings) {}
    LinearLayoutSettings settings;
    void Arrange() override;
    vec2 PreferredSize() const override;
};

class ColumnLayout : public LayoutGroup {
public:
    explicit ColumnLayout(LinearLayoutSettings settings = {}) : settings(settings) {}
    LinearLayoutSettings settings;
    void Arrange() override;
    vec2 PreferredSize() const override;
};

struct GridLayoutSettings {
    Padding padding;
    vec2 cellSize{100.0f, 100.0f};  // canvas units
    vec2 spacing{0.0f, 0.0f};       // canvas units
    int columns = 0;                // 0: as many as fit the width
    vec2 childAlignment{0.0f, 1.0f};
};

// Fills rows left to right, top to bottom.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(GridLayoutSettings settings = {}) : settings(settings) {}
    GridLayoutSettings settings;
    void Arrange() override;
    vec2 PreferredSize() const override;

private:
    int Columns(float width, int count) const;
};

struct LayoutElementSettings {
    float preferredWidth = -1.0f;  // canvas units; negative: not set
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

class LayoutElement final : public Component {
public:
    explicit LayoutElement(LayoutElementSettings settings = {}) : settings(settings) {}
    LayoutElementSettings settings;
};

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter final : public Component {
public:
    ContentSizeFitter(FitMode horizontal = FitMode::Unconstrained, FitMode vertical = FitMode::PreferredSize)
        : horizontal(horizontal), vertical(vertical) {}
    FitMode horizontal;
    FitMode vertical;
    void Fit();
};

// The size an element's content wants, canvas units.
vec2 PreferredSizeOf(const Object& object);
// Runs fitters and layout groups of this object's subtree, parents first.
void LayoutPass(Object& root);

}  // namespace jv
