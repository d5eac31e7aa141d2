#pragma once
// The second analytics provider. It takes the events for all platforms and those for "GAME_ANALYTICS",
// always adds the game-progress parameters, "event_name", "AppliedConfig" and "Country" (keeping keys
// already present), turns values of other types than numbers and texts into their text form, in the
// shared map itself, and sends a design event. A failure while sending is logged and that event dropped.

#include <memory>

#include "sdk/analytics/GameAnalyticsClient.h"

namespace com::quenzar::sdk {

class QuenzarGAnalytics {
public:
    static void SetClient(std::shared_ptr<GameAnalyticsClient> client);  // by the application
    static GameAnalyticsClient* Client();
    static void Initialize();  // before the first scene loads
    static void ResetForTests();
};

}  // namespace com::quenzar::sdk
