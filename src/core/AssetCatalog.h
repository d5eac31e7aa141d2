#pragma once
// Assets by reference key, loaded asynchronously: the template lists, object templates and the like. The
// application registers every asset under its key at start; game code asks for them by key.
//
// Contract:
// - An empty key is not valid: such a load cannot start (the caller checks IsValidKey first).
// - A load always completes later, in a later frame, never inside the call that started it. It completes
//   with the asset, or with null when nothing of the asked type is registered under the key (a failed load).
// - The completion ends with its owner. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameTiming.h"
#include "engine/base/Lifetime.h"

namespace MiniGameSystem {

struct AssetKey {
    std::string runtimeKey;

    bool RuntimeKeyIsValid() const { return !runtimeKey.empty(); }
};

class AssetCatalog {
private:
    // Shared, so that an asset stays put while a completion reads it even if the key is registered anew.
    static std::map<std::string, std::shared_ptr<std::any>, std::less<>>& Assets() {
        static std::map<std::string, std::shared_ptr<std::any>, std::less<>> assets;
        return assets;
    }

public:
    template <class T>
    static void Register(const std::string& key, T asset) {
        Assets()[key] = std::make_shared<std::any>(std::move(asset));
    }
    static void Unregister(const std::string& key) { Assets().erase(key); }
    static void Clear() { Assets().clear(); }

    // Starts the load; `done` gets the asset, or null when the load failed.
    template <class T>
    static DelayId Load(const AssetKey& key, const jv::Owner& owner, std::function<void(const T*)> done) {
        return GameTiming::Current().After(owner, 0.0f, TimeBase::Unscaled, [key, done = std::move(done)] {
            const auto found = Assets().find(key.runtimeKey);
            const T* asset = found != Assets().end() ? std::any_cast<T>(found->second.get()) : nullptr;
            done(asset);
        });
    }
};

}  // namespace MiniGameSystem
