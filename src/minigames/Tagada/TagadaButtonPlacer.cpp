/*
 * Turns each anchor's world position into a screen point, limits it to the free area and converts
 * it to the layer's local space, using the pairs that Follow collects.
 */
#include "minigames/Tagada/TagadaButtonPlacer.h"

#include <algorithm>

#include "art/widgets/Widgets.h"
#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

void TagadaButtonPlacer::Follow(jv::RectTransform& button, jv::Object& anchor) {
    _pairs.push_back({&button, &anchor});
}

void TagadaButtonPlacer::PlaceAll() {
    auto* layer = GetObject().Get<jv::RectTransform>();
    if (!_camera || !layer) {
        return;
    }
    const jv::vec2 size = jv::Screen::Size();
    for (const Pair& pair : _pairs) {
        jv::RectTransform* button = pair.button.Get();
        jv::Object* anchor = pair.anchor.Get();
        if (!button || !anchor || !button->GetObject().ActiveInHierarchy()) {
            continue;
        }
        const jv::vec3 screen = _camera->WorldToScreenPoint(anchor->Position());
        // The bounds must not cross, so the screen has to be at least 220 pixels wide. With a
        // width of 1080, an anchor at x = 40 puts its button at 110.
        const jv::vec2 kept{std::clamp(screen.x, kMargin, size.x - kMargin),
                            std::clamp(screen.y, art::kBannerHeight + kMargin, size.y - art::kPanelHeight - kMargin)};
        button->anchoredPosition = layer->ScreenToLocal(kept);
    }
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
