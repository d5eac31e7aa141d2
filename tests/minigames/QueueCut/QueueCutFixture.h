#pragma once
// A QueueCut level built from bare objects (no art, no input area): a queue of guests with the player, a
// guard with its trigger area, and a clock that steps frames with physics. The test presses and releases
// through the player's own handlers, as the input area would.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "minigames/QueueCut/QueueCutEnemyBehaviour.h"
#include "minigames/QueueCut/QueueCutLevelManager.h"
#include "minigames/QueueCut/QueueCutPlayerBehaviour.h"
#include "minigames/QueueCut/QueueCutQueueManager.h"
#include "minigames/QueueCut/QueueCutSlotBehaviour.h"

namespace queuecut_test {

using namespace MiniGames::QueueCut_Minigame::QueueCutScripts;

struct LevelShape {
    int guests = 6;            // the player included
    int playerQueueOrder = 0;  // 0: last
    int seats = 10;
    float interval = 1.0f;                                                   // seconds between queue steps
    float moveSpeed = 0.3f;                                                  // seconds a one-place move
    std::vector<jv::vec3> patrol{{1.2f, 0.0f, 40.0f}, {1.2f, 0.0f, 41.0f}};  // far away unless set
    float patrolTime = 1.0f;
    float runSpeed = 4.0f;  // metres a second
};

// Builds the guard's trigger area on an object; kept in its own file with the collider header.
void AddCatchArea(jv::Object& guard);
void AddPlayerBody(jv::Object& player);

class QueueCutFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Build(const LevelShape& shape);
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void RunUntil(float seconds, const std::function<bool()>& done);

    // The queue as slot orders, front first; the player's entry is -order.
    std::vector<int> QueueOrders() const;
    void ExpectQueueSound() const;

    jv::Scene _scene;
    std::unique_ptr<jv::PhysicsWorld> _world;
    QueueCutLevelManager* _level = nullptr;
    QueueCutQueueManager* _queue = nullptr;
    QueueCutPlayerBehaviour* _player = nullptr;
    QueueCutEnemyBehaviour* _guard = nullptr;
    std::vector<QueueCutWaiter*> _guests;
    int _finished = 0;  // 1 won, -1 lost, 0 running
    int _finishCount = 0;
};

}  // namespace queuecut_test
