/*
 * Carries work from any thread to the main thread and builds the console's views on one host
 * object. A routine factory waits in a locked queue until a pump routine on the host takes it and
 * starts it. HostState holds the queues, the host and the build flags shared by these functions.
 * Init needs a host before it can build anything, and Reset puts the state back so that a fresh
 * host can be made.
 */
#include "devtools/InGameConsoleViewManager.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <algorithm>

#include "devtools/InGameConsole.h"
#include "devtools/InGameConsoleCommandsPanel.h"
#include "devtools/InGameConsoleLogsPanel.h"
#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"

namespace devtools {
namespace {

struct LoopedRoutine {
    InGameConsoleViewManager::Condition condition;
    InGameConsoleViewManager::RoutineFactory factory;
};

// A queue that worker threads fill and the main thread empties; the lock is held only to test and take.
template <class T>
class SharedQueue {
public:
    void Push(T item) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }
    bool Empty() const {
        std::lock_guard lock(_mutex);
        return _items.empty();
    }
    std::optional<T> Take() {
        // Test and removal share one lock, so an item seen here is the one taken. A caller's
        // earlier Empty gives no such promise, as Clear can come between; hence the optional
        // result.
        std::lock_guard lock(_mutex);
        if (_items.empty()) {
            return std::nullopt;
        }
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _items.clear();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

struct HostState {
    SharedQueue<InGameConsoleViewManager::RoutineFactory> mainThreadRoutines;
    SharedQueue<LoopedRoutine> mainThreadLoopedRoutines;
    jv::Ref<InGameConsoleView> instance;  // main thread only
    std::atomic<bool> hostMade{false};
    bool viewsBuilt = false;
};

HostState& State() {
    static HostState state;
    return state;
}

// Takes the pair by value so that the coroutine frame owns the condition and the factory for as
// long as the loop lives. The condition is not tested again until the awaited routine has ended,
// so the runs of one pair do not overlap.
jv::Routine RunLooped(LoopedRoutine looped) {
    for (;;) {
        co_await jv::WaitUntil(looped.condition);
        co_await looped.factory();
    }
}

// Starts each taken routine without awaiting it, so a long one does not hold up those queued
// behind it. The loop has no exit of its own and ends with the host's routines.
jv::Routine RoutinePump(InGameConsoleView& host) {
    auto& queue = State().mainThreadRoutines;
    for (;;) {
        co_await jv::WaitWhile([&queue] { return queue.Empty(); });
        if (auto factory = queue.Take()) {
            jv::StartRoutine(host, (*factory)());
        }
    }
}

jv::Routine LoopedRoutinePump(InGameConsoleView& host) {
    auto& queue = State().mainThreadLoopedRoutines;
    for (;;) {
        co_await jv::WaitWhile([&queue] { return queue.Empty(); });
        if (auto looped = queue.Take()) {
            jv::StartRoutine(host, RunLooped(std::move(*looped)));
        }
    }
}

}  // namespace

void InGameConsoleViewManager::StartCoroutineOnMain(RoutineFactory factory) {
    EnsureHost();
    State().mainThreadRoutines.Push(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(Condition condition, RoutineFactory factory) {
    EnsureHost();
    State().mainThreadLoopedRoutines.Push({std::move(condition), std::move(factory)});
}

void InGameConsoleViewManager::Initialize() {
    InGameConsole::RunOnMainThread([] { Init(); });
}

void InGameConsoleViewManager::Init() {
    auto& state = State();
    InGameConsoleView* view = state.instance.Get();
    // Without a host this returns before the flag is set, so a later call can still build. Once
    // the flag is set, another call adds no second canvas or button.
    if (state.viewsBuilt || !view) {
        return;
    }
    state.viewsBuilt = true;
    jv::Object& host = view->GetObject();
    view->SetCanvas(host.Add<jv::Canvas>(jv::CanvasSettings{
        .sortOrder = kSortOrder,
        .overrideSorting = true,
        .referenceResolution = kReferenceResolution,
        .screenMatchMode = jv::ScreenMatchMode::MatchWidthOrHeight,
        .matchWidthOrHeight = 0.5f,
    }));
    if (!host.Get<jv::RectTransform>()) {
        host.Add<jv::RectTransform>();
    }
    view->SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(host).GetObject());
    view->SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(host).GetObject());
    BuildCornerButton(*view);
}

void InGameConsoleViewManager::BuildCornerButton(InGameConsoleView& view) {
    const float side = kCornerButtonFraction * std::min(jv::Screen::Width(), jv::Screen::Height());
    jv::Object& object = jv::CreateElement(view.GetObject(), "~_switchingButton",
                                           {.anchorMin = {0.0f, 1.0f},
                                            .anchorMax = {0.0f, 1.0f},
                                            .pivot = {0.0f, 1.0f},
                                            .anchoredPosition = {0.0f, 0.0f},
                                            .sizeDelta = {side, side}});
    jv::Image& image = object.Add<jv::Image>(jv::ImageSettings{.colour = kCornerButtonColour});
    jv::Button& button = object.Add<jv::Button>();
    button.look.normal = kCornerButtonColour;
    button.look.pressed = kCornerButtonColour;
    image.colour = kCornerButtonColour;
    view.SetSwitchingButton(button);

    jv::Ref<jv::Button> tinted = &button;
    // This subscription names no owner, unlike the click below, so its id is kept for OnDestroy to
    // remove. The handler only posts the tint to the main thread, and it holds a Ref because the
    // button may be gone when the posted work runs.
    view._exceptionSubscription = InGameConsole::ExceptionOccured.Subscribe([tinted] {
        InGameConsole::RunOnMainThread([tinted] {
            if (jv::Button* target = tinted.Get()) {
                target->look.normal = kExceptionColour;
                target->look.pressed = kExceptionColour;
                target->GetObject().Get<jv::Image>()->colour = kExceptionColour;
            }
        });
    });
    button.targetGraphic = &image;
    button.Clicked.Clear();
    button.Clicked.Subscribe(view, [&view] { view.CyclePanels(); });
}

// Null without a host, and also until Init has given the host its canvas.
jv::Canvas* InGameConsoleViewManager::Canvas() {
    InGameConsoleView* view = Host();
    return view ? view->Canvas.Get() : nullptr;
}

void InGameConsoleView::OnDestroy() {
    if (_exceptionSubscription) {
        InGameConsole::ExceptionOccured.Unsubscribe(_exceptionSubscription);
    }
}

void InGameConsoleView::SetLogsPanel(jv::Object& panel) {
    LogsPanel = &panel;
    PanelsDict[ActivePanelTypes::Logs] = &panel;
}

void InGameConsoleView::SetCommandsPanel(jv::Object& panel) {
    CommandsPanel = &panel;
    PanelsDict[ActivePanelTypes::Commands] = &panel;
}

void InGameConsoleView::CyclePanels() {
    constexpr int kPageCount = 3;
    // Steps through the enum by number: 0 to 1, 1 to 2, then (2 + 1) % 3 = 0. The values must
    // therefore stay consecutive from 0, and a new page needs a higher kPageCount. The entry for
    // None holds no object, so on None the loop below switches both pages off.
    SetActivePanel(static_cast<ActivePanelTypes>((static_cast<int>(ActivePanel) + 1) % kPageCount));
    for (auto& [type, page] : PanelsDict) {
        if (jv::Object* object = page.Get()) {
            object->SetActive(type == ActivePanel);
        }
    }
}

bool InGameConsoleViewManager::ViewsBuilt() {
    return State().viewsBuilt;
}

InGameConsoleView* InGameConsoleViewManager::Host() {
    return State().instance.Get();
}

void InGameConsoleViewManager::Reset() {
    // Queued work is dropped along with the host, so the next host does not start leftovers.
    // Clearing both flags lets the next queued routine make a host and the next Init build the
    // views again.
    auto& state = State();
    state.mainThreadRoutines.Clear();
    state.mainThreadLoopedRoutines.Clear();
    if (InGameConsoleView* host = state.instance.Get()) {
        jv::StopRoutines(*host);
        host->GetObject().Destroy();
    }
    state.instance.Reset();
    InGameConsoleLogItemPool::Clear();
    state.hostMade = false;
    state.viewsBuilt = false;
}

// The first routine is queued by the console's start-up on the main thread, so the host is made there.
void InGameConsoleViewManager::EnsureHost() {
    auto& state = State();
    // Without a current scene the flag stays false: the caller's work still goes into its queue,
    // and a later call that finds a scene makes the host whose pumps take it.
    if (state.hostMade || !jv::Scene::HasCurrent()) {
        return;
    }
    state.hostMade = true;
    jv::Object& object = jv::Scene::Current().CreateObject("~InGameConsole");
    InGameConsoleView& host = object.Add<InGameConsoleView>();
    state.instance = &host;
    jv::StartRoutine(host, RoutinePump(host));
    jv::StartRoutine(host, LoopedRoutinePump(host));
}

}  // namespace devtools
