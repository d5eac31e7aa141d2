#pragma once
// Hides a piece of a mini-game's canvas (a tutorial hand, a hint, a prompt) while something of another
// canvas covers the place where it stands: an offer, a popup or a veil over the running mini-game. A hand
// that beckons through a veil invites a touch that cannot reach the game, and reads as pointing at the
// cover's own buttons. The piece shows again once it is uncovered; only its look changes (a canvas group's
// alpha on its object), so the rules that show and hide it are left alone.

#include "engine/scene/Component.h"

namespace jv {
class Canvas;
class CanvasGroup;
}  // namespace jv

namespace UseReadyComponents {

class HideWhileCovered : public jv::Component {
public:
    bool IsCovered() const { return _covered; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    static const jv::Canvas* RootCanvasOf(const jv::Object& object);

    jv::CanvasGroup* _group = nullptr;
    bool _covered = false;
};

}  // namespace UseReadyComponents
