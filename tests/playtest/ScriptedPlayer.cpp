#include "playtest/ScriptedPlayer.h"

#include <array>

#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace playtest {
namespace {

constexpr float kBannerHeight = 132.0f;  // game pixels at the bottom kept by the banner
constexpr float kPanelHeight = 280.0f;   // game pixels at the top kept by the panel

const jv::Object* FindActive(const jv::Object& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const jv::Object* found = FindActive(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const jv::Object* PlayerView::Find(const std::string& name) const {
    for (std::size_t i = 0; i < _scene.RootCount(); ++i) {
        if (const jv::Object* found = FindActive(_scene.Root(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The camera whose picture the player sees: the last full-screen one drawn (overlay cameras only add to it).
static const jv::Camera* VisibleCamera() {
    const auto& cameras = jv::Camera::AllActive();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->settings.clear != jv::ClearMode::DepthOnly && !(*it)->targetTexture) {
            return *it;
        }
    }
    return nullptr;
}

bool PlayerView::ToScreen(jv::vec3 world, jv::vec2& screen) const {
    const jv::Camera* camera = VisibleCamera();
    if (!camera) {
        return false;
    }
    const jv::vec3 point = camera->WorldToScreenPoint(world);
    screen = jv::vec2(point);
    return point.z > 0.0f;
}

bool PlayerView::IsPlayable(jv::vec2 screen) {
    const jv::vec2 size = jv::Screen::Size();
    return screen.x >= 0.0f && screen.x <= size.x && screen.y >= kBannerHeight && screen.y <= size.y - kPanelHeight;
}

bool PlayerView::IsClear(jv::vec2 screen) const {
    // The finger's aim (HumanFinger's largest miss) and a little more.
    constexpr float kAim = 20.0f;
    const MiniGameSystem::MiniGameManager* game = MiniGameSystem::MiniGameSystemManager::CurrentMiniGameManager();
    const jv::Object* gameRoot = game ? &game->GetObject() : nullptr;
    for (const jv::vec2 offset :
         {jv::vec2(0.0f), jv::vec2(kAim, 0.0f), jv::vec2(-kAim, 0.0f), jv::vec2(0.0f, kAim), jv::vec2(0.0f, -kAim)}) {
        jv::PointerHit hit;
        if (!jv::EventSystem::Instance().Raycast(screen + offset, hit) || !hit.object) {
            continue;
        }
        bool inGame = false;
        for (const jv::Object* object = hit.object; object && !inGame; object = object->Parent()) {
            inGame = object == gameRoot;
        }
        if (!inGame) {
            return false;
        }
    }
    return true;
}

jv::vec2 PlayerView::ClearPointNear(jv::vec2 wanted) const {
    constexpr float kRingStep = 60.0f;  // game pixels between the rings looked at
    constexpr int kRings = 8;
    // Straight up and down first, so that a sideways swipe from the point stays on screen.
    constexpr std::array<jv::vec2, 8> kDirections{
        {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    if (IsClear(wanted)) {
        return wanted;
    }
    for (int ring = 1; ring <= kRings; ++ring) {
        for (const jv::vec2 direction : kDirections) {
            const jv::vec2 point = wanted + kRingStep * static_cast<float>(ring) * glm::normalize(direction);
            if (IsPlayable(point) && IsClear(point)) {
                return point;
            }
        }
    }
    return wanted;
}

const PlayerEntry* FindPlayer(const std::string& game) {
    for (const PlayerEntry& entry : Players()) {
        if (entry.game == game) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace playtest
