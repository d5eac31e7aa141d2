#pragma once
// Keeps each part's tap button over its part: after every frame it puts the shown buttons where their
// anchors show through the camera, kept clear of the panel and the banner.

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
class RectTransform;
}  // namespace jv

namespace MiniGames::Tagada_Minigame::TagadaScripts {

class TagadaButtonPlacer : public jv::Component {
public:
    static constexpr float kMargin = 110.0f;  // game pixels between a button's centre and the edges

    explicit TagadaButtonPlacer(jv::Camera* camera) : _camera(camera) {}

    void Follow(jv::RectTransform& button, jv::Object& anchor);
    void PlaceAll();

protected:
    void OnLateFrame() override { PlaceAll(); }

private:
    struct Pair {
        jv::Ref<jv::RectTransform> button;
        jv::Ref<jv::Object> anchor;
    };

    jv::Camera* _camera;
    std::vector<Pair> _pairs;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
