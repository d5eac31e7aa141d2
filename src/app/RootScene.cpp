#include "app/RootScene.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace app {

void BuildRootScene(jv::Scene& scene) {
    jv::Object& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>();
}

}  // namespace app
