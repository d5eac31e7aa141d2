/*
 * Runs a QueueCut level by hand on a fixed clock. SetUp clears the engine's global state and makes
 * the scene current, Build assembles and starts a level in it, and Frames carries physics,
 * components, routines and tweens forward together. Time passes only through Frames, which Build
 * and RunUntil use as well, so results do not depend on the speed of the machine.
 */
#include "minigames/QueueCut/QueueCutFixture.h"

#include <algorithm>

#include "minigames/QueueCut/QueueCutEnemyTriggerArea.h"

namespace queuecut_test {

// Routines, tweens and time are shared by all tests in the process; without the resets one test's
// leftovers would run in the next.
void QueueCutFixture::SetUp() {
    jv::Routines::Reset();
    jv::Tweens::Reset();
    jv::Time::Reset();
    _scene.MakeCurrent();
    _world = std::make_unique<jv::PhysicsWorld>(_scene);
}

void QueueCutFixture::TearDown() {
    // The objects go while the physics world made for their scene still exists; only then is the
    // world released.
    _scene.Clear();
    _world.reset();
    jv::Routines::Reset();
    jv::Tweens::Reset();
}

void QueueCutFixture::Build(const LevelShape& shape) {
    jv::Object& root = _scene.CreateObject("Level");
    const jv::Template slot("Slot", [](jv::Object& object) { object.Add<QueueCutSlotBehaviour>(); });
    std::vector<QueueCutWaiter*> waiters;
    jv::Object& lane = root.AddChild("RunPosition");
    lane.SetPosition({1.2f, 0.0f, 0.0f});
    // One fewer than `guests`, because the player is counted: 6 makes five waiters and the player.
    for (int i = 0; i < shape.guests - 1; ++i) {
        waiters.push_back(&root.AddChild("Guest").Add<QueueCutWaiterBehaviour>(QueueCutWaiterSettings{}));
    }
    jv::Object& playerObject = root.AddChild("Player");
    // The body must be on the object before the player component, whose settings fetch it with
    // Get.
    playerObject.Add<jv::Rigidbody>(jv::RigidbodySettings{.useGravity = false});
    AddPlayerBody(playerObject);
    _player = &playerObject.Add<QueueCutPlayerBehaviour>(QueueCutPlayerSettings{
        .rigidbody = playerObject.Get<jv::Rigidbody>(),
        .runPosition = &lane,
        .queueLeftTime = 0.2f,
        .runSpeed = shape.runSpeed,
        .caughtMoveBackTime = 0.5f,
        .waitAnimTime = 0.3f,
    });
    waiters.insert(waiters.begin(), _player);  // anywhere: the queue puts it in its place
    // The player is entry 0 here whatever its place in the queue; plain guests start at 1.
    _guests = waiters;
    jv::Object& gate = root.AddChild("EndPoint");
    gate.SetPosition({0.0f, 0.0f, -3.0f});
    auto& queue = root.AddChild("Queue").Add<QueueCutQueueManager>(QueueCutQueueSettings{
        .playerQueueOrder = shape.playerQueueOrder,
        .slotPrefab = slot,
        .waiters = waiters,
        .queueMoveInterval = shape.interval,
        .queueMoveSpeed = shape.moveSpeed,
        .endPoint = &gate,
        .seats = {.startSeatCount = shape.seats},
    });
    jv::Object& guardObject = root.AddChild("Guard");
    // front() needs at least one patrol point, so a shape must not leave the list empty.
    guardObject.SetPosition(shape.patrol.front());
    AddCatchArea(guardObject);
    auto& area = guardObject.Add<QueueCutEnemyTriggerArea>();
    _guard = &guardObject.Add<QueueCutEnemyBehaviour>(QueueCutEnemySettings{
        .triggerArea = &area,
        .patrolPoints = shape.patrol,
        .patrolTime = shape.patrolTime,
    });
    _queue = &queue;
    _level = &root.Add<QueueCutLevelManager>(QueueCutLevelSettings{.enemy = _guard, .queueManager = &queue});
    // Subscribed before Init, so even an immediate finish is caught. The count lets a test notice
    // a level that ends twice.
    _level->OnFinished.Subscribe(jv::Owner::Forever(), [this](bool won) {
        _finished = won ? 1 : -1;
        ++_finishCount;
    });
    // The new objects live through one frame before the level begins, so a test starts 1/60 s into
    // the clock.
    Frames(1);
    _level->OnAfterBegin();
    _level->Init();
}

void QueueCutFixture::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        jv::Time::BeginFrame(1.0 / 60.0);
        // A frame may hold no physics step or several, as the clock decides.
        for (int step = 0; step < jv::Time::StepsThisFrame(); ++step) {
            jv::Time::BeginPhysicsStep();
            _world->Step();
            _scene.RunPhysicsStep();
            jv::Routines::RunPhysicsStep();
            jv::Time::EndPhysicsStep();
        }
        _scene.RunFrame();
        jv::Routines::RunFrame();
        jv::Tweens::Update();
        _scene.RunLateFrame();
        jv::Routines::RunEndOfFrame();
        // Destroys come last, so an object destroyed during the frame is still there for its later
        // stages.
        _scene.RunDestroys();
    }
}

// Checks `done` before each frame, so a condition already met costs no time. Running out of time
// is not reported: after 2.5 seconds, 150 frames, it simply returns, and the caller must check the
// outcome.
void QueueCutFixture::RunUntil(float seconds, const std::function<bool()>& done) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) {
        Frames(1);
    }
}

std::vector<int> QueueCutFixture::QueueOrders() const {
    std::vector<int> orders;
    for (QueueCutWaiter* guest : _queue->InQueue()) {
        // A guest without a slot counts as 0, which has no sign to mark the player. Orders 1, 2, 3
        // with the player second read 1, -2, 3.
        const int order = guest->Slot() ? guest->Slot()->Order() : 0;
        orders.push_back(guest == _player ? -order : order);
    }
    return orders;
}

void QueueCutFixture::ExpectQueueSound() const {
    const auto& list = _queue->InQueue();
    std::set<QueueCutWaiter*> unique(list.begin(), list.end());
    EXPECT_EQ(unique.size(), list.size()) << "a guest stands in the queue twice";
    int previous = 0;
    for (QueueCutWaiter* guest : list) {
        // ASSERT leaves the function here, which keeps the lines below from following a null slot.
        ASSERT_NE(guest->Slot(), nullptr) << "a guest in the queue without a slot";
        // Equal orders pass and only a drop fails: 1, 2, 2 is accepted, 1, 3, 2 is not.
        EXPECT_GE(guest->Slot()->Order(), previous) << "the queue is out of slot order";
        previous = guest->Slot()->Order();
    }
}

}  // namespace queuecut_test
