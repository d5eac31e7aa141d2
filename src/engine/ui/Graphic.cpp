/*
 * Looks up the object's RectTransform afresh on each call and builds the default pointer hit test
 * on it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace jv {

RectTransform* Graphic::Rect() const {
    return GetObject().Get<RectTransform>();
}

bool Graphic::HitTest(vec2 screenPoint) const {
    const RectTransform* rect = Rect();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace jv
