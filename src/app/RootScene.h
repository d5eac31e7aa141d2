#pragma once
// The root scene: the game's managers, the screens' canvas and the cameras, built in code.

namespace jv {
class Scene;
}

namespace app {

void BuildRootScene(jv::Scene& scene);

}  // namespace app
