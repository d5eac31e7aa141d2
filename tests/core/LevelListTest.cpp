/*
 * Checks the tables that GameTemplates derives from its registrations: the level list, with one
 * record per level identifier, and the prefab lists, whose keys are valid only for registered
 * games. The tests register empty templates, because only identifiers and keys matter here and no
 * game is ever played.
 */
#include "core/LevelList.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GameConfig.h"
#include "engine/assets/Assets.h"

using namespace MiniGameSystem;

namespace {

jv::Template Empty() {
    return jv::Template(
        "empty", [](jv::Object&) {}, false);
}

TEST(LevelListTest, EveryBuiltInIdentifierHasARecordAndAuthoredVariantsFollow) {
    GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, Empty, {.variants = 3});
    const LevelDataList list = templates.LevelList();

    std::set<LevelIDs> ids;
    for (const LevelData& level : list.Levels) {
        EXPECT_TRUE(ids.insert(level.levelID).second) << Name(level.levelID);  // no identifier twice
        EXPECT_EQ(ToInt(level.miniGameType), LabelIndexOf(level.levelID));
        EXPECT_EQ(level.miniGameLevelIndex, VariantIndexOf(level.levelID));
    }
    // Each built-in item has to parse, but one whose label lies beyond the known mini-game types
    // has no game behind it and so needs no record.
    for (const std::string& item : GameConfig::BuiltInLevelOrderItems()) {
        const auto parsed = ParseLevelOrderItem(item);
        ASSERT_TRUE(parsed);
        if (LabelIndexOf(parsed->id) < kMiniGameTypeCount) {
            EXPECT_TRUE(ids.contains(parsed->id)) << item;
        }
    }
    const int label = ToInt(MiniGameTypes::BalloonPump);
    for (int variant = 0; variant < 3; ++variant) {
        EXPECT_TRUE(ids.contains(MakeLevelId(label, variant)));
    }
    // Three variants have the indices 0, 1 and 2, so 3 is the first that must be absent.
    EXPECT_FALSE(ids.contains(MakeLevelId(label, 3)));
}

TEST(LevelListTest, OnlyRegisteredGamesHaveKeysAndTheirTemplatesLoad) {
    // The asset registry is static and outlives a test, so it is emptied before and after to keep
    // keys from leaking between tests.
    jv::Assets::Clear();
    GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, Empty);
    templates.RegisterMicroGame(MicroGameTypes::Spinner, Empty);
    const GameManagerSettings settings = templates.Install();

    const MiniGamesPrefabList minis = templates.MiniGameList();
    ASSERT_EQ(minis.MiniGamePrefabs.size(), static_cast<std::size_t>(kMiniGameTypeCount));
    // The list has one slot per mini-game type, indexed by the enum value. Unregistered types keep
    // their slot, with an invalid key.
    for (int type = 0; type < kMiniGameTypeCount; ++type) {
        const bool registered = static_cast<MiniGameTypes>(type) == MiniGameTypes::BalloonPump;
        EXPECT_EQ(minis.MiniGamePrefabs[static_cast<std::size_t>(type)].RuntimeKeyIsValid(), registered);
    }
    EXPECT_TRUE(jv::Assets::IsValidKey(templates.MiniGameKey(MiniGameTypes::BalloonPump)));
    EXPECT_TRUE(jv::Assets::IsValidKey(templates.MicroGameKey(MicroGameTypes::Spinner)));
    EXPECT_TRUE(jv::Assets::IsValidKey(settings.miniGamesPrefabListAssetReference.runtimeKey));
    EXPECT_TRUE(jv::Assets::IsValidKey(settings.microGamesPrefabListAssetReference.runtimeKey));
    EXPECT_EQ(settings.soundsList.clips.size(), static_cast<std::size_t>(kSoundTypeCount));
    jv::Assets::Clear();
}

}  // namespace
