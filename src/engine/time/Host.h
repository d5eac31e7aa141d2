#pragma once
// Who a timed callback (routine, tween, delayed call, load) belongs to.
//
// A host names an owner: the callback ends silently once that owner has ended. When the host is a scene
// object, or a component on one, the object's scope is read each time it is needed (so a tree that is
// given its scope after it was built still pauses with it), and "by object" requests find the callback.
// A plain owner (a manager, `Owner::Forever()`) may name its scope explicitly.

#include "engine/base/Lifetime.h"
#include "engine/scene/Scope.h"

namespace jv {

class Object;
class Component;

class Host {
public:
    Host(const Owner& owner, ScopeId scope = kGlobalScope);
    Host(Object& object);
    Host(Component& component);

    bool Alive() const { return _owner.IsAlive(); }
    ScopeId Scope() const;
    bool Paused() const { return Scopes::IsPaused(Scope()); }
    LifeId Owner() const { return _owner; }
    // The scene object the callback runs on, or null (no object, or it has ended).
    Object* GetObject() const;
    bool IsOn(const Object& object) const;
    // True when `life` is the owner's, or the host object's.
    bool BelongsTo(LifeId life) const { return _owner == life || (_object && _objectLife == life); }

private:
    LifeId _owner;
    Object* _object = nullptr;
    LifeId _objectLife;
    ScopeId _scope = kGlobalScope;
};

}  // namespace jv
