#pragma once
// The ride and its riders. InitGameplay shows the rider of the player's selected rewarded item (the
// level index is not used) and starts it. FinishGame runs once: the rider's finish, then GameFinished.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

class Tagada_Player;

// The ride itself; it has no behaviour of its own.
class Tagada_Machine : public jv::Component {};

struct GameplaySettings {
    std::vector<Tagada_Player*> players;  // one a rewarded item, each on an inactive object
    Tagada_Machine* machine = nullptr;
};

class Tagada_Gameplay : public jv::Component {
public:
    explicit Tagada_Gameplay(GameplaySettings settings) : _settings(std::move(settings)) {}

    jv::Event<bool> GameFinished;

    void InitGameplay(int index);
    void FinishGame(bool success);

    Tagada_Player* CurrentPlayer() const { return _currentPlayer; }
    bool IsGameFinished() const { return _gameFinished; }

private:
    GameplaySettings _settings;
    Tagada_Player* _currentPlayer = nullptr;
    int _currentStageCount = 0;  // kept for the level flow; nothing reads it
    bool _gameFinished = false;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
