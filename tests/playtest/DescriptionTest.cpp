// The description that flashes under the game panel when a mini-game starts sits where mini-games keep their
// counters, timers and lists, so it makes way once the player has begun. Each mini-game with a description
// is started and played by its scripted player while the description shows, at the narrowest, the usual and
// the widest screen shape; from a moment after the player's first press, no shown element of the
// mini-game's interface may lie under the description's plate.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameTypes.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "playtest/ShownInterface.h"
#include "playtest/TouchSteps.h"

namespace playtest {
namespace {

constexpr double kWatchSeconds = 5.0;    // the description pops in, holds and goes within this
constexpr float kFullScale = 0.99f;      // the plate counts while it is at its full size
constexpr double kMakeWaySeconds = 0.5;  // from the player's first press: a pop out and a little more
constexpr float kOverlapPixels = 8.0f;   // less than this on either axis is two edges meeting

std::vector<std::string> GamesWithADescription() {
    std::vector<std::string> games;
    for (const MiniGameSystem::MiniGameTypes type : BuiltMiniGames()) {
        const std::string name(MiniGameSystem::Name(type));
        if (!MiniGameSystem::GameConfig::GetMiniGameDescription(LabelOf(name)).empty()) {
            games.push_back(name);
        }
    }
    return games;
}

// The names of the shown interface elements under `root` whose rectangles overlap `plate`.
void CollectCovered(const jv::Object& root, const jv::UiRect& plate, std::set<std::string>& covered) {
    if (!root.ActiveInHierarchy()) {
        return;
    }
    const jv::Graphic* graphic = root.Get<jv::Graphic>();
    const jv::RectTransform* rect = root.Get<jv::RectTransform>();
    if (graphic && rect && Shown(*graphic)) {
        const jv::UiRect overlap = rect->ScreenRect().Intersect(plate);
        if (overlap.Width() > kOverlapPixels && overlap.Height() > kOverlapPixels) {
            covered.insert(PathOf(root));
        }
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        CollectCovered(root.Child(i), plate, covered);
    }
}

// The mini-game's own tree: the object right under the mini-game system that holds it.
const jv::Object& MiniGameTreeOf(const jv::Object& object) {
    const jv::Object* parent = object.Parent();
    const bool underTheSystem = !parent || parent->Get<MiniGameSystem::MiniGameSystemManager>();
    return underTheSystem ? object : MiniGameTreeOf(*parent);
}

// What the description showed while its level was played.
struct DescriptionWatch {
    std::set<std::string> covered;    // shown parts of the mini-game's interface under the plate, once begun
    bool seen = false;                // the plate showed
    bool hiddenForMicroGame = false;  // the plate was there but drawn nothing, a micro game being on screen
};

// Plays the running level while its description shows. The player has begun at the first press that starts
// while the plate shows; from a moment after it (the plate's time to make way), nothing may lie under it.
DescriptionWatch WatchTheDescription(GameRun& run) {
    DescriptionWatch watch;
    double firstPressAt = -1.0;
    bool wasPressed = false;
    PlayRunningLevel(
        run,
        [&] {
            const bool pressed = jv::EventSystem::Instance().AnyPointerDown();
            const bool pressBegan = pressed && !wasPressed;
            wasPressed = pressed;
            jv::Object* description = FindShownObject(run, "Description");
            jv::Object* plate = description ? description->Find("Content/Plate") : nullptr;
            auto* manager = MiniGameSystem::MiniGameSystemManager::CurrentMiniGameManager();
            if (!plate || !plate->ActiveInHierarchy() || plate->LocalScale().x <= 0.0f || !manager) {
                return;
            }
            const jv::Graphic* backing = plate->Get<jv::Graphic>();
            if (!backing || !backing->Enabled()) {
                watch.hiddenForMicroGame = true;
                return;
            }
            watch.seen = true;
            if (pressBegan && firstPressAt < 0.0) {
                firstPressAt = run.Seconds();
            }
            const bool begun = firstPressAt >= 0.0 && run.Seconds() > firstPressAt + kMakeWaySeconds;
            if (!begun || plate->LocalScale().x < kFullScale) {
                return;
            }
            jv::UiSystem::UpdateLayout();
            CollectCovered(MiniGameTreeOf(manager->GetObject()), plate->Get<jv::RectTransform>()->ScreenRect(),
                           watch.covered);
        },
        kWatchSeconds);
    return watch;
}

TEST(Description, CoversNoShownPartOfTheMiniGamesInterface) {
    const std::vector<std::string> games = GamesWithADescription();
    ASSERT_FALSE(games.empty());
    for (const char* shape : kScreenShapes) {
        for (const std::string& game : games) {
            SCOPED_TRACE(game + " at " + shape);
            jv::test::TempFolder folder("playtest-description");
            ASSERT_TRUE(folder.Made());
            std::string error;
            const std::unique_ptr<GameRun> run = StartAtFirstLevel(game, shape, folder.Path(), error);
            ASSERT_TRUE(run) << error;
            const DescriptionWatch shown = WatchTheDescription(*run);
            EXPECT_TRUE(shown.seen || shown.hiddenForMicroGame) << "the description never showed";
            for (const std::string& name : shown.covered) {
                ADD_FAILURE() << name << " lies under the description";
            }
        }
    }
}

}  // namespace
}  // namespace playtest
