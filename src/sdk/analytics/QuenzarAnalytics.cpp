/*
 * Takes analytics events off the SDK bus, enriches and numbers them, and puts them back on the bus
 * under the names that providers listen to. Options are applied first, then the numbers are added,
 * then the event is routed, so an event that fails on an option uses up no sequence number. The
 * second half keeps a small process-wide state, fed by touches, the first level start and ad
 * opportunities, from which the game-progress parameters are built whenever an event or a provider
 * asks for them. User properties take a separate short path straight into the stored user data.
 */
#include "sdk/analytics/QuenzarAnalytics.h"

#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace com::quenzar::sdk {
namespace {

namespace Keys = SDKConstants;
using EventTriple = std::tuple<std::string, DictionaryPtr, DictionaryPtr>;

constexpr const char* kAllPlatformsEvent = "InternalAnalytic_EventOccuredForAllPlatforms";
constexpr const char* kPlatformEventPrefix = "InternalAnalytic_EventOccuredForPlatform_";
constexpr const char* kAll = "All";

// ----- Fan-out -----

struct Processing {
    // Shared with the caller and with every receiver, not a copy; whatever one of them writes into
    // it, the others see.
    DictionaryPtr parameters;
    TextArray platforms{kAll};
};

// Keys the event already carries win over progress values of the same name, and the check also
// keeps Add from failing on a duplicate.
void AddProgress(Processing& record, const Value& option) {
    if (!option.As<bool>()) {
        return;
    }
    const DictionaryPtr progress = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    for (const auto& [key, value] : *progress) {
        if (!record.parameters->Contains(key)) {
            record.parameters->Add(key, value);
        }
    }
}

// Replaces the default list instead of extending it. An empty list therefore sends the event to
// nobody, although it still takes a sequence number.
void SetPlatforms(Processing& record, const Value& option) {
    record.platforms = option.As<TextArray>();
}

using OptionHandler = void (*)(Processing&, const Value&);
// Handlers run in the order of this table, whatever the order of the keys in the caller's options;
// options not listed here are ignored.
const std::pair<const char*, OptionHandler> kOptionalExecutions[] = {
    {"WithGameProgress", &AddProgress},
    {"SelectedPlatforms", &SetPlatforms},
};

// The counter is stored only after both Adds have succeeded, so a map that is refused leaves it
// unchanged. With the counter at 4, the event carries "sequence_id" 4 and 5 is stored for the next
// one.
void Number(Dictionary& parameters) {
    parameters.Add("session_num", UserData::Load<std::int32_t>(Keys::UserDataKeys::SDK_USER_SESSION_COUNT, 0));
    const Value counter =
        UserSessionData::GetUserSessionValue(Keys::SessionKeys::USER_SESSION_EVENT_COUNT, std::int32_t{0});
    const std::int32_t sequence = counter.As<std::int32_t>();
    parameters.Add("sequence_id", sequence);
    UserSessionData::SetUserSessionValue(Keys::SessionKeys::USER_SESSION_EVENT_COUNT, sequence + 1);
}

void Route(const std::string& name, const Processing& record) {
    const AnalyticEvent pair{name, record.parameters};
    // "All" has its special meaning only when it stands alone. The list {"All", "X"} goes through
    // the loop below and sends two platform events, one ending in "All" and one in "X", with the
    // same map and the same sequence number.
    if (record.platforms.size() == 1 && record.platforms.front() == kAll) {
        QuenzarSDK::SendSDKEvent(kAllPlatformsEvent, pair);
        return;
    }
    for (const std::string& platform : record.platforms) {
        QuenzarSDK::SendSDKEvent(kPlatformEventPrefix + platform, pair);
    }
}

void OnEventOccured(const Value& data) {
    const auto& [name, parameters, options] = data.As<EventTriple>();
    Processing record;
    record.parameters = parameters ? parameters : MakeDictionary();
    if (options) {
        for (const auto& [option, handler] : kOptionalExecutions) {
            if (const Value* value = options->Find(option)) {
                handler(record, *value);
            }
        }
    }
    Number(*record.parameters);
    Route(name, record);
}

// The property name itself serves as the storage key, so a later update of the same property is
// saved under the same key.
void UserPropertyUpdateCallback(const Value& data) {
    const auto& [name, value] = data.As<std::pair<std::string, Value>>();
    UserData::Save(name, value);
}

void RelayAnalyticsInitialized() {
    QuenzarSDK::SendSDKEvent("Analytics_ANALYTICS_INITIALIZED");
}

// ----- Game progress -----

struct ProviderState {
    GameAnalyticsGetters getters;
    std::string manuallyTrackedName = InGameAnalyticsProvider::kNoClicksYet;
    // A two-step history: the cache holds the index at the latest mark, and lastLevelIndex the one
    // at the mark before it. Both are -1 until marks have filled them.
    std::int32_t lastLevelIndex = -1;
    std::int32_t lastLevelIndexCache = -1;
};

ProviderState& Provider() {
    static ProviderState state;
    return state;
}

// The control behind the newest touch that has one; a touch without pointer data ends the search.
std::string FindControl(const std::vector<TrackedTouch>& touches, std::string TrackedTouch::*control) {
    for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
        if (!touch->hasPointerData) {
            return {};
        }
        if (!((*touch).*control).empty()) {
            return (*touch).*control;
        }
    }
    return {};
}

// Clears the remembered name before searching, so a touch that lands on no control leaves it empty
// and does not credit the previous control.
void OnTouchDown(int) {
    Provider().manuallyTrackedName.clear();
    const std::string found = FindControl(TouchTrackingUtility::Touches(), &TrackedTouch::hoverControl);
    if (!found.empty()) {
        Provider().manuallyTrackedName = "[CachedTrack(Down)]" + found;
    }
}

// Unlike the touch-down handler, this keeps the remembered name when no pressed control is found,
// so the name noted on the way down survives.
void OnTouchUp(int) {
    const std::string found = FindControl(TouchTrackingUtility::Touches(), &TrackedTouch::pressedControl);
    if (!found.empty()) {
        Provider().manuallyTrackedName = "[CachedTrack(Up)]" + found;
    }
}

// The old cache must move over before the new index replaces it. Starting from -1 and -1, a mark
// at level 3 gives -1 and 3, and a following mark at level 5 gives 3 and 5, so progress then
// reports 3 as the previous index.
void UpdateLastLevelIndexLocal(std::int32_t index) {
    Provider().lastLevelIndex = Provider().lastLevelIndexCache;
    Provider().lastLevelIndexCache = index;
}

void MarkOpportunity() {
    UpdateLastLevelIndexLocal(InGameAnalyticsProvider::GetCurrentLevelIndex());
}

void OnFirstLevelBegin() {
    const std::int32_t index = InGameAnalyticsProvider::GetCurrentLevelIndex();
    // Called only for its side effect, which stores the current tag in the global data; the result
    // is not needed.
    InGameAnalyticsProvider::GetCurrentLevelTag();
    UpdateLastLevelIndexLocal(index);
}

// Shields the SDK from the game's code: an unset getter and one that throws a standard exception
// both yield the fallback.
template <class T, class F>
T CallOr(const F& getter, T fallback) {
    if (!getter) {
        return fallback;
    }
    try {
        return getter();
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

void QuenzarAnalytics::InitOnAssemblyLoad() {
    QuenzarSDK::AddListener("FBase_AnalyticsInitialized", NoArgCallback::Of(&RelayAnalyticsInitialized));
}

void QuenzarAnalytics::Init() {
    QuenzarSDK::AddListener("InternalAnalytic_UserPropertyUpdated", DataCallback::Of(&UserPropertyUpdateCallback));
    QuenzarSDK::AddListener("InternalAnalytic_EventOccured", DataCallback::Of(&OnEventOccured));
}

void InGameAnalyticsProvider::RegisterGameGetters(GameAnalyticsGetters getters) {
    Provider().getters = std::move(getters);
}

void InGameAnalyticsProvider::Initialize() {
    // One-time: "listens once" is a record-wide flag on the bus, so the hook removes itself instead.
    static const int firstBeginTag = 0;
    // Being static, firstBegin can be named inside its own lambda without a capture. It removes
    // itself before recording the level, so later level starts do not shift the index history.
    static const NoArgCallback firstBegin = NoArgCallback::Make(&firstBeginTag, [] {
        QuenzarSDK::RemoveListener("LT_BeginTracking", firstBegin);
        OnFirstLevelBegin();
    });
    QuenzarSDK::AddListener("LT_BeginTracking", firstBegin, false, 0);
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntOpp", NoArgCallback::Of(&MarkOpportunity));
    QuenzarSDK::AddListener("InternalAnalytic_OnAdRewOPP", NoArgCallback::Of(&MarkOpportunity));
    TouchTrackingUtility::TouchDownTracked().Subscribe(jv::Owner::Forever(), OnTouchDown);
    TouchTrackingUtility::TouchUpTracked().Subscribe(jv::Owner::Forever(), OnTouchUp);
}

// Built afresh on each call, so the caller may keep or change the map. Reading the level index and
// tag here also refreshes their copies in the global data.
DictionaryPtr InGameAnalyticsProvider::GetGameProgressTracingParameters() {
    auto parameters = MakeDictionary();
    // A control pressed right now takes precedence and is reported by its bare name; the
    // remembered one, with its "[CachedTrack...]" prefix, is only the substitute.
    std::string trigger = FindControl(TouchTrackingUtility::Touches(), &TrackedTouch::pressedControl);
    if (trigger.empty()) {
        trigger = Provider().manuallyTrackedName;
    }
    if (!trigger.empty()) {
        parameters->Add("TriggerAction", trigger);
    }
    const std::int32_t index = GetCurrentLevelIndex();
    // A negative index means unknown and is left out, whereas "PrevOppLevelIndex" below is always
    // present, even as -1.
    if (index >= 0) {
        parameters->Add("LevelIndex", index);
    }
    parameters->Add("PrevOppLevelIndex", Provider().lastLevelIndex);
    const std::string tag = GetCurrentLevelTag();
    if (!tag.empty()) {
        parameters->Add("LevelTag", tag);
    }
    if (const DictionaryPtr additional = GetAdditionalAnalytics()) {
        for (const auto& [key, value] : *additional) {
            // Set, not Add, lets the game's own parameters override those built above, for example
            // its own "LevelIndex".
            parameters->Set(key, value);
        }
    }
    return parameters;
}

std::int32_t InGameAnalyticsProvider::GetCurrentLevelIndex() {
    const std::int32_t index = CallOr<std::int32_t>(Provider().getters.GetCurrentLevelIndex, -1);
    GlobalData::Set(SDKConstants::GlobalKeys::LEVEL_INDEX, index);
    return index;
}

std::string InGameAnalyticsProvider::GetCurrentLevelTag() {
    const auto& getter = Provider().getters.GetCurrentLevelTag;
    GlobalData::Set(SDKConstants::GlobalKeys::LEVEL_TAG, CallOr<std::string>(getter, "-1"));
    return CallOr<std::string>(getter, "-1");
}

DictionaryPtr InGameAnalyticsProvider::GetAdditionalAnalytics() {
    return CallOr<DictionaryPtr>(Provider().getters.GetAdditionalAnalytics, nullptr);
}

void InGameAnalyticsProvider::ResetForTests() {
    // The getters outlive the reset, because the application registers them once, ahead of
    // start-up; only touch and level history return to their defaults.
    GameAnalyticsGetters getters = std::move(Provider().getters);
    Provider() = ProviderState{};
    Provider().getters = std::move(getters);
}

}  // namespace com::quenzar::sdk
