/*
 * Shows charge and speed on screen. UpdateBattery sets the fill amount at once, then glides the
 * colour towards the band ColourFor picks, each step going through SetColour so that fill and glow
 * match. UpdateSpeed writes the text SpeedText builds. The fill image is required, while the glow
 * and the text may be null.
 */
#include "minigames/RollerCoasterEnergy/RollerCoasterBatteryUIController.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

jv::vec4 RollerCoasterBatteryUIController::ColourFor(float fraction) {
    if (fraction >= kGreenFrom) {
        return kGreen;
    }
    // Strict, unlike the green test: 0.5 is yellow, but exactly 0.35 falls through to red.
    if (fraction > kRedUpTo) {
        return kYellow;
    }
    return kRed;
}

std::string RollerCoasterBatteryUIController::SpeedText(float speed) {
    return fmt::format("{:.0f} KM/h", speed);
}

void RollerCoasterBatteryUIController::UpdateBattery(float fraction) {
    _settings.fillImageBar->fillAmount = fraction;
    jv::Image* fill = _settings.fillImageBar;
    jv::Tweens::Colour(
        GetObject(), [fill] { return fill->colour; }, ColourFor(fraction), kColourSeconds,
        [this](jv::vec4 colour) { SetColour(colour); });
}

void RollerCoasterBatteryUIController::SetColour(jv::vec4 colour) {
    // Forced on each step, so the gauge stays opaque whatever alpha the glide started from.
    colour.a = 1.0f;
    _settings.fillImageBar->colour = colour;
    if (_settings.shadowFillImage) {
        _settings.shadowFillImage->colour = colour;
    }
}

void RollerCoasterBatteryUIController::UpdateSpeed(float speed) {
    if (_settings.speedText) {
        _settings.speedText->SetText(SpeedText(speed));
    }
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
