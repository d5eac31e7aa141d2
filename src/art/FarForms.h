#pragma once
// Pieces that change form with their distance from the camera. Once a frame each renderer shows its far
// mesh while it lies `from` or more off and its near mesh otherwise, so that a moving camera sees bevels
// come back as it nears a piece; a form with a `hiddenFrom` is switched off from there on.
// Without a camera every renderer keeps the form it has.

#include <vector>

#include <glm/vec3.hpp>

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
    // Where a piece's distance is measured to.
    enum class Distance {
        ToBounds,  // the nearest point of its mesh's bounds, in space: a long piece changes at its near end
        OnGround,  // its `centre`, on the ground: a piece on a wide lawn changes where the lawn is that far
    };
    struct Form {
        jv::MeshRenderer* renderer = nullptr;
        SharedMesh near;
        SharedMesh far;           // null: the near mesh at every distance
        float from = 0.0f;        // metres from the camera where the far form begins; 0: FarFormFrom(camera)
        float hiddenFrom = 0.0f;  // metres from which the renderer is off; 0: it is never hidden
        Distance distance = Distance::ToBounds;
        glm::vec3 centre{0.0f};  // for Distance::OnGround, in the renderer's object's space
        // The piece never moves: its distance is measured again only once the camera has come far enough
        // from where it was last measured to cross one of the form's distances.
        bool still = false;
    };
    void Add(Form form) {
        _forms.push_back(std::move(form));
        _checks.emplace_back();
    }
    // The camera whose distance counts; null (the default): the main camera.
    void SetCamera(const jv::Camera* camera) { _camera = camera; }
    // Chooses every form for `camera`; OnLateFrame does this once a frame.
    void Choose(const jv::Camera& camera);

protected:
    void OnLateFrame() override;

private:
    // Where the camera was when a still form was last measured, and how far it may move from there before
    // the form can change (negative: measure it next time).
    struct Check {
        glm::vec3 eye{0.0f};
        float slack = -1.0f;
        float from = 0.0f;  // the far form's distance used then: the camera's field of view can change it
    };
    static float Slack(const Form& form, float distance, float from);

    std::vector<Form> _forms;
    std::vector<Check> _checks;
    const jv::Camera* _camera = nullptr;
};

}  // namespace art
