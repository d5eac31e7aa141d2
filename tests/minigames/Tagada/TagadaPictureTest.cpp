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

class TagadaPictures : public MiniGameFlow {
protected:
    // Plays on until `at` seconds into the level (or its end) and takes a picture.
    void ShootAt(PictureShooter& shooter, playtest::ScriptedPlayer& player, double at, const std::string& name,
                 bool allShapes) {
        while (result == Result::Running && (levelStart < 0.0 || seconds - levelStart < at)) {
            if (MiniGameSystemManager::CurrentMiniGameManager() && levelStart < 0.0) {
                levelStart = seconds;
            }
            player.Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
        EXPECT_TRUE(shooter.Shoot(name, allShapes)) << name;
    }
};

TEST_F(TagadaPictures, StartPlayEndAndFall) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGame);
    auto player = playtest::FindPlayer("Tagada")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *player, 0.3, "tagada-start", true);
    ShootAt(shooter, *player, 2.25, "tagada-play-1", true);
    ShootAt(shooter, *player, 6.1, "tagada-play-2", false);
    ShootAt(shooter, *player, 24.4, "tagada-won", true);
    TearDown();

    Build(kGame);
    auto careless = playtest::FindPlayer("Tagada")->make(playtest::Goal::Lose, 0);
    levelStart = -1.0;
    ShootAt(shooter, *careless, 5.0, "tagada-falling-apart", false);
    ShootAt(shooter, *careless, 6.1, "tagada-lost", true);
    TearDown();

    Build(kGame);  // the rewarded rider
    GameDataManager::SetRewardedItemData(MiniGameTypes::Tagada, 0, ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(MiniGameTypes::Tagada, 1, ItemStatus::Selected);
    auto cowboy = playtest::FindPlayer("Tagada")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *cowboy, 4.3, "tagada-cowboy", false);
}

}  // namespace
}  // namespace minigametest
