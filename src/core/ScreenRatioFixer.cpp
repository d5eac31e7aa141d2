/*
 * Looks up the screen class for a pixel size and moves the camera to the configuration written for
 * that class. Run has to come first: it finds the camera on its own object and fills the map that
 * ApplyConfigure reads, and before that ApplyConfigure changes nothing.
 */
#include "core/ScreenRatioFixer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {

// The keys are height, then width, with the long side first, so they describe upright screens.
ScreenRatioFixer::ScreenRatioFixer(std::vector<DeviceScreenConfigures> configures)
    : DeviceScreenConfigures_(std::move(configures)),
      _deviceToRatioMap{
          {{1920, 1080}, IphoneAspectRatios::Default},         {{2436, 1125}, IphoneAspectRatios::IphoneXXsXrXsMax},
          {{1792, 828}, IphoneAspectRatios::IphoneXXsXrXsMax}, {{2688, 1242}, IphoneAspectRatios::IphoneXXsXrXsMax},
          {{2048, 1536}, IphoneAspectRatios::AllIpads},        {{2732, 2048}, IphoneAspectRatios::AllIpads},
          {{2234, 1668}, IphoneAspectRatios::AllIpads},
      } {}

IphoneAspectRatios ScreenRatioFixer::ClassOf(int widthPixels, int heightPixels) const {
    // The arguments swap to match the key order: width 1125 and height 2436 find {2436, 1125},
    // while the same screen on its side finds nothing and counts as Default.
    const auto found = _deviceToRatioMap.find(Resolution(heightPixels, widthPixels));
    return found != _deviceToRatioMap.end() ? found->second : IphoneAspectRatios::Default;
}

void ScreenRatioFixer::Run(int widthPixels, int heightPixels) {
    _camera = GetObject().Get<jv::Camera>();
    _ratioToConfiguresMap.clear();
    for (const DeviceScreenConfigures& configure : DeviceScreenConfigures_) {
        // emplace keeps the first entry, so a later configuration for the same class is ignored.
        _ratioToConfiguresMap.emplace(configure.Devices, configure);
    }
    ApplyConfigure(ClassOf(widthPixels, heightPixels));
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios ratio) {
    auto found = _ratioToConfiguresMap.find(ratio);
    if (found == _ratioToConfiguresMap.end()) {
        found = _ratioToConfiguresMap.find(IphoneAspectRatios::Default);
    }
    if (found == _ratioToConfiguresMap.end() || !_camera) {
        return;  // an authoring fault: the list needs a Default configuration
    }
    _camera->GetObject().SetPosition(found->second.CameraPosition);
    _camera->settings.fieldOfView = found->second.FieldOfView;
}

}  // namespace MiniGameSystem
