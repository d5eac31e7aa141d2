#include "core/LevelManager.h"

namespace MiniGameSystem {

const PrivateSessionData& SessionData::Current() const {
    static const PrivateSessionData kNoLevel;
    const LevelManager* manager = LevelManager::_instance.Get();
    return manager && manager->_hasSession ? manager->_currentSession : kNoLevel;
}

bool SessionData::HasSession() const {
    const LevelManager* manager = LevelManager::_instance.Get();
    return manager && manager->_hasSession;
}

int32_t SessionData::ModdedLevelIndex() const {
    const LevelManager* manager = LevelManager::_instance.Get();
    return manager ? WrapIndex(CurrentLevelIndex(), manager->_levelCount) : 0;
}

const SessionData& LevelManager::Session() {
    static const SessionData view;
    return view;
}

void LevelManager::Publish() {
    _instance = this;
}

void LevelManager::SetCurrentSession(PrivateSessionData level) {
    _currentSession = std::move(level);
    _hasSession = true;
}

void LevelManager::OnMiniGameScored(int32_t amount, const Effects& effects) {
    _currentSession.score += amount;
    Scored.Raise(amount, effects);
}

void LevelManager::OnMiniGameSecondaryScored(int32_t amount, const Effects& effects) {
    _currentSession.secondaryScore += amount;
    SecondaryScored.Raise(amount, effects);
}

void LevelManager::OnRealScoreUpdated(int32_t change, const Effects& effects) {
    _currentSession.score += change;
    NonMiniGameRelatedScoreUpdated.Raise(change, effects);
}

void LevelManager::OnRealSecondaryScoreUpdated(int32_t change, const Effects& effects) {
    _currentSession.secondaryScore += change;
    NonMiniGameRelatedSecondaryScoreUpdated.Raise(change, effects);
}

}  // namespace MiniGameSystem
