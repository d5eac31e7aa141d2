#pragma once
// What the application hands the game manager: the level list and the two template lists.
//
// How app/ registers a mini-game (one row each, in app/'s own table, never from a static initialiser):
//
//     MiniGameSystem::GameTemplates templates;
//     templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &BalloonPump::MakeTemplate, {.variants = 3});
//     templates.RegisterMicroGame(MicroGameTypes::Spinner, &Metagame::MakeSpinnerTemplate);
//     GameManagerSettings settings = templates.Install();   // registers the asset keys, fills the lists
//     root.Add<GameManager>(std::move(settings));
//
// A template function returns the mini-game's (or micro game's) inactive object template; its root carries
// the MiniGameManager (or MicroGameManager). `variants` is how many level variants (a, b, c …) the
// mini-game has authored.
//
// The level list has one record for every identifier of the built-in level order, in that order, so that
// the micro-game numbers stay aligned, and then one for each authored variant that the order does not
// name. A record's mini-game is the one of its game label, its variant index its variant letter. A
// mini-game without a registered template keeps its records but has an empty key in the template list, so
// the level manager skips its levels; it never gets a stand-in.

#include <array>
#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace MiniGameSystem {

using TemplateFunction = std::function<jv::Template()>;

struct MiniGameRegistration {
    int variants = 1;  // authored level variants, a = 0 up
};

class GameTemplates {
public:
    void RegisterMiniGame(MiniGameTypes type, TemplateFunction make, MiniGameRegistration registration = {});
    void RegisterMicroGame(MicroGameTypes type, TemplateFunction make);

    bool HasMiniGame(MiniGameTypes type) const;
    // Authored level variants of a registered mini-game; 0 when it has no template.
    int Variants(MiniGameTypes type) const;
    // The asset key a registered template loads under; empty when there is none.
    std::string MiniGameKey(MiniGameTypes type) const;
    std::string MicroGameKey(MicroGameTypes type) const;

    LevelDataList LevelList() const;
    MiniGamesPrefabList MiniGameList() const;
    MicroGamesPrefabList MicroGameList() const;

    // Registers every template and both lists with jv::Assets and returns the game manager's settings
    // (level list, list keys, the synthesised sounds).
    GameManagerSettings Install() const;

    static constexpr const char* kMiniGameListKey = "MiniGames/List";
    static constexpr const char* kMicroGameListKey = "MicroGames/List";

private:
    struct MiniGameRow {
        TemplateFunction make;
        MiniGameRegistration registration;
    };
    std::array<MiniGameRow, kMiniGameTypeCount> _miniGames;
    std::array<TemplateFunction, kMicroGameTypeCount> _microGames;
};

// The level list for a set of registered mini-games, as described above.
LevelDataList LevelList(const GameTemplates& templates);

}  // namespace MiniGameSystem
