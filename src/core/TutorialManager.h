#pragma once
// Shows and hides the tutorial hand for the mini-games whose game label is on the remote list
// "TutorialHandGames", and remembers the last hand so that it can come back after a pause. The hand itself
// is drawn by the tutorial-hand overlay, which implements ITutorialHand.
//
// Class-wide: ShowHand, HideHand and RestartTutorialHand do nothing before Initialize.

#include <optional>

#include "core/BaseUI.h"
#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace MiniGameSystem {

enum class HandActionTypes { Free = 0, Drag = 1, Click = 2 };
enum class LoopTypes { None = 0, Normal = 1, PingPong = 2 };

struct HandMovementData {
    jv::Ref<jv::Camera> RenderingCam;
    HandActionTypes HandActionType = HandActionTypes::Free;
    jv::vec3 StartWorldPos{0.0f};
    jv::vec3 EndWorldPos{0.0f};
    LoopTypes LoopType = LoopTypes::None;
    float Time = 1.0f;  // seconds
};

// What the tutorial-hand overlay offers the manager.
class ITutorialHand {
public:
    virtual ~ITutorialHand() = default;
    virtual void PlayHandMovement(const HandMovementData& movement) = 0;
    virtual void HideHand() = 0;
};

class TutorialManager : public jv::Component, public ISaltScripts {
public:
    explicit TutorialManager(jv::Object* mainObject = nullptr) : _mainObject(mainObject) {}

    void Initialize();

    static void ShowHand(const HandMovementData& movement);
    static void HideHand();
    static void RestartTutorialHand();
    // Back to the state at process start, for tests.
    static void ResetForTests();

    jv::Object* ParentGameObject() override;
    jv::Object* MainGameObject() override { return _mainObject; }
    void Enable() override;
    void Disable() override;

private:
    void OnLevelSessionStarted();
    static ITutorialHand* Hand();

    jv::Object* _mainObject;
    static inline jv::Ref<TutorialManager> _instance;
    static inline bool _isInitialized = false;
    static inline bool _isAlreadyFinished = false;
    static inline std::optional<HandMovementData> _lastHand;
};

}  // namespace MiniGameSystem
