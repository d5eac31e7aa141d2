#pragma once
// A scene object: a node with a transform, an activation state, children in sibling order and components.
//
// The scene owns objects and components; `Destroy` takes effect at the end of the frame, so an object may
// destroy itself from inside its own callback. Hold a `Ref<Object>` where a pointer may outlive its target.
//
// Transform: local position, rotation and scale relative to the parent; the world pose is derived and
// cached. Re-parenting keeps the world pose unless asked not to. Euler angles follow math/Space.h.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scope.h"

namespace jv {

class Scene;

class Object : public Owner {
public:
    ~Object() override;

    Scene& GetScene() const { return *_scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    // Activation
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy
    Object* Parent() const { return _parent; }
    void SetParent(Object* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by path of names ("Panel/Bar/Fill"), or null.
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object& ancestor) const;
    Object& AddChild(std::string name);

    // Local transform
    vec3 LocalPosition() const { return _localPosition; }
    quat LocalRotation() const { return _localRotation; }
    vec3 LocalScale() const { return _localScale; }
    vec3 LocalEuler() const { return QuatToEuler(_localRotation); }
    void SetLocalPosition(vec3 position);
    void SetLocalRotation(quat rotation);
    void SetLocalEuler(vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalScale(vec3 scale);
    void SetLocalPose(vec3 position, quat rotation);

    // World transform
    const mat4& WorldMatrix() const;
    mat4 WorldToLocalMatrix() const { return SafeInverse(WorldMatrix()); }
    vec3 Position() const { return vec3(WorldMatrix()[3]); }
    quat Rotation() const;
    vec3 Euler() const { return QuatToEuler(Rotation()); }
    vec3 LossyScale() const;
    void SetPosition(vec3 position);
    void SetRotation(quat rotation);
    void SetEuler(vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    vec3 Forward() const { return Rotation() * kForward; }
    vec3 Up() const { return Rotation() * kUp; }
    vec3 Right() const { return Rotation() * kRight; }
    vec3 TransformPoint(vec3 local) const { return vec3(WorldMatrix() * vec4(local, 1.0f)); }
    vec3 InverseTransformPoint(vec3 world) const { return vec3(WorldToLocalMatrix() * vec4(world, 1.0f)); }
    vec3 TransformDirection(vec3 local) const { return Rotation() * local; }
    vec3 InverseTransformDirection(vec3 world) const { return glm::inverse(Rotation()) * world; }
    void LookAt(vec3 target, vec3 up = kUp);
    // Changes whenever this object's world pose may have changed; for caches.
    std::uint64_t PoseVersion() const;

    // Components
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // Scope: the nearest one named on this object or an ancestor.
    void SetScope(ScopeId scope) { _scope = scope; }
    ScopeId Scope() const;

    void Destroy();
    bool PendingDestroy() const { return _pendingDestroy; }

private:
    friend class Scene;
    friend class Component;

    Object(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void MarkPoseDirty();
    void UpdateActiveInHierarchy(bool parentActive);
    std::unique_ptr<Object> DetachFromParent();

    Scene* _scene;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _pendingDestroy = false;
    ScopeId _scope = kGlobalScope;

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    vec3 _localPosition{0.0f};
    quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    vec3 _localScale{1.0f};
    mutable mat4 _world{1.0f};
    mutable bool _worldDirty = true;
    mutable quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _rotationDirty = true;  // set with the pose, like `_worldDirty`
    mutable std::uint64_t _poseVersion = 1;
};

// A component of type T, or null. A class that no other class derives from (declared final) is matched by
// its exact type, which costs a comparison where a cast searches the class's bases.
template <class T>
T* AsComponent(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
T* Object::Get() const {
    for (const auto& component : _components) {
        if (T* match = AsComponent<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* own = Get<T>()) {
        return own;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Object::GetInParent(bool includeInactive) const {
    for (const Object* object = this; object; object = object->_parent) {
        if (includeInactive || object->_activeInHierarchy) {
            if (T* found = object->Get<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (T* match = AsComponent<T>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) {
        return found;
    }
    for (T* own : GetAll<T>()) {
        found.push_back(own);
    }
    for (const auto& child : _children) {
        for (T* below : child->GetAllInChildren<T>(includeInactive)) {
            found.push_back(below);
        }
    }
    return found;
}

}  // namespace jv
