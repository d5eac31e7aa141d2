// The facade's typed operations: each looks up a late-bound key or sends a bus event.

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

using Binder = QuenzarSDK::FunctionBinder;

constexpr std::string_view kNotSet = "NOT-SET";
constexpr std::string_view kPrefix = "[QuenzarSDK] -> ";

// Only an absent source becomes "NOT-SET"; an empty string that was given is passed on as it is.
std::string SourceOrNotSet(const std::optional<std::string>& source) {
    return source ? *source : std::string(kNotSet);
}

// Stands in for the ad's own closing event when no show action is bound, so a listener that waits
// for the hidden event still gets one. The payload is an empty string.
void AnswerInterstitialClosed() {
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdHiddenEvent", std::string());
}

}  // namespace

void QuenzarSDK::SendAnalyticEvent(std::string_view name, DictionaryPtr parameters, DictionaryPtr options) {
    // Listeners have to unpack exactly this tuple: a std::string, then two DictionaryPtr. The name
    // is copied into a string because a view would not keep its text alive.
    SendSDKEvent("InternalAnalytic_EventOccured",
                 std::make_tuple(std::string(name), std::move(parameters), std::move(options)));
}

void QuenzarSDK::SendAppTrackingEvent(std::string_view token, DictionaryPtr parameters, DictionaryPtr options) {
    SendSDKEvent("InternalAppTracking_AppTrackerCustomEvent",
                 std::make_tuple(std::string(token), std::move(parameters), std::move(options)));
}

void QuenzarSDK::UpdateUserProperty(std::string_view name, const Value& value) {
    // Run throws MissingKeyError when the key has no two-argument action, so the analytics side
    // must be bound before this is called.
    Binder::Run("Analytics_UpdateUserProperty", std::string(name), value);
}

void QuenzarSDK::ShowInterstitialAd(std::optional<std::string> impressionSource) {
    // SafeRun is false only when the key has no one-argument action. Once one is bound, reporting
    // the close is left to it and nothing is sent from here.
    if (!Binder::SafeRun("MediationQ_ShowInterstitialAd", SourceOrNotSet(impressionSource))) {
        AnswerInterstitialClosed();
    }
}

void QuenzarSDK::ShowInterstitialAdGapless(std::optional<std::string> impressionSource) {
    if (!Binder::SafeRun("MediationQ_ShowGaplessInterstitialAd", SourceOrNotSet(impressionSource))) {
        AnswerInterstitialClosed();
    }
}

void QuenzarSDK::ShowBanner() {
    // Showing and hiding use SafeRun and do nothing while the key is unbound, whereas the enable
    // and disable calls below use Run and throw in that case.
    Binder::SafeRun("MediationQ_ShowBannerField");
}
void QuenzarSDK::HideBanner() {
    Binder::SafeRun("MediationQ_HideBannerField");
}
void QuenzarSDK::DisableBanner() {
    Binder::Run("MediationQ_DisableBannerAds");
}
void QuenzarSDK::EnableBanner() {
    Binder::Run("MediationQ_EnableBannerAds");
}
void QuenzarSDK::DisableInterstitial() {
    Binder::Run("MediationQ_DisableInterstitialAds");
}
void QuenzarSDK::EnableInterstitial() {
    Binder::Run("MediationQ_EnableInterstitialAds");
}

void QuenzarSDK::SetInterstitialGapDuration(std::int32_t seconds) {
    // The value is passed as a 32-bit integer, the same type the matching getter reads back.
    Binder::Run("MediationQ_SetInterstitialGapTimerDuration", seconds);
}

void QuenzarSDK::SetInterstitialGapDurationAfterRewarded(std::int32_t seconds) {
    Binder::Run("MediationQ_SetInterstitialAfterRewardedGapDuration", seconds);
}

std::int32_t QuenzarSDK::GetInterstitialGapDuration() {
    return Binder::Get<std::int32_t>("MediationQ_GetInterstitialGapTimerDuration");
}

std::int32_t QuenzarSDK::GetInterstitialGapDurationAfterRewarded() {
    return Binder::Get<std::int32_t>("MediationQ_GetInterstitialAfterRewardedGapDuration");
}

void QuenzarSDK::ShowRewardedAd(const std::string& placement) {
    // With no action bound, the caller still gets a result: for placement "shop" the event carries
    // ("shop", false), meaning no reward.
    if (!Binder::SafeRun("MediationQ_ShowRewardedAd", placement)) {
        SendSDKEvent("MediationRVHandle_OnRewardedResulted", std::make_pair(placement, false));
    }
}

bool QuenzarSDK::IsRewardedAdReady() {
    return Binder::Get<bool>("MediationQ_IsRewardedAdReady");
}
bool QuenzarSDK::IsInterstitialAdReady() {
    return Binder::Get<bool>("MediationQ_IsInterstitialAdReady");
}
bool QuenzarSDK::IsInterstitialInGap() {
    return Binder::Get<bool>("MediationQ_IsInterstitialAdInGap");
}
bool QuenzarSDK::AreBannerAdsDisabled() {
    return Binder::Get<bool>("MediationQ_AreBannerAdsDisabled");
}
bool QuenzarSDK::AreInterstitialAdsDisabled() {
    return Binder::Get<bool>("MediationQ_AreInterstitialAdsDisabled");
}
float QuenzarSDK::GetBannerHeight(bool scaled) {
    // The scaled flag is an argument of the bound function, so this needs a one-argument function,
    // unlike the readiness queries above.
    return Binder::Get<float>("MediationQ_GetBannerHeight", scaled);
}

void QuenzarSDK::SetActiveCamera(const Value& camera) {
    Binder::Run("MediationQ_InGameAds_SetActiveCamera", camera);
}

void QuenzarSDK::ToggleInGameAdsDebug(const Value& animatedTextures, bool on) {
    Binder::Run("MediationQ_InGameAds_ToggleDebugStats", animatedTextures, on);
}

std::string QuenzarSDK::RC_GetString(std::string_view key, std::string_view defaultValue) {
    // The default travels to the bound function as its second argument, so choosing between it and
    // a stored value happens there. Both views are copied into strings, the type the binding
    // receives. The other RC getters work alike, each with its own key and number type.
    return Binder::Get<std::string>("RC_GetString", std::string(key), std::string(defaultValue));
}

std::int32_t QuenzarSDK::RC_GetInt(std::string_view key, std::int32_t defaultValue) {
    return Binder::Get<std::int32_t>("RC_GetInt", std::string(key), defaultValue);
}

std::int64_t QuenzarSDK::RC_GetLong(std::string_view key, std::int64_t defaultValue) {
    return Binder::Get<std::int64_t>("RC_GetLong", std::string(key), defaultValue);
}

float QuenzarSDK::RC_GetFloat(std::string_view key, float defaultValue) {
    return Binder::Get<float>("RC_GetFloat", std::string(key), defaultValue);
}

double QuenzarSDK::RC_GetDouble(std::string_view key, double defaultValue) {
    return Binder::Get<double>("RC_GetDouble", std::string(key), defaultValue);
}

bool QuenzarSDK::RC_GetBool(std::string_view key, bool defaultValue) {
    return Binder::Get<bool>("RC_GetBool", std::string(key), defaultValue);
}

void QuenzarSDK::GetRemoteDocument(bool forceServerFetch, DocumentCallback callback, const TextArray& path) {
    // The bound action takes its arguments in a different order from this method: path, callback,
    // then the force flag.
    Binder::Run("RD_GetDoc", path, std::move(callback), forceServerFetch);
}

// Splits one line of quoted fields. The outer quotes are stripped first, then the text is cut at
// each quote-comma-quote. For "a","b,c" the stripped text is a","b,c and the pieces are a and b,c,
// so a comma inside a field survives. Unquoted a,b has no such separator and stays one piece.
TextArray QuenzarSDK::CsvToStringArray(std::string_view text) {
    while (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == '"') {
        text.remove_suffix(1);
    }
    constexpr std::string_view separator = "\",\"";
    TextArray pieces;
    std::size_t start = 0;
    // Each search begins after the previous separator; for a","b,c it is found at 1, so the first
    // piece is a and start becomes 4.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The last field has no separator after it, so it is added here. This also means that empty
    // text gives one empty piece, not an empty array.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void QuenzarSDK::TrackLevelStart() {
    SendSDKEvent("LT_BeginTracking");
}
void QuenzarSDK::TrackLevelEnd() {
    SendSDKEvent("LT_EndTracking");
}
void QuenzarSDK::TrackAppBecameAvailableToInteract() {
    SendSDKEvent("QT_AppReadyToInteract");
}
void QuenzarSDK::ShowRateUs() {
    // RatingSystem starts its review routine on this event; no outcome comes back to the caller.
    SendSDKEvent("AppRating_OnRateEvent");
}

void QuenzarSDK::DoConsentRequiringAction(std::function<void()> action) {
    // The action is only handed over here, and when or whether it runs is up to the bound
    // function. If nothing is bound, Run throws and the action is not called.
    Binder::Run("Privacy_ConsentCheckAction", std::move(action));
}

std::string QuenzarSDK::GetCountry() {
    return Binder::Get<std::string>("IPL_GetIPLocation");
}

void QuenzarSDK::GetCountry(std::function<void(const std::string&)> callback) {
    // Nobody removes these listeners, so they share one identity.
    static const int tag = 0;
    // The country is looked up inside the listener, once the event has occurred, because it may
    // not be known when this method is called.
    DoIfOrWhenOccured("IPLocation_OnObtained", NoArgCallback::Make(&tag, [callback = std::move(callback)] {
                          const std::string country = GetCountry();
                          if (callback) {
                              callback(country);
                          }
                      }));
}

ICoroutineRunner& QuenzarSDK::CoroutineRunner() {
    // The runner is owned by the coroutine module, and a later Init destroys it, so fetch the
    // reference anew instead of keeping it.
    return *Binder::Get<ICoroutineRunner*>("Coroutines_GetCoroutineRunner");
}

// ----- Logging -----

void QuenzarSDK::Log(std::string_view message) {
    jv::Log::Info("{}{}", kPrefix, message);
}

void QuenzarSDK::Log(std::string_view label, std::string_view message) {
    jv::Log::Info("[QuenzarSDK] - [{}] -> {}", label, message);
}

void QuenzarSDK::LogFormat(std::string_view format, const std::vector<Value>& values) {
    // The text is built before anything is logged, so a malformed format throws
    // std::invalid_argument and writes no line.
    Log(Format(format, values));
}

void QuenzarSDK::LogFormatLabelled(std::string_view label, std::string_view format, const std::vector<Value>& values) {
    Log(label, Format(format, values));
}

void QuenzarSDK::LogObjectAsJson(std::string_view label, const Value& value) {
    jv::Log::Info("{}{} :\n {}", kPrefix, label, ValueToJson(value));
}

void QuenzarSDK::LogError(std::string_view message) {
    jv::Log::Error("{}{}", kPrefix, message);
}

// The labelled error forms write at information level, as the labelled Log does.
void QuenzarSDK::LogError(std::string_view label, std::string_view message) {
    Log(label, message);
}

void QuenzarSDK::LogErrorFormat(std::string_view format, const std::vector<Value>& values) {
    LogError(Format(format, values));
}

void QuenzarSDK::LogErrorFormatLabelled(std::string_view label, std::string_view format,
                                        const std::vector<Value>& values) {
    Log(label, Format(format, values));
}

// Fills numbered placeholders, in any order and with repeats allowed. With values a and b,
// "{1}-{0} {{x}}" gives "b-a {x}". Values beyond those the format names are ignored, while an
// index with no value throws.
std::string QuenzarSDK::Format(std::string_view format, const std::vector<Value>& values) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, or the first brace of "{{" would be taken
        // as the start of one. The extra increment skips the second brace.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            const std::size_t close = format.find('}', i);
            if (close == std::string_view::npos) {
                throw std::invalid_argument("Input string was not in a correct format.");
            }
            const std::string digits(format.substr(i + 1, close - i - 1));
            // Only plain digits pass, so "{}", "{name}" and "{0:N2}" all throw. The check also
            // keeps out signs and leading spaces, which std::stoul would accept.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
                throw std::invalid_argument("Input string was not in a correct format.");
            }
            const std::size_t index = std::stoul(digits);
            if (index >= values.size()) {
                throw std::invalid_argument("Index must be less than the size of the argument list.");
            }
            out += ToText(values[index]);
            // Jumps to the closing brace, and the loop's own increment then moves past it. Without
            // this the digits and the brace would be read again as text.
            i = close;
        } else if (c == '}') {
            // A single closing brace with no opening one is an error; literal text must write it
            // twice.
            throw std::invalid_argument("Input string was not in a correct format.");
        } else {
            out += c;
        }
    }
    return out;
}

// ----- JSON text of a value -----

namespace {

// Declared ahead because dictionaries and values convert each other, to whatever depth they are
// nested.
nlohmann::json ToJson(const Value& value);

nlohmann::json DictionaryJson(const Dictionary& dictionary) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : dictionary) {
        object[key] = ToJson(value);
    }
    return object;
}

nlohmann::json ToJson(const Value& value) {
    // An empty value becomes JSON null. It is tested first, ahead of the tests for particular
    // types.
    if (value.Empty()) {
        return nullptr;
    }
    if (const auto* text = value.TryAs<std::string>()) {
        return *text;
    }
    if (const auto* flag = value.TryAs<bool>()) {
        return *flag;
    }
    // Both floating types widen to double, and both integer types below to 64 bits, so each pair
    // shares one JSON number form. A NaN or infinity is written as null when dumped.
    if (value.Is<double>() || value.Is<float>()) {
        return ToDouble(value);
    }
    if (value.Is<std::int32_t>() || value.Is<std::int64_t>()) {
        return ToInt64(value);
    }
    if (const auto* dictionary = value.TryAs<DictionaryPtr>()) {
        // A value can hold a dictionary pointer that is itself null, which must give JSON null and
        // not be dereferenced.
        return *dictionary ? DictionaryJson(**dictionary) : nlohmann::json(nullptr);
    }
    if (const auto* texts = value.TryAs<TextArray>()) {
        return *texts;
    }
    if (const auto* ints = value.TryAs<IntArray>()) {
        return *ints;
    }
    if (const auto* json = value.TryAs<nlohmann::json>()) {
        return *json;
    }
    // Types without a JSON form of their own end up as a JSON string of their text.
    return ToText(value);
}

}  // namespace

std::string ValueToJson(const Value& value) {
    // The dump is compact, on one line. The library throws if a string in it is not valid UTF-8.
    return ToJson(value).dump();
}

}  // namespace com::quenzar::sdk
