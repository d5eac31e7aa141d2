/*
 * Turns the testers' level buttons into jumps and holds a jump back while a level is set up but
 * not yet playing. A request that passes its checks goes through WhenPlaying, which runs it at
 * once or stores it for the MiniGameStarted handler connected in OnCreate.
 */
#include "devtools/Merrivox_OpenLevel.h"

#include <utility>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"

namespace devtools {

void Merrivox_OpenLevel::OnCreate() {
    MiniGameSystem::LevelManager::LevelDataLoaded.Subscribe(*this, [this](bool) { _awaitingStart = true; });
    MiniGameSystem::MiniGameSystemManager::MiniGameStarted.Subscribe(*this, [this](MiniGameSystem::MiniGameTypes) {
        // The flag and the stored jump are cleared before the jump runs, so anything the jump
        // itself causes to be set in them is kept.
        _awaitingStart = false;
        if (auto jump = std::exchange(_pending, nullptr)) {
            jump();
        }
    });
}

void Merrivox_OpenLevel::OnOpenLevel(int level) {
    if (level < 1) {
        return;
    }
    JumpTo(level - 1);
}

void Merrivox_OpenLevel::OnOpenNextLevel() {
    WhenPlaying([] {
        if (MiniGameSystem::MiniGameManager* running =
                MiniGameSystem::MiniGameSystemManager::CurrentMiniGameManager()) {
            running->FinishMiniGame(true, kFinishDelaySeconds);
        }
    });
}

void Merrivox_OpenLevel::OnOpenLastLevel() {
    const MiniGameSystem::SessionData& played = MiniGameSystem::LevelManager::Session();
    if (!played.HasSession()) {
        return;
    }
    // On the first level this passes 0 - 1 = -1, which JumpTo drops.
    JumpTo(played.CurrentLevelIndex() - 1);
}

void Merrivox_OpenLevel::JumpTo(int index) {
    if (index < 0 || !MiniGameSystem::GameManager::OnOpenLevel) {
        return;
    }
    WhenPlaying([index] {
        // Tested again because a stored jump may run well after the test above.
        if (MiniGameSystem::GameManager::OnOpenLevel) {
            MiniGameSystem::GameManager::OnOpenLevel(index);
        }
    });
}

void Merrivox_OpenLevel::WhenPlaying(std::function<void()> jump) {
    if (_awaitingStart) {
        _pending = std::move(jump);
        return;
    }
    jump();
}

}  // namespace devtools
