#pragma once
// The stand's touch input: a press anywhere on its area raises OnSelected, the owning finger's lift
// OnReleased. Drags and other fingers mean nothing here.

#include "core/PlayerInputBase.h"
#include "engine/base/Event.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

class PopcornMasterInputManager : public MiniGameSystem::PlayerInputBase {
public:
    jv::Event<> OnSelected;
    jv::Event<> OnReleased;

protected:
    void OnObjectSelected(const jv::PointerEvent&) override { OnSelected.Raise(); }
    void OnObjectReleased(const jv::PointerEvent&) override { OnReleased.Raise(); }
    void OnObjectDragged(const jv::PointerEvent&) override {}
    void OnMultitouchOtherFingersDragged(const jv::PointerEvent&) override {}
    void OnFingerChanged(const jv::PointerEvent&, int) override {}
    void InitOnActivate() override {}
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
