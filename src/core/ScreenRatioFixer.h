#pragma once
// Places a camera and sets its field of view for the device's screen class, from authored configurations.
// Screens not in the table count as Default; a class without a configuration uses Default's. Nothing in
// the game calls Run.

#include <map>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace MiniGameSystem {

enum class IphoneAspectRatios { Default = 0, IphoneXXsXrXsMax = 1, AllIpads = 2 };

struct Resolution {
    Resolution(int h, int w) : H(h), W(w) {}
    int H;
    int W;
    auto operator<=>(const Resolution&) const = default;
};

struct DeviceScreenConfigures {
    IphoneAspectRatios Devices = IphoneAspectRatios::Default;
    jv::vec3 CameraPosition{0.0f};  // world position, metres
    float FieldOfView = 60.0f;      // degrees, vertical
};

class ScreenRatioFixer : public jv::Component {
public:
    explicit ScreenRatioFixer(std::vector<DeviceScreenConfigures> configures = {});

    // Applies the configuration of a screen of `widthPixels` × `heightPixels`.
    void Run(int widthPixels, int heightPixels);
    void ApplyConfigure(IphoneAspectRatios ratio);
    IphoneAspectRatios ClassOf(int widthPixels, int heightPixels) const;

private:
    std::vector<DeviceScreenConfigures> DeviceScreenConfigures_;
    jv::Camera* _camera = nullptr;
    std::map<IphoneAspectRatios, DeviceScreenConfigures> _ratioToConfiguresMap;
    std::map<Resolution, IphoneAspectRatios> _deviceToRatioMap;
};

}  // namespace MiniGameSystem
