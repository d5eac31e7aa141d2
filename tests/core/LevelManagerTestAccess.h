#pragma once
// Puts a level manager into a chosen state without the level flow, for tests of its listeners.

#include "core/LevelManager.h"

namespace MiniGameSystem {

struct LevelManagerTestAccess {
    static void Publish(LevelManager& levels, int32_t levelCount) {
        LevelManager::_instance = &levels;
        levels._levels.assign(static_cast<size_t>(levelCount), LevelData{});
    }
    static void SetLevel(LevelManager& levels, PrivateSessionData level) {
        levels._currentSession = std::move(level);
        levels._hasSession = true;
    }
};

}  // namespace MiniGameSystem
