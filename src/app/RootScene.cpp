/*
 * Builds the scene's fixed objects in code: camera and loading screen first, then an inactive root
 * that gets the managers and the interface as children. BuildInterface puts the canvas together
 * below that root, and switching the root on at the end sets the whole tree going.
 */
#include "app/RootScene.h"

#include "app/GameTable.h"
#include "core/AssetsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/RateUsManager.h"
#include "core/SoundManager.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "devtools/TesterPanel.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "metagame/MetagameContent.h"
#include "metagame/OpenConditions.h"
#include "screens/NoConnection.h"
#include "screens/ScreenContent.h"

namespace app {
namespace {

using namespace MiniGameSystem;

void BuildCamera(jv::Scene& scene) {
    jv::Object& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.Add<jv::Camera>();
}

// The interface canvas carries the screen registry; the screens are built below it.
void BuildInterface(jv::Object& root) {
    // Over every mini-game's canvas, so the panel, popups and 2D micro games take touches before a
    // mini-game's full-screen touch area; under the loading screen.
    jv::Object& canvas = root.AddChild("Canvas");
    canvas.Add<jv::Canvas>(jv::CanvasSettings{.sortOrder = screens::kInterfaceSortOrder});
    jv::Object& overlays = jv::CreateStretched(canvas, "Overlays");
    // The metagame is built before the UIManager because the settings below need two of its
    // results: the key system's parent and the function that initializes the floating overlays.
    const Metagame::MetaGameParts meta = Metagame::BuildMetaGame(canvas);
    canvas.Add<UIManager>(UIManagerSettings{
        .overlaysParent = &overlays,
        .floating3DItemOverlayUIsHandlerParent = meta.keySystemParent,
        .initializeFloatingOverlays = meta.initializeFloatingOverlays,
    });
    screens::BuildScreens(canvas);
    devtools::BuildTesterPanel(canvas);
}

}  // namespace

// `services.preferences` is dereferenced and must not be null, while a null `reachability` is
// allowed.
void BuildRootScene(jv::Scene& scene, const RootSceneServices& services) {
    BuildCamera(scene);
    // The loading screen is built on the scene and not under the root, so the root being inactive
    // does not hide it.
    screens::BuildLoadingScreen(scene);

    jv::Object& root = scene.CreateObject("GameManager");
    // Built inactive, so that every manager exists before the first one starts.
    root.SetActive(false);
    root.AddChild("AssetsManager").Add<AssetsManager>();
    root.AddChild("GameDataManager").Add<GameDataManager>(*services.preferences);
    BuildInterface(root);
    root.AddChild("MiniGameSystemManager").Add<MiniGameSystemManager>();
    root.AddChild("MicroGameSystemManager").Add<MicroGameSystemManager>(Metagame::MicroGameConditionList());
    root.AddChild("TutorialManager").Add<TutorialManager>();
    root.AddChild("LevelManager").Add<LevelManager>();
    root.AddChild("RateUsManager").Add<RateUsManager>();
    root.AddChild("SoundManager").Add<SoundManager>(SoundManagerSettings{.mixer = services.mixer});
    jv::Reachability* reachability = services.reachability;
    // The check asks anew at each call and counts as online when there is no reachability service.
    // It holds the bare pointer, so a service that is given must live as long as the checker.
    root.AddChild("ConnectionCheckerManager").Add<screens::NoConnectionChecker>([reachability] {
        return !reachability || reachability->IsOnline();
    });
    // The GameManager sits on the root itself and is added last, once its child managers exist.
    root.Add<GameManager>(GameTable().Install());
    root.SetActive(true);
}

}  // namespace app
