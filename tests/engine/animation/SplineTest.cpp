/*
 * Checks splines by simple shapes whose lengths and positions can be worked out by hand, then
 * moves followers along them and lets a camera rig trail an object. Followers and the rig advance
 * with the frames of FrameDriver, so distances come from frame count, step and speed. Tests that
 * use Follower() gather trigger and end notices in the one list `heard`, which also fixes their
 * order.
 */
#include "engine/animation/CameraRig.h"
#include "engine/animation/Spline.h"
#include "engine/animation/SplineFollower.h"
#include "engine/time/FrameDriver.h"

namespace jv {
namespace {

using testing::FrameDriver;

TEST(Spline, PassesThroughItsPointsAndMeasuresItsLength) {
    // Three points in a row, 5 apart, make a length of 10, so a fraction of 0.5 lies at x = 5 and
    // 0.25 at x = 2.5.
    const Spline line({vec3(0.0f), vec3(5.0f, 0.0f, 0.0f), vec3(10.0f, 0.0f, 0.0f)});
    EXPECT_NEAR(line.Length(), 10.0f, 1e-3f);
    EXPECT_NEAR(line.PositionAt(0.5f).x, 5.0f, 1e-3f);
    EXPECT_NEAR(line.PositionAt(0.25f).x, 2.5f, 1e-2f);  // even spacing by distance
    EXPECT_NEAR(glm::distance(line.TangentAt(0.3f), kRight), 0.0f, 1e-3f);
    EXPECT_EQ(line.PositionAt(2.0f), line.PositionAt(1.0f));  // an open spline clamps

    // The corners of a square with side 4, closed by the last argument. More than 12 in length
    // means that the side back to the start is counted too. By symmetry the second corner lies at
    // a quarter of the way.
    const Spline loop({vec3(0.0f), vec3(4.0f, 0.0f, 0.0f), vec3(4.0f, 0.0f, 4.0f), vec3(0.0f, 0.0f, 4.0f)}, true);
    EXPECT_GT(loop.Length(), 12.0f);
    EXPECT_LT(glm::distance(loop.PositionAt(0.0f), loop.PositionAt(1.0f)), 1e-3f);
    EXPECT_NEAR(glm::distance(loop.PositionAt(1.25f), loop.PositionAt(0.25f)), 0.0f, 1e-4f);  // wraps
    EXPECT_NEAR(loop.NearestFraction(vec3(4.1f, 0.0f, 0.0f)), 0.25f, 0.02f);
    // Too few points are allowed: none gives a length of 0, and a single one is the position for
    // any fraction.
    EXPECT_EQ(Spline().Length(), 0.0f);
    EXPECT_EQ(Spline({vec3(1.0f)}).PositionAt(0.5f), vec3(1.0f));
}

class SplineFollowerTest : public FrameDriver {
protected:
    // Puts a cart on a straight track of length 10, so its x is ten times its fraction and the
    // trigger at 0.5 sits at x = 5.
    SplineFollower& Follower(SplineEnd end, float speed = 1.0f) {
        Object& track = scene.CreateObject("track");
        auto& path = track.Add<SplinePath>(Spline({vec3(0.0f), vec3(5.0f, 0.0f, 0.0f), vec3(10.0f, 0.0f, 0.0f)}));
        Object& cart = scene.CreateObject("cart");
        auto& follower = cart.Add<SplineFollower>(SplineFollowerSettings{
            .path = &path,
            .speed = speed,
            .end = end,
            .triggers = {{0.5f, "middle"}},
        });
        follower.TriggerPassed.Subscribe(cart, [this](const std::string& name) { heard.push_back(name); });
        follower.ReachedEnd.Subscribe(cart, [this] { heard.push_back("end"); });
        return follower;
    }
    std::vector<std::string> heard;
};

TEST_F(SplineFollowerTest, MovesAtItsSpeedFacingAlongThePathAndRaisesTriggersOnce) {
    SplineFollower& follower = Follower(SplineEnd::Stop, 2.0f);
    Frames(50, 0.02);  // 1 s at 2 m/s
    EXPECT_NEAR(follower.GetObject().Position().x, 2.0f, 1e-2f);
    EXPECT_NEAR(glm::distance(follower.GetObject().Forward(), kRight), 0.0f, 1e-3f);
    // Five more seconds at speed 2 make 12 m in all, beyond the 10 m of track. The cart has to
    // stop at the end and raise each notice just once.
    Frames(250, 0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle", "end"}));
    EXPECT_FALSE(follower.Following());
    EXPECT_NEAR(follower.GetObject().Position().x, 10.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, PingPongTurnsBackAndLoopStartsOver) {
    SplineFollower& bouncing = Follower(SplineEnd::PingPong, 10.0f);
    Frames(80, 0.02);  // 16 m: to the end and 6 m back
    // 6 m back from the end leaves 4 m of 10. The way back crosses the middle again, so its
    // trigger is raised a second time.
    EXPECT_NEAR(bouncing.Fraction(), 0.4f, 1e-2f);
    EXPECT_NEAR(glm::distance(bouncing.GetObject().Forward(), -kRight), 0.0f, 1e-3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle", "end", "middle"}));

    heard.clear();
    // The bouncing cart keeps running and writes to the same list, so this half checks only the
    // fraction.
    SplineFollower& looping = Follower(SplineEnd::Loop, 10.0f);
    Frames(60, 0.02);  // 12 m: one lap and 2 m
    EXPECT_NEAR(looping.Fraction(), 0.2f, 2e-2f);
}

TEST_F(SplineFollowerTest, BanksIntoTurnsWithinItsLimit) {
    Object& track = scene.CreateObject("curve");
    auto& path = track.Add<SplinePath>(
        Spline({vec3(0.0f), vec3(10.0f, 0.0f, 0.0f), vec3(10.0f, 0.0f, 10.0f), vec3(0.0f, 0.0f, 10.0f)}, true));
    Object& cart = scene.CreateObject("cart");
    auto& follower = cart.Add<SplineFollower>(
        SplineFollowerSettings{.path = &path, .speed = 0.0f, .bankDegrees = 20.0f, .bankPerTurn = 200.0f});
    // The speed is zero and no frame runs, so setting the fraction must itself place and bank the
    // cart.
    follower.SetFraction(0.25f);  // in a corner
    // Brings the angle into the range around zero, so that a roll of 350 degrees counts as -10 and
    // can be compared with the limit.
    const float roll = WrapDegrees(cart.Euler().z + 180.0f) - 180.0f;
    EXPECT_GT(std::abs(roll), 5.0f);
    EXPECT_LE(std::abs(roll), 20.01f);
}

TEST_F(SplineFollowerTest, CameraRigFollowsWithDampingAndNoiseStaysWithinItsAmplitude) {
    Object& player = scene.CreateObject("player");
    Object& camera = scene.CreateObject("camera");
    auto& rig = camera.Add<CameraRig>(CameraRigSettings{
        .follow = &player, .lookAt = &player, .offset = vec3(0.0f, 2.0f, -5.0f), .followDamping = 0.2f});
    player.SetPosition(vec3(10.0f, 0.0f, 0.0f));
    // A single short step must move the camera part of the way: some distance towards x = 10, but
    // not all of it.
    Frame(0.02);
    EXPECT_GT(camera.Position().x, 0.5f);
    EXPECT_LT(camera.Position().x, 9.0f);  // damped, not snapped
    Frames(100, 0.02);
    EXPECT_NEAR(glm::distance(camera.Position(), vec3(10.0f, 2.0f, -5.0f)), 0.0f, 1e-3f);
    // Taken once the camera has settled; neither object is moved after this, so it serves as the
    // undisturbed view direction for the noise below.
    const vec3 toPlayer = glm::normalize(player.Position() - camera.Position());
    EXPECT_NEAR(glm::dot(camera.Forward(), toPlayer), 1.0f, 1e-3f);

    rig.SetNoise(2.0f, 1.0f);
    float widest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Frame(0.02);
        // Rounding can push the dot product of two unit vectors slightly above 1, where acos gives
        // NaN, hence the cap.
        widest = std::max(widest, glm::degrees(std::acos(std::min(1.0f, glm::dot(camera.Forward(), toPlayer)))));
    }
    EXPECT_GT(widest, 0.1f);
    EXPECT_LT(widest, 4.0f);

    // The rig both follows and looks at this object, so its end must leave the camera where it
    // stands.
    player.Destroy();
    Frames(3);  // a target that ended is no longer followed
    EXPECT_NEAR(camera.Position().x, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace jv
