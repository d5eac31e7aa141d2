#pragma once
// Content loaded by key.
//
// The application registers, in its own table, a loader for each key (never from a static initialiser).
// Game code asks for a key and hears back later:
//
//     if (!Assets::IsValidKey(key)) { Log::Error("..."); return; }
//     Assets::LoadAsync<TemplateList>(*this, key, [this](const LoadResult<TemplateList>& result) { ... });
//
// Contract:
// - Asynchronous means later: the completion never runs inside LoadAsync; it runs on the main thread, in
//   the main-thread queue's drain of a later frame (engine/platform/MainThreadQueue.h).
// - A load has a host; once the host has ended its completion is dropped, unrun.
// - Failure is reported, never thrown: an unknown key, a loader that returns nothing or throws, or an asset
//   of another type than asked for completes with `Succeeded()` false and a reason in `error`.
// - A loaded asset is shared and immutable; each load runs the loader again (loaders may cache).
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/time/Host.h"

namespace jv {

template <class T>
struct LoadResult {
    std::shared_ptr<const T> asset;
    std::string error;  // empty on success
    bool Succeeded() const { return asset != nullptr; }
};

class Assets {
public:
    using ErasedLoader = std::function<std::shared_ptr<const void>()>;
    using ErasedDone = std::function<void(std::shared_ptr<const void> asset, std::string error)>;

    template <class T>
    static void Register(std::string key, std::function<std::shared_ptr<const T>()> loader) {
        RegisterErased(std::move(key), typeid(T), [loader = std::move(loader)] { return loader(); });
    }

    static bool IsValidKey(std::string_view key);

    template <class T>
    static void LoadAsync(const Host& host, std::string key, std::function<void(const LoadResult<T>&)> done) {
        LoadErased(host, std::move(key), typeid(T),
                   [done = std::move(done)](std::shared_ptr<const void> asset, std::string error) {
                       done(LoadResult<T>{std::static_pointer_cast<const T>(std::move(asset)), std::move(error)});
                   });
    }

    static std::size_t PendingCount();
    // Forgets every registration; for tests.
    static void Clear();

private:
    static void RegisterErased(std::string key, std::type_index type, ErasedLoader loader);
    static void LoadErased(const Host& host, std::string key, std::type_index type, ErasedDone done);
};

}  // namespace jv
