#pragma once
// What the tests that check a mini-game's interface layout share: the screen shapes they play at, and
// which interface elements count as shown.

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "playtest/LevelPlay.h"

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

}  // namespace playtest
