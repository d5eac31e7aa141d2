#pragma once
// The player's touch: a press anywhere on its area raises OnSelected and a release OnReleased, only while
// Enabled, and a release only after a press that was heard (IsSelecting).

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

class QueueCutInputManager : public MiniGameSystem::PlayerInputBase {
public:
    jv::Event<> OnSelected;
    jv::Event<> OnReleased;

    bool IsSelecting() const { return _isSelecting; }
    bool Enabled() const { return _enabled; }
    // Turning the input off forgets a press in progress: its release, when input is on again, is not
    // heard as the end of a new press.
    void SetInputEnabled(bool enabled) {
        _enabled = enabled;
        _isSelecting = _isSelecting && enabled;
    }

protected:
    void OnObjectSelected(const jv::PointerEvent& data) override;
    void OnObjectReleased(const jv::PointerEvent& data) override;
    void OnObjectDragged(const jv::PointerEvent&) override {}
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void InitOnActivate() override {}

private:
    bool _isSelecting = false;
    bool _enabled = false;
};

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
