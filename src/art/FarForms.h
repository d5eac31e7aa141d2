#pragma once
// Pieces with a near and a far form (MeshBuilder's Form). Once a frame each renderer shows its far
// mesh while the nearest point of its mesh's bounds lies FarFormFrom() or more from the main camera,
// and its near mesh otherwise, so that a moving camera sees bevels come back as it nears a piece.
// Without a camera every renderer keeps the form it has.

#include <vector>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace jv {
class Camera;
}

namespace art {

// Height of the picture that the look is judged at, pixels (the recipe's window).
inline constexpr float kLookPictureHeight = 960.0f;

// How far off a bevel of kFarBevel covers a pixel or less through `camera` (metres); a camera of
// 50 degrees sees that from about 51 m.
float FarFormFrom(const jv::Camera& camera);

class FarForms : public jv::Component {
public:
    struct Form {
        jv::MeshRenderer* renderer = nullptr;
        SharedMesh near;
        SharedMesh far;
        float from = 0.0f;  // metres from the camera where the far form begins; 0: FarFormFrom(camera)
    };
    void Add(Form form) { _forms.push_back(std::move(form)); }
    // The camera whose distance counts; null (the default): the main camera.
    void SetCamera(const jv::Camera* camera) { _camera = camera; }
    // Chooses every form for `camera`; OnLateFrame does this once a frame.
    void Choose(const jv::Camera& camera);

protected:
    void OnLateFrame() override;

private:
    std::vector<Form> _forms;
    const jv::Camera* _camera = nullptr;
};

}  // namespace art
