#pragma once
// Counts the completed levels from the configured level on (GameConfig::ShowRateUsAfterLevel,
// counting levels from 1) and opens the rate-us overlay at the first counted completion and every
// RateUsShowInEachXCall-th after it. The count is saved under "__RATEUSIOSATTEMPTCOUNT__".

#include "core/LevelCompletionPayload.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class RateUsManager : public jv::Component {
public:
    static constexpr const char* kAttemptCountKey = "__RATEUSIOSATTEMPTCOUNT__";

    void Initialize();
    void OnLevelSessionCompleted(const LevelCompletionPayload& payload);
};

}  // namespace MiniGameSystem
