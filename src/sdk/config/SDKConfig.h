#pragma once
// The SDK's table of built-in settings, read by the modules through typed getters.
//
// Built once, at first use, from the values fixed for this game. The application keys, tokens and
// identifiers of the outside services are settings of the deployment: they come from the settings file
// (ApplySettings) and are never written to the log. Remote configuration overwrites the two interstitial
// gaps at run time; nothing here is saved.
//
// Absent keys are absent, not empty: GetConfig fails for them, GetConfigSafe answers its default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

enum class SDKConfigKeys {
    STR_IRON_SRC_APP_KEY_IOS = 0,
    STR_IRON_SRC_APP_KEY_ANDROID,
    STR_IRON_SRC_URL_PRIVACY_POLICY,
    STR_IRON_SRC_URL_TERMS_OF_SERVICE,
    STR_IRON_SRC_ATT_DESCR_EN,
    STR_IRON_SRC_ATT_DESCR_DE,
    STR_IRON_SRC_ATT_DESCR_ES,
    STR_IRON_SRC_ATT_DESCR_FR,
    STR_IRON_SRC_ATT_DESCR_JA,
    STR_IRON_SRC_ATT_DESCR_KO,
    STR_IRON_SRC_ATT_DESCR_CH_SIMP,
    STR_IRON_SRC_ATT_DESCR_CH_TRAD,
    INT_INTERSTITIAL_SHOW_GAP,
    INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
    STR_ADJUST_APP_TOKEN,
    ARRAY_INT_AD_REQUEST_GAPS,
    STR_ADJUST_INTERSTITIAL_EVENT_ID,
    STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    STR_ADJUST_BANNER_EVENT_ID,
    STR_ADJUST_REWARDED_EVENT_ID,
    STR_ADJUST_REWARDED_OPP_EVENT_ID,
    STR_ADJUST_UCS_ID,
    STR_ADJUST_REMOTE_CONFIG_ID,
    STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
    STR_APPLE_APP_ID,
    STR_FACEBOOK_APP_ID,
    STR_FACEBOOK_APP_NAME,
    STR_FACEBOOK_CLIENT_TOKEN,
    STR_GAMEANALYTICS_GAME_KEY_ANDROID,
    STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
    STR_GAMEANALYTICS_GAME_KEY_IOS,
    STR_GAMEANALYTICS_SECRET_KEY_IOS,
    STR_ADMOB_APP_ID_ANDROID,
    STR_ADMOB_APP_ID_IOS,
    BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED,
    BOOL_SHOW_BANNER_AUTOMATICALLY,
    COLOR_BANNER_BACKGROUND_COLOR,
    STR_BANNER_CUSTOM_POSITION,
    STR_APP_NAME_EN,
    STR_APP_NAME_CH,
    STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
    STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
    STR_ANZU_APP_KEY_IOS,
    STR_ANZU_APP_ID_IOS,
    STR_ANZU_APP_KEY_ANDROID,
    STR_ANZU_APP_ID_ANDROID,
};

constexpr int kSDKConfigKeyCount = 46;

struct Color {
    float r = 0;  // 0 to 1
    float g = 0;
    float b = 0;
    float a = 1;
    bool operator==(const Color&) const = default;
};

using GoalPoints = std::vector<std::pair<std::string, std::string>>;

std::string_view SDKConfigKeyName(SDKConfigKeys key);
std::optional<SDKConfigKeys> SDKConfigKeyFromName(std::string_view name);

class SDKConfig {
public:
    // Throws MissingKeyError for an absent key.
    static const Value& GetConfig(SDKConfigKeys key);
    template <class T>
    static T GetConfig(SDKConfigKeys key) {
        const Value& value = GetConfig(key);
        return value.Empty() ? T{} : value.As<T>();
    }

    static Value GetConfigSafe(SDKConfigKeys key);
    // The default when absent or empty; otherwise the value, which must be a T (else BadValueType).
    template <class T>
    static T GetConfigSafe(SDKConfigKeys key, T defaultValue) {
        const Value value = GetConfigSafe(key);
        return value.Empty() ? defaultValue : value.As<T>();
    }
    static std::string GetConfigSafe(SDKConfigKeys key, const char* defaultValue) {
        return GetConfigSafe<std::string>(key, defaultValue);
    }

    // "token=value&token=value" as pairs in text order; the default for an absent or blank text.
    static GoalPoints GetSpecialFormattedConfigSafe(SDKConfigKeys key, GoalPoints defaultList = {});

    static void SetConfig(SDKConfigKeys key, Value value);

    // Sets every member of `config` (key name → value) whose name is a key: STR_ keys take texts, INT_ whole
    // numbers, BOOL_ booleans, ARRAY_INT_ arrays of whole numbers, COLOR_ {"r","g","b","a"} colours. A value
    // of another kind throws std::runtime_error naming the key. Unknown names are ignored. Returns how many
    // were set.
    static int ApplySettings(const nlohmann::json& config);

    // Back to the built-in table (settings and run-time changes forgotten): for tests.
    static void ResetForTests();
};

}  // namespace com::quenzar::sdk
