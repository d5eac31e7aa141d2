/*
 * Prepares one micro game to run alone: finds its manager, stores the lighting defaults, parents
 * or lights it, then activates it.
 */
#include "metagame/MicroGameTemplate.h"

#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "engine/scene/Object.h"

namespace Metagame {

using namespace MiniGameSystem;

void MicroGameManipulator::OnCreate() {
    _manager =
        _settings.microManagerObject ? _settings.microManagerObject->GetInChildren<MicroGameManager>(true) : nullptr;
    if (!_manager || !_settings.miniGameManager) {
        return;
    }
    // Must come before the light override below, or the overridden lighting would be recorded as
    // the default.
    MiniGameSystemManager::CaptureDefaultRenderSettings();
    if (_manager->Is2DGame() && _settings.canvas2D) {
        _manager->GetObject().SetParent(_settings.canvas2D, false);
    } else if (!_manager->Is2DGame()) {
        MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*_manager);
    }
    _manager->ActivateMicroGame(*_settings.miniGameManager);
}

}  // namespace Metagame
