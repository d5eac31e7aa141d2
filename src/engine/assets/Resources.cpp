/*
 * Makes each named resource on its first successful load and keeps it in the table, so later loads
 * share one object. The table holds one reference of its own until the name is registered again or
 * the table is cleared; callers keep theirs beyond that.
 */
#include "engine/assets/Resources.h"

#include <exception>
#include <map>

#include "engine/base/Log.h"

namespace jv {
namespace {

struct Entry {
    std::type_index type;
    Resources::ErasedFactory factory;
    std::shared_ptr<const void> loaded;
};

std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

std::shared_ptr<const void> Make(std::string_view name, const Entry& entry) {
    try {
        auto made = entry.factory();
        if (!made) {
            Log::Error("The resource '{}' could not be loaded", name);
        }
        return made;
    } catch (const std::exception& error) {
        Log::Error("Loading the resource '{}' failed: {}", name, error.what());
    } catch (...) {
        Log::Error("Loading the resource '{}' failed", name);
    }
    return nullptr;
}

}  // namespace

// The new entry starts unloaded, so replacing a name makes the next load run the new factory.
void Resources::RegisterErased(std::string name, std::type_index type, ErasedFactory factory) {
    Table().insert_or_assign(std::move(name), Entry{type, std::move(factory), nullptr});
}

std::shared_ptr<const void> Resources::LoadErased(std::string_view name, std::type_index type) {
    const auto found = Table().find(name);
    // An unknown name and a wrong type return null without a log line; only a failing factory is
    // logged.
    if (found == Table().end() || found->second.type != type) {
        return nullptr;
    }
    Entry& entry = found->second;
    // A failure leaves this null, so it is not remembered: the next load runs the factory, and
    // logs, again.
    if (!entry.loaded) {
        entry.loaded = Make(name, entry);
    }
    return entry.loaded;
}

bool Resources::Exists(std::string_view name) {
    return Table().find(name) != Table().end();
}

void Resources::Clear() {
    Table().clear();
}

}  // namespace jv
