#pragma once
// MicroGameTemplate: the empty micro game a new one starts from (every hook empty), and the base of those
// that use none of the three buttons (the key system, the progression road).
// MicroGameManipulator: runs one micro game alone in a test scene: when created it takes the first micro
// game below `microManagerObject`, records the scene's lighting as the default render settings, puts a
// two-dimensional micro game under `canvas2D` (or applies a 3D one's light override) and activates it
// over `miniGameManager`.

#include "engine/scene/Component.h"
#include "metagame/MicroGameWithButtons.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace Metagame {

class MicroGameTemplate : public MicroGameWithButtons {
public:
    using MicroGameWithButtons::MicroGameWithButtons;

protected:
    void BeforeActivated() override {}
    void AfterActivated() override {}
    void BeforeDeactivated() override {}
    void HandleRewardedButtonEvent() override {}
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void DoOnRewardedAdWatched() override {}
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override {}
};

struct MicroGameManipulatorSettings {
    jv::Object* microManagerObject = nullptr;
    MiniGameSystem::MiniGameManager* miniGameManager = nullptr;
    jv::Object* canvas2D = nullptr;
};

class MicroGameManipulator : public jv::Component {
public:
    explicit MicroGameManipulator(MicroGameManipulatorSettings settings) : _settings(settings) {}
    MiniGameSystem::MicroGameManager* Manager() const { return _manager; }

protected:
    void OnCreate() override;

private:
    MicroGameManipulatorSettings _settings;
    MiniGameSystem::MicroGameManager* _manager = nullptr;
};

}  // namespace Metagame
