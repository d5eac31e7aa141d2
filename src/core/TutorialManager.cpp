/*
 * Passes hand movements from the mini-games to the tutorial-hand overlay, which is looked up
 * through the UI manager on each use. ShowHand plays a movement and stores it, HideHand marks it
 * finished, and RestartTutorialHand replays the stored one only if it was not finished. This state
 * is static, so it does not end with an instance.
 */
#include "core/TutorialManager.h"

#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {

void TutorialManager::Initialize() {
    _instance = this;
    if (UIManager* ui = GameManager::UIManager()) {
        ui->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    }
    LevelManager::LevelSessionStarted.Subscribe(this, &TutorialManager::OnLevelSessionStarted);
    // Must precede HideHand, which returns at once while this is false.
    _isInitialized = true;
    HideHand();
}

ITutorialHand* TutorialManager::Hand() {
    UIManager* ui = GameManager::UIManager();
    return ui ? ui->GetOverlayUI<ITutorialHand>(OverlayTypes::TutorialHandOverlayUI) : nullptr;
}

void TutorialManager::ShowHand(const HandMovementData& movement) {
    if (!_isInitialized || !GameConfig::CanGameTutorialHand(LevelManager::Session().GameType())) {
        return;
    }
    _isAlreadyFinished = false;
    if (UIManager* ui = GameManager::UIManager()) {
        ui->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    }
    if (ITutorialHand* hand = Hand()) {
        hand->PlayHandMovement(movement);
    }
    // On a restart `movement` refers to the value inside _lastHand, so _lastHand must not be reset
    // earlier in this method.
    _lastHand = movement;
}

void TutorialManager::HideHand() {
    if (!_isInitialized) {
        return;
    }
    _isAlreadyFinished = true;
    if (ITutorialHand* hand = Hand()) {
        hand->HideHand();
    }
}

void TutorialManager::RestartTutorialHand() {
    // A stored hand whose camera reference is empty is not replayed.
    if (_lastHand && _lastHand->RenderingCam && !_isAlreadyFinished) {
        ShowHand(*_lastHand);
    }
}

// Forgets the stored hand when the new session's game may not show one.
void TutorialManager::OnLevelSessionStarted() {
    if (!GameConfig::CanGameTutorialHand(LevelManager::Session().GameType())) {
        _lastHand.reset();
    }
}

void TutorialManager::ResetForTests() {
    _instance.Reset();
    _isInitialized = false;
    _isAlreadyFinished = false;
    _lastHand.reset();
}

jv::Object* TutorialManager::ParentGameObject() {
    return GetObject().Parent();
}

void TutorialManager::Enable() {
    if (_mainObject) {
        _mainObject->SetActive(true);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(true);
    }
}

void TutorialManager::Disable() {
    if (_mainObject) {
        _mainObject->SetActive(false);
    }
    if (jv::Object* parent = ParentGameObject()) {
        parent->SetActive(false);
    }
}

}  // namespace MiniGameSystem
