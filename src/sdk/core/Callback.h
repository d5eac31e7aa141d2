#pragma once
// A callback with an identity, as the SDK's bus chains and listener lists hold them.
//
// Two callbacks are the same when they call the same method on the same object, or the same free
// function, or carry the same (owner, tag) pair given to `Make`. Removal goes by that identity. A callback
// whose owner (a jv::Owner) has ended is skipped, so a scene object that listens on the bus needs not
// unsubscribe before it dies; static SDK modules pass free functions and live for the process.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Lifetime.h"

namespace com::quenzar::sdk {

struct CallbackKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const CallbackKey&) const = default;
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Callback() = default;

    // A free function (or a static member function).
    static Callback Of(R (*function)(Args...)) {
        Callback callback;
        callback._key.target = nullptr;
        Store(callback._key, function);
        callback._owner = jv::Owner::Forever().Life();
        callback._function = function;
        return callback;
    }

    // A method of an object, which must be a jv::Owner: the callback ends with it.
    template <class T>
    static Callback Of(T* target, R (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<jv::Owner, T>, "a method's callback must end with its object");
        Callback callback;
        callback._key.target = target;
        Store(callback._key, method);
        callback._owner = target->Life();
        callback._function = [target, method](Args... args) -> R { return (target->*method)(args...); };
        return callback;
    }

    // Any callable, known by (owner, tag): the same pair removes it again.
    static Callback Make(const jv::Owner& owner, Function function, std::uintptr_t tag = 0) {
        Callback callback;
        callback._key.target = &owner;
        Store(callback._key, tag);
        callback._owner = owner.Life();
        callback._function = std::move(function);
        return callback;
    }

    // A callable known by a tag alone, for class-wide services.
    static Callback Make(const void* tag, Function function) {
        Callback callback;
        callback._key.target = tag;
        callback._owner = jv::Owner::Forever().Life();
        callback._function = std::move(function);
        return callback;
    }

    const CallbackKey& Key() const { return _key; }
    bool IsAlive() const { return _owner.IsAlive(); }
    bool IsEmpty() const { return !_function; }
    R operator()(Args... args) const { return _function(std::forward<Args>(args)...); }
    bool SameAs(const Callback& other) const { return _key == other._key; }

private:
    template <class M>
    static void Store(CallbackKey& key, M method) {
        static_assert(sizeof(M) <= sizeof(key.method), "member pointer too large");
        std::memcpy(key.method.data(), &method, sizeof(M));
    }

    CallbackKey _key;
    jv::LifeId _owner;
    Function _function;
};

}  // namespace com::quenzar::sdk
