/*
 * Checks what PhysicsWorld does to a scene: contact callbacks, layers, queries, forces, sleep and
 * repeatability. Most tests place a few objects, call Step a set number of times, and read back
 * positions, velocities or the list that a ContactLog wrote. Transforms work in both directions: a
 * step or query picks up an object moved by SetPosition, and a step writes the poses of moving
 * bodies back. A step is 1/50 s, and the expected numbers rest on that. Destroyed objects go at
 * Scene::RunDestroys, which tests here call by hand since they run no frames.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionRule.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scope.h"

namespace jv {
namespace {

// Writes each callback as "enter:Other", "stay:Other", "exit:Other"; stays are counted, not listed.
struct ContactLog : Component, ITriggerHandler, ICollisionHandler {
    std::vector<std::string> events;
    // Trigger and collision stays share this count.
    int stays = 0;
    // This flag and the next act inside OnTriggerEnter, while the world is still sending
    // callbacks.
    bool destroyOnEnter = false;
    bool disableColliderOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter:" + other.GetObject().Name());
        if (destroyOnEnter) {
            // The object lives until RunDestroys, so the rest of this callback may still use it.
            GetObject().Destroy();
        }
        if (disableColliderOnEnter) {
            GetObject().Get<Collider>()->SetEnabled(false);
        }
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit:" + other.GetObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit:" + collision.collider->GetObject().Name());
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        events.push_back("unhit:" + collision.collider->GetObject().Name());
    }
    // Taken from the latest collision enter, pointing from the other collider towards this object.
    // It is zero until there is one.
    vec3 normal{0.0f};
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeCurrent(); }

    // Makes a collider without a body, which stays where its transform puts it; tests that want it
    // to fall add a Rigidbody. size is the full edge lengths, not half of them.
    Object& Box(const std::string& name, vec3 position, bool trigger = false, vec3 size = vec3(1.0f)) {
        Object& object = scene.CreateObject(name);
        object.SetPosition(position);
        object.Add<BoxCollider>(BoxColliderSettings{.size = size, .isTrigger = trigger});
        return object;
    }

    // Always has a body, dynamic unless the settings say otherwise. With a radius of 0.5 it rests
    // at y = 0.5 on ground whose top is at 0.
    Object& Ball(const std::string& name, vec3 position, RigidbodySettings body = {}) {
        Object& object = scene.CreateObject(name);
        object.SetPosition(position);
        object.Add<SphereCollider>(SphereColliderSettings{.radius = 0.5f});
        object.Add<Rigidbody>(body);
        return object;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step();
        }
    }

    // The scene must stand before the world: members are built in this order and destroyed in
    // reverse, so the world goes while its scene still exists.
    Scene scene;
    PhysicsWorld world{scene};
};

TEST_F(PhysicsTest, TriggerSeesAColliderMovedByItsTransformEnterStayExit) {
    Object& gate = Box("Gate", vec3(0.0f), true);
    ContactLog& log = gate.Add<ContactLog>();
    // A kinematic body carried by a tween: the transform moves, physics follows.
    Object& cart = Ball("Cart", vec3(-3.0f, 0.0f, 0.0f), {.isKinematic = true});
    for (int step = 0; step <= 60; ++step) {
        // Runs from x = -3 to 3 in steps of 0.1 m, in through one side of the gate and out through
        // the other. Worked out from the step number, so rounding does not add up.
        cart.SetPosition(vec3(-3.0f + 0.1f * static_cast<float>(step), 0.0f, 0.0f));
        world.Step();
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter:Cart", "exit:Cart"}));
    // Touching from x = -1 to x = 1 (half sizes 0.5 + 0.5): about 20 steps, the first of them an enter.
    EXPECT_GE(log.stays, 17);
    // A range rather than one number, since rounding at the two edges may add or drop a step.
    EXPECT_LE(log.stays, 21);
}

TEST_F(PhysicsTest, TriggersMeetCollidersWithoutAnyBody) {
    Object& zone = Box("Zone", vec3(0.0f), true);
    ContactLog& log = zone.Add<ContactLog>();
    Object& prop = Box("Prop", vec3(5.0f, 0.0f, 0.0f));
    world.Step();
    // Half a metre between the centres makes two unit boxes overlap by half a metre; at 5 m there
    // are 4 m between their faces.
    prop.SetPosition(vec3(0.5f, 0.0f, 0.0f));
    world.Step();
    prop.SetPosition(vec3(5.0f, 0.0f, 0.0f));
    world.Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter:Prop", "exit:Prop"}));
}

TEST_F(PhysicsTest, FallingBodyLandsWritesItsPoseBackAndReportsTheCollision) {
    // A height of 1 m centred at -0.5 puts the top at y = 0.
    Object& ground = Box("Ground", vec3(0.0f, -0.5f, 0.0f), false, vec3(10.0f, 1.0f, 10.0f));
    ContactLog& groundLog = ground.Add<ContactLog>();
    Object& ball = Ball("Ball", vec3(0.0f, 3.0f, 0.0f));
    ContactLog& ballLog = ball.Add<ContactLog>();
    Steps(150);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
    // The contact lasts once made: one hit in 150 steps, with no unhit and no second hit from a
    // bounce.
    EXPECT_EQ(ballLog.events, (std::vector<std::string>{"hit:Ground"}));
    EXPECT_EQ(groundLog.events, (std::vector<std::string>{"hit:Ball"}));
    EXPECT_GT(ballLog.normal.y, 0.9f);  // from the ground towards the ball
    // The two sides of a contact get opposite normals, each pointing to its own object.
    EXPECT_LT(groundLog.normal.y, -0.9f);
}

TEST_F(PhysicsTest, LayerMatrixKeepsLayersApartForContactsAndTriggers) {
    constexpr int kGhostLayer = 9;
    Object& ground = Box("Ground", vec3(0.0f, -0.5f, 0.0f), false, vec3(10.0f, 1.0f, 10.0f));
    Object& zone = Box("Zone", vec3(3.0f, 2.0f, 0.0f), true);
    ContactLog& zoneLog = zone.Add<ContactLog>();
    Object& ghost = Ball("Ghost", vec3(0.0f, 2.0f, 0.0f));
    ghost.SetLayer(kGhostLayer);
    world.SetLayerCollision(kGhostLayer, ground.Layer(), false);
    // Set as ghost against ground and read the other way round: the order of the two layers does
    // not matter.
    EXPECT_FALSE(world.LayersCollide(0, kGhostLayer));
    EXPECT_TRUE(world.LayersCollide(kGhostLayer, kGhostLayer));
    // One second of falling is about 4.9 m, which takes the ghost from y = 2 to well below the
    // ground's bottom at -1.
    Steps(50);
    EXPECT_LT(ghost.Position().y, -1.0f);  // fell through the ground
    // Kinematic from here on, so that it stays in the zone where it is put instead of falling
    // through.
    ghost.Get<Rigidbody>()->SetKinematic(true);
    ghost.SetPosition(vec3(3.0f, 2.0f, 0.0f));
    Steps(2);
    EXPECT_TRUE(zoneLog.events.empty());
    world.SetLayerCollision(kGhostLayer, 0, true);
    // Taken out for a step and then put back, so the enter comes from a fresh meeting and not from
    // changing the matrix during an overlap.
    ghost.SetPosition(vec3(20.0f, 2.0f, 0.0f));
    world.Step();
    ghost.SetPosition(vec3(3.0f, 2.0f, 0.0f));
    world.Step();
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter:Ghost"}));
}

// Bodies kept apart pass through each other, whether kept apart before they met or while resting on one
// another, and still land on everything else.
TEST_F(PhysicsTest, BodiesKeptApartPassThroughEachOtherAndMeetTheRest) {
    Box("Ground", vec3(0.0f, -0.5f, 0.0f), false, vec3(10.0f, 1.0f, 10.0f));
    // The return type has to be written out: without it the lambda would return an Object by
    // value, not a reference to the one in the scene.
    const auto crate = [&](const std::string& name, float height) -> Object& {
        Object& object = Box(name, vec3(0.0f, height, 0.0f));
        object.Add<Rigidbody>();
        return object;
    };
    // Placed in contact from the start: Low on the ground, and High on top of Low.
    Object& low = crate("Low", 0.5f);
    Object& high = crate("High", 1.5f);
    Steps(50);
    EXPECT_NEAR(high.Position().y, 1.5f, 0.02f);  // stacked
    // The pair is touching at this moment, so the contact that holds High up has to go as well.
    world.IgnoreCollision(*high.Get<Rigidbody>(), *low.Get<Rigidbody>());
    Object& dropped = crate("Dropped", 4.0f);
    // Here the pair is kept apart before it ever meets.
    world.IgnoreCollision(*dropped.Get<Rigidbody>(), *low.Get<Rigidbody>());
    ContactLog& droppedLog = dropped.Add<ContactLog>();
    Steps(100);
    EXPECT_NEAR(high.Position().y, 0.5f, 0.02f);  // sank through Low onto the ground
    EXPECT_NEAR(low.Position().y, 0.5f, 0.02f);
    // Dropped fell through Low, and landed on High, which it still meets.
    EXPECT_NEAR(dropped.Position().y, 1.5f, 0.05f);
    // Low is missing because the pair is ignored, and Ground because High stops the crate first.
    EXPECT_EQ(droppedLog.events, (std::vector<std::string>{"hit:High"}));
}

// A rule lasts while its object is enabled, and a destroyed object leaves the matrix as it found it, so one
// mini-game's rule cannot reach the games after it.
TEST_F(PhysicsTest, LayerCollisionRuleHoldsWhileEnabledAndIsUndoneAfter) {
    constexpr int kHull = 21;
    constexpr int kKept = 4;
    world.SetLayerCollision(kHull, kKept, false);  // set before the rule: must stay so
    Object& level = scene.CreateObject("Level");
    // kAllLayers includes the layer itself, so hull against hull is turned off too.
    level.Add<LayerCollisionRule>(LayerCollisionRuleSettings{.layer = kHull, .with = kAllLayers, .collide = false});
    EXPECT_FALSE(world.LayersCollide(kHull, 0));
    EXPECT_FALSE(world.LayersCollide(kHull, kHull));
    // Takes effect at once, with no step: the matrix is read again on the next line.
    level.SetActive(false);
    EXPECT_TRUE(world.LayersCollide(kHull, 0));
    level.SetActive(true);
    EXPECT_FALSE(world.LayersCollide(kHull, 0));
    level.Destroy();
    // Destroy alone has not ended the object; its rule is undone at the latest here.
    scene.RunDestroys();
    EXPECT_TRUE(world.LayersCollide(kHull, 0));
    EXPECT_TRUE(world.LayersCollide(kHull, kHull));
    // Undoing the rule by setting all its pairs to collide would turn this one on. It has to put
    // back what it found.
    EXPECT_FALSE(world.LayersCollide(kHull, kKept));
}

TEST_F(PhysicsTest, RaysSeeTransformsMovedSinceTheLastStepAndHonourMasks) {
    Object& target = Box("Target", vec3(0.0f, 0.0f, 10.0f));
    world.Step();
    // Time stands still: no step, only the transform moves.
    target.SetPosition(vec3(5.0f, 0.0f, 10.0f));
    const Ray ray{vec3(5.0f, 0.0f, 0.0f), kForward};
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(ray, hit));
    EXPECT_EQ(hit.GetObject(), &target);
    // The near face is at z = 10 - 0.5 = 9.5, and its normal points back at the ray's start.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The ray ends at 5 m, short of the face at 9.5.
    EXPECT_FALSE(world.Raycast(ray, hit, 5.0f));
    target.SetLayer(4);
    // A mask has one bit for each layer, so this one lets through all layers but 4. The query sees
    // the new layer without a step.
    EXPECT_FALSE(world.Raycast(ray, hit, kUnlimited, ~(1u << 4)));
    EXPECT_TRUE(world.Raycast(ray, hit, kUnlimited, 1u << 4));
}

TEST_F(PhysicsTest, RaycastAllIsNearestFirstAndCanSkipTriggers) {
    // Made before the nearer box, so the sorted result cannot simply be the order of creation.
    Box("Far", vec3(0.0f, 0.0f, 8.0f));
    Box("Near", vec3(0.0f, 0.0f, 3.0f), true);
    const Ray ray{vec3(0.0f), kForward};
    const auto hits = world.RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].GetObject()->Name(), "Near");
    EXPECT_EQ(hits[1].GetObject()->Name(), "Far");
    RaycastHit hit;
    // With triggers ignored, the ray passes through Near and goes on to the solid box behind it.
    ASSERT_TRUE(world.Raycast(ray, hit, kUnlimited, kAllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.GetObject()->Name(), "Far");
}

TEST_F(PhysicsTest, OverlapQueriesFindCollidersInsideTheVolume) {
    Box("A", vec3(0.0f));
    Box("B", vec3(3.0f, 0.0f, 0.0f));
    Object& popcorn = Ball("Popcorn", vec3(0.0f, 3.0f, 0.0f), {.isKinematic = true});
    popcorn.SetLayer(8);
    // The names are compared as a list, so the checks also fix the order in which colliders are
    // returned.
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (Collider* collider : found) {
            result.push_back(collider->GetObject().Name());
        }
        return result;
    };
    // The sphere spans x = 0.3 to 2.7 and so reaches A's face at 0.5 and B's at 2.5. With a radius
    // of 0.5 it spans 1 to 2 and fits between them.
    EXPECT_EQ(names(world.OverlapSphere(vec3(1.5f, 0.0f, 0.0f), 1.2f)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names(world.OverlapSphere(vec3(1.5f, 0.0f, 0.0f), 0.5f)), std::vector<std::string>{});
    // The second argument is half sizes: y runs from 0.4 to 3.6, over A's top at 0.5 and the ball
    // at 3. As full sizes it would span 1.2 to 2.8 and find neither.
    EXPECT_EQ(names(world.OverlapBox(vec3(0.0f, 2.0f, 0.0f), vec3(0.6f, 1.6f, 0.6f))),
              (std::vector<std::string>{"A", "Popcorn"}));
    // The quaternion is w, x, y, z, so this is no turn; the mask keeps only layer 8, where Popcorn
    // is.
    EXPECT_EQ(names(world.OverlapBox(vec3(0.0f, 2.0f, 0.0f), vec3(0.6f, 1.6f, 0.6f), quat(1, 0, 0, 0), 1u << 8)),
              std::vector<std::string>{"Popcorn"});
    // CheckBox answers whether OverlapBox would find anything.
    EXPECT_TRUE(world.CheckBox(vec3(0.0f, 2.0f, 0.0f), vec3(0.6f, 1.6f, 0.6f)));
    EXPECT_TRUE(world.CheckBox(vec3(0.0f, 3.0f, 0.0f), vec3(0.2f), quat(1, 0, 0, 0), 1u << 8));
    // A fills this place, but the mask leaves only Popcorn's layer to be found.
    EXPECT_FALSE(world.CheckBox(vec3(0.0f, 0.0f, 0.0f), vec3(0.2f), quat(1, 0, 0, 0), 1u << 8));
    EXPECT_FALSE(world.CheckBox(vec3(1.5f, 0.0f, 0.0f), vec3(0.2f)));
}

// Queries see each body where the last step left it, several in a row too, and after a move by its transform.
TEST_F(PhysicsTest, QueriesAfterAStepFindTheBodiesWhereTheStepLeftThem) {
    Object& ball = Ball("Ball", vec3(0.0f), {.useGravity = false});
    ball.Get<SphereCollider>()->SetRadius(0.05f);
    ball.Get<Rigidbody>()->SetVelocity(vec3(10.0f, 0.0f, 0.0f));  // 0.2 m a step, four radii
    const vec3 probe(0.05f);
    for (int step = 1; step <= 5; ++step) {
        world.Step();
        const vec3 at = ball.Position();
        ASSERT_NEAR(at.x, 0.2f * static_cast<float>(step), 0.01f);
        EXPECT_TRUE(world.CheckBox(at, probe)) << "step " << step;
        // Ball and probe reach 0.05 m each, so at 0.2 m behind they are clear of each other. A hit
        // here would mean that the query still saw the pose of the step before.
        EXPECT_FALSE(world.CheckBox(at - vec3(0.2f, 0.0f, 0.0f), probe)) << "step " << step;
        // The first question again, after one that found nothing, since an earlier query must not
        // change what a later one sees.
        EXPECT_TRUE(world.CheckBox(at, probe)) << "step " << step;
    }
    ball.SetPosition(vec3(0.0f, 5.0f, 0.0f));
    EXPECT_TRUE(world.CheckBox(vec3(0.0f, 5.0f, 0.0f), probe));
    // Where the fifth step left the ball: 5 x 0.2 = 1 m. Moving it by its transform must empty
    // this place without a step.
    EXPECT_FALSE(world.CheckBox(vec3(1.0f, 0.0f, 0.0f), probe));
}

// A ball that grows on the ground, as popcorn does: it stands on its new radius, and a crate on it rides up.
TEST_F(PhysicsTest, AGrowingBallRisesOnTheGroundAndLiftsWhatRestsOnIt) {
    Box("Ground", vec3(0.0f, -0.5f, 0.0f), false, vec3(20.0f, 1.0f, 20.0f));
    // Without turning, the ball cannot roll out from under the crate while it grows.
    Object& ball = Ball("Ball", vec3(0.0f, 0.5f, 0.0f), {.constraints = kFreezeRotation});
    // The crate's centre is 0.25 above the ball's top: 0.5 + 0.5 + 0.25 = 1.25, so it starts at
    // rest.
    Object& crate = Box("Crate", vec3(0.0f, 1.25f, 0.0f), false, vec3(0.5f));
    crate.Add<Rigidbody>(RigidbodySettings{.mass = 0.1f, .constraints = kFreezeRotation});
    Steps(50);
    ASSERT_NEAR(ball.Position().y, 0.5f, 0.05f);
    constexpr int kGrowSteps = 25;
    for (int step = 1; step <= kGrowSteps; ++step) {
        // The scale goes from 1 to 2 in half a second, so the radius goes from 0.5 to 1 a little
        // at a time and what lies on the ball is pushed up gradually.
        ball.SetLocalScale(vec3(1.0f + static_cast<float>(step) / kGrowSteps));
        world.Step();
    }
    Steps(100);
    EXPECT_NEAR(ball.Position().y, 1.0f, 0.05f);
    // The ball now reaches up to 2 m, and half the crate is 0.25 more.
    EXPECT_NEAR(crate.Position().y, 2.25f, 0.08f);
    RaycastHit hit;
    // Level with the ball's new centre, from 3 m away: the surface at x = 1 is 2 m off, so queries
    // use the grown radius too.
    ASSERT_TRUE(world.Raycast({vec3(3.0f, 1.0f, 0.0f), -kRight}, hit));
    EXPECT_EQ(hit.GetObject(), &ball);
    EXPECT_NEAR(hit.distance, 2.0f, 0.05f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBodyAndAreReportedThemselves) {
    Object& ground = Box("Ground", vec3(0.0f, -0.5f, 0.0f), false, vec3(20.0f, 1.0f, 20.0f));
    Object& sensor = Box("Sensor", vec3(4.0f, 1.0f, 0.0f), true, vec3(1.0f, 1.0f, 1.0f));
    ContactLog& sensorLog = sensor.Add<ContactLog>();
    Object& boat = scene.CreateObject("Boat");
    boat.SetPosition(vec3(0.0f, 1.0f, 0.0f));
    Rigidbody& body = boat.Add<Rigidbody>(RigidbodySettings{.useGravity = false, .constraints = kFreezeRotation});
    // Neither child has a body of its own, so both belong to the boat's and move rigidly with it.
    Object& hull = boat.AddChild("Hull");
    hull.Add<BoxCollider>(BoxColliderSettings{.size = vec3(1.0f, 0.2f, 1.0f)});
    Object& bow = boat.AddChild("Bow");
    bow.SetLocalPosition(vec3(1.0f, 0.0f, 0.0f));
    bow.Add<SphereCollider>(SphereColliderSettings{.radius = 0.3f});
    EXPECT_EQ(hull.Get<Collider>()->AttachedRigidbody(), &body);
    EXPECT_EQ(bow.Get<Collider>()->AttachedRigidbody(), &body);
    body.SetVelocity(vec3(2.0f, 0.0f, 0.0f));
    Steps(50);
    EXPECT_NEAR(boat.Position().x, 2.0f, 0.05f);
    EXPECT_NEAR(bow.Position().x, 3.0f, 0.05f);
    // The bow is at x = 3 and reaches 3.3, while the sensor begins at 4 - 0.5 = 3.5.
    EXPECT_TRUE(sensorLog.events.empty());
    Steps(25);
    ASSERT_FALSE(sensorLog.events.empty());
    // After another metre the bow is in the middle of the sensor. The callback names the child
    // that holds the collider, not the boat that holds the body.
    EXPECT_EQ(sensorLog.events.front(), "enter:Bow");
    (void)ground;
}

// Colliders, solid and trigger, belong to the nearest body above them; when that body goes they pass to
// the next one up, and contacts name that body.
TEST_F(PhysicsTest, CollidersPassToTheNextBodyUpWhenTheirOwnGoes) {
    Object& cart = scene.CreateObject("Cart");
    Rigidbody& outer = cart.Add<Rigidbody>(RigidbodySettings{.useGravity = false});
    Object& seat = cart.AddChild("Seat");
    Rigidbody& inner = seat.Add<Rigidbody>(RigidbodySettings{.useGravity = false});
    Object& sensor = seat.AddChild("Sensor");
    Collider& trigger = sensor.Add<SphereCollider>(SphereColliderSettings{.radius = 0.5f, .isTrigger = true});
    Object& cushion = seat.AddChild("Cushion");
    Collider& solid = cushion.Add<SphereCollider>(SphereColliderSettings{.radius = 0.2f});
    EXPECT_EQ(trigger.AttachedRigidbody(), &inner);
    EXPECT_EQ(solid.AttachedRigidbody(), &inner);
    // Disabling the component is enough: the next lines see the change with neither a step nor the
    // object destroyed.
    inner.SetEnabled(false);
    EXPECT_EQ(trigger.AttachedRigidbody(), &outer);
    EXPECT_EQ(solid.AttachedRigidbody(), &outer);
    outer.SetEnabled(false);
    // With no enabled body left above them, the colliders count as having none.
    EXPECT_EQ(trigger.AttachedRigidbody(), nullptr);
    EXPECT_EQ(solid.AttachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, PausedScopeFreezesItsBodiesAndResumesTheirMotion) {
    Object& root = scene.CreateObject("MiniGame");
    const ScopeId scope = Scopes::Create();
    root.SetScope(scope);
    Object& ball = Ball("Ball", vec3(0.0f, 10.0f, 0.0f), {.useGravity = false});
    // The ball was made outside the scope, and having the root as its parent is what brings it
    // under the pause.
    ball.SetParent(&root);
    Rigidbody& body = *ball.Get<Rigidbody>();
    body.SetVelocity(vec3(1.0f, 0.0f, 0.0f));
    Steps(10);
    const float before = ball.Position().x;
    Scopes::SetPaused(scope, true);
    Steps(25);
    // Compared without a tolerance of its own: a paused body must not creep, even by a little.
    EXPECT_FLOAT_EQ(ball.Position().x, before);
    // The velocity is kept, not zeroed, so the body can go on as before.
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-4f);
    Scopes::SetPaused(scope, false);
    Steps(10);
    // Ten steps at 1 m/s are 0.2 m. The paused steps add nothing and are not made up for later.
    EXPECT_NEAR(ball.Position().x, before + 10.0f / 50.0f, 1e-3f);
    Scopes::Release(scope);
}

TEST_F(PhysicsTest, HandlersMayDestroyOrDisableTheirOwnColliderMidCallback) {
    // The walker starts inside the mine, and the door is far enough away to be met separately.
    Object& mine = Box("Mine", vec3(0.0f), true);
    ContactLog& mineLog = mine.Add<ContactLog>();
    mineLog.destroyOnEnter = true;
    Object& door = Box("Door", vec3(10.0f, 0.0f, 0.0f), true);
    ContactLog& doorLog = door.Add<ContactLog>();
    doorLog.disableColliderOnEnter = true;
    Object& walker = Ball("Walker", vec3(0.0f), {.isKinematic = true});
    ContactLog& walkerLog = walker.Add<ContactLog>();
    // The mine asks to be destroyed in its own callback, and the walker must still hear its enter.
    world.Step();
    EXPECT_EQ(mineLog.events, (std::vector<std::string>{"enter:Walker"}));
    // The mine has to be gone before the next step, or leaving it would be reported as an exit.
    scene.RunDestroys();
    walker.SetPosition(vec3(10.0f, 0.0f, 0.0f));
    // The door switches off its collider during this step's callbacks, and the step after gives
    // the exits time to reach both sides.
    world.Step();
    world.Step();
    // The mine ended: no exit can name it. The door's collider only left the world: both sides hear the exit.
    EXPECT_EQ(walkerLog.events, (std::vector<std::string>{"enter:Mine", "enter:Door", "exit:Door"}));
    EXPECT_EQ(doorLog.events, (std::vector<std::string>{"enter:Walker", "exit:Walker"}));
}

TEST_F(PhysicsTest, ForcesImpulsesGravityScaleAndAxisLocks) {
    Object& pushed = Ball("Pushed", vec3(0.0f), {.mass = 2.0f, .useGravity = false});
    Object& kicked = Ball("Kicked", vec3(10.0f, 0.0f, 0.0f), {.mass = 2.0f, .useGravity = false});
    Object& light = Ball("Light", vec3(20.0f, 0.0f, 0.0f), {.gravityScale = 0.5f});
    Object& rail = Ball("Rail", vec3(30.0f, 0.0f, 0.0f), {.useGravity = false, .constraints = kFreezePositionY});
    pushed.Get<Rigidbody>()->AddForce(vec3(4.0f, 0.0f, 0.0f));  // 2 m/s² for one step
    // An impulse is divided by the mass and added to the velocity straight away: 4 / 2 = 2 m/s.
    // VelocityChange on the next line does not take the mass into account.
    kicked.Get<Rigidbody>()->AddForce(vec3(4.0f, 0.0f, 0.0f), ForceMode::Impulse);
    rail.Get<Rigidbody>()->AddForce(vec3(1.0f, 1.0f, 0.0f), ForceMode::VelocityChange);
    EXPECT_NEAR(kicked.Get<Rigidbody>()->Velocity().x, 2.0f, 1e-5f);  // at once
    world.Step();
    // A plain force waits for the step and acts for its length: 4 / 2 / 50 = 0.04 m/s.
    EXPECT_NEAR(pushed.Get<Rigidbody>()->Velocity().x, 2.0f / 50.0f, 1e-5f);
    EXPECT_NEAR(light.Get<Rigidbody>()->Velocity().y, -9.81f * 0.5f / 50.0f, 1e-4f);
    EXPECT_NEAR(rail.Get<Rigidbody>()->Velocity().x, 1.0f, 1e-5f);
    // The push gave x and y the same speed; the locked axis lost its share.
    EXPECT_FLOAT_EQ(rail.Get<Rigidbody>()->Velocity().y, 0.0f);
    world.SetGravity(vec3(0.0f, -19.62f, 0.0f));
    world.Step();
    // One step at normal gravity and one at double make 1 + 2 = 3 times the first step's speed.
    EXPECT_NEAR(light.Get<Rigidbody>()->Velocity().y, -9.81f * 0.5f / 50.0f * 3.0f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    Object& paddle = Ball("Paddle", vec3(-2.0f, 0.0f, 0.0f), {.isKinematic = true});
    Object& puck = Ball("Puck", vec3(0.0f), {.useGravity = false});
    // The spheres touch when their centres are 1 m apart, which is at step 25 with the paddle at x
    // = -1. The last 15 steps do the pushing.
    for (int step = 1; step <= 40; ++step) {
        paddle.SetPosition(vec3(-2.0f + 0.04f * static_cast<float>(step), 0.0f, 0.0f));  // 2 m/s
        world.Step();
    }
    // The paddle's 2 m/s is never set anywhere; the world has to work it out from the moves of the
    // transform. Treated as jumps from place to place, they would not pass that speed on.
    EXPECT_GT(puck.Get<Rigidbody>()->Velocity().x, 1.5f);
    EXPECT_GT(puck.Position().x, 0.1f);
    EXPECT_FLOAT_EQ(paddle.Position().x, -0.4f);  // the kinematic body went only where it was put
}

// Bodies lying on colliders without a body fall asleep, also on one that was moved and then stood still; on a
// kinematic body they stay awake, as it may be moved at any time.
TEST_F(PhysicsTest, BodiesFallAsleepOnCollidersAtRestAndStayAwakeOnKinematicOnes) {
    constexpr int kFourSeconds = 200;
    Box("Ground", vec3(0.0f, -0.5f, 0.0f), false, vec3(4.0f, 1.0f, 4.0f));
    Object& shelf = Box("Shelf", vec3(10.0f, -0.5f, 0.0f), false, vec3(4.0f, 1.0f, 4.0f));
    Object& cart = Box("Cart", vec3(-10.0f, -0.5f, 0.0f), false, vec3(4.0f, 1.0f, 4.0f));
    // A body that is never moved in this test: being kinematic is enough to keep the ball on it
    // awake.
    cart.Add<Rigidbody>(RigidbodySettings{.isKinematic = true});
    Object& onGround = Ball("OnGround", vec3(0.0f, 0.5f, 0.0f));
    Object& onShelf = Ball("OnShelf", vec3(10.0f, 0.5f, 0.0f));
    Object& onCart = Ball("OnCart", vec3(-10.0f, 0.5f, 0.0f));
    for (int step = 0; step < 25; ++step) {
        shelf.SetPosition(vec3(10.0f, -0.5f + 0.01f * static_cast<float>(step), 0.0f));  // lifted, then left
        world.Step();
    }
    Steps(kFourSeconds);
    EXPECT_TRUE(onGround.Get<Rigidbody>()->IsSleeping());
    EXPECT_TRUE(onShelf.Get<Rigidbody>()->IsSleeping());
    // Exactly zero: a sleeping body keeps no leftover drift.
    EXPECT_EQ(onGround.Get<Rigidbody>()->Velocity(), vec3(0.0f));
    // The last lift is 24 x 0.01 = 0.24 m, and the ball rode up with the shelf from 0.5 to 0.74.
    EXPECT_NEAR(onShelf.Position().y, 0.74f, 0.02f);
    EXPECT_FALSE(onCart.Get<Rigidbody>()->IsSleeping());
}

// Whatever a sleeping body lies on wakes it when it moves, changes or goes: it must not be left in the air or
// inside the collider.
TEST_F(PhysicsTest, ABodyAsleepOnAColliderWakesWhenTheColliderMovesChangesOrGoes) {
    constexpr int kSecond = 50;
    constexpr float kRestHeight = 0.5f;  // the ball's centre on the ground, metres
    // One way of disturbing the ground under a sleeping ball. change runs at each step for as long
    // as the ground exists.
    struct Case {
        const char* what;
        std::function<void(Object& ground, int step)> change;  // at each step of the second after
        float rise;  // metres risen at least; negative: fallen at least so far
    };
    // The limits leave some room around the expected result. Lifting goes 50 x 0.01 = 0.5 m up.
    // Shrinking to 0.2 m lowers the top from 0 to -0.4. Without ground, a second of falling is
    // about 4.9 m. The sliding ground moves at 5 m/s, so its edge, 2 m out, passes the ball's
    // starting place after 20 steps, and the fall begins later than in the last two cases.
    const std::vector<Case> cases{
        {"slid away", [](Object& ground, int step) { ground.SetPosition(vec3(0.1f * step, -0.5f, 0.0f)); }, -1.0f},
        {"lifted", [](Object& ground, int step) { ground.SetPosition(vec3(0.0f, -0.5f + 0.01f * step, 0.0f)); }, 0.45f},
        {"shrunk", [](Object& ground, int) { ground.Get<BoxCollider>()->SetSize(vec3(4.0f, 0.2f, 4.0f)); }, -0.35f},
        {"disabled", [](Object& ground, int) { ground.SetActive(false); }, -2.0f},
        {"destroyed", [](Object& ground, int) { ground.Destroy(); }, -2.0f},
    };
    for (const Case& each : cases) {
        Scene caseScene;
        PhysicsWorld caseWorld(caseScene);
        Object& ground = caseScene.CreateObject("Ground");
        ground.SetPosition(vec3(0.0f, -0.5f, 0.0f));
        ground.Add<BoxCollider>(BoxColliderSettings{.size = vec3(4.0f, 1.0f, 4.0f)});
        Object& ball = caseScene.CreateObject("Ball");
        ball.SetPosition(vec3(0.0f, kRestHeight, 0.0f));
        ball.Add<SphereCollider>(SphereColliderSettings{.radius = 0.5f});
        auto& body = ball.Add<Rigidbody>();
        // Stops at the first step that finds the ball asleep, and gives up after four seconds.
        for (int step = 0; step < 4 * kSecond && !body.IsSleeping(); ++step) {
            caseWorld.Step();
        }
        // Without this, a case could succeed with a ball that had never slept and so had no need
        // to be woken.
        ASSERT_TRUE(body.IsSleeping()) << each.what;
        // Gives null once the object is gone. In the destroyed case that is after the first
        // RunDestroys, and a plain reference would dangle in the steps that follow.
        const Ref<Object> held = ground;
        for (int step = 1; step <= kSecond; ++step) {
            if (Object* stillThere = held.Get()) {
                each.change(*stillThere, step);
            }
            // Before the step, so that the step already runs without a destroyed ground.
            caseScene.RunDestroys();
            caseWorld.Step();
        }
        const float rise = ball.Position().y - kRestHeight;
        // The sign picks the direction: a negative limit is a fall that must go deeper, a positive
        // one a rise that must go higher.
        if (each.rise < 0.0f) {
            EXPECT_LT(rise, each.rise) << each.what;
        } else {
            EXPECT_GT(rise, each.rise) << each.what;
        }
    }
}

TEST_F(PhysicsTest, ConstantForceActsEveryStep) {
    Object& balloon = Ball("Balloon", vec3(0.0f), {.useGravity = false});
    balloon.Add<ConstantForce>().force = vec3(0.0f, 1.0f, 0.0f);
    Steps(50);
    // 1 N for fifty steps, or one second, gives 1 m/s on a default body of 1 kg. Unlike AddForce,
    // which lasts for one step, the component goes on pushing.
    EXPECT_NEAR(balloon.Get<Rigidbody>()->Velocity().y, 1.0f, 1e-3f);
}

// The same scene and the same calls give the same result, bit for bit.
TEST(PhysicsDeterminism, TwoRunsOfTheSameSceneAgree) {
    // Builds scene, world and objects anew, so that nothing can pass from one run to the next
    // except through state outside them.
    auto run = [] {
        Scene scene;
        PhysicsWorld world(scene);
        Object& ground = scene.CreateObject("Ground");
        ground.Add<BoxCollider>(BoxColliderSettings{.size = vec3(20.0f, 1.0f, 20.0f)});
        std::vector<Object*> balls;
        for (int i = 0; i < 8; ++i) {
            Object& ball = scene.CreateObject("Ball");
            // The small sideways shifts make the balls land off centre and knock one another
            // about, so a difference in the order of contacts would show up in the result.
            ball.SetPosition(vec3(0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.1f * i));
            ball.Add<SphereCollider>();
            ball.Add<Rigidbody>();
            balls.push_back(&ball);
        }
        for (int step = 0; step < 200; ++step) {
            world.Step();
        }
        std::vector<float> result;
        for (Object* ball : balls) {
            result.push_back(ball->Position().x);
            result.push_back(ball->Position().y);
            result.push_back(ball->Position().z);
        }
        return result;
    };
    // Compares the floats exactly. A tolerance would hide the small differences this test looks
    // for.
    EXPECT_EQ(run(), run());
}

// A world where nothing moves steps without the library's step, and must end where a full step would have
// left it: the same contacts on and on, and the same pile when bodies come later, bit for bit. The control
// run re-places the gate every still step, which makes each step a full one.
TEST(PhysicsStillWorld, StandingStillChangesNothingThatComesAfter) {
    // What the two runs are compared by: the final pile, the gate's stays, and whether the paddle
    // kept any speed.
    struct Outcome {
        std::vector<float> poses;
        int gateStays = 0;
        vec3 paddleVelocity{0.0f};
    };
    auto run = [](bool forceFullSteps) {
        Scene scene;
        scene.MakeCurrent();
        PhysicsWorld world(scene);
        // A floor of tiles, so that the broad phase has a tree to keep and a ball meets several tiles at once.
        for (int x = -3; x <= 3; ++x) {
            for (int z = -3; z <= 3; ++z) {
                Object& tile = scene.CreateObject("Tile");
                tile.SetPosition(vec3(static_cast<float>(x), -0.5f, static_cast<float>(z)));
                tile.Add<BoxCollider>();
            }
        }
        Object& gate = scene.CreateObject("Gate");
        // Overlaps the tiles below it and the paddle inside it from the start, so contacts are
        // going on while nothing moves.
        gate.Add<BoxCollider>(BoxColliderSettings{.size = vec3(2.0f), .isTrigger = true});
        ContactLog& log = gate.Add<ContactLog>();
        Object& paddle = scene.CreateObject("Paddle");
        paddle.Add<SphereCollider>();
        auto& paddleBody = paddle.Add<Rigidbody>(RigidbodySettings{.isKinematic = true});
        const auto still = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                if (forceFullSteps) {
                    // The same place again: nothing really moves, but being set counts as a change
                    // to the world.
                    gate.SetPosition(gate.Position());
                }
                world.Step();
            }
        };
        // Still steps before and after the paddle's one move, so the world has to go from standing
        // still to moving and back.
        still(30);
        paddle.SetPosition(vec3(0.5f, 0.0f, 0.0f));  // once: its velocity goes back to zero after
        still(30);
        Outcome outcome;
        // Read before the balls come: 30 steps after the single move, the speed that move gave the
        // paddle must be gone.
        outcome.paddleVelocity = paddleBody.Velocity();
        std::vector<Object*> balls;
        for (int i = 0; i < 24; ++i) {
            Object& ball = scene.CreateObject("Ball");
            // x repeats every 5 balls and z every 7, so no two of the 24 share a column, and the
            // pile falls over in an uneven way.
            const float x = 0.5f * static_cast<float>(i % 5) - 1.0f;
            ball.SetPosition(vec3(x, 1.0f + 0.6f * static_cast<float>(i), 0.13f * static_cast<float>(i % 7) - 0.4f));
            ball.Add<SphereCollider>(SphereColliderSettings{.radius = 0.3f});
            ball.Add<Rigidbody>();
            balls.push_back(&ball);
        }
        // Plain steps in both runs, so any difference in the pile must come from the still steps
        // before it.
        for (int step = 0; step < 200; ++step) {
            world.Step();
        }
        for (Object* ball : balls) {
            for (int axis = 0; axis < 3; ++axis) {
                outcome.poses.push_back(ball->Position()[axis]);
            }
        }
        outcome.gateStays = log.stays;
        return outcome;
    };
    const Outcome full = run(true);
    const Outcome still = run(false);
    EXPECT_EQ(full.poses, still.poses);
    EXPECT_EQ(full.gateStays, still.gateStays);
    EXPECT_GE(still.gateStays, 200);  // the gate held the ground and the paddle throughout
    EXPECT_EQ(full.paddleVelocity, still.paddleVelocity);
    // The comparison above would also hold if both runs were wrong in the same way, so the value
    // itself is checked as well.
    EXPECT_EQ(still.paddleVelocity, vec3(0.0f));
}

// Layers are read at every step, also while the world stands still.
TEST_F(PhysicsTest, AStillTriggerLetsGoOfAColliderWhoseLayerNoLongerMeetsIt) {
    constexpr int kApartLayer = 12;
    Object& zone = Box("Zone", vec3(0.0f), true);
    ContactLog& log = zone.Add<ContactLog>();
    Object& prop = Box("Prop", vec3(0.5f, 0.0f, 0.0f));
    world.SetLayerCollision(kApartLayer, zone.Layer(), false);
    Steps(10);
    // The first of the ten steps is the enter, and the other nine are stays.
    EXPECT_EQ(log.stays, 9);
    // Only the layer changes. Nothing moves, so a world that watched for movement alone would keep
    // the contact.
    prop.SetLayer(kApartLayer);
    world.Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter:Prop", "exit:Prop"}));
}

}  // namespace
}  // namespace jv
