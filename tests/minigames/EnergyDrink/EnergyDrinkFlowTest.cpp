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

// The bar counts served customers: it stays short of its end until the last one has been served.
TEST_F(EnergyDrinkFlow, TheBarFillsExactlyWithTheLastCustomer) {
    Build(kEnergyDrink);
    auto player = playtest::FindPlayer("EnergyDrink")->make(playtest::Goal::Win, 0);
    float beforeLast = -1.0f;
    float atLast = -1.0f;
    int total = -1;         // the queue as it stands at the start
    int settleFrames = 30;  // the bar moves to a new value in a short tween
    for (int frame = 0; frame < 60 * 60 && settleFrames > 0; ++frame) {
        player->Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
        Frame();
        EnergyDrinkGameplayManager* gameplay = Gameplay();
        if (!gameplay) {
            continue;
        }
        if (total < 0) {
            total = static_cast<int>(gameplay->Customers().size());
        }
        if (gameplay->CustomerPassedCount() == total - 1) {
            beforeLast = bar->Fill();
        } else if (gameplay->CustomerPassedCount() == total) {
            atLast = bar->Fill();
            --settleFrames;
        }
    }
    EXPECT_GT(beforeLast, 0.0f);
    EXPECT_LT(beforeLast, 1.0f);
    EXPECT_FLOAT_EQ(atLast, 1.0f);
}

}  // namespace
}  // namespace minigametest
