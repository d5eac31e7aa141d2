/*
 * Collects template functions and turns them into registered assets, two key lists and the level
 * list. The register calls fill tables indexed by enumeration value, and Install reads those
 * tables, so registration has to be finished before it. A type without a function still takes its
 * place in the key list, with an empty key, which keeps list positions equal to enumeration
 * values.
 */
#include "core/LevelList.h"

#include <algorithm>
#include <memory>

#include "core/GameConfig.h"
#include "engine/assets/Assets.h"

namespace MiniGameSystem {
namespace {

LevelData RecordFor(LevelIDs id) {
    // Identifier 501 ("Eb") gives variant index 1 and mini-game value 4.
    return {std::string(Name(id)), VariantIndexOf(id), id, static_cast<MiniGameTypes>(LabelIndexOf(id))};
}

bool BelongsToAMiniGame(LevelIDs id) {
    // Label AQ has index 42, which equals kMiniGameTypeCount, so its identifiers get no record and
    // are never cast to a mini-game value.
    const int label = LabelIndexOf(id);
    return label >= 0 && label < kMiniGameTypeCount;
}

template <class T>
void Offer(const std::string& key, T asset) {
    // The asset moves into one shared object held by the loader, so every call of the loader hands
    // out the same instance.
    jv::Assets::Register<T>(key, [shared = std::make_shared<const T>(std::move(asset))] { return shared; });
}

void OfferTemplate(const std::string& key, const TemplateFunction& make) {
    // The function is copied into the loader, which therefore does not depend on the GameTemplates
    // object staying alive. Each call of the loader builds a new template.
    jv::Assets::Register<jv::Template>(key, [make] { return std::make_shared<const jv::Template>(make()); });
}

}  // namespace

void GameTemplates::RegisterMiniGame(MiniGameTypes type, TemplateFunction make, MiniGameRegistration registration) {
    // Registering a type again replaces its earlier row. The index is not checked, so the type
    // must be a named member below the count.
    _miniGames[static_cast<std::size_t>(ToInt(type))] = {std::move(make), registration};
}

void GameTemplates::RegisterMicroGame(MicroGameTypes type, TemplateFunction make) {
    _microGames[static_cast<std::size_t>(ToInt(type))] = std::move(make);
}

int GameTemplates::Variants(MiniGameTypes type) const {
    // The check is needed because an unregistered row still holds the default registration, which
    // says one variant.
    return HasMiniGame(type) ? _miniGames[static_cast<std::size_t>(ToInt(type))].registration.variants : 0;
}

bool GameTemplates::HasMiniGame(MiniGameTypes type) const {
    return static_cast<bool>(_miniGames[static_cast<std::size_t>(ToInt(type))].make);
}

std::string GameTemplates::MiniGameKey(MiniGameTypes type) const {
    return HasMiniGame(type) ? "MiniGames/" + std::string(Name(type)) : std::string();
}

std::string GameTemplates::MicroGameKey(MicroGameTypes type) const {
    const bool has = static_cast<bool>(_microGames[static_cast<std::size_t>(ToInt(type))]);
    return has ? "MicroGames/" + std::string(Name(type)) : std::string();
}

LevelDataList GameTemplates::LevelList() const {
    LevelDataList list;
    // Keeps identifiers unique: a repeat in the order, or an authored variant that the order
    // already named, is not added again.
    auto listed = [&list](LevelIDs id) {
        return std::any_of(list.Levels.begin(), list.Levels.end(),
                           [id](const LevelData& l) { return l.levelID == id; });
    };
    for (const std::string& item : GameConfig::BuiltInLevelOrderItems()) {
        const auto parsed = ParseLevelOrderItem(item);
        if (parsed && BelongsToAMiniGame(parsed->id) && !listed(parsed->id)) {
            list.Levels.push_back(RecordFor(parsed->id));
        }
    }
    for (int type = 0; type < kMiniGameTypeCount; ++type) {
        // Capped at 26 because variant letters end at z; a registration of 30 variants yields
        // records for a to z only.
        const int variants =
            std::min(_miniGames[static_cast<std::size_t>(type)].registration.variants, kLevelVariantCount);
        for (int variant = 0; HasMiniGame(static_cast<MiniGameTypes>(type)) && variant < variants; ++variant) {
            const LevelIDs id = MakeLevelId(type, variant);
            if (!listed(id)) {
                list.Levels.push_back(RecordFor(id));
            }
        }
    }
    return list;
}

MiniGamesPrefabList GameTemplates::MiniGameList() const {
    MiniGamesPrefabList list;
    for (int type = 0; type < kMiniGameTypeCount; ++type) {
        list.MiniGamePrefabs.push_back({MiniGameKey(static_cast<MiniGameTypes>(type))});
    }
    return list;
}

MicroGamesPrefabList GameTemplates::MicroGameList() const {
    MicroGamesPrefabList list;
    for (int type = 0; type < kMicroGameTypeCount; ++type) {
        list.MicroGamePrefabs.push_back({MicroGameKey(static_cast<MicroGameTypes>(type))});
    }
    return list;
}

GameManagerSettings GameTemplates::Install() const {
    for (int type = 0; type < kMiniGameTypeCount; ++type) {
        if (const auto& row = _miniGames[static_cast<std::size_t>(type)]; row.make) {
            OfferTemplate(MiniGameKey(static_cast<MiniGameTypes>(type)), row.make);
        }
    }
    for (int type = 0; type < kMicroGameTypeCount; ++type) {
        if (const auto& make = _microGames[static_cast<std::size_t>(type)]) {
            OfferTemplate(MicroGameKey(static_cast<MicroGameTypes>(type)), make);
        }
    }
    Offer(kMiniGameListKey, MiniGameList());
    Offer(kMicroGameListKey, MicroGameList());
    // The settings carry just the keys of the two template lists, which were registered above, but
    // the level list itself by value.
    return {{kMiniGameListKey}, {kMicroGameListKey}, LevelList(), SoundManagerSoundsList::Synthesised()};
}

LevelDataList LevelList(const GameTemplates& templates) {
    return templates.LevelList();
}

}  // namespace MiniGameSystem
