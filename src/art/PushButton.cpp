/*
 * Builds a push button from two cached meshes, a fixed base (collar, ink ring and lip) and a domed
 * face, and hangs them under a parent object. Every dimension is a share of the look's radius, so
 * the button scales as a whole. The face goes under a separate cap object, so pressing it leaves
 * the base unmoved.
 */
#include "art/PushButton.h"

#include <string>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "engine/draw/MeshRenderer.h"

namespace art {
namespace {

// Shares of the face's radius.
constexpr float kCollarRadius = 1.32f;
constexpr float kCollarHeight = 0.28f;
constexpr float kInkRing = 0.07f;  // thickness of the ink ring round the collar's top
constexpr float kLipRadius = 1.04f;
constexpr float kLipHeight = 0.22f;
constexpr float kFaceHeight = 0.5f;
constexpr float kGlossRadius = 0.5f;  // the white gloss on the face's upper half
constexpr float kGlossLift = 0.43f;   // its height on the dome
constexpr float kGlossAlpha = 0.55f;  // how white it is over the face
constexpr int kSegments = 28;

// Folds the look into the seed that the cache tells meshes by. The unequal weights make a swap of
// differing face and lip colours change the sum, and going from radius 0.17 to 0.18 adds about 10
// to each channel before hashing.
std::uint32_t Key(const PushButtonLook& look) {
    const glm::vec3 mix = look.face * 7.0f + look.lip * 3.0f + look.collar + glm::vec3(look.radius);
    return static_cast<std::uint32_t>(mix.x * 1000.0f) * 73856093u ^
           static_cast<std::uint32_t>(mix.y * 1000.0f) * 19349663u ^
           static_cast<std::uint32_t>(mix.z * 1000.0f) * 83492791u;
}

SharedMesh BaseMesh(const PushButtonLook& look) {
    // The builder ignores its seed argument: the look, captured by value, already holds all that
    // shapes the mesh.
    return MeshCache::Shared().Get("PushButtonBase", Key(look), 1.0f, [look](std::uint32_t, float detail) {
        MeshBuilder b{detail};
        const float r = look.radius;
        const float top = (kCollarHeight + kLipHeight) * r;
        b.Lathe({.profile = {{0.0f, 0.0f},
                             {kCollarRadius * r, 0.0f},
                             {kCollarRadius * r, kCollarHeight * r * 0.6f},
                             {(kCollarRadius - 0.12f) * r, kCollarHeight * r},
                             {0.0f, kCollarHeight * r}},
                 .colour = look.collar,
                 .gloss = Gloss::Paint,
                 .segments = kSegments});
        // The ring's centre line runs at 1.075 r, between the lip's wall at 1.04 r and the inner
        // end of the collar's bevel at 1.2 r.
        b.Torus({.centre = {0.0f, kCollarHeight * r, 0.0f},
                 .radius = (kLipRadius + kInkRing * 0.5f) * r,
                 .thickness = kInkRing * r,
                 .colour = Palette::Ink,
                 .segments = kSegments,
                 .sides = 5});
        b.Lathe({.profile = {{0.0f, kCollarHeight * r},
                             {kLipRadius * r, kCollarHeight * r},
                             {kLipRadius * r, top},
                             {0.0f, top}},
                 .colour = look.lip,
                 .gloss = Gloss::Paint,
                 .segments = kSegments});
        return b.Build();
    });
}

SharedMesh FaceMesh(const PushButtonLook& look) {
    return MeshCache::Shared().Get("PushButtonFace", Key(look), 1.0f, [look](std::uint32_t, float detail) {
        MeshBuilder b{detail};
        const float r = look.radius;
        b.Ellipsoid({.radii = {r, kFaceHeight * r, r},
                     .colour = look.face,
                     .gloss = Gloss::Paint,
                     .segments = kSegments,
                     .rings = 10,
                     .flatBelow = 0.0f});
        // An opaque blend, 55% of the way from the face's colour to white, so the gloss needs no
        // transparency.
        const Colour gloss = glm::mix(look.face, Palette::White, kGlossAlpha);
        // At this offset the dome is about 0.47 r high, so a patch centred at 0.43 r shows only
        // its upper part.
        b.Ellipsoid({.centre = {-0.2f * r, kGlossLift * r, -0.25f * r},
                     .radii = {kGlossRadius * r, 0.08f * r, 0.32f * r},
                     .rotation = Euler(-18.0f, 0.0f, 12.0f),
                     .colour = gloss,
                     .gloss = Gloss::Balloon,
                     .segments = 12,
                     .rings = 4});
        return b.Build();
    });
}

}  // namespace

PushButtonLook GreenPushButton() {
    return {};
}

PushButton AddPushButton(jv::Object& parent, const char* name, const PushButtonLook& look) {
    PushButton button;
    button.object = &parent.AddChild(name);
    button.object->AddChild("Collar").Add<jv::MeshRenderer>(BaseMesh(look), jv::Material{.perPixelLight = true});
    button.cap = &button.object->AddChild("Cap");
    // Must equal `top` in BaseMesh, or the face would float above the lip or sink into it: 0.5 r,
    // 0.085 m by default.
    button.cap->SetLocalPosition({0.0f, (kCollarHeight + kLipHeight) * look.radius, 0.0f});
    button.cap->AddChild("Face").Add<jv::MeshRenderer>(FaceMesh(look), jv::Material{.perPixelLight = true});
    return button;
}

}  // namespace art
