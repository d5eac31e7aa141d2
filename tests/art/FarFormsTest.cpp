// Pieces that change form with distance: measured to their bounds' nearest point or on the ground from a
// centre, far from where the rule says, hidden from where it says, and back as the camera returns.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "art/FarForms.h"
#include "art/Park.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace art {
namespace {

// A hedge 2 m long: its far form begins where the camera is FarFormFrom() from its nearest end, not
// from its middle, and the near form comes back as the camera returns.
TEST(FarForms, APieceTakesItsFarFormBeyondWhereItsBevelsCoverAPixel) {
    jv::Scene scene;
    const SharedMesh near = ParkPiece(Piece::Hedge, 3, 0.5f);
    const SharedMesh far = ParkPiece(Piece::Hedge, 3, 0.5f, Form::Far);
    ASSERT_LT(far->TriangleCount(), near->TriangleCount());
    jv::Object& hedge = scene.CreateObject("Hedge");
    hedge.SetLocalEuler({0.0f, 90.0f, 0.0f});  // along Z, towards the camera
    auto& renderer = hedge.Add<jv::MeshRenderer>(near);
    jv::Object& eye = scene.CreateObject("Camera");
    const jv::Camera& camera = eye.Add<jv::Camera>(jv::CameraSettings{.fieldOfView = 50.0f});
    auto& forms = scene.CreateObject("Forms").Add<FarForms>();
    forms.Add({.renderer = &renderer, .near = near, .far = far});
    const float from = FarFormFrom(camera);
    EXPECT_NEAR(from, 51.5f, 0.5f);
    for (auto [z, wanted] : {std::pair{-from - 0.5f, near}, {-from - 2.0f, far}, {-10.0f, near}}) {
        eye.SetLocalPosition({0.0f, 0.0f, z});
        forms.Choose(camera);
        EXPECT_EQ(renderer.mesh, wanted) << "camera at z " << z;
    }
}

// Measured on the ground from a centre ahead of the piece: the camera's height does not count, the far
// form begins at `from`, the piece is off from `hiddenFrom` and on again, in its near form, as the camera
// comes back. A piece without a far form or a hiding distance keeps its mesh, and its switch stays its
// owner's.
TEST(FarForms, OnTheGroundAPieceTurnsFarThenHidesByItsCentre) {
    constexpr float kFrom = 40.0f;
    constexpr float kHiddenFrom = 100.0f;
    constexpr glm::vec3 kCentre{0.0f, 0.0f, 20.0f};  // in the piece's space
    jv::Scene scene;
    const SharedMesh near = ParkPiece(Piece::Hedge, 3, 0.5f);
    const SharedMesh far = ParkPiece(Piece::Hedge, 3, 0.5f, Form::Far);
    jv::Object& hedge = scene.CreateObject("Hedge");
    hedge.SetLocalPosition({5.0f, 0.0f, 0.0f});
    auto& renderer = hedge.Add<jv::MeshRenderer>(near);
    auto& plain = scene.CreateObject("Plain").Add<jv::MeshRenderer>(near);
    auto& switchedOff = scene.CreateObject("Off").Add<jv::MeshRenderer>(near);
    switchedOff.SetEnabled(false);
    jv::Object& eye = scene.CreateObject("Camera");
    const jv::Camera& camera = eye.Add<jv::Camera>(jv::CameraSettings{.fieldOfView = 50.0f});
    auto& forms = scene.CreateObject("Forms").Add<FarForms>();
    const FarForms::Form onGround{.renderer = &renderer,
                                  .near = near,
                                  .far = far,
                                  .from = kFrom,
                                  .hiddenFrom = kHiddenFrom,
                                  .distance = FarForms::Distance::OnGround,
                                  .centre = kCentre};
    forms.Add(onGround);
    forms.Add({.renderer = &plain, .near = near, .distance = FarForms::Distance::OnGround});
    forms.Add({.renderer = &switchedOff, .near = near, .far = far});

    struct Case {
        float ground;  // metres from the centre, on the ground
        float height;  // of the camera over the ground
        SharedMesh mesh;
        bool shown;
    };
    for (const Case& c : {Case{kFrom - 0.5f, 60.0f, near, true}, Case{kFrom + 0.5f, 0.0f, far, true},
                          Case{kHiddenFrom + 0.5f, 0.0f, far, false}, Case{kHiddenFrom - 0.5f, 0.0f, far, true},
                          Case{10.0f, 3.0f, near, true}}) {
        eye.SetLocalPosition({5.0f, c.height, kCentre.z + c.ground});
        forms.Choose(camera);
        EXPECT_EQ(renderer.mesh, c.mesh) << c.ground << " m on the ground";
        EXPECT_EQ(renderer.Enabled(), c.shown) << c.ground << " m on the ground";
    }
    eye.SetLocalPosition({0.0f, 0.0f, 500.0f});
    forms.Choose(camera);
    EXPECT_EQ(plain.mesh, near);
    EXPECT_TRUE(plain.Enabled());
    EXPECT_EQ(switchedOff.mesh, far);
    EXPECT_FALSE(switchedOff.Enabled());
}

// A still piece is measured again only when the camera may have crossed one of its distances: wandering in
// small steps out past both distances and back, over the ground and up and down, it takes the same form and
// switch on every step as the same piece measured every time.
TEST(FarForms, AStillPieceChangesFormWhereAMeasuredOneDoes) {
    constexpr float kFrom = 40.0f;
    constexpr float kHiddenFrom = 100.0f;
    jv::Scene scene;
    const SharedMesh near = ParkPiece(Piece::Hedge, 3, 0.5f);
    const SharedMesh far = ParkPiece(Piece::Hedge, 3, 0.5f, Form::Far);
    auto& measured = scene.CreateObject("Measured").Add<jv::MeshRenderer>(near);
    auto& still = scene.CreateObject("Still").Add<jv::MeshRenderer>(near);
    jv::Object& eye = scene.CreateObject("Camera");
    const jv::Camera& camera = eye.Add<jv::Camera>(jv::CameraSettings{.fieldOfView = 50.0f});
    auto& forms = scene.CreateObject("Forms").Add<FarForms>();
    FarForms::Form form{
        .near = near, .far = far, .from = kFrom, .hiddenFrom = kHiddenFrom, .distance = FarForms::Distance::OnGround};
    form.renderer = &measured;
    forms.Add(form);
    form.renderer = &still;
    form.still = true;
    forms.Add(form);
    constexpr int kSteps = 900;
    int changes = 0;
    SharedMesh last = near;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const float ground = 120.0f * std::sin(glm::pi<float>() * t);  // out to 120 m and back
        const float height = 5.0f + 4.0f * std::sin(7.0f * t);
        eye.SetLocalPosition({ground * 0.6f, height, ground * 0.8f});
        forms.Choose(camera);
        ASSERT_EQ(still.mesh, measured.mesh) << "step " << step << ", " << ground << " m off";
        ASSERT_EQ(still.Enabled(), measured.Enabled()) << "step " << step << ", " << ground << " m off";
        changes += still.mesh != last ? 1 : 0;
        last = still.mesh;
    }
    EXPECT_EQ(changes, 2);  // out to its far form and back
    EXPECT_EQ(still.mesh, near);
}

}  // namespace
}  // namespace art
