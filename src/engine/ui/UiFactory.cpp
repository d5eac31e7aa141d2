/*
 * Each helper creates an object through the scene or a parent, adds its components and returns a
 * reference, so calls can build a tree from the top down.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/Scene.h"

namespace jv {

Object& CreateCanvas(Scene& scene, std::string name, CanvasSettings settings) {
    Object& object = scene.CreateObject(std::move(name));
    object.Add<Canvas>(settings);
    object.Add<RectTransform>();
    return object;
}

Object& CreateElement(Object& parent, std::string name, RectSettings settings) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>(settings);
    return object;
}

Object& CreateStretched(Object& parent, std::string name) {
    Object& object = CreateElement(parent, std::move(name));
    // CreateElement has just added this RectTransform.
    object.Get<RectTransform>()->Stretch();
    return object;
}

}  // namespace jv
