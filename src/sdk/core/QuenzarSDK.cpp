/*
 * Keeps the event bus in one static state: a record with two callback chains per name and filter,
 * the set of emitted names, and the names consumed but not yet dropped. Subscribing and removing
 * never edit a chain; they build a new vector and swap it in, so an invocation already running
 * finishes over the old one. Sends look their record up by name, while bound invokers hold its
 * address, so records must outlive even a reset. Init subscribes the clean-up that drops consumed
 * names on late update.
 */
#include "sdk/core/QuenzarSDK.h"

#include <clocale>
#include <exception>
#include <locale>

#include "engine/base/Log.h"

namespace com::quenzar::sdk {
namespace {

template <class V>
using TextMap = std::map<std::string, V, std::less<>>;
using TextSet = std::set<std::string, std::less<>>;

struct BusState {
    TextMap<TextMap<std::unique_ptr<QuenzarSDK::Event>>> eventListeners;
    TextSet eventStore;
    TextSet consumedEvents;
};

BusState& Bus() {
    static BusState state;
    return state;
}

void LogSendFailure(std::string_view name, const std::exception& error) {
    jv::Log::Error("[QuenzarSDK] -> Exception while sending \"{}\": {}", name, error.what());
}

// A position at or past the end appends. With chain [A, B], inserting X at 1 gives [A, X, B], and
// at 2 gives [A, B, X].
template <class C>
std::vector<C> Inserted(const std::vector<C>& chain, C callback, std::optional<std::size_t> position) {
    std::vector<C> rebuilt = chain;
    if (position && !chain.empty() && *position < chain.size()) {
        rebuilt.insert(rebuilt.begin() + static_cast<std::ptrdiff_t>(*position), std::move(callback));
    } else {
        rebuilt.push_back(std::move(callback));
    }
    return rebuilt;
}

template <class C>
std::vector<C> WithoutLast(const std::vector<C>& chain, const C& callback) {
    std::vector<C> rebuilt = chain;
    for (auto it = rebuilt.rbegin(); it != rebuilt.rend(); ++it) {
        if (it->SameAs(callback)) {
            // base() points one past the element a reverse iterator refers to, hence the extra
            // step. Removing A from [A, B, A] matches index 2 and leaves [A, B].
            rebuilt.erase(std::next(it).base());
            break;
        }
    }
    return rebuilt;
}

}  // namespace

// ----- Event record -----

void QuenzarSDK::Event::Invoke() {
    if (_triggerOnce && _triggered) {
        return;
    }
    // Set before the callbacks run, so a listener that sends the same event again cannot re-enter
    // a once-only record. Both Invoke overloads share the flag: a send with data also uses up the
    // no-argument chain.
    _triggered = true;
    const auto chain = _callbacks;  // the chain as it stood when the invocation began
    for (const auto& callback : *chain) {
        // Checked just before each call, because an earlier callback in the same pass may have
        // changed whether this one is alive.
        if (callback.IsAlive() && !callback.IsEmpty()) {
            callback();
        }
    }
}

void QuenzarSDK::Event::Invoke(const Value& data) {
    if (_triggerOnce && _triggered) {
        return;
    }
    _triggered = true;
    const auto chain = _objCallbacks;
    for (const auto& callback : *chain) {
        if (callback.IsAlive() && !callback.IsEmpty()) {
            callback(data);
        }
    }
}

// ----- Subscribing and removing -----

QuenzarSDK::Event& QuenzarSDK::Record(std::string_view name, std::string_view filter) {
    auto& filters = Bus().eventListeners[std::string(name)];
    auto found = filters.find(filter);
    // An existing record is reused, so binding an invoker and adding listeners may happen in
    // either order and still meet in the same record.
    if (found == filters.end()) {
        found = filters.emplace(std::string(filter), std::make_unique<Event>()).first;
    }
    return *found->second;
}

QuenzarSDK::Event& QuenzarSDK::FindRecord(std::string_view name, std::string_view filter) {
    auto& listeners = Bus().eventListeners;
    const auto filters = listeners.find(name);
    if (filters == listeners.end()) {
        throw MissingKeyError("The given key '" + std::string(name) + "' was not present in the dictionary.");
    }
    const auto record = filters->second.find(filter);
    if (record == filters->second.end()) {
        throw MissingKeyError("The given key '" + std::string(filter) + "' was not present in the dictionary.");
    }
    return *record->second;
}

template <class C>
void QuenzarSDK::Subscribe(std::string_view name, std::string_view filter, C callback, bool once,
                           std::optional<std::size_t> position) {
    Event& record = Record(name, filter);
    // Applies to the listeners already in the record too: after A is added with once and B without
    // it, both run on every matching send.
    record._triggerOnce = once;
    if constexpr (std::is_same_v<C, NoArgCallback>) {
        record._callbacks = std::make_shared<const std::vector<C>>(Inserted(*record._callbacks, callback, position));
    } else {
        record._objCallbacks =
            std::make_shared<const std::vector<C>>(Inserted(*record._objCallbacks, callback, position));
    }
}

void QuenzarSDK::AddListener(std::string_view name, NoArgCallback callback, bool once,
                             std::optional<std::size_t> position) {
    Subscribe(name, NO_FILTER_KEY, std::move(callback), once, position);
}

void QuenzarSDK::AddListener(std::string_view name, std::string_view filter, NoArgCallback callback, bool once,
                             std::optional<std::size_t> position) {
    Subscribe(name, filter, std::move(callback), once, position);
}

void QuenzarSDK::AddListener(std::string_view name, DataCallback callback, bool once,
                             std::optional<std::size_t> position) {
    Subscribe(name, NO_FILTER_KEY, std::move(callback), once, position);
}

void QuenzarSDK::AddListener(std::string_view name, std::string_view filter, DataCallback callback, bool once,
                             std::optional<std::size_t> position) {
    Subscribe(name, filter, std::move(callback), once, position);
}

void QuenzarSDK::RemoveListener(std::string_view name, const NoArgCallback& callback) {
    RemoveListener(name, NO_FILTER_KEY, callback);
}

// A callback that is not in an existing record's chain is no error: the chain is replaced by an
// equal copy. Only a missing name or filter throws.
void QuenzarSDK::RemoveListener(std::string_view name, std::string_view filter, const NoArgCallback& callback) {
    try {
        Event& record = FindRecord(name, filter);
        record._callbacks =
            std::make_shared<const std::vector<NoArgCallback>>(WithoutLast(*record._callbacks, callback));
    } catch (const std::exception& error) {
        jv::Log::Error("[QuenzarSDK] -> RemoveListener \"{}\": {}", name, error.what());
        throw;
    }
}

void QuenzarSDK::RemoveListener(std::string_view name, const DataCallback& callback) {
    RemoveListener(name, NO_FILTER_KEY, callback);
}

void QuenzarSDK::RemoveListener(std::string_view name, std::string_view filter, const DataCallback& callback) {
    try {
        Event& record = FindRecord(name, filter);
        record._objCallbacks =
            std::make_shared<const std::vector<DataCallback>>(WithoutLast(*record._objCallbacks, callback));
    } catch (const std::exception& error) {
        jv::Log::Error("[QuenzarSDK] -> RemoveListener \"{}\": {}", name, error.what());
        throw;
    }
}

// ----- Sending -----

void QuenzarSDK::SendSDKEvent(std::string_view name, const Value& data) {
    SendSDKEvent(name, NO_FILTER_KEY, data);
}

void QuenzarSDK::SendSDKEvent(std::string_view name, std::string_view filter, const Value& data) {
    try {
        // Recorded before the look-up, so the name counts as emitted even without listeners, and
        // listeners already see it as emitted.
        Bus().eventStore.emplace(name);
        if (!Bus().eventListeners.contains(name)) {
            return;
        }
        // A name nobody has subscribed or bound returns quietly above, but a known name with an
        // unknown filter throws here and ends up in the log as an error.
        Event& record = FindRecord(name, filter);
        if (data.Empty()) {
            record.Invoke();
        } else {
            record.Invoke(data);
        }
    } catch (const std::exception& error) {
        LogSendFailure(name, error);
    } catch (...) {
        jv::Log::Error("[QuenzarSDK] -> Unknown exception while sending \"{}\"", name);
    }
}

bool QuenzarSDK::IsEventEmitted(std::initializer_list<std::string_view> names) {
    for (const auto name : names) {
        if (!Bus().eventStore.contains(name)) {
            return false;
        }
    }
    return true;
}

// When the name is already emitted, the callback runs inside this call and its exceptions reach
// the caller. Otherwise it becomes an ordinary listener without the once flag, and stays
// subscribed after its first run.
void QuenzarSDK::DoIfOrWhenOccured(std::string_view name, NoArgCallback callback) {
    if (IsEventEmitted(name)) {
        callback();
        return;
    }
    AddListener(name, std::move(callback));
}

// All or nothing: if one name is missing, none is consumed. Consumed names stay in eventStore
// until RemoveConsumedEvents runs, so several callers can each get true for the same name before
// then. An empty list gives true.
bool QuenzarSDK::ConsumeIfEmitted(std::initializer_list<std::string_view> names) {
    if (!IsEventEmitted(names)) {
        return false;
    }
    for (const auto name : names) {
        Bus().consumedEvents.emplace(name);
    }
    return true;
}

void QuenzarSDK::RemoveConsumedEvents() {
    for (const auto& name : Bus().consumedEvents) {
        Bus().eventStore.erase(name);
    }
    Bus().consumedEvents.clear();
}

// ----- Invokers -----

void QuenzarSDK::BindSDKEventInvoker(std::string_view name, Invoker& slot) {
    BindSDKEventInvoker(name, NO_FILTER_KEY, slot);
}

void QuenzarSDK::BindSDKEventInvoker(std::string_view name, std::string_view filter, Invoker& slot) {
    try {
        Bus().eventStore.emplace(name);
        Event* record = &Record(name, filter);
        // The slot skips eventStore, so once the name has been consumed and dropped, calling the
        // slot does not mark it as emitted again.
        slot = [record] { record->Invoke(); };
    } catch (const std::exception& error) {
        LogSendFailure(name, error);
    }
}

void QuenzarSDK::BindSDKEventInvoker(std::string_view name, DataInvoker& slot) {
    BindSDKEventInvoker(name, NO_FILTER_KEY, slot);
}

void QuenzarSDK::BindSDKEventInvoker(std::string_view name, std::string_view filter, DataInvoker& slot) {
    try {
        Bus().eventStore.emplace(name);
        Event* record = &Record(name, filter);
        // Runs the data chain even for an empty value, whereas SendSDKEvent would turn to the
        // no-argument chain.
        slot = [record](const Value& data) { record->Invoke(data); };
    } catch (const std::exception& error) {
        LogSendFailure(name, error);
    }
}

// ----- Start -----

void QuenzarSDK::Init() {
    std::setlocale(LC_ALL, "C");
    // Covers C++ streams created from here on, so 1.5 is written with a point whatever the
    // system's language.
    std::locale::global(std::locale::classic());
    // ResetForTests drops this listener with the rest, so Init must run again afterwards or
    // consumed names stay emitted.
    AddListener("Unity_OnLateUpdate", NoArgCallback::Of(&QuenzarSDK::RemoveConsumedEvents));
}

void QuenzarSDK::ResetForTests() {
    // Invokers bound earlier point at their records: keep those alive, only out of reach.
    static std::vector<TextMap<TextMap<std::unique_ptr<Event>>>> retired;
    // Moving the maps leaves each record at its address. An old invoker therefore still runs the
    // old listeners until its slot is bound again.
    retired.push_back(std::move(Bus().eventListeners));
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    Bus().eventListeners.clear();
    Bus().eventStore.clear();
    Bus().consumedEvents.clear();
    FunctionBinder::Clear();
}

}  // namespace com::quenzar::sdk
