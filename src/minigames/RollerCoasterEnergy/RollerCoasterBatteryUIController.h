#pragma once
// The battery gauge and the speed readout. The gauge fills to the charge and glides its colour over 0.1 s
// to green (0.75 and above), yellow (between) or red (0.35 and below), on the fill and on its glow alike.
// The readout shows the speed rounded to a whole number, then " KM/h".

#include <string>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Image;
class Text;
}  // namespace jv

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

struct BatteryUISettings {
    jv::Image* fillImageBar = nullptr;     // filled image of the gauge
    jv::Image* shadowFillImage = nullptr;  // the gauge's glow, coloured like the fill
    jv::Text* speedText = nullptr;
};

class RollerCoasterBatteryUIController : public jv::Component {
public:
    static constexpr float kGreenFrom = 0.75f;
    static constexpr float kRedUpTo = 0.35f;
    static constexpr float kColourSeconds = 0.1f;
    static inline const jv::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static inline const jv::vec4 kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static inline const jv::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    explicit RollerCoasterBatteryUIController(BatteryUISettings settings) : _settings(settings) {}

    void UpdateBattery(float fraction);
    void UpdateSpeed(float speed);

    static jv::vec4 ColourFor(float fraction);
    static std::string SpeedText(float speed);

private:
    void SetColour(jv::vec4 colour);

    BatteryUISettings _settings;
};

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
