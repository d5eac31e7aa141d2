#include <algorithm>
#include <exception>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

// Solid contacts count while the library keeps them; trigger contacts only while the shapes overlap.
constexpr float kTriggerTouchDistance = 0.0f;  // metres

enum class Phase { Enter, Stay, Exit };

// What one delivery asks again and again: which body a collider belongs to and whether an object has
// handlers of a kind. The handlers' answers hold until a handler runs (only handlers change the scene
// meanwhile), so they are kept until then. Most pairs in a pile have no handler on either side and cost a
// lookup.
class DeliveryLookup {
public:
    // The world keeps each collider's body in its record, up to date as bodies come and go.
    static Rigidbody* BodyFor(const Collider& collider) { return collider.AttachedRigidbody(); }

    // The collider's object, then its body's object when that is another one.
    std::pair<Object*, Object*> Sides(Collider& collider) {
        Object& own = collider.GetObject();
        Rigidbody* body = BodyFor(collider);
        return {&own, body && &body->GetObject() != &own ? &body->GetObject() : nullptr};
    }

    template <class Handler>
    bool Handles(Object* object) {
        if (!object) {
            return false;
        }
        auto& known = std::is_same_v<Handler, ITriggerHandler> ? _triggerHandlers : _collisionHandlers;
        auto [it, added] = known.try_emplace(object, false);
        if (added) {
            for (std::size_t i = 0; i < object->ComponentCount() && !it->second; ++i) {
                it->second = dynamic_cast<Handler*>(&object->ComponentAt(i)) != nullptr;
            }
        }
        return it->second;
    }

    template <class Handler>
    bool AnyHandles(Collider& a, Collider& b) {
        const auto [ownA, bodyA] = Sides(a);
        const auto [ownB, bodyB] = Sides(b);
        return Handles<Handler>(ownA) || Handles<Handler>(bodyA) || Handles<Handler>(ownB) || Handles<Handler>(bodyB);
    }

    void Forget() {
        _triggerHandlers.clear();
        _collisionHandlers.clear();
    }

private:
    std::unordered_map<const Object*, bool> _triggerHandlers;
    std::unordered_map<const Object*, bool> _collisionHandlers;
};

template <class Handler, class Call>
void CallHandlers(Object& object, Call call, DeliveryLookup& lookup) {
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<Handler*>(&component)) {
            handlers.emplace_back(&component);
        }
    }
    if (!handlers.empty()) {
        lookup.Forget();  // the handlers may change what the lookup knows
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

template <class Handler, class Call>
void CallOnSide(Collider& side, Call call, DeliveryLookup& lookup) {
    const auto [own, body] = lookup.Sides(side);
    Ref<Object> bodyObject = body;
    CallHandlers<Handler>(*own, call, lookup);
    if (bodyObject) {
        CallHandlers<Handler>(*bodyObject, call, lookup);
    }
}

void DeliverTrigger(Collider& a, Collider& b, Phase phase, DeliveryLookup& lookup) {
    if (!lookup.AnyHandles<ITriggerHandler>(a, b)) {
        return;
    }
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
    CallOnSide<ITriggerHandler>(a, call(b), lookup);
    Ref<Collider> first(&a);
    if (first && second) {
        CallOnSide<ITriggerHandler>(b, call(a), lookup);
    }
}

Collision Mirror(const Collision& seenByA, Collider& a, DeliveryLookup& lookup) {
    Collision seenByB = seenByA;
    seenByB.thisCollider = seenByA.collider;
    seenByB.collider = &a;
    seenByB.rigidbody = lookup.BodyFor(a);
    seenByB.normal = -seenByA.normal;
    seenByB.relativeVelocity = -seenByA.relativeVelocity;
    return seenByB;
}

void DeliverCollision(Collider& a, Collider& b, const Collision& seenByA, Phase phase, DeliveryLookup& lookup) {
    if (!lookup.AnyHandles<ICollisionHandler>(a, b)) {
        return;
    }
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
    forA.rigidbody = lookup.BodyFor(b);
    const Collision forB = Mirror(forA, a, lookup);
    Ref<Collider> second(&b);
    CallOnSide<ICollisionHandler>(a, call(forA), lookup);
    Ref<Collider> first(&a);
    if (first && second) {
        CallOnSide<ICollisionHandler>(b, call(forB), lookup);
    }
}

}  // namespace

bool PhysicsWorldImpl::Meets(const Collider& a, const Collider& b) const {
    const PhysicsBodyRecord* ra = a._record;
    const PhysicsBodyRecord* rb = b._record;
    if (!ra || !rb || ra == rb || KeptApart(*ra, *rb)) {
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

bool PhysicsWorldImpl::StandsStill(bool unchangedNow) const {
    if (!unchangedNow || !lastStepUnchanged || !joints.empty()) {
        return false;
    }
    // StepStillWorld keeps the tree of moving bounds only; one held as fixed would be tidied too.
    if (static_cast<const btDbvtBroadphase&>(*broadphase).m_sets[btDbvtBroadphase::FIXED_SET].m_leaves > 0) {
        return false;
    }
    return std::none_of(records.begin(), records.end(),
                        [](const auto& record) { return record->inBulletWorld && record->Dynamic(); });
}

// Without a dynamic body the library's step moves nothing, and with nothing changed since before the last
// step it finds the contacts of that step again. Only its broad phase would change: it tidies its tree by one
// leaf each step, and the shape of that tree decides the order in which later pairs are found, and so how
// the solver meets them. That tidying is done here as the step would; bounds that did not move change
// nothing else in it (every bound is brought up to date each step, so none is ever held as fixed).
void PhysicsWorldImpl::StepStillWorld(std::map<PairKey, PhysicsPair>& touching) {
    auto& tree = static_cast<btDbvtBroadphase&>(*broadphase);
    constexpr int kPercent = 100;
    tree.m_sets[btDbvtBroadphase::DYNAMIC_SET].optimizeIncremental(
        1 + (tree.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_leaves * tree.m_dupdates) / kPercent);
    ++tree.m_pid;
    // The pairs stay, less those whose colliders ended or whose layers no longer meet.
    for (const auto& [key, pair] : pairs) {
        const Collider* a = pair.a.Get();
        const Collider* b = pair.b.Get();
        if (a && b && Meets(*a, *b)) {
            touching.emplace(key, pair);
        }
    }
}

void PhysicsWorldImpl::DeliverContacts(std::map<PairKey, PhysicsPair>&& touching) {
    std::map<PairKey, PhysicsPair> before;
    before.swap(pairs);
    pairs = std::move(touching);
    // One ordered walk over both: each pair is Enter, Stay or Exit. The calls hold copies, so that the
    // handlers they run cannot pull a pair from under them.
    std::vector<std::pair<PhysicsPair, Phase>> calls;
    calls.reserve(pairs.size() + before.size());
    auto now = pairs.begin();
    auto old = before.begin();
    while (now != pairs.end() || old != before.end()) {
        if (old == before.end() || (now != pairs.end() && now->first < old->first)) {
            calls.emplace_back(now->second, Phase::Enter);
            ++now;
        } else if (now == pairs.end() || old->first < now->first) {
            calls.emplace_back(old->second, Phase::Exit);
            ++old;
        } else {
            calls.emplace_back(now->second, Phase::Stay);
            ++now;
            ++old;
        }
    }
    DeliveryLookup lookup;
    for (auto& [pair, phase] : calls) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) {
            continue;  // a collider that ended cannot be named to the other side
        }
        if (pair.trigger) {
            DeliverTrigger(*a, *b, phase, lookup);
        } else {
            DeliverCollision(*a, *b, pair.contact, phase, lookup);
        }
    }
}

}  // namespace jv
