#pragma once
// Lets a mini-game scene trigger tutorial hands from authored phases. ShowTutorial shows phase `index`
// after a delay of game time, reading the phase's objects where they stand when the hand appears;
// ShowWithCustomCamera reads them at once and renders with the given camera. A new show, or Finish,
// cancels a pending one; Finish also hides the hand. A phase index outside the list shows nothing.

#include <vector>

#include "core/TutorialManager.h"
#include "core/TweenWrapper.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

struct HandMovementDataWithTransforms {
    jv::Ref<jv::Camera> RenderingCamera;
    HandActionTypes HandActionType = HandActionTypes::Free;
    jv::Ref<jv::Object> FromObject;
    jv::Ref<jv::Object> ToObject;
    LoopTypes LoopType = LoopTypes::None;
    float Time = 1.0f;  // seconds, at least 0.001

    HandMovementData ToHandMovementData() const;
};

class EasyTutorialHandler : public jv::Component {
public:
    explicit EasyTutorialHandler(std::vector<HandMovementDataWithTransforms> tutorialPhases = {})
        : _tutorialPhases(std::move(tutorialPhases)) {}

    void ShowTutorial(int index, float delay);
    void ShowWithCustomCamera(int index, jv::Camera* camera, float delay);
    void Finish();

private:
    const HandMovementDataWithTransforms* Phase(int index) const;
    void ShowLater(float delay, std::function<void()> show);

    std::vector<HandMovementDataWithTransforms> _tutorialPhases;
    TweenWrapper _tweenWrapper;
};

}  // namespace MiniGameSystem
