#pragma once
// Pays what the meta-game wins into the saved game data: a key won (ChestroomKeySystemMicroGame::
// BubblePopped), the keys spent as the chest room opens (RewardedGameOpening), a chest opened
// (BaseChestBehaviour::ChestOpened) and a money bubble watched (Floating3DRewardedMoneyBubbleUIElement::
// RewardedWatched). It forwards to the game manager's GameDataManager at the moment of each event, so it
// may be created before the game data is.

#include "engine/scene/Component.h"

namespace Metagame {

class GameDataLink : public jv::Component {
protected:
    void OnCreate() override;
};

}  // namespace Metagame
