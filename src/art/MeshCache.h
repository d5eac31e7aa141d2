#pragma once
// Meshes are built once per (recipe, seed, detail) and shared: the second level that asks for a
// tent gets the first one's mesh. Each cached mesh carries a coarse copy for the shadow maps, built
// by the same recipe at the caster detail (0.4), unless the mesh is that coarse already.
//
// Safe to call from several threads; a recipe builds outside the lock, so two threads asking for
// the same new key may both build it, and the first to finish wins. Detail is compared to a
// hundredth. A mesh's GPU buffers belong to the first context that draws it: clear the cache when
// that context goes away and another one follows.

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
    using Recipe = std::function<jv::MeshData(std::uint32_t seed, float detail)>;

    SharedMesh Get(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build);
    // Without a shadow copy: for meshes that never cast (faces, flat ground).
    SharedMesh GetWithoutCaster(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build);
    std::size_t Size() const;
    void Clear();

    // The cache that the kit's own recipes use.
    static MeshCache& Shared();

private:
    using Key = std::tuple<std::string, std::uint32_t, int>;
    SharedMesh Find(const Key& key) const;
    SharedMesh Insert(Key key, SharedMesh mesh);

    mutable std::mutex _mutex;
    std::map<Key, SharedMesh, std::less<>> _meshes;
};

}  // namespace art
