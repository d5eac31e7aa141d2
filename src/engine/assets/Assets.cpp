/*
 * Turns a key into a typed asset in two steps: LoadErased only counts the request and posts it to
 * the main-thread queue, and the posted work later finds the loader, runs it and hands over the
 * result. The registry is therefore read when the queue drains, not when the load is asked for. A
 * key registered in between is found, and one cleared in between completes as unknown.
 */
#include "engine/assets/Assets.h"

#include <exception>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace jv {
namespace {

struct Registration {
    std::type_index type;
    Assets::ErasedLoader loader;
};

struct Registry {
    std::map<std::string, Registration, std::less<>> loaders;
    std::size_t pending = 0;
};

Registry& State() {
    static Registry registry;
    return registry;
}

struct Loaded {
    std::shared_ptr<const void> asset;
    std::string error;
};

// Every failure becomes a null asset with a reason, so the completion has one path to handle.
Loaded RunLoader(const std::string& key, std::type_index type) {
    const auto& loaders = State().loaders;
    const auto found = loaders.find(key);
    if (found == loaders.end()) {
        return {nullptr, "no asset is registered under the key '" + key + "'"};
    }
    // The match must be exact, a base class does not count: LoadAsync casts the erased pointer
    // back with an unchecked static_pointer_cast.
    if (found->second.type != type) {
        return {nullptr, "the asset '" + key + "' is not of the type asked for"};
    }
    try {
        auto asset = found->second.loader();
        return asset ? Loaded{std::move(asset), {}} : Loaded{nullptr, "the asset '" + key + "' could not be loaded"};
    } catch (const std::exception& error) {
        return {nullptr, "loading '" + key + "' failed: " + error.what()};
    } catch (...) {
        return {nullptr, "loading '" + key + "' failed"};
    }
}

void Complete(const Host& host, const std::string& key, std::type_index type, const Assets::ErasedDone& done) {
    if (!host.Alive()) {
        return;
    }
    Loaded loaded = RunLoader(key, type);
    // Kept apart from the loader's own try block, so an exception in the completion is logged and
    // not taken for a failed load, and the completion is not called twice.
    try {
        done(std::move(loaded.asset), std::move(loaded.error));
    } catch (const std::exception& error) {
        Log::Exception("Exception in the completion of loading '{}': {}", key, error.what());
    } catch (...) {
        Log::Exception("Exception in the completion of loading '{}'", key);
    }
}

}  // namespace

// Registering a key again replaces its loader and type.
void Assets::RegisterErased(std::string key, std::type_index type, ErasedLoader loader) {
    State().loaders.insert_or_assign(std::move(key), Registration{type, std::move(loader)});
}

bool Assets::IsValidKey(std::string_view key) {
    return !key.empty() && State().loaders.find(key) != State().loaders.end();
}

void Assets::LoadErased(const Host& host, std::string key, std::type_index type, ErasedDone done) {
    ++State().pending;
    MainThreadQueue::Main().Post([host, key = std::move(key), type, done = std::move(done)] {
        // Lowered before the completion, so a completion reading PendingCount does not count
        // itself, and a load whose host has ended is still taken off.
        --State().pending;
        Complete(host, key, type, done);
    });
}

std::size_t Assets::PendingCount() {
    return State().pending;
}

// The pending count stays, since loads already posted will still lower it; zeroing it here would
// make it wrap below zero.
void Assets::Clear() {
    State().loaders.clear();
}

}  // namespace jv
