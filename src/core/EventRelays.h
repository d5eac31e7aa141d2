#pragma once
// Components that turn animation events and physics contacts into ordinary events.
//
// AnimEventTriggerDetector listens to its object's animator for the clip events "OnAnimEvent" (a text
// argument), "OnAnimEventWithFloat" (a number) and "OnAnimEventNonParam", and raises the matching event.
// CollisionDetector relays its object's trigger and collision callbacks. Both raise only while someone
// listens, and raising is all they do.

#include <string>

#include "engine/base/Event.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class AnimEventTriggerDetector : public jv::Component {
public:
    jv::Event<const std::string&> AnimEventOccured;
    jv::Event<float> AnimEventOccuredWithFloat;
    jv::Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(const std::string& eventKey) { AnimEventOccured.Raise(eventKey); }
    void OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat.Raise(value); }
    void OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }

protected:
    void OnCreate() override;
};

class CollisionDetector : public jv::Component, public jv::ITriggerHandler, public jv::ICollisionHandler {
public:
    jv::Event<jv::Collider&> TriggerEntered;
    jv::Event<jv::Collider&> TriggerStayed;
    jv::Event<jv::Collider&> TriggerExited;
    jv::Event<const jv::Collision&> CollisionEntered;
    jv::Event<const jv::Collision&> CollisionStayed;
    jv::Event<const jv::Collision&> CollisionExited;

    void OnTriggerEnter(jv::Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerStay(jv::Collider& other) override { TriggerStayed.Raise(other); }
    void OnTriggerExit(jv::Collider& other) override { TriggerExited.Raise(other); }
    void OnCollisionEnter(const jv::Collision& collision) override { CollisionEntered.Raise(collision); }
    void OnCollisionStay(const jv::Collision& collision) override { CollisionStayed.Raise(collision); }
    void OnCollisionExit(const jv::Collision& collision) override { CollisionExited.Raise(collision); }
};

}  // namespace MiniGameSystem
