#pragma once
// One forbidden item on a rider: tapped, it is found and pops out of sight; asked to, it pulses once so
// the player can spot it. Its Order is its checklist slot and its place in the rider's item list.

#include <vector>

#include <string>
#include "engine/input/PointerEvents.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

class GenericInputHandler;

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

struct ForbiddenItemSettings {
    GenericInputHandler* inputHandler = nullptr;  // on the item's collider
    std::string icon;                             // the checklist's picture of it (a glyph)
    std::vector<jv::Object*> itemModels;          // what shows the item
    int order = 0;
};

class ForbiddenItem : public jv::Component {
public:
    static constexpr float kFoundPopScale = 1.6f;
    static constexpr float kFoundStepSeconds = 0.2f;  // each of: pop up, shrink away
    static constexpr float kPulseScale = 1.4f;
    static constexpr float kPulseSeconds = 0.2f;  // out; as long again back
    static constexpr float kPulseGuardSeconds = 0.6f;

    explicit ForbiddenItem(ForbiddenItemSettings settings) : _settings(std::move(settings)) {}

    const std::string& Icon() const { return _settings.icon; }
    int Order() const { return _settings.order; }
    bool ItemFound() const { return _itemFound; }
    void MarkFound() { _itemFound = true; }
    bool InIndicateAnim() const { return _inIndicateAnim; }

    // Records each model's local scale as it stands now.
    void Init();
    void Control_Activate();
    void Control_DeActivate();
    void OnItemSelected(const jv::PointerEvent& data);
    void SetFound();
    void SetIndicate();

private:
    ForbiddenItemSettings _settings;
    bool _itemFound = false;
    std::vector<jv::vec3> _defaultScale;
    bool _inIndicateAnim = false;
};

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
