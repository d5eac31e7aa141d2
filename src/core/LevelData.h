#pragma once
// The level record and the asset lists that content fills: the level list, and the mini-game and
// micro-game template lists, indexed by MiniGameTypes and MicroGameTypes value. A template list entry with
// an empty key has no template (a mini-game not built yet): its levels are skipped.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/LevelIDs.h"

namespace MiniGameSystem {

// A reference to content loaded by key (engine/assets). An empty key is not valid; a key that is set but
// has nothing registered under it is valid and fails to load.
struct AssetKey {
    std::string runtimeKey;

    bool RuntimeKeyIsValid() const { return !runtimeKey.empty(); }
};

struct LevelData {
    std::string levelName;  // a label for people; no code reads it
    int32_t miniGameLevelIndex = 0;
    LevelIDs levelID{};
    MiniGameTypes miniGameType = MiniGameTypes::SpinningPendulum;

    int32_t MiniGameLevel() const { return miniGameLevelIndex; }
    LevelIDs LevelID() const { return levelID; }
    MiniGameTypes MiniGameType() const { return miniGameType; }
};

struct LevelDataList {
    std::vector<LevelData> Levels;
};

struct MiniGamesPrefabList {
    std::vector<AssetKey> MiniGamePrefabs;  // by MiniGameTypes value
};

struct MicroGamesPrefabList {
    std::vector<AssetKey> MicroGamePrefabs;  // by MicroGameTypes value
};

}  // namespace MiniGameSystem
