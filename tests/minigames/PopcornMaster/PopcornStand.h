/*
 * Wires a playable stand out of empty objects and hands back pointers for steering it. BuildStand
 * creates the input, timer, customers, boxes and lines first, then the managers that take their
 * addresses, and last the block. From then on a test raises the input's events and moves the block
 * with Stand::MoveTo; the managers respond as the mini-game's frames run. The objects belong to
 * the scene under `root`, so the pointers are good only while that root lives.
 */
#pragma once
// A small stand for the rules: a gameplay manager with its cooking manager, input, serving timer, boxes of
// a few kernels without bodies, and one green and two red lines. What the lines see is a "Popcorn" block on
// the popcorn layer that the test moves in and out of them, so every judgement can be timed exactly.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/PopcornMaster/CookingManager.h"
#include "minigames/PopcornMaster/LimitLine.h"
#include "minigames/PopcornMaster/PopcornBehaviour.h"
#include "minigames/PopcornMaster/PopcornBox.h"
#include "minigames/PopcornMaster/PopcornCustomerBehaviour.h"
#include "minigames/PopcornMaster/PopcornMaster.h"
#include "minigames/PopcornMaster/PopcornMasterGameplayManager.h"
#include "minigames/PopcornMaster/PopcornMasterInputManager.h"
#include "minigames/PopcornMaster/SuccessTimerBehaviour.h"

namespace minigametest {

namespace popcornstand {

using namespace MiniGames::PopcornMaster_Minigame;
using namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts;

// The places lie at least 10 units apart, far more than a block and a line measure, so the block
// lights one group at a time. Moving it from green to red therefore also takes it off the green
// line.
inline const jv::vec3 kGreenAt{100.0f, 0.0f, 0.0f};
inline const jv::vec3 kRedAt{100.0f, 10.0f, 0.0f};  // both red lines sit in one block's reach
inline const jv::vec3 kAway{100.0f, 50.0f, 0.0f};

// Holds plain pointers and owns nothing. After a TearDown it must be filled again by BuildStand
// before it is used.
struct Stand {
    PopcornMasterGameplayManager* gameplay = nullptr;
    PopcornMasterInputManager* input = nullptr;
    SuccessTimerBehaviour* timer = nullptr;
    std::vector<PopcornBox*> boxes;
    jv::Object* popcorn = nullptr;

    void MoveTo(jv::vec3 at) const { popcorn->SetPosition(at); }
};

inline LimitLine& AddLine(jv::Object& parent, LimitType type, jv::vec3 at) {
    jv::Object& line = parent.AddChild("Line");
    line.SetPosition(at);
    // The mask is a set of bits while SetLayer takes an index: layer 3 would be mask 8. The line
    // thus sees the block, and no collider on another layer.
    return line.Add<LimitLine>(
        LimitLineSettings{.limitType = type, .colliderScale = jv::vec3(1.0f), .layerMask = 1u << kPopcornLayer});
}

// The number of kernels decides when a box runs out: with 3, the third pop is the last.
inline PopcornBox& AddBox(jv::Object& root, int kernels) {
    jv::Object& box = root.AddChild("Box");
    PopcornBoxSettings settings{.parent = &box.AddChild("Visible")};
    for (int i = 0; i < kernels; ++i) {
        // Default settings give a piece no body, so popping raises the count but never lights a
        // line; only the block does.
        settings.popcornBehaviours.push_back(&box.AddChild("Piece").Add<PopcornBehaviour>(PopcornSettings{}));
    }
    return box.Add<PopcornBox>(std::move(settings));
}

// The fill is a child of the background, so it is shown and hidden along with it.
inline SuccessTimerBehaviour& AddTimer(jv::Object& root) {
    jv::Object& canvas = root.AddChild("StandCanvas");
    canvas.Add<jv::RectTransform>();
    canvas.Add<jv::Canvas>();
    jv::Object& background = jv::CreateElement(canvas, "Timer");
    auto& filler = jv::CreateElement(background, "Fill").Add<jv::Image>(jv::ImageSettings{.raycastTarget = false});
    return background.Add<SuccessTimerBehaviour>(SuccessTimerSettings{.filler = &filler, .background = &background});
}

// Builds the stand under `root`, inactive until the caller activates it.
inline Stand BuildStand(jv::Object& root, int customers, int kernels) {
    Stand stand;
    // Switched off before anything is added, so that no component starts while the others it
    // points to are still missing.
    root.SetActive(false);
    stand.input = &root.AddChild("Input").Add<PopcornMasterInputManager>();
    stand.timer = &AddTimer(root);
    std::vector<PopcornCustomerBehaviour*> queue;
    // Customers and boxes are added in pairs, so entry i of one list goes with entry i of the
    // other.
    for (int i = 0; i < customers; ++i) {
        queue.push_back(&root.AddChild("Customer").Add<PopcornCustomerBehaviour>(PopcornCustomerSettings{}));
        stand.boxes.push_back(&AddBox(root, kernels));
    }
    jv::Object& green = root.AddChild("Green");
    jv::Object& red = root.AddChild("Red");
    LimitLine& greenLine = AddLine(green, LimitType::Green, kGreenAt);
    LimitLine& redLeft = AddLine(red, LimitType::Red, kRedAt);
    LimitLine& redRight = AddLine(red, LimitType::Red, kRedAt);
    jv::Object& dummy = root.AddChild("Machine");
    // Starts on the first box, so `customers` must be at least 1: front() of an empty list is
    // undefined.
    auto& cooking = root.AddChild("Cooking").Add<CookingManager>(CookingSettings{
        .inputManager = stand.input,
        .popcornBox = stand.boxes.front(),
        .ovenIron = &dummy.Add<jv::MeshRenderer>(),
        .glow = &dummy.AddChild("Glow").Add<jv::MeshRenderer>(),
        .button = &dummy.Add<jv::Animator>(jv::AnimatorSettings{}),
    });
    // Added after everything its settings point to. The box list is copied, so stand.boxes[1]
    // still names the second box once the queue has moved up.
    stand.gameplay = &root.AddChild("Gameplay")
                          .Add<PopcornMasterGameplayManager>(GameplaySettings{
                              .cookingManager = &cooking,
                              .limits = {&greenLine},
                              .negativeLimits = {&redLeft, &redRight},
                              .positiveLimitParent = &green,
                              .negativeLimitParent = &red,
                              .popcornBoxes = stand.boxes,
                              .customerList = queue,
                              .successTimer = stand.timer,
                          });
    stand.popcorn = &root.AddChild("Popcorn");
    stand.popcorn->SetLayer(kPopcornLayer);
    // Starts out of reach, so no line is lit until the test moves the block.
    stand.popcorn->SetPosition(kAway);
    stand.popcorn->Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = jv::vec3(0.5f)});
    return stand;
}

}  // namespace popcornstand
}  // namespace minigametest
