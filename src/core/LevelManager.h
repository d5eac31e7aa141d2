#pragma once
// Turns the level order into the ordered level list and plays its levels one after another, relaying
// the running mini-game's start and finish as the level events the rest of the game listens to.
//
// Class-wide events, handlers in subscription order:
// - LevelDataLoaded(restarted): a level's template has loaded and its level record exists.
// - LevelSessionStarted(): the mini-game has finished activating.
// - LevelSessionCompleted(payload): the finished mini-game has been disposed.
// - LevelRestarted(): a restart.
// - Scored / SecondaryScored(amount, effects): a gain inside the mini-game (not yet saved).
// - NonMiniGameRelatedScoreUpdated / ...SecondaryScoreUpdated(amount, effects): an immediate, saved change.
//
// Session() is the read-only view of the level loaded last; it is safe to read before any level has
// loaded (it then describes no level).

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/LevelCompletionPayload.h"
#include "core/LevelSession.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class LevelManager;

class SessionData {
public:
    MiniGameManager* MiniGameManagerPrefab() const { return Current().minigameManagerPrefab; }
    LevelIDs CurrentLevelID() const { return Current().currentLevelId; }
    int32_t CurrentLevelIndex() const { return Current().currentLevelIndex; }
    int32_t ModdedLevelIndex() const;
    MiniGameTypes MiniGameType() const { return Current().miniGameType.value_or(MiniGameTypes{}); }
    int32_t Score() const { return Current().score; }
    int32_t SecondaryScore() const { return Current().secondaryScore; }
    int32_t MiniGameLevelIndex() const { return Current().miniGameLevelIndex; }
    bool IsPrimaryMoneyBubbledLevel() const { return Current().isPrimaryMoneyBubbledLevel; }
    bool IsSecondaryMoneyBubbledLevel() const { return Current().isSecondaryMoneyBubbledLevel; }
    bool IsKeyUsingLevel() const { return Current().isKeyUsingLevel; }
    const std::string& GameDescription() const { return Current().gameDescription; }
    bool HasPlayedThisMiniGameBefore() const { return Current().hasPlayedThisMiniGameBefore; }
    const std::string& GameType() const { return Current().gameType; }
    bool HasSession() const;

private:
    const PrivateSessionData& Current() const;
};

class LevelManager : public jv::Component {
public:
    using Effects = std::vector<FeedbackType>;

    static inline jv::Event<bool> LevelDataLoaded;
    static inline jv::Event<> LevelSessionStarted;
    static inline jv::Event<const LevelCompletionPayload&> LevelSessionCompleted;
    static inline jv::Event<> LevelRestarted;
    static inline jv::Event<int32_t, const Effects&> Scored;
    static inline jv::Event<int32_t, const Effects&> SecondaryScored;
    static inline jv::Event<int32_t, const Effects&> NonMiniGameRelatedScoreUpdated;
    static inline jv::Event<int32_t, const Effects&> NonMiniGameRelatedSecondaryScoreUpdated;

    static const SessionData& Session();

    // The level record the view reads; the level manager replaces it at each load.
    void SetCurrentSession(PrivateSessionData level);
    const PrivateSessionData& CurrentSession() const { return _currentSession; }
    int32_t LevelCount() const { return _levelCount; }
    void SetLevelCount(int32_t count) { _levelCount = count; }
    void SetCurrentLevelIndex(int32_t index) { _currentSession.currentLevelIndex = index; }

    void OnMiniGameScored(int32_t amount, const Effects& effects);
    void OnMiniGameSecondaryScored(int32_t amount, const Effects& effects);
    void OnRealScoreUpdated(int32_t change, const Effects& effects);
    void OnRealSecondaryScoreUpdated(int32_t change, const Effects& effects);

    // Publishes this manager as the one the level view reads.
    void Publish();

private:
    friend class SessionData;
    static inline jv::Ref<LevelManager> _instance;

    PrivateSessionData _currentSession;
    bool _hasSession = false;
    int32_t _levelCount = 0;
};

}  // namespace MiniGameSystem
