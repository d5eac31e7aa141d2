#pragma once
// The loop's table: which part of the game runs in which phase of a frame (engine/app/Engine.h gives the
// order of the phases). This is the one place where the engine's parts, the SDK and the game meet the loop.

namespace jv {
class Scene;
class PreferenceStore;
class AudioMixer;
class AudioDevice;
class Display;
class Renderer;
class UiRenderer;
class PhysicsWorld;
}  // namespace jv

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace app {

// A picture of the next drawn frame, read before the frame is shown.
struct PictureRequest {
    bool wanted = false;
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;  // rows top first
};

struct FrameContext {
    jv::Scene* scene = nullptr;
    jv::PreferenceStore* preferences = nullptr;
    jv::AudioDevice* audio = nullptr;
    jv::Display* display = nullptr;
    jv::Renderer* renderer = nullptr;
    jv::UiRenderer* uiRenderer = nullptr;
    jv::PhysicsWorld* physics = nullptr;
    PictureRequest* picture = nullptr;
};

// Registers every phase's work; the context must outlive the loop.
void RegisterFrameWork(const FrameContext& context);

}  // namespace app
