/*
 * Hands out scope ids and remembers, in one table shared by the whole program, which are paused.
 */
#include "engine/scene/Scope.h"

#include <unordered_set>

namespace jv {
namespace {

struct ScopeTable {
    // Starts at 1 because 0 is kGlobalScope, which cannot be paused.
    ScopeId next = 1;
    std::unordered_set<ScopeId> paused;
};

ScopeTable& Table() {
    static ScopeTable table;
    return table;
}

}  // namespace

ScopeId Scopes::Create() {
    return Table().next++;
}

void Scopes::Release(ScopeId scope) {
    // Drops only the paused mark; the id is not recycled.
    Table().paused.erase(scope);
}

void Scopes::SetPaused(ScopeId scope, bool paused) {
    if (scope == kGlobalScope) {
        return;
    }
    if (paused) {
        Table().paused.insert(scope);
    } else {
        Table().paused.erase(scope);
    }
}

bool Scopes::IsPaused(ScopeId scope) {
    return scope != kGlobalScope && Table().paused.contains(scope);
}

}  // namespace jv
