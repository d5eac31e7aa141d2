#pragma once
// An object template: a plain function that builds a tree of scene objects. There is no editor, so what an
// editor would hold is written as a template. Instantiating makes the root inactive, lets the builder add
// children and components (whose OnCreate therefore waits until the builder has set their fields), then
// activates the root unless the template says it starts inactive.

#include <functional>
#include <string>

namespace jv {

class Object;
class Scene;

class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder builder, bool startsActive = true);

    const std::string& Name() const { return _name; }
    bool IsValid() const { return static_cast<bool>(_builder); }

    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Scene& scene, Object* parent = nullptr) const;

private:
    std::string _name;
    Builder _builder;
    bool _startsActive = true;
};

}  // namespace jv
