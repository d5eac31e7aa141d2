#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

namespace jv {

Object& Template::Instantiate(Object* parent) const {
    return Instantiate(parent ? parent->GetScene() : Scene::Current(), parent);
}

Object& Template::Instantiate(Scene& scene, Object* parent) const {
    Object& root = scene.CreateObject(_name, parent);
    root.SetActive(false);
    if (_builder) {
        _builder(root);
    }
    root.SetActive(_startsActive);
    return root;
}

}  // namespace jv
