#include "playtest/LevelPlay.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "core/GameTypes.h"
#include "core/LevelIDs.h"
#include "core/LevelManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/GameRun.h"

namespace playtest {
namespace {

const jv::Text* FindLabel(const jv::Object& object, const std::string& label) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (const auto* text = object.Get<jv::Text>(); text && text->text == label) {
        return text;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const jv::Text* found = FindLabel(object.Child(i), label)) {
            return found;
        }
    }
    return nullptr;
}

void HashInto(std::uint64_t& hash, std::uint64_t value) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    hash = (hash ^ value) * kPrime;
}

void HashTree(const jv::Object& object, std::uint64_t& hash) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const jv::vec3 position = object.Position();
    for (int axis = 0; axis < 3; ++axis) {
        // Rounded to a millimetre, so that the hash speaks of poses, not of float noise.
        HashInto(hash, static_cast<std::uint64_t>(static_cast<std::int64_t>(position[axis] * 1000.0f)));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        HashTree(object.Child(i), hash);
    }
}

}  // namespace

LevelWatch::LevelWatch() {
    using MiniGameSystem::LevelManager;
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { ++_started; });
    LevelManager::LevelSessionCompleted.Subscribe(*this, [this](const MiniGameSystem::LevelCompletionPayload& end) {
        ++(end.isSuccessful ? _won : _lost);
    });
}

bool TapButtonLabelled(GameRun& run, const std::string& label) {
    jv::Scene& scene = run.App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const jv::Text* text = FindLabel(scene.Root(i), label);
        if (!text) {
            continue;
        }
        // The label sits on the button or inside it: tap the nearest rectangle that holds it.
        const jv::Object* target = text->GetObject().Parent() ? text->GetObject().Parent() : &text->GetObject();
        if (const auto* rect = target->Get<jv::RectTransform>()) {
            run.Finger().Tap(rect->ScreenRect().Centre());
            return true;
        }
    }
    return false;
}

std::uint64_t PoseTrace(const GameRun& run) {
    std::uint64_t hash = 1469598103934665603ull;
    jv::Scene& scene = const_cast<GameRun&>(run).App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        HashTree(scene.Root(i), hash);
    }
    return hash;
}

std::string LevelIdFor(const std::string& game, int variant) {
    const auto type = MiniGameSystem::ParseMiniGameType(game);
    if (!type) {
        return {};
    }
    const auto id = MiniGameSystem::MakeLevelId(static_cast<int>(*type), variant);
    return MiniGameSystem::Name(id);
}

std::string WriteSingleLevelConfig(const std::string& levelId, const std::string& folder) {
    nlohmann::json config = nlohmann::json::object();
    std::ifstream shipped(app::GameApp::ConfigDir() / "remote-config.json");
    if (shipped) {
        config = nlohmann::json::parse(shipped, nullptr, false);
        if (!config.is_object()) {
            config = nlohmann::json::object();
        }
    }
    config["LevelOrder"] = "\"" + levelId + "\"";
    const std::string path = folder + "/remote-config.json";
    std::ofstream(path) << config.dump(2);
    return path;
}

}  // namespace playtest
