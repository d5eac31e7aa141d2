#pragma once
// Meshes are built once per (recipe, seed, detail) and shared: the second level that asks for a
// tent gets the first one's mesh. Each cached mesh carries a coarse copy for the shadow maps, built
// by the same recipe at the caster detail (0.4), unless the mesh is that coarse already.
//
// Meshes that nothing holds any more (their level has gone) stay for the next level that asks, up to
// a budget of bytes; beyond it the least recently asked-for go first. So the cache holds what is in
// use plus at most the budget, whatever the order of play, instead of every mesh the run has made.
//
// Safe to call from several threads; a recipe builds outside the lock, so two threads asking for
// the same new key may both build it, and the first to finish wins. Detail is compared to a
// hundredth. A mesh's GPU buffers belong to the first context that draws it: clear the cache when
// that context goes away and another one follows. A mesh the cache lets go of is freed by whoever
// drops it last, so ask for meshes on the thread whose context draws them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"

namespace art {

using SharedMesh = std::shared_ptr<const jv::Mesh>;

inline constexpr float kShadowCasterDetail = 0.4f;

class MeshCache {
public:
    // Bytes of geometry kept for meshes that nothing holds. Each kept byte costs about two, the mesh's
    // own copy and the driver's, and a level never needs the last one's leftovers: kept, a round of
    // levels lifted a campaign's peak some 17 MiB above one level's while rebuilding a level's meshes
    // costs 5-28 ms under its loading screen. So a mesh is shared while something holds it, no longer.
    static constexpr std::size_t kUnusedBudgetBytes = 0;

    using Recipe = std::function<jv::MeshData(std::uint32_t seed, float detail)>;

    explicit MeshCache(std::size_t unusedBudgetBytes = kUnusedBudgetBytes);

    SharedMesh Get(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build);
    // Without a shadow copy: for meshes that never cast (faces, flat ground).
    SharedMesh GetWithoutCaster(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build);
    std::size_t Size() const;
    // The geometry of the cached meshes and their casters, as built on the processor.
    std::size_t Bytes() const;
    // Meshes made since the start: a mesh dropped and asked for again counts each time it is made.
    std::uint64_t Built() const;
    // Lets go at once of the unused meshes beyond the budget, which otherwise wait for the next new mesh:
    // for when a level has gone and its meshes should not outlive it.
    void DropUnused();
    void Clear();

    // The cache that the kit's own recipes use.
    static MeshCache& Shared();

private:
    using Key = std::tuple<std::string, std::uint32_t, int>;
    struct Entry {
        SharedMesh mesh;
        std::size_t bytes = 0;
        std::uint64_t lastAsked = 0;  // the count of asks when it was last asked for
    };

    SharedMesh Find(const Key& key);
    SharedMesh Insert(Key key, SharedMesh mesh);
    void DropUnusedBeyondBudget();

    const std::size_t _unusedBudget;
    mutable std::mutex _mutex;
    std::map<Key, Entry, std::less<>> _meshes;
    std::size_t _bytes = 0;
    std::size_t _sweepAt = 0;  // bytes at which the unused are next looked over
    std::uint64_t _asks = 0;
    std::uint64_t _built = 0;
};

}  // namespace art
