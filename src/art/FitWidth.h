#pragma once
// Keeps what a camera shows across on screens narrower than 9:16. The camera's field of view is vertical,
// so a tall 9:21 screen would cut the sides of a subject framed at 9:16: there the field widens until the
// 9:16 width fits again. On 9:16 and wider screens the camera keeps the field it was made with.
//
// Active instances refit each late frame; FitAll refits them at once, for a picture drawn at a new
// screen size before the next frame.

#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace art {

class FitWidth : public jv::Component {
public:
    static constexpr float kFramedAspect = 9.0f / 16.0f;  // width / height the subject is framed for

    // The vertical field of view, degrees, that shows across what `framedDegrees` shows at the framed
    // aspect, on a screen of `aspect` (width / height).
    static float FieldOfView(float framedDegrees, float aspect);
    static void FitAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Fit();

    jv::Camera* _camera = nullptr;
    float _framedDegrees = 0.0f;
};

}  // namespace art
