/*
 * Finds the buttons a finger could press, picks the one a person would answer with, and taps it
 * after a reaction time. The scene's interactable buttons are collected first, each with whatever
 * covers its centre; the covered ones are dropped, and the choice is made from the rest by name
 * and by alert. Act does one look per call and must be called again and again while the run's
 * clock advances, because the wait before a tap is measured between calls. What was last seen,
 * since when, and whether offers are taken are carried from one call to the next.
 */
#include "playtest/ScreenVisitor.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/LevelManager.h"
#include "core/MicroGameManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/UIManager.h"
#include "engine/app/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scope.h"
#include "engine/ui/Alert.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "playtest/GameRun.h"

namespace playtest {
namespace {

// Button names, as the screens build them.
constexpr const char* kAlwaysTapped[] = {"Spin", "Continue"};
// Order matters in these lists: an earlier name wins when several are on screen.
constexpr const char* kDeclines[] = {"NoThanks", "Close"};
constexpr const char* kTakes[] = {"Watch", "GetX3", "MegaSpin", "MoreKeys"};

constexpr float kStillPixels = 4.0f;   // a button that moved less than this has settled
constexpr double kRetapSeconds = 1.0;  // a tap that changed nothing is tried again after this

const jv::Object& RootOf(const jv::Object& object) {
    const jv::Object* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    return *root;
}

// What a finger at the button's centre would press, when that is not the button: empty when it is.
std::string CoverOf(const jv::Object& button, jv::vec2 centre) {
    jv::PointerHit hit;
    // A ray that hits nothing also counts as covered, so a button that takes no hit at its centre
    // is never offered for tapping.
    if (!jv::EventSystem::Instance().Raycast(centre, hit) || !hit.object) {
        return "nothing";
    }
    // A hit on a child, such as the button's own label, still counts as the button.
    if (hit.object == &button || hit.object->IsChildOf(button)) {
        return {};
    }
    return hit.object->Name();
}

std::string LabelOf(const jv::Object& button) {
    const auto* text = button.GetInChildren<jv::Text>();
    return text ? text->text : std::string();
}

// Names are the outer loop, so list order beats scene order: with Close before NoThanks on screen,
// kDeclines still gives NoThanks. The result points into `shown` and is valid only while that
// vector lives unchanged.
template <std::size_t N>
const ShownButton* FirstNamed(const std::vector<ShownButton>& shown, const char* const (&names)[N]) {
    for (const char* name : names) {
        const auto found =
            std::find_if(shown.begin(), shown.end(), [name](const ShownButton& button) { return button.name == name; });
        if (found != shown.end()) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace

// Whether something the player sees stands over the mini-game: a full-screen advertisement (the game
// stands frozen under it), an alert, the loading screen or a popup.
bool LevelCovered(GameRun& run) {
    return jv::Engine::Frozen() || jv::Alert::IsOpen() || run.App().Scene().Find("LoadingScreen") != nullptr ||
           MiniGameSystem::UIManager::ActivePopupType().has_value();
}

std::vector<ShownButton> InteractableButtons(GameRun& run) {
    std::vector<ShownButton> shown;
    jv::Scene& scene = run.App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (const jv::Button* button : scene.Root(i).GetAllInChildren<jv::Button>()) {
            const jv::Object& object = button->GetObject();
            const auto* rect = object.Get<jv::RectTransform>();
            // Without a rectangle there is no centre to test or tap.
            if (!rect || !button->IsInteractable()) {
                continue;
            }
            const jv::vec2 centre = rect->ScreenRect().Centre();
            shown.push_back(
                {object.Name(), LabelOf(object), centre, RootOf(object).Name() == "Alert", CoverOf(object, centre)});
        }
    }
    return shown;
}

std::vector<ShownButton> ShownButtons(GameRun& run) {
    auto buttons = InteractableButtons(run);
    // The remaining buttons keep their scene order, which decides which alert button comes first
    // in Choose.
    std::erase_if(buttons, [](const ShownButton& button) { return !button.coveredBy.empty(); });
    return buttons;
}

// One line saying what the screen shows, for a run that got stuck.
std::string DescribeScreen(GameRun& run) {
    const auto& level = MiniGameSystem::LevelManager::Session();
    std::string line = level.HasSession() ? "level " + std::to_string(level.CurrentLevelIndex()) + " (" +
                                                std::string(MiniGameSystem::Name(level.MiniGameType())) + "); "
                                          : "no level; ";
    line += LevelCovered(run) ? "covered;" : "uncovered;";
    if (jv::Engine::Frozen()) {
        line += " advertisement;";
    }
    if (const auto popup = MiniGameSystem::UIManager::ActivePopupType()) {
        line += " popup " + std::to_string(static_cast<int>(*popup)) + ";";
    }
    if (const MiniGameSystem::MiniGameManager* game = MiniGameSystem::MiniGameSystemManager::CurrentMiniGameManager()) {
        line += jv::Scopes::IsPaused(game->GetObject().Scope()) ? " game paused;" : "";
        line += game->GetObject().ActiveInHierarchy() ? "" : " game switched off;";
    }
    if (const MiniGameSystem::MicroGameSystemManager* micro = MiniGameSystem::GameManager::MicroGameSystemManager()) {
        // Entries can be null, so each is checked before its type is read.
        for (const auto& open : micro->OpenMicroGames()) {
            if (open) {
                line += " micro game " + std::string(MiniGameSystem::Name(open->MicroGameType())) + ";";
            }
        }
    }
    line += " buttons:";
    // Covered buttons are listed too, with what covers them, since that may be why nothing could
    // be tapped.
    for (const ShownButton& button : InteractableButtons(run)) {
        line += " " + button.name + (button.label.empty() ? "" : "(" + button.label + ")");
        if (!button.coveredBy.empty()) {
            line += " covered by " + button.coveredBy;
        }
    }
    return line;
}

// Seed 1 gives 104746, so this stream differs from one started with the plain seed; a very large
// seed simply wraps, as the arithmetic is unsigned.
ScreenVisitor::ScreenVisitor(std::uint64_t seed, VisitorSettings settings)
    : _random(seed * 104729 + 17), _settings(settings) {}

// True in exactly the cases where Choose returns a button, so the two must change together. An
// offer with no way to decline it does not count.
bool ScreenVisitor::ChoiceShown(GameRun& run) const {
    const auto shown = ShownButtons(run);
    return std::any_of(shown.begin(), shown.end(), [](const ShownButton& b) { return b.inAlert; }) ||
           FirstNamed(shown, kAlwaysTapped) || FirstNamed(shown, kDeclines);
}

// Priority runs from alert to kAlwaysTapped to the offer or its refusal. An offer is considered
// only when a decline button is shown as well; otherwise the result is null and the screen is left
// alone.
const ShownButton* ScreenVisitor::Choose(const std::vector<ShownButton>& shown, bool mayTake) {
    // An alert takes all input: its first button is the one that goes on.
    const auto alert = std::find_if(shown.begin(), shown.end(), [](const ShownButton& b) { return b.inAlert; });
    if (alert != shown.end()) {
        return &*alert;
    }
    if (const ShownButton* always = FirstNamed(shown, kAlwaysTapped)) {
        return always;
    }
    const ShownButton* decline = FirstNamed(shown, kDeclines);
    if (!decline) {
        return nullptr;
    }
    const ShownButton* take = FirstNamed(shown, kTakes);
    if (take && mayTake && _decidedToTake) {
        return take;
    }
    return decline;
}

bool ScreenVisitor::Act(GameRun& run, bool mayTake) {
    const auto shown = ShownButtons(run);
    const ShownButton* target = Choose(shown, mayTake);
    if (!target) {
        // Forgetting the name makes the next choice count as new, with a full reaction wait and a
        // fresh draw about offers.
        _seenName.clear();
        return false;
    }
    const double now = run.Seconds();
    // _seenAt stays at the first position, so slow drift adds up: 3 pixels and then 2 more the
    // same way make 5, and the wait starts over.
    const bool sameButton = target->name == _seenName && glm::distance(target->centre, _seenAt) < kStillPixels;
    if (!sameButton) {
        // A new screen: the person reads it and makes up their mind about the offer once.
        if (_seenName.empty()) {
            // Drawn after Choose has run, so it takes effect on the next call. If the target then
            // turns from NoThanks to Watch, the wait restarts for Watch, but _seenName is no
            // longer empty and there is no second draw.
            _decidedToTake = _random.Range(0.0f, 1.0f) < _settings.takeChance;
        }
        _seenName = target->name;
        _seenAt = target->centre;
        _seenSince = now;
        return true;
    }
    // A busy finger only postpones the tap; the next call tries again.
    if (now - _seenSince >= _settings.reactionSeconds && run.Finger().Idle()) {
        run.Finger().Tap(target->centre);
        _taps.push_back(target->name);
        // Set in the future, so the reaction time is added on top: with the default 0.4, a tap at
        // 10.0 s allows the next on the same button at 11.4 s.
        _seenSince = now + kRetapSeconds;
    }
    // True means a choice is on screen, whether or not this call tapped.
    return true;
}

}  // namespace playtest
