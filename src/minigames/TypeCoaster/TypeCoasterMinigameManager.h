#pragma once
// TypeCoaster: type the words written on the track to lay it in front of the cart. The manager builds the
// level variant, starts the keyboard and hands it to the level; the first key pressed starts the cart
// (and also counts as the first letter). The level's end becomes the finish (won) or, 0.6 s after the
// cart falls, the second-chance popup. The keyboard is released before deactivation.

#include <vector>

#include "core/MiniGameManager.h"
#include "engine/scene/Template.h"

namespace jv {
class Animator;
}

namespace VirtualKeyboard {
class Keyboard;
}

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

class TypeCoasterLevelManager;

struct TypeCoasterSettings {
    jv::Camera* camera = nullptr;
    jv::Object* canvas = nullptr;
    VirtualKeyboard::Keyboard* keyboard = nullptr;
    jv::Object* typeToStart = nullptr;         // the start hint, shown until the first key
    jv::Animator* cameraAnimator = nullptr;    // trigger "Start", float "Speed"
    std::vector<jv::Template> levelTemplates;  // each root holds a TypeCoasterLevelManager
};

class TypeCoasterMinigameManager : public MiniGameSystem::MiniGameManager {
public:
    static constexpr float kStartSpeed = 5.5f;
    static constexpr float kFinishDelaySeconds = 0.6f;
    static constexpr const char* kStartTrigger = "Start";
    static constexpr const char* kSpeedParameter = "Speed";

    TypeCoasterMinigameManager(MiniGameSystem::MiniGameManagerSettings base, TypeCoasterSettings settings)
        : MiniGameManager(std::move(base)), _settings(std::move(settings)) {}

    jv::Camera* MiniGameCamera() override { return _settings.camera; }
    jv::Object* MiniGameCanvas() override { return _settings.canvas; }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    TypeCoasterLevelManager* CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    void TypeToStart(char typed);
    void OnFinish(bool success);

    TypeCoasterSettings _settings;
    TypeCoasterLevelManager* _currentLevel = nullptr;
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
