#pragma once
// Faces are flat layers drawn onto the head: discs, filled outlines and thin strokes laid out in
// face coordinates (x to the camera's right, y up, metres from the head's centre) and projected onto
// the front of the head ellipsoid. Each layer is lifted a further 0.55% of the head's radius, so
// that later layers cover earlier ones without fighting in the depth buffer. Internal to the kit.

#include <vector>

#include <glm/glm.hpp>

#include "art/Guest.h"
#include "art/MeshBuilder.h"

namespace art {

class FaceParts {
public:
    FaceParts(MeshBuilder& builder, glm::vec3 headRadii, float normalBendUp)
        : _b(builder), _radii(headRadii), _bendUp(normalBendUp) {}

    void Draw(const GuestLook& look, Mood mood);

private:
    struct Eye {
        float whiteScale = 1.0f;  // of the white's size
        float pupilScale = 1.0f;  // of the pupil's size
        glm::vec2 look{0.0f};     // pupil offset, metres
        float lid = 0.0f;         // 0 open .. 1 shut, from above
    };

    void Ellipse(glm::vec2 centre, glm::vec2 radii, Colour colour, int layer, Colour rim, int segments = 12);
    void Ellipse(glm::vec2 centre, glm::vec2 radii, Colour colour, int layer) {
        Ellipse(centre, radii, colour, layer, colour);
    }
    void Fill(const std::vector<glm::vec2>& outline, Colour colour, int layer);
    void Stroke(const std::vector<glm::vec2>& points, float halfWidth, Colour colour, int layer);
    std::vector<glm::vec2> Arc(glm::vec2 centre, glm::vec2 radii, float fromDegrees, float toDegrees, int steps) const;

    void OpenEye(float side, const Eye& eye, Colour skin);
    void ShutEye(float side, bool happy);
    void DotEye(float side);
    void Brows(Colour hair, float innerLift, float outerLift);
    void Cheeks(Colour colour, float strength, Colour skin);
    void Nose(Colour skin);
    void Smile(bool open, float width);
    void Frown(float depth);
    void OpenMouth(glm::vec2 radii);
    void FlatMouth(float tilt);
    void WavyMouth();
    void Drop(glm::vec2 at, float size);

    glm::vec3 Project(glm::vec2 p, int layer, glm::vec3* normal) const;
    bool Cheap() const { return _b.Detail() < 0.6f; }

    MeshBuilder& _b;
    glm::vec3 _radii;
    float _bendUp;
};

}  // namespace art
