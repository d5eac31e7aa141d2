/*
 * Keeps named objects in one process-wide map and runs their state listeners at each change. Get
 * finds or makes the object, its Set picks Create or Update from the state, and both store the
 * value before they run that state's listeners, so a listener reads the new one. Deleting moves
 * the object out of the map into a list that keeps it alive. The per-run values are a separate
 * plain map without states or listeners.
 */
#include "sdk/data/GlobalData.h"

#include <vector>

namespace com::quenzar::sdk {
namespace {

using Object = GlobalData::GlobalDataObject;

std::map<std::string, GlobalData::ObjectPtr, std::less<>>& KeyValueStore() {
    static std::map<std::string, GlobalData::ObjectPtr, std::less<>> store;
    return store;
}

// Deleted objects, kept for the run: a holder of one (a reference from Get, or a listener running on it)
// still reads its Deleted state, and setting it still does nothing.
std::vector<GlobalData::ObjectPtr>& DeletedObjects() {
    static std::vector<GlobalData::ObjectPtr> deleted;
    return deleted;
}

std::map<std::string, Value, std::less<>>& PerRunValues() {
    static std::map<std::string, Value, std::less<>> values;
    return values;
}

std::size_t Index(GlobalDataState state) {
    return static_cast<std::size_t>(state);
}

}  // namespace

void Object::Set(Value value) {
    switch (_dataState) {
        case GlobalDataState::Empty:
            Create(std::move(value));
            break;
        case GlobalDataState::Created:
        case GlobalDataState::Updated:
            Update(std::move(value));
            break;
        case GlobalDataState::Deleted:
            break;
    }
}

void Object::Create(Value value) {
    _data = std::move(value);
    _dataState = GlobalDataState::Created;
    Run(GlobalDataState::Created);
}

void Object::Update(Value value) {
    _data = std::move(value);
    _dataState = GlobalDataState::Updated;
    Run(GlobalDataState::Updated);
}

void Object::Delete() {
    // The state changes first, so a listener that sets this object has no effect; the value is
    // cleared last, so listeners can still read it.
    _dataState = GlobalDataState::Deleted;
    Run(GlobalDataState::Deleted);
    _data = Value();
    _stateListeners[Index(GlobalDataState::Deleted)].clear();
}

void Object::Run(GlobalDataState state) {
    // Runs on a copy, since a callback may add or remove listeners: one added now waits for the
    // next run, and one removed now is still called if alive.
    const auto chain = _stateListeners[Index(state)];
    for (const auto& callback : chain) {
        if (callback.IsAlive()) {
            callback(*this);
        }
    }
}

void Object::SetListener(GlobalDataState state, StateCallback callback) {
    _stateListeners[Index(state)].push_back(std::move(callback));
}

void Object::SetListener(StateCallback callback) {
    for (auto& chain : _stateListeners) {
        chain.push_back(callback);
    }
}

void Object::RemoveListener(GlobalDataState state, const StateCallback& callback) {
    auto& chain = _stateListeners[Index(state)];
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it->SameAs(callback)) {
            // The base of a reverse iterator lies one element further on, so the step is needed to
            // erase the match itself. Searching from the back removes the latest of equal
            // callbacks, and one per call.
            chain.erase(std::next(it).base());
            return;
        }
    }
}

void Object::RemoveListener(const StateCallback& callback) {
    for (std::size_t state = 0; state < _stateListeners.size(); ++state) {
        RemoveListener(static_cast<GlobalDataState>(state), callback);
    }
}

Object& GlobalData::Get(std::string_view key) {
    auto& store = KeyValueStore();
    auto found = store.find(key);
    if (found == store.end()) {
        found = store.emplace(std::string(key), std::make_shared<Object>()).first;
    }
    return *found->second;
}

Object& GlobalData::Set(std::string_view key, Value value) {
    // The reference stays good even if a listener deletes the key during Set.
    Object& object = Get(key);
    object.Set(std::move(value));
    return object;
}

bool GlobalData::Contains(std::string_view key) {
    return KeyValueStore().contains(key);
}

void GlobalData::Delete(std::string_view key) {
    auto& store = KeyValueStore();
    const auto found = store.find(key);
    if (found == store.end()) {
        throw MissingKeyError("The given key '" + std::string(key) + "' was not present in the dictionary.");
    }
    const GlobalData::ObjectPtr object = found->second;
    DeletedObjects().push_back(object);
    // Erased before the listeners run, so one that sets the same key gets a new object.
    store.erase(found);
    object->Delete();
}

void GlobalData::ResetForTests() {
    KeyValueStore().clear();
    DeletedObjects().clear();
}

Value UserSessionData::GetUserSessionValue(std::string_view key, Value defaultValue) {
    const auto found = PerRunValues().find(key);
    // A stored empty value is returned as it is; the default is for a missing key.
    return found == PerRunValues().end() ? defaultValue : found->second;
}

void UserSessionData::SetUserSessionValue(std::string_view key, Value value) {
    PerRunValues()[std::string(key)] = std::move(value);
}

void UserSessionData::ResetForTests() {
    PerRunValues().clear();
}

}  // namespace com::quenzar::sdk
