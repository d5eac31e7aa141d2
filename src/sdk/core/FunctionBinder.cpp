/*
 * Keeps late-bound functions in eight process-wide tables, split by whether they return a value
 * and by taking zero to three arguments. A module binds a function under a text key, and callers
 * reach it by that key without knowing the module. A call searches only the table for its own kind
 * and argument count, so one key can hold several functions side by side. Run and GetValue throw
 * on a missing key, while SafeRun reports it by returning false.
 */
#include <map>

#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

using Binder = QuenzarSDK::FunctionBinder;

// The transparent comparator lets find and contains take a string_view without building a
// std::string for each lookup.
template <class F>
using Table = std::map<std::string, F, std::less<>>;

struct Tables {
    Table<Binder::Action0> action00;
    Table<Binder::Action1> action01;
    Table<Binder::Action2> action02;
    Table<Binder::Action3> action03;
    Table<Binder::Func0> func00;
    Table<Binder::Func1> func01;
    Table<Binder::Func2> func02;
    Table<Binder::Func3> func03;
};

Tables& Bound() {
    // Built on first use, so code that binds during static initialisation finds the tables ready.
    static Tables tables;
    return tables;
}

// The reference points into the map. Map nodes do not move, so an action may bind other keys while
// it runs without disturbing its own entry.
template <class F>
const F& Lookup(const Table<F>& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) {
        throw MissingKeyError("The given key '" + std::string(key) + "' was not present in the dictionary.");
    }
    return found->second;
}

// Null means that the key is missing, which is different from a key bound to an empty function.
template <class F>
const F* TryLookup(const Table<F>& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

template <class F>
void Store(Table<F>& table, std::string_view key, F function) {
    // Binding a key again replaces its function, so the last binding wins.
    table[std::string(key)] = std::move(function);
}

}  // namespace

void Binder::BindExact(std::string_view key, Action0 action) {
    Store(Bound().action00, key, std::move(action));
}
void Binder::BindExact(std::string_view key, Action1 action) {
    Store(Bound().action01, key, std::move(action));
}
void Binder::BindExact(std::string_view key, Action2 action) {
    Store(Bound().action02, key, std::move(action));
}
void Binder::BindExact(std::string_view key, Action3 action) {
    Store(Bound().action03, key, std::move(action));
}
void Binder::BindExact(std::string_view key, Func0 function) {
    Store(Bound().func00, key, std::move(function));
}
void Binder::BindExact(std::string_view key, Func1 function) {
    Store(Bound().func01, key, std::move(function));
}
void Binder::BindExact(std::string_view key, Func2 function) {
    Store(Bound().func02, key, std::move(function));
}
void Binder::BindExact(std::string_view key, Func3 function) {
    Store(Bound().func03, key, std::move(function));
}

void Binder::Run(std::string_view key) {
    const auto& action = Lookup(Bound().action00, key);
    // An empty function counts as bound and is skipped quietly; only a missing key throws.
    if (action) {
        action();
    }
}

void Binder::Run(std::string_view key, const Value& a) {
    const auto& action = Lookup(Bound().action01, key);
    if (action) {
        action(a);
    }
}

void Binder::Run(std::string_view key, const Value& a, const Value& b) {
    const auto& action = Lookup(Bound().action02, key);
    if (action) {
        action(a, b);
    }
}

void Binder::Run(std::string_view key, const Value& a, const Value& b, const Value& c) {
    const auto& action = Lookup(Bound().action03, key);
    if (action) {
        action(a, b, c);
    }
}

bool Binder::SafeRun(std::string_view key) {
    const auto* action = TryLookup(Bound().action00, key);
    if (action && *action) {
        (*action)();
    }
    // Tells whether the key is bound for this argument count, not whether anything ran. A key
    // bound only with a one-argument action gives false here, and one bound to an empty action
    // gives true.
    return action != nullptr;
}

bool Binder::SafeRun(std::string_view key, const Value& a) {
    const auto* action = TryLookup(Bound().action01, key);
    if (action && *action) {
        (*action)(a);
    }
    return action != nullptr;
}

bool Binder::SafeRun(std::string_view key, const Value& a, const Value& b) {
    const auto* action = TryLookup(Bound().action02, key);
    if (action && *action) {
        (*action)(a, b);
    }
    return action != nullptr;
}

bool Binder::SafeRun(std::string_view key, const Value& a, const Value& b, const Value& c) {
    const auto* action = TryLookup(Bound().action03, key);
    if (action && *action) {
        (*action)(a, b, c);
    }
    return action != nullptr;
}

Value Binder::GetValue(std::string_view key) {
    // There is no result to give for an empty function, so calling one throws
    // std::bad_function_call, where Run would skip it.
    return Lookup(Bound().func00, key)();
}
Value Binder::GetValue(std::string_view key, const Value& a) {
    return Lookup(Bound().func01, key)(a);
}
Value Binder::GetValue(std::string_view key, const Value& a, const Value& b) {
    return Lookup(Bound().func02, key)(a, b);
}
Value Binder::GetValue(std::string_view key, const Value& a, const Value& b, const Value& c) {
    return Lookup(Bound().func03, key)(a, b, c);
}

bool Binder::ContainsKey(std::string_view key) {
    return Bound().action00.contains(key) || Bound().func00.contains(key) || Bound().func01.contains(key) ||
           Bound().func02.contains(key);
}

void Binder::Clear() {
    // Replaces all eight tables at once, which also ends references and pointers obtained from the
    // lookups.
    Bound() = Tables{};
}

}  // namespace com::quenzar::sdk
