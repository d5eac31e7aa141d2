#pragma once
// Names of the keys that several SDK modules share: user data, session values, global values, user
// properties and analytics platforms. A key used by one module only is named in that module.

namespace com::quenzar::sdk::SDKConstants {

namespace UserDataKeys {
inline constexpr const char* USER_APP_WISE_UID = "USER_APP_WISE_UID";
inline constexpr const char* USER_CONSENT = "USER_CONSENT";
inline constexpr const char* USER_MED_TEST_SUITE_STATUS = "USER_MED_TEST_SUITE_STATUS";
inline constexpr const char* SDK_USER_SESSION_COUNT = "SDK_USER_SESSION_COUNT";
inline constexpr const char* TL_CONFIG_APPLIED = "TL_ConfigApplied";

namespace UserProperties {
inline constexpr const char* TL_estLTV_INT = "TL_estLTV_INT";
inline constexpr const char* TL_estLTV_RV = "TL_estLTV_RV";
inline constexpr const char* TL_estLTV_Banner = "TL_estLTV_Banner";
inline constexpr const char* TL_estLTV_ALL = "TL_estLTV_ALL";
inline constexpr const char* TL_count_INT = "TL_count_INT";
inline constexpr const char* TL_count_RV = "TL_count_RV";
inline constexpr const char* TL_CGI = "TL_CGI";
inline constexpr const char* TL_Tracker = "TL_Tracker";
inline constexpr const char* TL_TrackerName = "TL_TrackerName";
inline constexpr const char* TL_UID = "TL_UID";
inline constexpr const char* TL_Campaign = "TL_Campaign";
}  // namespace UserProperties
}  // namespace UserDataKeys

namespace SessionKeys {
inline constexpr const char* USER_SESSION_EVENT_COUNT = "USER_SESSION_EVENT_COUNT";
inline constexpr const char* INT_SHOW_COUNT = "INT_SHOW_COUNT";
inline constexpr const char* REW_SHOW_COUNT = "REW_SHOW_COUNT";
}  // namespace SessionKeys

namespace GlobalKeys {
inline constexpr const char* LEVEL_INDEX = "QuenzarLT_LevelIndex";
inline constexpr const char* LEVEL_TAG = "QuenzarLT_LevelTag";
}  // namespace GlobalKeys

namespace AnalyticPlatforms {
inline constexpr const char* FIREBASE = "FIREBASE";
inline constexpr const char* GAME_ANALYTICS = "GAME_ANALYTICS";
}  // namespace AnalyticPlatforms

}  // namespace com::quenzar::sdk::SDKConstants
