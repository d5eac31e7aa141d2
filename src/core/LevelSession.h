#pragma once
// The level being played, as every other part sees it: LevelManager::Session(). The view reads the
// level manager's current level record at each call, so it always describes the level loaded last. Before the
// first level has loaded it describes no level: indices 0, empty label, no flags.

#include <cstdint>
#include <optional>
#include <string>

#include "core/GameTypes.h"
#include "core/LevelIDs.h"

namespace MiniGameSystem {

class MiniGameManager;

// The record of the current level; created at each level load.
struct PrivateSessionData {
    MiniGameManager* minigameManagerPrefab = nullptr;
    int32_t currentLevelIndex = 0;  // grows without bound
    int32_t miniGameLevelIndex = 0;
    LevelIDs currentLevelId{};
    std::optional<MiniGameTypes> miniGameType;
    int32_t score = 0;
    int32_t secondaryScore = 0;
    std::string gameType;  // the game label
    bool isPrimaryMoneyBubbledLevel = false;
    bool isSecondaryMoneyBubbledLevel = false;
    bool isKeyUsingLevel = false;
    std::string gameDescription;
    bool hasPlayedThisMiniGameBefore = false;
};

// Index into a list of `count` entries for an index that may be negative or past the end.
constexpr int32_t WrapIndex(int64_t index, int64_t count) {
    if (count <= 0) {
        return 0;
    }
    const int64_t remainder = index % count;
    return static_cast<int32_t>(remainder < 0 ? remainder + count : remainder);
}

}  // namespace MiniGameSystem
