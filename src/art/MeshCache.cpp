#include "art/MeshCache.h"

#include <cmath>

namespace art {

namespace {
constexpr float kDetailSteps = 100.0f;  // detail is keyed to this many steps per unit
}

SharedMesh MeshCache::Get(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build) {
    Key key{std::string(recipe), seed, static_cast<int>(std::lround(detail * kDetailSteps))};
    {
        std::lock_guard lock(_mutex);
        auto found = _meshes.find(key);
        if (found != _meshes.end()) {
            return found->second;
        }
    }
    auto mesh = std::make_shared<const jv::MeshData>(build(seed, detail));
    std::lock_guard lock(_mutex);
    auto [it, inserted] = _meshes.emplace(std::move(key), std::move(mesh));
    return it->second;
}

std::size_t MeshCache::Size() const {
    std::lock_guard lock(_mutex);
    return _meshes.size();
}

void MeshCache::Clear() {
    std::lock_guard lock(_mutex);
    _meshes.clear();
}

MeshCache& MeshCache::Shared() {
    static MeshCache cache;
    return cache;
}

}  // namespace art
