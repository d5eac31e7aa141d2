/*
 * Connects four static events of the meta-game to the game data's methods for them, passing their
 * values on unchanged.
 */
#include "metagame/GameDataLink.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "metagame/FloatingOverlays.h"
#include "metagame/KeySystem.h"

namespace Metagame {

using namespace MiniGameSystem;

// The handlers capture nothing and look the manager up at each call, so an event raised while
// there is none is dropped, not kept for later.
void GameDataLink::OnCreate() {
    ChestroomKeySystemMicroGame::BubblePopped.Subscribe(*this, [] {
        if (GameDataManager* data = GameManager::GameDataManager()) {
            data->OnChestMetaKeyBubblePopped();
        }
    });
    ChestroomKeySystemMicroGame::RewardedGameOpening.Subscribe(*this, [] {
        if (GameDataManager* data = GameManager::GameDataManager()) {
            data->ResetChestroomKeys();
        }
    });
    BaseChestBehaviour::ChestOpened.Subscribe(*this, [](int32_t amount, bool rewarded, bool primary) {
        if (GameDataManager* data = GameManager::GameDataManager()) {
            data->OnChestOpened(amount, rewarded, primary);
        }
    });
    // This flag is true for secondary money, while the chest's above is true for primary; each
    // method expects its own sense.
    Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe(
        *this, [](int32_t amount, bool secondary, const std::vector<FeedbackType>& effects) {
            if (GameDataManager* data = GameManager::GameDataManager()) {
                data->OnMoneyBubbleRewardedWatched(amount, secondary, effects);
            }
        });
}

}  // namespace Metagame
