#pragma once
// The campaign: the game played on from its saved level through the real level flow, as a person plays it.
// Each level's mini-game is played by its scripted player; whatever comes between (consent, offers, micro
// games, advertisements, level-end screens) is met by a ScreenVisitor. Levels whose mini-game is not built
// are skipped by the game itself and reported as skipped.
//
// After each level it checks what was saved: the preference file itself holds the level after it and the
// money the game holds, and that money is not negative.
// Each time the level order comes round to its first entry again (and once at the start) it counts what
// lives, once that level has started and nothing covers it: memory, objects, components, tweens, routines,
// subscriptions. Equal counts lap after lap show that nothing is left behind by a level.
// A level meant to be lost whose lost attempt is restarted (the second-chance popup that offers a skip
// restarts on "No thanks") has been lost once: the person plays the retry to win.
// With pictures asked for, it takes one as each level's play begins and one as it ends.
// A run is stuck when no level ends for `stuckSeconds` of simulated time; it stops there.

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/LiveCounts.h"

namespace playtest {

class GameRun;

struct CampaignSettings {
    int levels = 1;             // entries of the level order to cover, skipped ones included
    int loseEvery = 0;          // every K-th level played is meant to be lost; 0: win all
    double stuckSeconds = 300;  // simulated seconds without a level ending
    std::uint64_t seed = 1;     // the visitor's choices
    bool census = false;        // each lap also tells where its objects are (ObjectCensus)
};

struct CampaignLevel {
    int index = 0;  // in the level order, not wrapped
    std::string id;
    std::string game;
    std::string wanted;                   // "won", "lost" or "skipped"
    int retries = 0;                      // attempts lost and then restarted, as the skip popup does
    std::string result;                   // "won", "lost", "skipped" or "running"
    std::vector<std::string> microGames;  // the micro games open during it or after its end
    int savedLevel = 0;                   // the saved level once it ended
    int money = 0;                        // the saved money once it ended
    std::string fault;                    // what was saved wrongly, if anything
};

// What lived as the level order's first entry started for the `lap`-th time (lap 0: the start).
struct LapCounts {
    int lap = 0;
    int index = 0;  // the level's index in the order, not wrapped
    LiveCounts counts;
    nlohmann::json census;  // ObjectCensus, when asked for
};

struct CampaignResult {
    std::vector<CampaignLevel> played;
    std::vector<LapCounts> laps;
    int money = 0;
    double seconds = 0.0;
    bool stuck = false;
    std::string stuckOn;  // what the screen showed when it stuck
    int visitorTaps = 0;
};

// Plays a started run. Reports what happened; the caller judges it.
CampaignResult PlayCampaign(GameRun& run, const CampaignSettings& settings);

// The lines that a skipped level writes at error level, by design.
const std::vector<std::string>& SkippedLevelLines();

}  // namespace playtest
