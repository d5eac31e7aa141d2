#pragma once
// Scopes group what a part of the game owns: a running mini-game is one. Objects inherit the scope of
// their nearest ancestor that names one; scope 0 is everything else. Time-based systems (tweens, routines,
// animators, particles, bodies) read their host's scope: pausing a scope freezes them where they stand, and
// resuming continues them. Frame, late-frame and physics-step callbacks are not held back: they are the
// game's own code, and one that must stand still while paused asks Scopes::IsPaused(GetObject().Scope()).
// "Cancel all" requests from game code reach their own scope only.

#include <cstdint>

namespace jv {

using ScopeId = std::uint32_t;
inline constexpr ScopeId kGlobalScope = 0;

class Scopes {
public:
    static ScopeId Create();
    static void Release(ScopeId scope);
    static void SetPaused(ScopeId scope, bool paused);
    static bool IsPaused(ScopeId scope);
};

}  // namespace jv
