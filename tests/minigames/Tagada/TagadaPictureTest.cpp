// Pictures of Tagada while its player wins, and while careless play loses: the start, play, the end and
// the fall, and the rewarded rider. The pictures are for looking at; the test checks only that they were drawn.

#include "core/GameDataManager.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/Tagada/Tagada.h"

namespace minigametest {
namespace {

const GameUnderTest kGame{MiniGameTypes::Tagada, "Z", MiniGames::Tagada_Minigame::kVariantCount,
                          &MiniGames::Tagada_Minigame::MiniGameTemplate};

class TagadaPictures : public MiniGameFlow {};

TEST_F(TagadaPictures, StartPlayEndAndFall) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGame);
    ShootRun(shooter, "Tagada", playtest::Goal::Win,
             {{0.3, "tagada-start", true},
              {2.25, "tagada-play-1", true},
              {6.1, "tagada-play-2"},
              {24.4, "tagada-won", true}});
    TearDown();

    Build(kGame);
    ShootRun(shooter, "Tagada", playtest::Goal::Lose, {{5.0, "tagada-falling-apart"}, {6.1, "tagada-lost", true}});
    TearDown();

    Build(kGame);  // the rewarded rider
    GameDataManager::SetRewardedItemData(MiniGameTypes::Tagada, 0, ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(MiniGameTypes::Tagada, 1, ItemStatus::Selected);
    ShootRun(shooter, "Tagada", playtest::Goal::Win, {{4.3, "tagada-cowboy"}});
}

}  // namespace
}  // namespace minigametest
