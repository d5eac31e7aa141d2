#pragma once
// Lifetimes and weak references.
//
// Everything that can be called back (objects, components, managers) is an `Owner`. Each owner holds a
// `LifeId`: an index into one table and the generation that index had when the owner was made. When the
// owner ends, the generation moves on, so every `LifeId` and `Ref` that named it reads as dead from then on,
// even after the slot is reused. Callbacks (events, tweens, routines, loads, delayed calls) keep the LifeId
// of their owner and are skipped or dropped once it is dead: game code never has to unsubscribe to be safe.
//
// Main thread only.

#include <cstdint>

namespace jv {

struct LifeId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live owner

    bool operator==(const LifeId&) const = default;
    bool IsAlive() const;
};

class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    LifeId Life() const { return _life; }

    // An owner that lives as long as the process, for class-wide services.
    static Owner& Forever();

protected:
    // Ends the life early (before the destructor), for owners whose memory outlives their use.
    void EndLife();

private:
    LifeId _life;
};

// A weak reference: reads as null once its target has ended. `T` must derive from Owner.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target), _life(target ? target->Life() : LifeId{}) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return _target && _life.IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    T* _target = nullptr;
    LifeId _life;
};

// How many owners are alive: for leak checks in tests.
std::size_t LiveOwnerCount();

}  // namespace jv
