#pragma once
// The interface's frame work: layout, what to draw, and what a pointer hits.
//
// - `UpdateLayout` runs the layout groups and size fitters of every active canvas, parents before children.
//   Drawing and hit tests run it first, so they always see current sizes.
// - `BuildMesh` fills a draw list with every active canvas back to front (needs no graphics context).
// - `Raycast` finds the front-most raycast-target graphic under a screen point: canvases by sort order, then
//   the last drawn within one. Canvas groups that do not block raycasts hide what is below them, and masks
//   hide what lies outside them. The hit object is the graphic's object.
// `UiRaycaster` is the pointer event system's handle on `Raycast`.

#include "engine/input/PointerEvents.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class Canvas;
class Graphic;
class Object;
class UiMesh;

class UiSystem {
public:
    static void UpdateLayout();
    static void BuildMesh(UiMesh& mesh);
    static bool Raycast(vec2 screenPoint, PointerHit& hit);
    // The graphic a raycast would report, or null.
    static Graphic* GraphicAt(vec2 screenPoint);
    // Whether the object lies on a canvas that takes input while the game is frozen.
    static bool TakesInputWhileFrozen(const Object& object);

private:
    static void AddCanvases(UiMesh& mesh);
};

class UiRaycaster : public IPointerRaycaster {
public:
    bool Raycast(vec2 screenPoint, PointerHit& hit) override { return UiSystem::Raycast(screenPoint, hit); }
    static UiRaycaster& Instance();
};

}  // namespace jv
