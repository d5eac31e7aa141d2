// FunSlide's scene: only the manager; everything of a race (camera, canvas, slide, sliders) belongs
// to its level template (Levels.cpp).

#include "engine/scene/Object.h"
#include "minigames/FunSlide/FunSlide.h"
#include "minigames/FunSlide/FunSlideMinigameManager.h"

namespace MiniGames::FunSlide_Minigame {
namespace {

constexpr int kEndGameScore = 150;

void BuildMiniGame(jv::Object& root) {
    root.Add<FunSlideScripts::FunSlideMinigameManager>(
        MiniGameSystem::MiniGameManagerSettings{.gameType = MiniGameSystem::MiniGameTypes::FunSlide,
                                                .endGameScore = kEndGameScore},
        FunSlideScripts::FunSlideSettings{.levels = LevelTemplates()});
}

}  // namespace

jv::Template MiniGameTemplate() {
    return jv::Template("FunSlide", BuildMiniGame, false);
}

}  // namespace MiniGames::FunSlide_Minigame
