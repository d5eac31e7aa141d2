#pragma once
// A component: behaviour attached to a scene object.
//
// Callbacks, in the order the engine guarantees:
// - OnCreate: at the component's first activation (its object active in the hierarchy and the component
//   added), never in the constructor, so that whoever built it has set its fields first. Once.
// - OnEnable / OnDisable: each time the component becomes, or stops being, active and enabled.
// - OnStart: once, before its first OnFrame, at the start of the next frame after it was first enabled.
// - OnFrame, OnLateFrame: each frame while active and enabled (see Scene for the frame's order).
// - OnPhysicsStep: each fixed physics step (50 Hz) while active and enabled.
// - OnDestroy: once, when the component or its object is destroyed, if OnCreate had run.
// - OnApplicationPause / OnApplicationFocus / OnApplicationQuit: sent to every active component.
// An exception that leaves a callback is logged and ends that callback only.

#include <string>

#include "engine/base/Lifetime.h"

namespace jv {

class Object;
class Scene;

class Component : public Owner {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *_object; }
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // OnStart has run. Until then the component hears no physics step, pointer or application event.
    bool Started() const { return _started; }

    // Destroys this component at the end of the frame.
    void Destroy();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base versions of these three, reached only where a class does not override them, note that
    // the scene need not call them again: most components hear one of them at most.
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnPhysicsStep();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;

    Object* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;  // in the scene's list of active, enabled components
    bool _pendingDestroy = false;
    bool _skipsFrame = false;  // OnFrame is the base's; likewise for the two below
    bool _skipsLateFrame = false;
    bool _skipsPhysicsStep = false;
    std::size_t _slot = 0;  // index in the scene's list while _live
};

}  // namespace jv
