/*
 * Keeps one process-wide table from setting keys to typed values, filled with the built-in values
 * on first access and changed in place afterwards. Settings arrive as JSON: each member name is
 * looked up among the key names, its value is checked against the kind the name's prefix
 * announces, then converted and stored. Readers either fail on an absent key or get an empty value
 * that a default can replace. Enumerators, names and prefixes depend on one another, so a new key
 * needs its name at the enumerator's position and a prefix the kind check knows.
 */
#include "sdk/config/SDKConfig.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

using Key = SDKConfigKeys;

// A name's position is its enumerator's number: INT_INTERSTITIAL_SHOW_GAP is 12 and must stay the
// thirteenth entry, or settings land under a neighbouring key. Too many names fail to compile, but
// too few leave empty names at the end without an error.
constexpr std::array<std::string_view, kSDKConfigKeyCount> kKeyNames = {
    "STR_IRON_SRC_APP_KEY_IOS",
    "STR_IRON_SRC_APP_KEY_ANDROID",
    "STR_IRON_SRC_URL_PRIVACY_POLICY",
    "STR_IRON_SRC_URL_TERMS_OF_SERVICE",
    "STR_IRON_SRC_ATT_DESCR_EN",
    "STR_IRON_SRC_ATT_DESCR_DE",
    "STR_IRON_SRC_ATT_DESCR_ES",
    "STR_IRON_SRC_ATT_DESCR_FR",
    "STR_IRON_SRC_ATT_DESCR_JA",
    "STR_IRON_SRC_ATT_DESCR_KO",
    "STR_IRON_SRC_ATT_DESCR_CH_SIMP",
    "STR_IRON_SRC_ATT_DESCR_CH_TRAD",
    "INT_INTERSTITIAL_SHOW_GAP",
    "INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED",
    "STR_ADJUST_APP_TOKEN",
    "ARRAY_INT_AD_REQUEST_GAPS",
    "STR_ADJUST_INTERSTITIAL_EVENT_ID",
    "STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID",
    "STR_ADJUST_BANNER_EVENT_ID",
    "STR_ADJUST_REWARDED_EVENT_ID",
    "STR_ADJUST_REWARDED_OPP_EVENT_ID",
    "STR_ADJUST_UCS_ID",
    "STR_ADJUST_REMOTE_CONFIG_ID",
    "STR_ADJUST_FACEBOOK_ILRD_EVENT_ID",
    "STR_APPLE_APP_ID",
    "STR_FACEBOOK_APP_ID",
    "STR_FACEBOOK_APP_NAME",
    "STR_FACEBOOK_CLIENT_TOKEN",
    "STR_GAMEANALYTICS_GAME_KEY_ANDROID",
    "STR_GAMEANALYTICS_SECRET_KEY_ANDROID",
    "STR_GAMEANALYTICS_GAME_KEY_IOS",
    "STR_GAMEANALYTICS_SECRET_KEY_IOS",
    "STR_ADMOB_APP_ID_ANDROID",
    "STR_ADMOB_APP_ID_IOS",
    "BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED",
    "BOOL_SHOW_BANNER_AUTOMATICALLY",
    "COLOR_BANNER_BACKGROUND_COLOR",
    "STR_BANNER_CUSTOM_POSITION",
    "STR_APP_NAME_EN",
    "STR_APP_NAME_CH",
    "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS",
    "STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS",
    "STR_ANZU_APP_KEY_IOS",
    "STR_ANZU_APP_ID_IOS",
    "STR_ANZU_APP_KEY_ANDROID",
    "STR_ANZU_APP_ID_ANDROID",
};

constexpr int kDefaultInterstitialGapSeconds = 30;

// The values fixed in the build. Keys, tokens and identifiers of the outside services are not here:
// they are deployment settings, read from the settings file.
std::map<Key, Value> BuiltIn() {
    // Keys left out, such as STR_ADJUST_APP_TOKEN, stay absent until a setting supplies them, and
    // GetConfig throws for them until then. The gaps are spelled std::int32_t because SettingValue
    // stores whole numbers as that type too, so readers can ask for one type whatever the source.
    return {
        {Key::STR_IRON_SRC_URL_TERMS_OF_SERVICE, std::string()},
        {Key::STR_IRON_SRC_ATT_DESCR_EN, "Please allow for personalized advertisement and game experience"},
        {Key::STR_IRON_SRC_ATT_DESCR_DE,
         "Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis"},
        {Key::STR_IRON_SRC_ATT_DESCR_ES, "Permita publicidad personalizada y experiencia de juego"},
        {Key::STR_IRON_SRC_ATT_DESCR_FR, "Veuillez permettre une publicité personnalisée et une expérience de jeu"},
        {Key::STR_IRON_SRC_ATT_DESCR_JA, "パーソナライズされた広告とゲーム体験を考慮してください"},
        {Key::STR_IRON_SRC_ATT_DESCR_KO, "개인화된 광고 및 게임 경험을 허용해주세요."},
        {Key::STR_IRON_SRC_ATT_DESCR_CH_SIMP, "请允许个性化广告和游戏体验"},
        {Key::STR_IRON_SRC_ATT_DESCR_CH_TRAD, "請允許個性化廣告和遊戲體驗"},
        {Key::INT_INTERSTITIAL_SHOW_GAP, std::int32_t{kDefaultInterstitialGapSeconds}},
        {Key::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, std::int32_t{kDefaultInterstitialGapSeconds}},
        {Key::ARRAY_INT_AD_REQUEST_GAPS, IntArray{1, 2, 4, 8, 16, 32, 64}},
        {Key::STR_FACEBOOK_APP_NAME, "Joyvanta"},
        {Key::COLOR_BANNER_BACKGROUND_COLOR, Color{.r = 1, .g = 1, .b = 1, .a = 1}},
        {Key::STR_APP_NAME_EN, "Joyvanta!"},
        {Key::STR_APP_NAME_CH, "Joyvanta!"},
    };
}

std::map<Key, Value>& Configs() {
    // Filled on the first call, so the table is complete for whichever caller comes first, even
    // during static initialisation.
    static std::map<Key, Value> configs = BuiltIn();
    return configs;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // An empty stretch between two separators counts as a piece: "a&&b" gives "a", "" and "b".
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Added even when empty, so the result has at least one piece and callers may read the first
    // one unchecked.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<Value> SettingValue(const nlohmann::json& json) {
    if (json.is_boolean()) {
        return Value(json.get<bool>());  // the BOOL_ keys
    }
    if (json.is_string()) {
        return Value(json.get<std::string>());
    }
    if (json.is_number_integer()) {
        return Value(json.get<std::int32_t>());
    }
    if (json.is_array()) {
        return Value(json.get<IntArray>());
    }
    if (json.is_object()) {
        // Missing channels fall back to opaque black: {"r": 1} becomes r 1, g 0, b 0, a 1.
        return Value(Color{.r = json.value("r", 0.0f),
                           .g = json.value("g", 0.0f),
                           .b = json.value("b", 0.0f),
                           .a = json.value("a", 1.0f)});
    }
    // Null and fractional numbers such as 2.5 have no counterpart in the table.
    return std::nullopt;
}

}  // namespace

std::string_view SDKConfigKeyName(SDKConfigKeys key) {
    // at() throws std::out_of_range for a number cast to the enum from beyond the list.
    return kKeyNames.at(static_cast<std::size_t>(key));
}

std::optional<SDKConfigKeys> SDKConfigKeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) {
            return static_cast<SDKConfigKeys>(i);
        }
    }
    return std::nullopt;
}

const Value& SDKConfig::GetConfig(SDKConfigKeys key) {
    const auto found = Configs().find(key);
    if (found == Configs().end()) {
        throw MissingKeyError("The given key '" + std::string(SDKConfigKeyName(key)) +
                              "' was not present in the dictionary.");
    }
    // Refers into the map: a later SetConfig for the same key changes what the caller sees, and
    // ResetForTests ends the value's life, so copy whatever must outlast either.
    return found->second;
}

Value SDKConfig::GetConfigSafe(SDKConfigKeys key) {
    const auto found = Configs().find(key);
    return found == Configs().end() ? Value() : found->second;
}

GoalPoints SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys key, GoalPoints defaultList) {
    const std::string text = GetConfigSafe<std::string>(key, std::string());
    if (IsBlank(text)) {
        return defaultList;
    }
    GoalPoints pairs;
    // "a=1&b" gives ("a", "1") and ("b", ""), since a segment without '=' gets an empty second
    // half. Only the first two pieces count, so "a=1=2" also gives ("a", "1").
    for (const std::string& segment : Split(text, '&')) {
        const auto pieces = Split(segment, '=');
        pairs.emplace_back(pieces[0], pieces.size() > 1 ? pieces[1] : std::string());
    }
    return pairs;
}

void SDKConfig::SetConfig(SDKConfigKeys key, Value value) {
    // Inserts or overwrites without looking at the kind. FitsKey guards the JSON path only, so a
    // direct caller has to store the type that readers of the key ask for.
    Configs()[key] = std::move(value);
}

namespace {

bool IsColour(const nlohmann::json& json) {
    if (!json.is_object()) {
        return false;
    }
    // json.value() throws on a channel that is present but not a number, hence the test of the
    // members. An empty object passes and becomes opaque black.
    return std::all_of(json.begin(), json.end(), [](const nlohmann::json& part) { return part.is_number(); });
}

// Whether a value has the kind its key's name announces; a reader asking for that kind would otherwise throw
// long after start.
bool FitsKey(std::string_view name, const nlohmann::json& json) {
    // Only the start of the name counts, so ARRAY_INT_AD_REQUEST_GAPS is not taken for an INT_
    // key.
    if (name.starts_with("STR_")) {
        return json.is_string();
    }
    if (name.starts_with("INT_")) {
        return json.is_number_integer();
    }
    if (name.starts_with("BOOL_")) {
        return json.is_boolean();
    }
    if (name.starts_with("ARRAY_INT_")) {
        return json.is_array() && std::all_of(json.begin(), json.end(),
                                              [](const nlohmann::json& item) { return item.is_number_integer(); });
    }
    if (name.starts_with("COLOR_")) {
        return IsColour(json);
    }
    return true;
}

}  // namespace

int SDKConfig::ApplySettings(const nlohmann::json& config) {
    int applied = 0;
    if (!config.is_object()) {
        return applied;
    }
    for (const auto& [name, json] : config.items()) {
        const auto key = SDKConfigKeyFromName(name);
        // The message carries the key's name but not its value, which may be a token. Members
        // visited before the throw stay applied.
        if (key && !FitsKey(name, json)) {
            throw std::runtime_error("sdk.config." + name + " holds a value of the wrong kind for its name");
        }
        const auto value = SettingValue(json);
        if (key && value) {
            SetConfig(*key, *value);
            ++applied;
        }
    }
    return applied;
}

void SDKConfig::ResetForTests() {
    Configs() = BuiltIn();
}

}  // namespace com::quenzar::sdk
