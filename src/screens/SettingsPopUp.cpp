/*
 * Flips the saved vibration switch on a click and redraws the panel's widgets from it. Initialize
 * draws the saved state and subscribes the two buttons; Refresh redraws later without changing the
 * saved value or raising VibrationChanged. Each widget pointer may be null, and its part is then
 * skipped.
 */
#include "screens/SettingsPopUp.h"

#include "core/GameDataManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace screens {

using MiniGameSystem::GameDataManager;

void SettingsPopUp::Initialize() {
    Refresh();
    if (_settings.closeButton) {
        _settings.closeButton->Clicked.Subscribe(this, &SettingsPopUp::OnCloseButtonClicked);
    }
    if (_settings.vibrationButton) {
        _settings.vibrationButton->Clicked.Subscribe(this, &SettingsPopUp::OnVibrationClicked);
    }
}

void SettingsPopUp::Refresh() {
    const bool on = GameDataManager::IsVibrateEnabled();
    ShowIndicators(on);
    ShowTint(on);
}

void SettingsPopUp::OpenSettingsPanel() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Enter");
    }
}

void SettingsPopUp::OnCloseButtonClicked() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Exit");
    }
}

void SettingsPopUp::CloseIfOpen() {
    if (_settings.animator && _settings.animator->GetObject().ActiveSelf()) {
        OnCloseButtonClicked();
    }
}

void SettingsPopUp::OnVibrationClicked() {
    // The indicators are drawn from the negated old value, so this has to stay ahead of
    // SetVibration. The tint is read back after the switch is set, and the event comes last so
    // that listeners find the new state.
    ShowIndicators(!GameDataManager::IsVibrateEnabled());
    GameDataManager::SetVibration(!GameDataManager::Vibration());
    ShowTint(GameDataManager::IsVibrateEnabled());
    VibrationChanged.Raise();
}

void SettingsPopUp::ShowIndicators(bool on) {
    if (_settings.vibrateOn) {
        _settings.vibrateOn->SetActive(on);
    }
    if (_settings.vibrateOff) {
        _settings.vibrateOff->SetActive(!on);
    }
}

void SettingsPopUp::ShowTint(bool on) {
    if (_settings.vibrationImage) {
        _settings.vibrationImage->colour = on ? _settings.onColor : _settings.offColor;
    }
    if (_settings.vibrationSlider) {
        _settings.vibrationSlider->SetValue(on ? 1.0f : 0.0f, false);
    }
    if (_settings.vibrationFace) {
        // The on look was copied from the face at construction, because this assignment overwrites
        // it.
        _settings.vibrationFace->look = on ? _faceOnLook : _settings.faceOffLook;
    }
}

}  // namespace screens
