#pragma once
// The one instance of a component type in the current scene: found there on first use, or made on a new
// object "(singleton) <name>" when the scene holds none. Two instances are an authoring error: it is logged
// and the first one found is kept. The look-up takes a lock of the type's own.

#include <mutex>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace VirtualKeyboard {

template <class T>
class SingletonBehavior : public jv::Component {
public:
    static T* Instance(const std::string& typeName) {
        std::lock_guard<std::mutex> guard(_lock);
        if (_instance) {
            return _instance.Get();
        }
        jv::Scene& scene = jv::Scene::Current();
        const std::vector<T*> found = scene.template FindAll<T>(true);
        if (found.size() > 1) {
            jv::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
        }
        if (!found.empty()) {
            _instance = found.front();
            return found.front();
        }
        jv::Object& object = scene.CreateObject("(singleton) " + typeName);
        T& made = object.Add<T>();
        _instance = &made;
        return &made;
    }

private:
    static inline jv::Ref<T> _instance;
    static inline std::mutex _lock;
};

}  // namespace VirtualKeyboard
