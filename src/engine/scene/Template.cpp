#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

namespace jv {

// Out of line: inlined into a table of templates, the name's move trips a false array-bounds warning of
// GCC 12 at -O2.
Template::Template(std::string name, Builder builder, bool startsActive)
    : _name(std::move(name)), _builder(std::move(builder)), _startsActive(startsActive) {}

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
