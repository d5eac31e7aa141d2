#pragma once
// What a finished mini-game hands to the level-end screens: raised with MiniGameFinished and, unchanged,
// with LevelSessionCompleted.

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/GameTypes.h"

namespace MiniGameSystem {

struct LevelCompletionPayload {
    bool isSuccessful = false;
    bool restarted = false;  // always false
    AttributeLevels attributeLevels;
    int32_t endGameScore = 0;
    std::vector<FeedbackType> gainScoreFeedbackTypes;
};

}  // namespace MiniGameSystem
