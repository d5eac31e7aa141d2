#pragma once
// The SDK's static facade: the string-keyed event bus, the function binder, and the typed operations
// through which the game and the SDK's modules reach each other without knowing who provides what.
//
// Bus contract:
// - Events are kept per (name, filter). Every listener without an explicit filter, and every send
//   without one, uses NO_FILTER_KEY. Each record has a chain of no-argument callbacks (run by sends
//   without data) and a chain of data callbacks (run by sends with data); an empty data value counts as
//   no data.
// - Chains run in order, over the chain as it stood when the send began. A listener may be inserted at a
//   position; the same callback may stand in a chain more than once.
// - The once-only flag belongs to the record, not to a listener: the last subscription decides it, and a
//   once-only record runs its chains on its first invocation only.
// - Every sent name counts as emitted (IsEventEmitted) until consumed; there is no replay.
// - A send is guarded: an exception in a listener is logged at error level and ends that send.
//   Invokers from BindSDKEventInvoker are not guarded: the exception reaches their caller.
//
// Main thread only; nothing here locks.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/Callback.h"
#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

class ICoroutineRunner;

using NoArgCallback = Callback<void()>;
using DataCallback = Callback<void(const Value&)>;
using Invoker = std::function<void()>;
using DataInvoker = std::function<void(const Value&)>;

class MissingKeyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class QuenzarSDK {
public:
    static constexpr std::string_view NO_FILTER_KEY = "_NF";

    // One bus record per event name and filter.
    class Event {
    public:
        void Invoke();
        void Invoke(const Value& data);

    private:
        friend class QuenzarSDK;
        template <class C>
        using Chain = std::shared_ptr<const std::vector<C>>;

        bool _triggerOnce = false;
        bool _triggered = false;
        Chain<NoArgCallback> _callbacks = std::make_shared<std::vector<NoArgCallback>>();
        Chain<DataCallback> _objCallbacks = std::make_shared<std::vector<DataCallback>>();
    };

    // ----- Event bus -----
    static void AddListener(std::string_view name, NoArgCallback callback, bool once = false,
                            std::optional<std::size_t> position = std::nullopt);
    static void AddListener(std::string_view name, std::string_view filter, NoArgCallback callback, bool once = false,
                            std::optional<std::size_t> position = std::nullopt);
    static void AddListener(std::string_view name, DataCallback callback, bool once = false,
                            std::optional<std::size_t> position = std::nullopt);
    static void AddListener(std::string_view name, std::string_view filter, DataCallback callback, bool once = false,
                            std::optional<std::size_t> position = std::nullopt);

    // Removes the last occurrence. A name or filter that was never subscribed logs an error and throws.
    static void RemoveListener(std::string_view name, const NoArgCallback& callback);
    static void RemoveListener(std::string_view name, std::string_view filter, const NoArgCallback& callback);
    static void RemoveListener(std::string_view name, const DataCallback& callback);
    static void RemoveListener(std::string_view name, std::string_view filter, const DataCallback& callback);

    static void SendSDKEvent(std::string_view name, const Value& data = {});
    static void SendSDKEvent(std::string_view name, std::string_view filter, const Value& data);

    static bool IsEventEmitted(std::initializer_list<std::string_view> names);
    static bool IsEventEmitted(std::string_view name) { return IsEventEmitted({name}); }
    static void DoIfOrWhenOccured(std::string_view name, NoArgCallback callback);
    static bool ConsumeIfEmitted(std::initializer_list<std::string_view> names);

    // Marks the name as emitted and binds the slot to the record's chain. Guarded: on failure the slot
    // keeps what it held.
    static void BindSDKEventInvoker(std::string_view name, Invoker& slot);
    static void BindSDKEventInvoker(std::string_view name, std::string_view filter, Invoker& slot);
    static void BindSDKEventInvoker(std::string_view name, DataInvoker& slot);
    static void BindSDKEventInvoker(std::string_view name, std::string_view filter, DataInvoker& slot);

    // Start-up hook (after the code is loaded): invariant number formatting, consumed-name clean-up.
    static void Init();
    static void RemoveConsumedEvents();

    // Forgets every listener, emitted name and binding: a fresh process, for tests and restarts.
    static void ResetForTests();

    // ----- Function binder -----
    class FunctionBinder {
    public:
        using Action0 = std::function<void()>;
        using Action1 = std::function<void(const Value&)>;
        using Action2 = std::function<void(const Value&, const Value&)>;
        using Action3 = std::function<void(const Value&, const Value&, const Value&)>;
        using Func0 = std::function<Value()>;
        using Func1 = std::function<Value(const Value&)>;
        using Func2 = std::function<Value(const Value&, const Value&)>;
        using Func3 = std::function<Value(const Value&, const Value&, const Value&)>;

        // Stores the operation in the table of its kind (returns a value or not) and argument count,
        // replacing what that table held under the key. Arguments must be `const Value&`.
        template <class F>
        static void Bind(std::string_view key, F&& operation) {
            BindExact(key, decltype(std::function(operation))(std::forward<F>(operation)));
        }
        static void BindExact(std::string_view key, Action0 action);
        static void BindExact(std::string_view key, Action1 action);
        static void BindExact(std::string_view key, Action2 action);
        static void BindExact(std::string_view key, Action3 action);
        static void BindExact(std::string_view key, Func0 function);
        static void BindExact(std::string_view key, Func1 function);
        static void BindExact(std::string_view key, Func2 function);
        static void BindExact(std::string_view key, Func3 function);

        // Throws MissingKeyError when nothing is bound in the table of that argument count.
        static void Run(std::string_view key);
        static void Run(std::string_view key, const Value& a);
        static void Run(std::string_view key, const Value& a, const Value& b);
        static void Run(std::string_view key, const Value& a, const Value& b, const Value& c);

        static bool SafeRun(std::string_view key);
        static bool SafeRun(std::string_view key, const Value& a);
        static bool SafeRun(std::string_view key, const Value& a, const Value& b);
        static bool SafeRun(std::string_view key, const Value& a, const Value& b, const Value& c);

        // The bound function's untyped result. Throws MissingKeyError when unbound.
        static Value GetValue(std::string_view key);
        static Value GetValue(std::string_view key, const Value& a);
        static Value GetValue(std::string_view key, const Value& a, const Value& b);
        static Value GetValue(std::string_view key, const Value& a, const Value& b, const Value& c);

        // The result as T: a value type must be present and of type T; a text or other reference type
        // may be empty (giving T{}) but not of another type. Throws BadValueType otherwise.
        template <class T, class... Args>
        static T Get(std::string_view key, const Args&... args) {
            return Unwrap<T>(GetValue(key, Value(args)...));
        }

        static bool ContainsKey(std::string_view key);
        static void Clear();

        template <class T>
        static T Unwrap(const Value& result) {
            if constexpr (std::is_arithmetic_v<T>) {
                return result.As<T>();
            } else {
                return result.Empty() ? T{} : result.As<T>();
            }
        }
    };

    // ----- Facade operations (see the module that binds each key) -----
    static void SendAnalyticEvent(std::string_view name, DictionaryPtr parameters = nullptr,
                                  DictionaryPtr options = nullptr);
    static void SendAppTrackingEvent(std::string_view token, DictionaryPtr parameters = nullptr,
                                     DictionaryPtr options = nullptr);
    static void UpdateUserProperty(std::string_view name, const Value& value);

    static void ShowInterstitialAd(std::optional<std::string> impressionSource = std::nullopt);
    static void ShowInterstitialAdGapless(std::optional<std::string> impressionSource = std::nullopt);
    static void ShowBanner();
    static void HideBanner();
    static void DisableBanner();
    static void EnableBanner();
    static void DisableInterstitial();
    static void EnableInterstitial();
    static void SetInterstitialGapDuration(std::int32_t seconds);
    static void SetInterstitialGapDurationAfterRewarded(std::int32_t seconds);
    static std::int32_t GetInterstitialGapDuration();
    static std::int32_t GetInterstitialGapDurationAfterRewarded();
    static void ShowRewardedAd(const std::string& placement);
    static bool IsRewardedAdReady();
    static bool IsInterstitialAdReady();
    static bool IsInterstitialInGap();
    static bool AreBannerAdsDisabled();
    static bool AreInterstitialAdsDisabled();
    static float GetBannerHeight(bool scaled);
    // The camera is whatever the in-game advertising client renders from; untyped here.
    static void SetActiveCamera(const Value& camera);
    static void ToggleInGameAdsDebug(const Value& animatedTextures, bool on);

    static std::string RC_GetString(std::string_view key, std::string_view defaultValue);
    static std::int32_t RC_GetInt(std::string_view key, std::int32_t defaultValue);
    static std::int64_t RC_GetLong(std::string_view key, std::int64_t defaultValue);
    static float RC_GetFloat(std::string_view key, float defaultValue);
    static double RC_GetDouble(std::string_view key, double defaultValue);
    static bool RC_GetBool(std::string_view key, bool defaultValue);
    using DocumentCallback = std::function<void(const DictionaryPtr&)>;
    static void GetRemoteDocument(bool forceServerFetch, DocumentCallback callback, const TextArray& path);

    static TextArray CsvToStringArray(std::string_view text);

    static void TrackLevelStart();
    static void TrackLevelEnd();
    static void TrackAppBecameAvailableToInteract();
    static void ShowRateUs();
    static void DoConsentRequiringAction(std::function<void()> action);
    static std::string GetCountry();
    static void GetCountry(std::function<void(const std::string&)> callback);
    static ICoroutineRunner& CoroutineRunner();

    // ----- Logging: "[QuenzarSDK] -> {0}" and "[QuenzarSDK] - [{0}] -> {1}" -----
    static void Log(std::string_view message);
    static void Log(std::string_view label, std::string_view message);
    static void LogFormat(std::string_view format, const std::vector<Value>& values);
    static void LogFormatLabelled(std::string_view label, std::string_view format, const std::vector<Value>& values);
    static void LogObjectAsJson(std::string_view label, const Value& value);
    static void LogError(std::string_view message);
    static void LogError(std::string_view label, std::string_view message);
    static void LogErrorFormat(std::string_view format, const std::vector<Value>& values);
    static void LogErrorFormatLabelled(std::string_view label, std::string_view format,
                                       const std::vector<Value>& values);

    // Composite formatting: "{0}", "{1}" ... replaced by the values' text forms. Throws
    // std::invalid_argument for a placeholder without a value or a malformed brace.
    static std::string Format(std::string_view format, const std::vector<Value>& values);

private:
    static Event& Record(std::string_view name, std::string_view filter);
    static Event& FindRecord(std::string_view name, std::string_view filter);
    template <class C>
    static void Subscribe(std::string_view name, std::string_view filter, C callback, bool once,
                          std::optional<std::size_t> position);
};

// The JSON text of a value, as LogObjectAsJson writes it (no indentation).
std::string ValueToJson(const Value& value);

}  // namespace com::quenzar::sdk
