#pragma once
// In-memory named values for the current run, each with a state and listeners per state, so that one
// module can publish a value and others react to its changes. Also the per-run map UserSessionData.
//
// A GlobalDataObject moves Empty → Created → Updated (again and again) → Deleted. Listeners can be set on
// an object before its value exists: Get makes an Empty object for an unknown key. Setting a deleted
// object does nothing; after Delete the key is free for a new object, and a reference to the deleted one
// (from Get, or the object a listener is running on) stays valid for the run. Main thread only.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {

enum class GlobalDataState { Empty = 0, Created = 1, Updated = 2, Deleted = 3 };

class GlobalData {
public:
    class GlobalDataObject;
    using ObjectPtr = std::shared_ptr<GlobalDataObject>;
    using StateCallback = Callback<void(GlobalDataObject&)>;

    class GlobalDataObject {
    public:
        GlobalDataState CurrentState() const { return _dataState; }
        const Value& Data() const { return _data; }
        // Reference types may be empty (giving T{}); value types must hold a T.
        template <class T>
        T GetData() const {
            return QuenzarSDK::FunctionBinder::Unwrap<T>(_data);
        }
        void Set(Value value);
        void Create(Value value);
        void Update(Value value);
        void Delete();
        void SetListener(GlobalDataState state, StateCallback callback);
        void SetListener(StateCallback callback);
        void RemoveListener(GlobalDataState state, const StateCallback& callback);
        void RemoveListener(const StateCallback& callback);

    private:
        void Run(GlobalDataState state);

        Value _data;
        GlobalDataState _dataState = GlobalDataState::Empty;
        std::array<std::vector<StateCallback>, 4> _stateListeners;
    };

    static GlobalDataObject& Get(std::string_view key);
    static GlobalDataObject& Set(std::string_view key, Value value);
    static bool Contains(std::string_view key);
    // Throws MissingKeyError for an unknown key.
    static void Delete(std::string_view key);
    static void ResetForTests();
};

class UserSessionData {
public:
    static Value GetUserSessionValue(std::string_view key, Value defaultValue);
    static void SetUserSessionValue(std::string_view key, Value value);
    static void ResetForTests();
};

}  // namespace com::quenzar::sdk
