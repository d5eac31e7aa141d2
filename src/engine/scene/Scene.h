#pragma once
// The scene: owns every object and component, and runs their callbacks in the frame's order.
//
// The frame loop (engine/app) calls, each frame: input, then RunPhysicsStep for each fixed step (physics
// itself steps and delivers contacts in between), RunFrame, routines, tweens, animators, RunLateFrame,
// drawing, end-of-frame routines, then RunDestroys. RunFrame first starts the components enabled since the
// last frame (OnStart), then calls OnFrame over the list as it stood: a component enabled during the frame
// first runs in the next one.
//
// Destruction requested during the frame happens in RunDestroys: OnDisable, then OnDestroy, then the
// memory is freed, children before parents.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace jv {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code lives in; set by whoever made it (the application, or a test fixture).
    static Scene& Current();
    static bool HasCurrent();
    void MakeCurrent();

    Object& CreateObject(std::string name, Object* parent = nullptr);
    std::size_t RootCount() const { return _roots.size(); }
    Object& Root(std::size_t index) const { return *_roots[index]; }
    Object* Find(std::string_view path) const;  // "Root/Child/Grandchild"

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (T* found = root->GetInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            for (T* each : root->GetAllInChildren<T>(includeInactive)) {
                found.push_back(each);
            }
        }
        return found;
    }

    // Frame phases.
    void RunPhysicsStep();
    void RunFrame();
    // The first half of RunFrame: OnStart for the components enabled since, in enabling order. With a
    // filter only the components whose object it accepts start; the others wait for the next pass. While
    // the engine is frozen RunFrame does not run, and this starts what answers the player meanwhile.
    void RunStarts(const std::function<bool(const Object&)>& filter = {});
    void RunLateFrame();
    void RunDestroys();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // Destroys everything now, with callbacks; for shutdown and tests.
    void Clear();

    std::size_t ObjectCount() const { return _objectCount; }
    std::size_t LiveComponentCount() const;

private:
    friend class Object;
    friend class Component;

    void Activate(Component& component);
    void Deactivate(Component& component);
    void RequestDestroy(Object& object);
    void RequestDestroy(Component& component);
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void CompactLive();
    template <class F>
    void ForEachLive(F&& call);

    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Component*> _live;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Object>> _objectsToDestroy;
    std::vector<Ref<Component>> _componentsToDestroy;
    std::size_t _objectCount = 0;
    bool _liveHasGaps = false;
};

}  // namespace jv
