#pragma once
// What the tests that check a mini-game's interface layout share: the screen shapes they play at, and
// which interface elements count as shown.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/TouchSteps.h"

namespace playtest {

// 9:21, 9:16 and 3:4: the narrowest, the usual and the widest screen.
inline constexpr const char* kScreenShapes[] = {"540x1260", "540x960", "720x960"};
// Fainter than this, a graphic is fading in or out, not shown.
inline constexpr float kFaintAlpha = 0.05f;

// Whether the graphic puts colour on screen: enabled, not faint, and for a text, not empty.
inline bool Shown(const jv::Graphic& graphic) {
    if (!graphic.Enabled() || graphic.colour.a < kFaintAlpha) {
        return false;
    }
    const auto* text = dynamic_cast<const jv::Text*>(&graphic);
    return !text || !text->text.empty();
}

// The object's place in its tree, for messages.
inline std::string PathOf(const jv::Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// The label that the configuration uses for a mini-game's levels: a level's id less the variant's letter.
inline std::string LabelOf(const std::string& game) {
    const std::string level = LevelIdFor(game, 0);
    return level.substr(0, level.size() - 1);
}

// The game at `shape`, started by touch on a level order of `game`'s first variant alone, its remote
// configuration written into `folder`, and played on to that level. Null, with the reason in `error`,
// when it did not start or never reached the level.
inline std::unique_ptr<GameRun> StartAtFirstLevel(const std::string& game, const char* shape,
                                                  const std::filesystem::path& folder, std::string& error) {
    CommonOptions options;
    options.size = shape;
    options.remoteConfig = WriteRemoteConfig({{"LevelOrder", LevelOrderOf({LevelIdFor(game, 0)})}}, folder.string());
    auto run = std::make_unique<GameRun>(options, false);
    if (!run->Start(error)) {
        return nullptr;
    }
    LevelWatch watch;
    if (!ReachFirstLevel(*run, watch)) {
        error = "the first level was never reached";
        return nullptr;
    }
    return run;
}

}  // namespace playtest
