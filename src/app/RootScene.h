#pragma once
// The root scene: the game manager with every manager as a child, the interface canvas with the screens,
// the loading screen and the main camera, built in code. The mini-games and micro games are registered in
// one table (GameTable.cpp).

#include <memory>

namespace jv {
class Scene;
class PreferenceStore;
class Reachability;
class AudioMixer;
}  // namespace jv

namespace app {

struct RootSceneServices {
    jv::PreferenceStore* preferences = nullptr;
    jv::Reachability* reachability = nullptr;
    jv::AudioMixer* mixer = nullptr;  // outlives the scene
};

void BuildRootScene(jv::Scene& scene, const RootSceneServices& services);

}  // namespace app
