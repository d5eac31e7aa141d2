#pragma once
// Meshes are built once per (recipe, seed, detail) and shared: the second level that asks for a
// tent gets the first one's mesh. Safe to call from several threads; a recipe builds outside the lock,
// so two threads asking for the same new key may both build it, and the first to finish wins.
// Detail is compared to a hundredth.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/MeshData.h"

namespace art {

using SharedMesh = std::shared_ptr<const jv::MeshData>;

class MeshCache {
public:
    using Recipe = std::function<jv::MeshData(std::uint32_t seed, float detail)>;

    SharedMesh Get(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build);
    std::size_t Size() const;
    void Clear();

    // The cache that the kit's own recipes use.
    static MeshCache& Shared();

private:
    using Key = std::tuple<std::string, std::uint32_t, int>;
    mutable std::mutex _mutex;
    std::map<Key, SharedMesh, std::less<>> _meshes;
};

}  // namespace art
