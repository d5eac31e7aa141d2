#pragma once
// Named built-in resources: content that ships inside the program and is loaded by name at once, such as
// a popup template, a font's data or a configuration file ("InGameConsole/Config").
//
// The application registers each name with a factory in its own table; `Load` runs the factory the first
// time and then hands out the same shared, immutable resource. An unknown name, a factory that returns
// nothing or throws, or a resource of another type gives null (and a logged error for the failures).
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace jv {

class Resources {
public:
    using ErasedFactory = std::function<std::shared_ptr<const void>()>;

    template <class T>
    static void Register(std::string name, std::function<std::shared_ptr<const T>()> factory) {
        RegisterErased(std::move(name), typeid(T), [factory = std::move(factory)] { return factory(); });
    }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view name) {
        return std::static_pointer_cast<const T>(LoadErased(name, typeid(T)));
    }

    static bool Exists(std::string_view name);
    static void Clear();  // for tests

private:
    static void RegisterErased(std::string name, std::type_index type, ErasedFactory factory);
    static std::shared_ptr<const void> LoadErased(std::string_view name, std::type_index type);
};

}  // namespace jv
