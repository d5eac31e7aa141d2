#include <exception>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

// Solid contacts count while the library keeps them; trigger contacts only while the shapes overlap.
constexpr float kTriggerTouchDistance = 0.0f;  // metres

enum class Phase { Enter, Stay, Exit };

template <class Handler, class Call>
void CallHandlers(Object& object, Call call) {
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<Handler*>(&component)) {
            handlers.emplace_back(&component);
        }
    }
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& error) {
            Log::Exception("Contact callback in '{}': {}", object.Name(), error.what());
        } catch (...) {
            Log::Exception("Contact callback in '{}': unknown exception", object.Name());
        }
    }
}

// The collider's object, then its body's object when that is another one.
template <class Handler, class Call>
void CallOnSide(Collider& side, Call call) {
    Object& own = side.GetObject();
    Rigidbody* body = FindRigidbodyFor(side);
    Ref<Object> bodyObject = body && &body->GetObject() != &own ? &body->GetObject() : nullptr;
    CallHandlers<Handler>(own, call);
    if (bodyObject) {
        CallHandlers<Handler>(*bodyObject, call);
    }
}

void DeliverTrigger(Collider& a, Collider& b, Phase phase) {
    const auto call = [phase](Collider& other) {
        return [phase, &other](ITriggerHandler& handler) {
            switch (phase) {
                case Phase::Enter:
                    handler.OnTriggerEnter(other);
                    break;
                case Phase::Stay:
                    handler.OnTriggerStay(other);
                    break;
                case Phase::Exit:
                    handler.OnTriggerExit(other);
                    break;
            }
        };
    };
    Ref<Collider> second(&b);
    CallOnSide<ITriggerHandler>(a, call(b));
    Ref<Collider> first(&a);
    if (first && second) {
        CallOnSide<ITriggerHandler>(b, call(a));
    }
}

Collision Mirror(const Collision& seenByA, Collider& a) {
    Collision seenByB = seenByA;
    seenByB.thisCollider = seenByA.collider;
    seenByB.collider = &a;
    seenByB.rigidbody = FindRigidbodyFor(a);
    seenByB.normal = -seenByA.normal;
    seenByB.relativeVelocity = -seenByA.relativeVelocity;
    return seenByB;
}

void DeliverCollision(Collider& a, Collider& b, const Collision& seenByA, Phase phase) {
    const auto call = [phase](const Collision& collision) {
        return [phase, collision](ICollisionHandler& handler) {
            switch (phase) {
                case Phase::Enter:
                    handler.OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    handler.OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    handler.OnCollisionExit(collision);
                    break;
            }
        };
    };
    Collision forA = seenByA;
    forA.thisCollider = &a;
    forA.collider = &b;
    forA.rigidbody = FindRigidbodyFor(b);
    const Collision forB = Mirror(forA, a);
    Ref<Collider> second(&b);
    CallOnSide<ICollisionHandler>(a, call(forA));
    Ref<Collider> first(&a);
    if (first && second) {
        CallOnSide<ICollisionHandler>(b, call(forB));
    }
}

}  // namespace

bool PhysicsWorldImpl::Meets(const Collider& a, const Collider& b) const {
    const PhysicsBodyRecord* ra = a._record;
    const PhysicsBodyRecord* rb = b._record;
    if (!ra || !rb || ra == rb) {
        return false;
    }
    if (!a.IsTrigger() && !b.IsTrigger() && !ra->Dynamic() && !rb->Dynamic()) {
        return false;
    }
    return owner.LayersCollide(a.GetObject().Layer(), b.GetObject().Layer());
}

void PhysicsWorldImpl::CollectPairs(std::map<PairKey, PhysicsPair>& touching) {
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const PhysicsBodyRecord* recordA = RecordOf(manifold->getBody0());
        const PhysicsBodyRecord* recordB = RecordOf(manifold->getBody1());
        if (!recordA || !recordB) {
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* a = ColliderAt(*recordA, point.m_index0);
            Collider* b = ColliderAt(*recordB, point.m_index1);
            if (!a || !b || !Meets(*a, *b)) {
                continue;
            }
            const bool trigger = a->IsTrigger() || b->IsTrigger();
            if (trigger && point.getDistance() > kTriggerTouchDistance) {
                continue;
            }
            // Keyed and seen from the collider that entered the world first.
            const bool swap = b->_serial < a->_serial;
            Collider* first = swap ? b : a;
            Collider* second = swap ? a : b;
            auto [it, added] = touching.try_emplace(PairKey{first->_serial, second->_serial});
            PhysicsPair& pair = it->second;
            if (added) {
                pair.a = first;
                pair.b = second;
                pair.trigger = trigger;
                pair.contact.point = FromBullet(swap ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
                pair.contact.normal = FromBullet(swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
                const vec3 velocityA = FromBullet(recordA->body->getLinearVelocity());
                const vec3 velocityB = FromBullet(recordB->body->getLinearVelocity());
                pair.contact.relativeVelocity = swap ? velocityA - velocityB : velocityB - velocityA;
            }
            pair.contact.impulse += point.getAppliedImpulse();
            ++pair.contact.contactCount;
        }
    }
}

void PhysicsWorldImpl::DeliverContacts(const std::map<PairKey, PhysicsPair>& touching) {
    std::map<PairKey, PhysicsPair> before;
    before.swap(pairs);
    pairs = touching;
    // One ordered walk over both: each pair is Enter, Stay or Exit.
    std::vector<std::pair<PhysicsPair, Phase>> calls;
    auto now = touching.begin();
    auto old = before.begin();
    while (now != touching.end() || old != before.end()) {
        if (old == before.end() || (now != touching.end() && now->first < old->first)) {
            calls.emplace_back(now->second, Phase::Enter);
            ++now;
        } else if (now == touching.end() || old->first < now->first) {
            calls.emplace_back(old->second, Phase::Exit);
            ++old;
        } else {
            calls.emplace_back(now->second, Phase::Stay);
            ++now;
            ++old;
        }
    }
    for (auto& [pair, phase] : calls) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) {
            continue;  // a collider that ended cannot be named to the other side
        }
        if (pair.trigger) {
            DeliverTrigger(*a, *b, phase);
        } else {
            DeliverCollision(*a, *b, pair.contact, phase);
        }
    }
}

}  // namespace jv
