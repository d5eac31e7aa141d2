#pragma once
// The settings panel reached from the game panel: a vibration switch and a close button. "Enter" slides it
// in and "Exit" out. The vibration control flips the saved switch and shows the new state on its
// indicators, tint and slider; VibrationChanged lets the game panel show the same state on its own button.

#include "art/widgets/Motion.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Button;
class Image;
class LippedBox;
class Slider;
}  // namespace jv

namespace screens {

struct SettingsPopUpSettings {
    jv::Button* closeButton = nullptr;
    jv::Button* vibrationButton = nullptr;  // the control that runs OnVibrationClicked
    jv::Slider* vibrationSlider = nullptr;  // an on/off display: 1 on, 0 off
    jv::Image* vibrationImage = nullptr;
    // The switch's own face: its built look while on, `faceOffLook` while off, so OFF never shows in green.
    jv::LippedBox* vibrationFace = nullptr;
    jv::ButtonLook faceOffLook;
    jv::Object* vibrateOn = nullptr;
    jv::Object* vibrateOff = nullptr;
    jv::Colour onColor = jv::Rgb(0x4FD65A);
    jv::Colour offColor = jv::Rgb(0xB9B2D6);
    art::MotionPlayer* animator = nullptr;  // "Enter", "Exit"
};

class SettingsPopUp : public jv::Component {
public:
    explicit SettingsPopUp(SettingsPopUpSettings settings)
        : _settings(settings), _faceOnLook(settings.vibrationFace ? settings.vibrationFace->look : jv::ButtonLook{}) {}

    jv::Event<> VibrationChanged;

    void Initialize();
    void OpenSettingsPanel();
    void OnCloseButtonClicked();
    // Plays the closing motion when the popup is on screen; otherwise does nothing.
    void CloseIfOpen();
    void OnVibrationClicked();
    // Shows the saved state again (after the panel's own button changed it).
    void Refresh();

private:
    void ShowIndicators(bool on);
    void ShowTint(bool on);

    SettingsPopUpSettings _settings;
    jv::ButtonLook _faceOnLook;
};

}  // namespace screens
