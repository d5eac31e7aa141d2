#pragma once
// The console's main-thread routine host and the entry point of its views.
//
// Any thread may queue routine factories: a plain one runs once; a looped pair (condition, factory) runs a
// fresh routine from the factory, to its end, each time the condition holds, for the rest of the run. The
// host is the component InGameConsoleView on the scene object "~InGameConsole", created in the current scene
// the first time a routine is queued (the console's start-up does that on the main thread); two endless
// routines on it take the queued work.
//
// Initialize posts Init, which builds the views, to the console's main-thread queue; the console's drain,
// itself a looped routine, runs it.
//
// The views: an overlay canvas on the host (sort order 32766, above everything of the game), the logs page
// and the commands page, and a nearly invisible button in the top-left corner. Each tap of the button shows
// the next page: None -> Logs -> Commands -> None. The first exception or assert logged after the views were
// built tints the button opaque magenta for the rest of the run. Every page, and the button, catches the
// touches on it, so none reaches the game below.

#include <cstdint>
#include <functional>
#include <map>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGeometry.h"

namespace devtools {

class InGameConsoleView;

class InGameConsoleViewManager {
public:
    using RoutineFactory = std::function<jv::Routine()>;
    using Condition = std::function<bool()>;

    enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };

    static void StartCoroutineOnMain(RoutineFactory factory);
    static void StartLoopedCoroutineOnMain(Condition condition, RoutineFactory factory);
    static void Initialize();

    // Main thread: builds the views once.
    static void Init();
    static bool ViewsBuilt();

    // The host component, or null before the first routine was queued.
    static InGameConsoleView* Host();
    static jv::Canvas* Canvas();

    static constexpr int kSortOrder = 32766;
    static constexpr jv::vec2 kReferenceResolution{2436.0f, 1125.0f};  // canvas units
    static constexpr float kCornerButtonFraction = 0.125f;             // of the screen's smaller side
    static constexpr jv::Colour kCornerButtonColour{1.0f, 1.0f, 1.0f, 0.05f};
    static constexpr jv::Colour kExceptionColour{1.0f, 0.0f, 1.0f, 1.0f};

    // Forgets every queued routine and destroys the host (its routines end with it); for tests.
    static void Reset();

private:
    static void EnsureHost();
    static void BuildCornerButton(InGameConsoleView& view);
};

// The console's host component: the views' parts and the page shown.
class InGameConsoleView : public jv::Component {
public:
    using ActivePanelTypes = InGameConsoleViewManager::ActivePanelTypes;

    jv::Ref<jv::Canvas> Canvas;
    jv::Ref<jv::Button> SwitchingButton;
    jv::Ref<jv::Object> LogsPanel;
    jv::Ref<jv::Object> CommandsPanel;
    std::map<ActivePanelTypes, jv::Ref<jv::Object>> PanelsDict{{ActivePanelTypes::None, {}}};
    ActivePanelTypes ActivePanel = ActivePanelTypes::None;

    void SetCanvas(jv::Canvas& canvas) { Canvas = &canvas; }
    void SetSwitchingButton(jv::Button& button) { SwitchingButton = &button; }
    void SetLogsPanel(jv::Object& panel);
    void SetCommandsPanel(jv::Object& panel);
    void SetActivePanel(ActivePanelTypes panel) { ActivePanel = panel; }
    // The corner button's tap: the next page, and only its object active.
    void CyclePanels();

    std::uint64_t _exceptionSubscription = 0;

protected:
    void OnDestroy() override;
};

}  // namespace devtools
