/*
 * Runs component callbacks from one flat list, `_live`, and carries out the creation and
 * destruction of the object tree. Activate appends a component to the list and queues its start;
 * Deactivate only blanks its slot, so a pass already walking the list keeps valid indices. The
 * blanks are closed when the next pass begins. Destroy requests collect in queues of `Ref`s that
 * RunDestroys drains, and a target freed in the meantime is skipped there.
 */
#include "engine/scene/Scene.h"

#include <exception>

#include "engine/base/Log.h"

namespace jv {
namespace {

Scene* gCurrent = nullptr;

// The one place callbacks are guarded: an exception ends that callback only.
template <class F>
void Guarded(const Component& component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception("{} in '{}': {}", callback, component.GetObject().Name(), error.what());
    } catch (...) {
        Log::Exception("{} in '{}': unknown exception", callback, component.GetObject().Name());
    }
}

constexpr int kMaxDestroyPasses = 16;  // destruction that keeps requesting destruction stops here

}  // namespace

// The first scene built becomes the current one; a later one has to call MakeCurrent.
Scene::Scene() {
    if (!gCurrent) {
        gCurrent = this;
    }
}

Scene::~Scene() {
    // Clear comes first so that OnDisable and OnDestroy callbacks can still reach this scene
    // through Current().
    Clear();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

// Needs a current scene: check HasCurrent first where there may be none.
Scene& Scene::Current() {
    return *gCurrent;
}
bool Scene::HasCurrent() {
    return gCurrent != nullptr;
}
void Scene::MakeCurrent() {
    gCurrent = this;
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    // Plain `new`, because the constructor is private to Object and its friends, which
    // std::make_unique is not.
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& created = *object;
    created._parent = parent;
    (parent ? parent->_children : _roots).push_back(std::move(object));
    // Runs once the parent link is set. A root has no parent to ask and counts as having an active
    // one.
    created.UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
    return created;
}

// For "A/B/C" the root must be named "A" and is then asked for "B/C". Only the first root with a
// matching name is searched, even if a later one shares it.
Object* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() == first) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::Activate(Component& component) {
    if (component._pendingDestroy) {
        return;
    }
    if (!component._created) {
        // Set before the call, so an Activate from inside OnCreate cannot run it twice. The state
        // is tested again afterwards because OnCreate may have enabled or disabled the component.
        component._created = true;
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }
    if (component._live || !component.IsActiveAndEnabled()) {
        return;
    }
    component._live = true;
    component._slot = _live.size();
    _live.push_back(&component);
    // A component enabled, disabled and enabled again before its start is queued twice; RunStarts
    // skips the second entry because `_started` is set by then.
    if (!component._started) {
        _toStart.emplace_back(&component);
    }
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void Scene::Deactivate(Component& component) {
    if (!component._live) {
        return;
    }
    // Cleared before OnDisable, so a nested Deactivate returns at once. `_slot` has meaning only
    // while `_live` is true.
    component._live = false;
    _live[component._slot] = nullptr;
    _liveHasGaps = true;
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

// Keeps enabling order and rewrites each moved slot: [A, null, C] becomes [A, C] and C's slot goes
// from 2 to 1. `kept` never passes the read position, so no entry is overwritten unread.
void Scene::CompactLive() {
    if (!_liveHasGaps) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : _live) {
        if (component) {
            component->_slot = kept;
            _live[kept++] = component;
        }
    }
    _live.resize(kept);
    _liveHasGaps = false;
}

template <class F>
void Scene::ForEachLive(F&& call) {
    CompactLive();
    // Over the list as it stood: components enabled during the pass first run in the next one.
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index on every turn, since a callback may grow the vector and move its storage,
        // or blank an entry further on.
        Component* component = _live[i];
        // Components still waiting for OnStart are passed over, so no frame or broadcast callback
        // comes before it.
        if (component && component->_started) {
            call(*component);
        }
    }
}

void Scene::RunPhysicsStep() {
    ForEachLive([](Component& c) {
        if (!c._skipsPhysicsStep) {
            Guarded(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); });
        }
    });
}

void Scene::RunStarts(const std::function<bool(const Object&)>& filter) {
    std::vector<Ref<Component>> starting;
    // Swapped out, so a component enabled by one of these OnStart calls lands in the emptied queue
    // and waits for the next pass.
    starting.swap(_toStart);
    std::vector<Ref<Component>> waiting;
    for (auto& ref : starting) {
        Component* component = ref.Get();
        // One disabled before its start loses its place here; enabling it again queues it anew.
        if (!component || !component->_live || component->_started) {
            continue;
        }
        if (filter && !filter(component->GetObject())) {
            waiting.push_back(ref);
            continue;
        }
        // Set before the call: a component whose OnStart throws still counts as started and
        // receives frames.
        component->_started = true;
        Guarded(*component, "OnStart", [&] { component->OnStart(); });
    }
    // Those still waiting were enabled before any that the starts just enabled.
    _toStart.insert(_toStart.begin(), waiting.begin(), waiting.end());
}

void Scene::RunFrame() {
    RunStarts();
    ForEachLive([](Component& c) {
        if (!c._skipsFrame) {
            Guarded(c, "OnFrame", [&] { c.OnFrame(); });
        }
    });
}

void Scene::RunLateFrame() {
    ForEachLive([](Component& c) {
        if (!c._skipsLateFrame) {
            Guarded(c, "OnLateFrame", [&] { c.OnLateFrame(); });
        }
    });
}

void Scene::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Scene::BroadcastFocus(bool focused) {
    ForEachLive([focused](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void Scene::BroadcastQuit() {
    ForEachLive([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Scene::RequestDestroy(Object& object) {
    if (object._pendingDestroy) {
        return;
    }
    object._pendingDestroy = true;
    _objectsToDestroy.emplace_back(&object);
}

void Scene::RequestDestroy(Component& component) {
    if (component._pendingDestroy) {
        return;
    }
    component._pendingDestroy = true;
    _componentsToDestroy.emplace_back(&component);
}

void Scene::RunDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses; ++pass) {
        if (_objectsToDestroy.empty() && _componentsToDestroy.empty()) {
            return;
        }
        // Requests made by the callbacks below go into the emptied queues and are handled by the
        // next pass.
        std::vector<Ref<Component>> components;
        components.swap(_componentsToDestroy);
        for (auto& ref : components) {
            if (Component* component = ref.Get()) {
                DestroyComponentNow(*component);
            }
        }
        std::vector<Ref<Object>> objects;
        objects.swap(_objectsToDestroy);
        for (auto& ref : objects) {
            // If a parent and its child are both queued, freeing the parent frees the child, whose
            // `Ref` then yields null.
            if (Object* object = ref.Get()) {
                DestroyNow(*object);
            }
        }
    }
    Log::Error("Destruction kept requesting more destruction; the rest waits for the next frame");
}

void Scene::DestroyComponentNow(Component& component) {
    Deactivate(component);
    if (component._created) {
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    auto& owned = component._object->_components;
    // Frees the component, so `component` must not be used after this.
    std::erase_if(owned, [&](const auto& each) { return each.get() == &component; });
}

void Scene::DestroyNow(Object& object) {
    object._pendingDestroy = true;
    // All of the tree stops first, then every part hears OnDestroy, children before parents.
    struct Walker {
        Scene& scene;
        void Disable(Object& o) {
            for (auto& component : o._components) {
                scene.Deactivate(*component);
            }
            for (std::size_t i = 0; i < o._children.size(); ++i) {
                Disable(*o._children[i]);
            }
        }
        void NotifyDestroy(Object& o) {
            // The size is read again on every turn, so a child appended by a callback is visited
            // too.
            for (std::size_t i = 0; i < o._children.size(); ++i) {
                NotifyDestroy(*o._children[i]);
            }
            for (std::size_t i = 0; i < o._components.size(); ++i) {
                Component& component = *o._components[i];
                // From here on Activate refuses the component, so no callback can bring it back to
                // life.
                component._pendingDestroy = true;
                if (component._created) {
                    Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
                }
            }
            o._activeInHierarchy = false;
        }
    } walker{*this};
    walker.Disable(object);
    walker.NotifyDestroy(object);
    std::unique_ptr<Object> owned = object.DetachFromParent();
    owned.reset();
}

void Scene::Clear() {
    // Tested afresh each time, so roots created by an OnDestroy callback are destroyed as well.
    while (!_roots.empty()) {
        DestroyNow(*_roots.back());
    }
    RunDestroys();
    _objectsToDestroy.clear();
    _componentsToDestroy.clear();
    _toStart.clear();
    CompactLive();
}

std::size_t Scene::LiveComponentCount() const {
    std::size_t count = 0;
    // Blanked slots stay until the next CompactLive, so the vector's size could be too high: [A,
    // null, C] counts 2.
    for (const Component* component : _live) {
        count += component != nullptr;
    }
    return count;
}

}  // namespace jv
