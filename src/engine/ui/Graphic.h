#pragma once
// A graphic: an interface element that draws into its canvas and can be hit by a pointer.
//
// Graphics draw in the hierarchy's order (a parent before its children, siblings in order), so later ones
// are in front. A graphic needs a RectTransform on its object; without one it draws nothing and is never hit.
// `raycastTarget` graphics are what pointers find, whatever their alpha (a clear image still catches touches).

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {

class RectTransform;
class UiMesh;

class Graphic : public Component {
public:
    Colour colour{1.0f};
    bool raycastTarget = true;

    RectTransform* Rect() const;
    // Adds this graphic's quads; the mesh's clip and alpha are already set for it.
    virtual void Populate(UiMesh& mesh) const = 0;
    // Whether a screen point falls on this graphic (its rectangle by default).
    virtual bool HitTest(vec2 screenPoint) const;
};

}  // namespace jv
