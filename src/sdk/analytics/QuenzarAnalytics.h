#pragma once
// The analytics fan-out and the game-progress parameters.
//
// QuenzarAnalytics takes every (name, parameters, options) triple that the facade puts on
// "InternalAnalytic_EventOccured", applies the options ("WithGameProgress", then "SelectedPlatforms"),
// adds "session_num" and "sequence_id" (the per-run counter, which advances only for an event that gets
// that far) and sends the pair (name, parameters) to every provider ("..ForAllPlatforms") or to the
// named ones ("..ForPlatform_" + name). A caller's map is extended in place. A map that already holds
// one of the two numbering keys, or an option of the wrong type, fails that event (the bus logs it).
//
// InGameAnalyticsProvider supplies the game-progress parameters from three getters that the game
// registers (RegisterGameGetters): the level index, the level tag and additional parameters. A getter
// that is missing or throws gives -1, "-1" or none.

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

class QuenzarAnalytics {
public:
    static void InitOnAssemblyLoad();  // after the code is loaded
    static void Init();                // before the first scene loads
};

// The game's three getters, by the names the SDK knows them by.
struct GameAnalyticsGetters {
    std::function<std::int32_t()> GetCurrentLevelIndex;
    std::function<std::string()> GetCurrentLevelTag;
    std::function<DictionaryPtr()> GetAdditionalAnalytics;
};

class InGameAnalyticsProvider {
public:
    static constexpr const char* kNoClicksYet = "[NO_CLICKS_YET]";

    // Registered by the application before the start-up phases.
    static void RegisterGameGetters(GameAnalyticsGetters getters);

    static void Initialize();  // after the code is loaded: level-index history and touch tracking

    static DictionaryPtr GetGameProgressTracingParameters();
    static std::int32_t GetCurrentLevelIndex();  // also stored in "QuenzarLT_LevelIndex"
    static std::string GetCurrentLevelTag();     // also stored in "QuenzarLT_LevelTag"
    static DictionaryPtr GetAdditionalAnalytics();

    static void ResetForTests();
};

}  // namespace com::quenzar::sdk
