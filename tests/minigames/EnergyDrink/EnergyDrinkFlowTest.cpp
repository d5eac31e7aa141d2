// EnergyDrink in the real level flow: the player serves the whole queue, the level is won in time, and
// the score and the progress bar follow the orders.

#include <gtest/gtest.h>

#include "minigames/EnergyDrink/CustomerBehaviour.h"
#include "minigames/EnergyDrink/EnergyDrink.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"
#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace drink = MiniGames::EnergyDrink_Minigame;
using namespace drink::EnergyDrinkScripts;

const GameUnderTest kEnergyDrink{MiniGameTypes::EnergyDrink, "D", drink::kVariantCount, &drink::MiniGameTemplate};

class EnergyDrinkFlow : public MiniGameFlow {
protected:
    EnergyDrinkGameplayManager* Gameplay() {
        auto* game = dynamic_cast<EnergyDrinkMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        return game ? game->Gameplay() : nullptr;
    }
};

TEST_F(EnergyDrinkFlow, APersonServesTheQueueBriskly) {
    Build(kEnergyDrink);
    ASSERT_EQ(PlayLevel("EnergyDrink", playtest::Goal::Win, 60.0), Result::Won);
    const double played = seconds - levelStart;
    std::printf("won in %.1f s\n", played);
    EXPECT_GE(played, 10.0);
    EXPECT_LE(played, 45.0);
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
}  // namespace minigametest
