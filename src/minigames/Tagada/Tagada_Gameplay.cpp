/*
 * Starts one rider from the settings and latches the end of the level, passing the result to the
 * rider before the listeners.
 */
#include "minigames/Tagada/Tagada_Gameplay.h"

#include "core/GameDataManager.h"
#include "engine/scene/Object.h"
#include "minigames/Tagada/Tagada_Player.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

using MiniGameSystem::GameDataManager;
using MiniGameSystem::MiniGameTypes;

void Tagada_Gameplay::InitGameplay(int) {
    const int item = GameDataManager::GetSelectedRewardedItem(MiniGameTypes::Tagada);
    // `at` throws if the item has no matching rider; a negative item becomes a huge index and
    // throws too.
    _currentPlayer = _settings.players.at(static_cast<std::size_t>(item));
    _currentPlayer->GetObject().SetActive(true);
    _currentPlayer->InitPlayer(*this);
}

void Tagada_Gameplay::FinishGame(bool success) {
    if (_gameFinished) {
        return;
    }
    _gameFinished = true;
    _currentPlayer->FinishGame(success);
    GameFinished.Raise(success);
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
