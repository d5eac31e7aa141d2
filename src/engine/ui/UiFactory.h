#pragma once
// Short-hands for building interface trees in code (templates, screens, tests).

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace jv {

class Scene;
class Object;

// A root object with a canvas and its rectangle.
Object& CreateCanvas(Scene& scene, std::string name, CanvasSettings settings = {});
// A child object with a rectangle.
Object& CreateElement(Object& parent, std::string name, RectSettings settings = {});
// A child that fills its parent.
Object& CreateStretched(Object& parent, std::string name);

}  // namespace jv
