// The key system's three slots stay on screen through every level of a key-using mini-game, so they must
// sit where no mini-game keeps its prompts, counters or hints. Each key-using mini-game is played by its
// scripted player at the narrowest, the usual and the widest screen shape; on every frame no shown
// element of the mini-game's interface may overlap a slot as the overlay camera draws it.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameTypes.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "engine/base/Screen.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "metagame/FloatingOverlays.h"
#include "metagame/KeySystem.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "playtest/ShownInterface.h"
#include "playtest/TouchSteps.h"
#include "support/TempFolder.h"

namespace playtest {
namespace {

constexpr double kWatchSeconds = 14.0;  // a tutorial, the first prompts and the first answers
constexpr float kOverlapPixels = 4.0f;  // less than this on either axis is two edges meeting
constexpr float kWashShare = 0.5f;      // a graphic over half the screen is a wash or a touch area, not a prompt
// Feedback drawn under the finger goes wherever the finger goes, over a slot too; it is no layout's choice.
const std::set<std::string> kUnderTheFinger{"FingerGlow"};

// The labels that the shipped remote configuration lists as using keys.
std::set<std::string> KeyUsingLabels() {
    std::ifstream file(std::string(JV_CONFIG_DIR) + "/remote-config.json");
    const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
    std::set<std::string> labels;
    if (!config.is_object() || !config.contains("KeyUsingGames")) {
        return labels;
    }
    std::string label;
    for (const char c : config["KeyUsingGames"].get<std::string>()) {
        if (c == ',') {
            labels.insert(label);
            label.clear();
        } else if (c != '"' && c != ' ') {
            label += c;
        }
    }
    labels.insert(label);
    return labels;
}

std::vector<std::string> KeyUsingGames() {
    const std::set<std::string> labels = KeyUsingLabels();
    std::vector<std::string> games;
    for (const MiniGameSystem::MiniGameTypes type : BuiltMiniGames()) {
        const std::string name(MiniGameSystem::Name(type));
        if (labels.contains(LabelOf(name))) {
            games.push_back(name);
        }
    }
    return games;
}

// Where the graphic puts colour on screen: a text's glyphs (its rectangle is often wider than its words),
// any other graphic's rectangle.
jv::UiRect InkOnScreen(const jv::Graphic& graphic, const jv::RectTransform& rect) {
    const auto* text = dynamic_cast<const jv::Text*>(&graphic);
    if (!text || text->Layout().glyphs.empty()) {
        return rect.ScreenRect();
    }
    jv::UiRect ink = text->Layout().glyphs.front().rect;
    for (const jv::PlacedGlyph& glyph : text->Layout().glyphs) {
        ink.min = glm::min(ink.min, glyph.rect.min);
        ink.max = glm::max(ink.max, glyph.rect.max);
    }
    return rect.ToScreen().Bounds(ink);
}

// Where the overlay camera draws a slot's frame, in game pixels.
jv::UiRect SlotOnScreen(const jv::Object& slot, const jv::Camera& camera) {
    const auto* frame = slot.Get<jv::MeshRenderer>();
    const jv::Bounds local = frame && frame->mesh ? frame->mesh->LocalBounds() : jv::Bounds{};
    const jv::Bounds world = local.Transformed(slot.WorldMatrix());
    jv::UiRect rect{jv::vec2(1e9f), jv::vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const jv::vec3 point{corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                             corner & 4 ? world.max.z : world.min.z};
        const jv::vec2 onScreen(camera.WorldToScreenPoint(point));
        rect.min = glm::min(rect.min, onScreen);
        rect.max = glm::max(rect.max, onScreen);
    }
    return rect;
}

std::vector<jv::UiRect> ShownSlots(GameRun& run) {
    std::vector<jv::UiRect> slots;
    const jv::Camera* camera = Metagame::Floating3DItemOverlayUIsHandler::OverlayCamera();
    if (!camera) {
        return slots;
    }
    for (const auto* slot : run.App().Scene().FindAll<Metagame::KeySlotRect3DOverlayUIElement>()) {
        slots.push_back(SlotOnScreen(slot->GetObject(), *camera));
    }
    return slots;
}

// The names of the shown interface elements under `root` that overlap a slot.
void CollectCovered(const jv::Object& root, const std::vector<jv::UiRect>& slots, float washArea,
                    std::set<std::string>& covered) {
    if (!root.ActiveInHierarchy() || kUnderTheFinger.contains(root.Name())) {
        return;
    }
    const jv::Graphic* graphic = root.Get<jv::Graphic>();
    const jv::RectTransform* rect = root.Get<jv::RectTransform>();
    if (graphic && rect && Shown(*graphic)) {
        const jv::UiRect area = InkOnScreen(*graphic, *rect);
        for (const jv::UiRect& slot : slots) {
            const jv::UiRect overlap = area.Intersect(slot);
            const bool wash = area.Width() * area.Height() > washArea;
            if (!wash && overlap.Width() > kOverlapPixels && overlap.Height() > kOverlapPixels) {
                covered.insert(PathOf(root));
            }
        }
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        CollectCovered(root.Child(i), slots, washArea, covered);
    }
}

struct SlotWatch {
    std::set<std::string> covered;  // shown parts of the mini-game's interface over a slot
    int framesWithSlots = 0;
};

SlotWatch WatchTheSlots(GameRun& run) {
    SlotWatch watch;
    PlayRunningLevel(
        run,
        [&] {
            auto* manager = MiniGameSystem::MiniGameSystemManager::CurrentMiniGameManager();
            const std::vector<jv::UiRect> slots = ShownSlots(run);
            if (!manager || slots.empty()) {
                return;
            }
            ++watch.framesWithSlots;
            jv::UiSystem::UpdateLayout();
            const jv::vec2 screen = jv::Screen::Size();
            CollectCovered(manager->GetObject(), slots, kWashShare * screen.x * screen.y, watch.covered);
        },
        kWatchSeconds);
    return watch;
}

TEST(KeySlots, LieClearOfEveryKeyUsingMiniGamesInterface) {
    const std::vector<std::string> games = KeyUsingGames();
    ASSERT_FALSE(games.empty());
    for (const char* shape : kScreenShapes) {
        for (const std::string& game : games) {
            SCOPED_TRACE(game + " at " + shape);
            const jv::test::TempFolder folder("playtest-keyslots");
            ASSERT_TRUE(folder.Made());
            std::string error;
            const std::unique_ptr<GameRun> run = StartAtFirstLevel(game, shape, folder.Path(), error);
            ASSERT_TRUE(run) << error;
            const SlotWatch shown = WatchTheSlots(*run);
            EXPECT_GT(shown.framesWithSlots, 0) << "the key slots never showed";
            for (const std::string& name : shown.covered) {
                ADD_FAILURE() << name << " lies over a key slot";
            }
        }
    }
}

}  // namespace
}  // namespace playtest
