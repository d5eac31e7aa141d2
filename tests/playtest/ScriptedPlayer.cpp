#include "playtest/ScriptedPlayer.h"

#include "engine/base/Screen.h"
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

const PlayerEntry* FindPlayer(const std::string& game) {
    for (const PlayerEntry& entry : Players()) {
        if (entry.game == game) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace playtest
