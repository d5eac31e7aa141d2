#pragma once
// A person's way through whatever stands between the levels: the consent prompt and other alerts, the
// level-end screens, offers, micro games and second chances. It reads only what is on screen (the buttons
// that are shown, interactable and not covered at their centre, with their labels) and acts only by
// tapping one of them with the run's finger, no sooner than `reactionSeconds` after the button showed.
//
// What it taps on a screen that asks for a choice:
// - a free spin or the level-end "NEXT" always, and the first button of an alert;
// - an offer (an advertisement, a tripled reward, more keys, a second chance) is taken at random with
//   `takeChance` when taking is allowed, otherwise it says "No thanks" or closes the screen.
// Buttons a person has no reason to press between levels (settings, restart, the shop during play, rating
// the game) it leaves alone.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Space.h"

namespace playtest {

class GameRun;

struct VisitorSettings {
    double reactionSeconds = 0.4;  // a button must have shown this long, still, before it is tapped
    float takeChance = 0.3f;       // how often an offer is taken when taking is allowed
};

// A button as the player sees it.
struct ShownButton {
    std::string name;   // the button object's name
    std::string label;  // its first text, or empty
    jv::vec2 centre{0.0f};
    bool inAlert = false;
    std::string coveredBy;  // what a finger at its centre would press instead; empty when uncovered
};

// Every interactable button on screen, in scene order, covered or not.
std::vector<ShownButton> InteractableButtons(GameRun& run);
// Those of them that a finger can press.
std::vector<ShownButton> ShownButtons(GameRun& run);

// Whether something the player sees stands over the mini-game: a full-screen advertisement (the game
// stands frozen under it), an alert, the loading screen or a popup.
bool LevelCovered(GameRun& run);

// One line saying what the screen shows, for a run that got stuck.
std::string DescribeScreen(GameRun& run);

class ScreenVisitor {
public:
    explicit ScreenVisitor(std::uint64_t seed, VisitorSettings settings = {});

    // Whether a screen asking for a choice is shown now.
    bool ChoiceShown(GameRun& run) const;
    // Looks at the screen; taps the chosen button once it has shown long enough. `mayTake` false declines
    // every offer (a level meant to be lost takes no second chance). True while a choice is shown.
    bool Act(GameRun& run, bool mayTake);
    // What the visitor tapped, in order ("NoThanks", "Continue" …).
    const std::vector<std::string>& Taps() const { return _taps; }

private:
    const ShownButton* Choose(const std::vector<ShownButton>& shown, bool mayTake);

    jv::RandomStream _random;
    VisitorSettings _settings;
    std::string _seenName;
    jv::vec2 _seenAt{0.0f};
    double _seenSince = 0.0;
    bool _decidedToTake = false;
    std::vector<std::string> _taps;
};

}  // namespace playtest
