/*
 * Walks the whole application through touch: past the prompts to a started level, through that
 * level with its scripted player, and through lists and buttons in between. A step queues gestures
 * on the run's finger and then runs frames, since game time and the finger's gestures move on only
 * as frames run. Steps that tap or drag first wait for the finger to be idle, so gestures do not
 * overlap. The last functions touch no run: they prepare the configuration files and values that
 * one is started with.
 */
#include "playtest/TouchSteps.h"

#include <cmath>
#include <fstream>

#include "app/GameApp.h"
#include "core/GameTypes.h"
#include "core/LevelManager.h"
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/ScreenVisitor.h"
#include "playtest/ScriptedPlayer.h"

namespace playtest {
namespace {

constexpr double kStartSeconds = 30.0;     // consent, remote values and the first load
constexpr double kLookAgainSeconds = 1.0;  // a tap that changed nothing is tried again after this
constexpr float kViewMargin = 100.0f;      // game pixels an object keeps from the list's edge
constexpr float kDragStep = 300.0f;        // game pixels a drag moves the list
constexpr int kMostDrags = 40;
constexpr double kDragSettleSeconds = 0.6;

bool Covered(GameRun& run) {
    return jv::Alert::IsOpen() || run.App().Scene().Find("LoadingScreen") != nullptr;
}

// Idle means that no gesture is pending; the finger may still be held down. There is no time limit
// here.
void WaitForFinger(GameRun& run) {
    while (!run.Finger().Idle()) {
        run.Frame();
    }
}

// An inactive object ends the search of its whole subtree, and a parent is matched before its
// children.
jv::Object* FindActive(jv::Object& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (jv::Object* found = FindActive(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

jv::Object* FindShownObject(GameRun& run, const std::string& name) {
    jv::Scene& scene = run.App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (jv::Object* found = FindActive(scene.Root(i), name)) {
            return found;
        }
    }
    return nullptr;
}

bool ReachFirstLevel(GameRun& run, const LevelWatch& watch) {
    const double end = run.Seconds() + kStartSeconds;
    double nextLook = 0.0;
    // A level can count as started while something still covers it, so both conditions must hold.
    while (run.Seconds() < end && (watch.Started() == 0 || Covered(run))) {
        if (run.Seconds() >= nextLook && run.Finger().Idle()) {
            TapButtonLabelled(run, "Continue");
            nextLook = run.Seconds() + kLookAgainSeconds;
        }
        run.Frame();
    }
    // Judged afresh, because the loop also ends when time runs out.
    return watch.Started() > 0 && !Covered(run);
}

std::string PlayRunningLevel(GameRun& run, const std::function<void()>& eachFrame, double seconds) {
    using MiniGameSystem::LevelManager;
    const std::string game(MiniGameSystem::Name(LevelManager::Session().MiniGameType()));
    const PlayerEntry* entry = FindPlayer(game);
    if (!entry) {
        return "no scripted player for " + game;
    }
    auto player = entry->make(Goal::Win, LevelManager::Session().MiniGameLevelIndex());
    LevelWatch watch;
    ScreenVisitor visitor(1);
    const double end = run.Seconds() + seconds;
    while (watch.Ended() == 0 && run.Seconds() < end) {
        // One hand at a time: the player gets the finger only in frames where no advertisement
        // shows and the visitor had nothing to do.
        if (!GameRun::AdvertisementShowing() && !visitor.Act(run, false)) {
            player->Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
        }
        run.Frame();
        if (eachFrame) {
            eachFrame();
        }
    }
    // The loop can end in the middle of a hold, as when a player is still pumping, so the finger
    // is lifted for the steps that follow.
    run.Finger().LiftOff();
    return watch.Won() ? "won" : watch.Lost() ? "lost" : "running";
}

jv::vec2 CentreOf(const jv::Object& object) {
    // Brings the rectangles up to date before one is read; the object needs a RectTransform.
    jv::UiSystem::UpdateLayout();
    return object.Get<jv::RectTransform>()->ScreenRect().Centre();
}

void TapObject(GameRun& run, const jv::Object& object, double afterSeconds) {
    WaitForFinger(run);
    // The centre is measured only after the wait, as the object may have moved during those
    // frames.
    run.Finger().Tap(CentreOf(object));
    WaitForFinger(run);
    run.Advance(afterSeconds);
}

bool DragIntoView(GameRun& run, jv::ScrollView& list, const jv::Object& object) {
    // Far outside any screen, so the first pass never counts as stuck.
    float lastY = -1e9f;
    for (int i = 0; i < kMostDrags; ++i) {
        const jv::UiRect view = list.GetObject().Get<jv::RectTransform>()->ScreenRect();
        const float y = CentreOf(object).y;
        // At the list's end it moves no further: in view is enough there.
        const bool stuck = std::abs(y - lastY) < 1.0f;
        lastY = y;
        float move = 0.0f;
        if (stuck) {
            return view.Contains({view.Centre().x, y});
        }
        if (y < view.min.y + kViewMargin) {
            move = kDragStep;
        } else if (y > view.max.y - kViewMargin) {
            // With a view from y 200 to 800, an object at 1000 is past 700, so the finger drags by
            // -300; if the content follows exactly, it lands at 700 and the next pass accepts it.
            move = -kDragStep;
        } else {
            return true;
        }
        const jv::vec2 from = view.Centre();
        WaitForFinger(run);
        run.Finger().Press(from);
        run.Finger().MoveTo(from + jv::vec2(0.0f, move));
        run.Finger().Release();
        WaitForFinger(run);
        // Lets the list come to rest, so that the stuck test compares settled positions.
        run.Advance(kDragSettleSeconds);
    }
    return false;
}

std::string WriteRemoteConfig(const nlohmann::json& changes, const std::string& folder) {
    nlohmann::json config = nlohmann::json::object();
    std::ifstream shipped(app::GameApp::ConfigDir() / "remote-config.json");
    if (shipped) {
        config = nlohmann::json::parse(shipped, nullptr, false);
        if (!config.is_object()) {
            config = nlohmann::json::object();
        }
    }
    // Replaces whole top-level keys and keeps the others; `changes` must be a JSON object.
    config.update(changes);
    const std::string path = folder + "/remote-config.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. The folder must already exist.
    std::ofstream(path) << config.dump(2);
    return path;
}

std::string WriteSettings(const nlohmann::json& serviceChanges, const std::string& folder) {
    std::ifstream shipped(app::GameApp::ConfigDir() / "settings.json");
    nlohmann::json settings = nlohmann::json::parse(shipped, nullptr, false);
    if (!settings.is_object()) {
        settings = nlohmann::json::object();
    }
    // Missing "sdk" or "services" entries are created here, so an absent settings file still gives
    // a usable result.
    settings["sdk"]["services"].update(serviceChanges);
    const std::string path = folder + "/settings.json";
    std::ofstream(path) << settings.dump(2);
    return path;
}

std::string LevelOrderOf(const std::vector<std::string>& levelIds) {
    std::string order;
    for (const std::string& id : levelIds) {
        // Identifiers A1 and B2 give "A1","B2" with the quotes but no brackets; an empty list
        // gives an empty string.
        order += (order.empty() ? "\"" : ",\"") + id + "\"";
    }
    return order;
}

}  // namespace playtest
