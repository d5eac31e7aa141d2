#pragma once
// The base of every micro game (spinner, chest room, offers...), as the micro-game system drives it: the
// system instantiates the template, sets MicroGameType, subscribes to its events and calls
// ActivateMicroGame; the micro game closes itself (or is asked to, HandleMicroGameClosing and
// ForceMicroGameClosing) and announces its end with Finished, after which the system destroys it.
//
// Activation: OnJustBeforeMicroGameActivated, BeforeActivatedFinished, the light override (3D only), the
// content shown, OnJustAfterMicroGameActivated, AfterActivatedFinished, Started. Deactivation:
// OnJustBeforeMicroGameDeActivated, BeforeDeactivatedFinished, a level-end report to the SDK, the object
// switched off, the time scale restored, OnJustAfterMicroGameDeActivated, AfterDeactivatedFinished,
// Finished. Deactivation runs at most once.
//
// The common button flow (rewarded, buy, no thanks) belongs to the micro games' own framework, which
// derives from this class and calls DeActivateMicroGame or HandleMicroGameClosing.
//
// MicroGameOpenCondition is the open rule of one micro-game type; MicroGameConditionWrapper::OpenConditions
// is the class-wide table of the ten rules by MicroGameTypes value, filled by the micro games' framework.

#include <array>
#include <memory>
#include <string>

#include "core/GameTypes.h"
#include "core/RenderOverrides.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class MiniGameManager;

struct MicroGameManagerSettings {
    bool is2DGame = false;   // drawn over the mini-game; no light override
    float timeScale = 1.0f;  // game time scale while active
    LightAndShadowSettings lightAndShadow;
};

class MicroGameManager : public jv::Component, public LightAndShadowFromSettings {
public:
    explicit MicroGameManager(MicroGameManagerSettings settings) : _settings(std::move(settings)) {}

    jv::Event<MicroGameManager*> Started;
    jv::Event<MicroGameManager*, bool> Finished;
    jv::Event<> BeforeActivatedFinished;
    jv::Event<> AfterActivatedFinished;
    jv::Event<> BeforeDeactivatedFinished;
    jv::Event<> AfterDeactivatedFinished;

    bool Is2DGame() const { return _settings.is2DGame; }
    MicroGameTypes MicroGameType() const { return _microGameType; }
    void SetMicroGameType(MicroGameTypes type) { _microGameType = type; }
    bool IsClosing() const { return _isClosing; }
    MiniGameManager* RunningMiniGame() const { return _miniGameManager.Get(); }

    void ActivateMicroGame(MiniGameManager& miniGame);
    void DeActivateMicroGame(bool rewardedWatched);
    void HandleMicroGameClosing(bool rewardedWatched);
    virtual void ForceMicroGameClosing(bool rewardedWatched);
    // Ends the micro game without its deactivation flow and without paying anything: the time scale is
    // restored and the object switched off, and Finished is not raised. For a restart of the level.
    void Discard();

    const LightAndShadowSettings& LightAndShadow() const final { return _settings.lightAndShadow; }

protected:
    virtual void OnJustBeforeMicroGameActivated() = 0;
    virtual void OnJustAfterMicroGameActivated() = 0;
    virtual void OnJustBeforeMicroGameDeActivated() = 0;
    virtual void OnJustAfterMicroGameDeActivated() = 0;
    // The closing hook; the default deactivates at once. A micro game with a closing animation overrides
    // it and deactivates when the animation ends.
    virtual void _HandleMicroGameClosing(bool rewardedWatched) { DeActivateMicroGame(rewardedWatched); }
    void MarkClosing() { _isClosing = true; }

private:
    MicroGameManagerSettings _settings;
    MicroGameTypes _microGameType = MicroGameTypes::RewardedObjectPopupCharacterRW;
    jv::Ref<MiniGameManager> _miniGameManager;
    float _timeScaleFromBefore = 1.0f;
    bool _isClosing = false;
    bool _deactivated = false;
};

class MicroGameOpenCondition {
public:
    virtual ~MicroGameOpenCondition() = default;
    bool CheckMicrogameCanBeOpened(MiniGameTypes miniGameType, bool restarted, const std::string& gameType,
                                   bool miniGameHasRewardedObjects, int32_t rewardedObjectPrize) const {
        return _CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, miniGameHasRewardedObjects,
                                          rewardedObjectPrize);
    }
    bool CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted,
                                              const std::string& gameType, bool miniGameHasRewardedObjects) const {
        return _CheckMicrogameShouldBeOpenDuringGame(miniGameType, microType, restarted, gameType,
                                                     miniGameHasRewardedObjects);
    }
    virtual bool Is2D() const = 0;
    virtual bool CloseOnMiniGameDelayedFinish() const { return false; }

protected:
    virtual bool _CheckMicrogameCanBeOpened(MiniGameTypes miniGameType, bool restarted, const std::string& gameType,
                                            bool miniGameHasRewardedObjects, int32_t rewardedObjectPrize) const = 0;
    virtual bool _CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes miniGameType, MicroGameTypes microType,
                                                       bool restarted, const std::string& gameType,
                                                       bool miniGameHasRewardedObjects) const = 0;
};

struct MicroGameConditionWrapper {
    MicroGameTypes microGameType = MicroGameTypes::RewardedObjectPopupCharacterRW;

    // The rule of this wrapper's type, or null when the table has none.
    const MicroGameOpenCondition* CanBeOpenedCondition() const;

    static inline std::array<std::shared_ptr<MicroGameOpenCondition>, kMicroGameTypeCount> OpenConditions{};
};

}  // namespace MiniGameSystem
