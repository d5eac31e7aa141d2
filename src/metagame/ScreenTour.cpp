/*
 * Walks through the game's screens in a fixed order, letting time pass and taking a named picture
 * of each through two callbacks from the caller. One short-lived Tour object carries the
 * callbacks, the UI manager and the growing list of names through its stages. Screens that need
 * closing are closed before the next is opened, and finishing the level comes last because the
 * micro-game stage needs a running mini-game.
 */
#include "metagame/ScreenTour.h"

#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/MicroGameManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "metagame/MicroGameWithButtons.h"
#include "screens/GamePanelUI.h"
#include "screens/NoConnection.h"
#include "screens/Overlays.h"
#include "screens/SettingsPopUp.h"

namespace Metagame {

using namespace MiniGameSystem;

namespace {

constexpr double kSettle = 1.0;    // seconds for a screen to finish its entrance
constexpr double kLeave = 0.8;     // seconds for it to leave
constexpr int32_t kTourCycle = 5;  // a progression cycle, so that the road can be seen
constexpr double kLevelEnd = 3.5;  // seconds into the level-end screen

class Tour {
public:
    Tour(const ScreenTourSteps& steps, UIManager& ui) : _steps(steps), _ui(ui) {}

    // Time advances before the shot, so the picture shows the screen after its entrance. Names are
    // added in shooting order, which becomes the order of the returned list.
    void Picture(const std::string& name, double settle = kSettle) {
        _steps.advance(settle);
        _steps.shot(name);
        _names.push_back(name);
    }
    void Leave() { _steps.advance(kLeave); }

    void Panel() {
        Picture("panel");
        auto* panel = _ui.GetPanelUI<screens::GamePanelUI>(PanelTypes::GamePanel);
        // A missing panel skips only the settings pictures; the "panel" picture has been taken by
        // then.
        if (panel) {
            panel->OnSettingsButtonClicked();
            Picture("settings");
            if (auto* settings = panel->GetObject().GetInChildren<screens::SettingsPopUp>(true)) {
                settings->OnCloseButtonClicked();
            }
            Leave();
        }
    }

    void Overlays() {
        screens::ShowToast(kNoVideoMessage);
        Picture("toast", 0.4);
        Leave();
        for (const auto& [type, name] :
             {std::pair{OverlayTypes::AndroidRateUsOverlayUI, "rate-us"},
              std::pair{OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, "money-bubble"},
              std::pair{OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI, "gem-bubble"}}) {
            _ui.OpenOverlay(type);
            Picture(name);
            _ui.CloseOverlay(type);
            Leave();
        }
    }

    void Popups() {
        for (const auto& [type, name] : {std::pair{PopupTypes::SecondChanceRetryPopup, "second-chance-retry"},
                                         std::pair{PopupTypes::SecondChanceSkipPopup, "second-chance-skip"}}) {
            _ui.ChangeToPopup(type);
            Picture(name);
            _ui.CloseCurrentPopup();
            Leave();
        }
        // The popup is skipped when no checker instance exists, and its name is then absent from
        // the result.
        if (auto* checker = screens::NoConnectionChecker::Instance()) {
            checker->OpenPopup();
            Picture("no-connection", 0.5);
            checker->ClosePopup();
            Leave();
        }
        // The transition gets no closing call; it has 0.3 seconds before the picture and 0.8 after
        // it to play out.
        _ui.ShowTransition(TransitionParticleTypes::PrimarySetParticles);
        Picture("transition", 0.3);
        Leave();
    }

    void MicroGames() {
        MicroGameSystemManager* micro = GameManager::MicroGameSystemManager();
        if (!micro) {
            return;
        }
        // The configured cycle is kept so that it can be put back after the loop. The tour changes
        // a game-wide setting that other code, such as the progression rule, reads.
        const int32_t cycle = GameConfig::ProgressionCycle();
        GameConfig::SetProgressionCycle(kTourCycle);
        for (int type = 0; type < kMicroGameTypeCount; ++type) {
            // Asked for on each pass, since time advances in between and the mini-game may be
            // gone. Leaving by break rather than return keeps the restoring of the cycle in reach.
            MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager();
            if (!mini) {
                break;
            }
            // A 3D micro game stands in place of the game: the game is off under it, as before or after a
            // level and under a chest room opened by keys.
            const auto& rule = MicroGameConditionWrapper::OpenConditions[static_cast<std::size_t>(type)];
            // An empty table row counts as not 3D, so the game keeps running under that micro
            // game.
            const bool inPlaceOfTheGame = rule && !rule->Is2D();
            MiniGameSystemManager* runner = GameManager::MiniGameSystemManager();
            if (inPlaceOfTheGame && runner) {
                runner->PauseMinigame(true);
            }
            micro->OpenMicroGame(*mini, type);
            Picture(std::string("micro-") + std::string(Name(static_cast<MicroGameTypes>(type))), 1.5);
            // The micro game is discarded before the game resumes and before the next type opens,
            // so each picture starts without the previous one.
            micro->DiscardOpenMicroGames();
            // The same condition as for the pause, so every pause is matched by one resume.
            if (inPlaceOfTheGame && runner) {
                runner->ResumeMinigame(true);
            }
            Leave();
        }
        GameConfig::SetProgressionCycle(cycle);
    }

    void LevelEnd() {
        if (MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager()) {
            mini->FinishMiniGame(true, 0.0f);
            Picture("level-end", kLevelEnd);
        }
    }

    std::vector<std::string> Names() const { return _names; }

private:
    // Held by reference: the steps and the UI manager must outlive the tour, which they do as it
    // is local to OpenEveryScreen.
    const ScreenTourSteps& _steps;
    UIManager& _ui;
    std::vector<std::string> _names;
};

}  // namespace

std::vector<std::string> OpenEveryScreen(const ScreenTourSteps& steps) {
    UIManager* ui = GameManager::UIManager();
    // All requirements are checked before anything opens. If the UI manager, either callback or a
    // current mini-game is missing, the result is an empty list and no screen has been touched.
    if (!ui || !steps.advance || !steps.shot || !MiniGameSystemManager::CurrentMiniGameManager()) {
        return {};
    }
    Tour tour(steps, *ui);
    tour.Panel();
    tour.Overlays();
    tour.Popups();
    tour.MicroGames();
    tour.LevelEnd();
    return tour.Names();
}

}  // namespace Metagame
