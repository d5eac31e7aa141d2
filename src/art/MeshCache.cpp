#include "art/MeshCache.h"

#include <cmath>

namespace art {

namespace {
constexpr float kDetailSteps = 100.0f;  // detail is keyed to this many steps per unit

int DetailKey(float detail) {
    return static_cast<int>(std::lround(detail * kDetailSteps));
}
}  // namespace

SharedMesh MeshCache::Get(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build) {
    Key key{std::string(recipe), seed, DetailKey(detail)};
    if (SharedMesh found = Find(key)) {
        return found;
    }
    jv::MeshData caster;
    if (DetailKey(detail) > DetailKey(kShadowCasterDetail)) {
        caster = build(seed, kShadowCasterDetail);
    }
    return Insert(std::move(key), jv::Mesh::Create(build(seed, detail), std::move(caster)));
}

SharedMesh MeshCache::GetWithoutCaster(std::string_view recipe, std::uint32_t seed, float detail, const Recipe& build) {
    Key key{std::string(recipe), seed, DetailKey(detail)};
    if (SharedMesh found = Find(key)) {
        return found;
    }
    return Insert(std::move(key), jv::Mesh::Create(build(seed, detail)));
}

SharedMesh MeshCache::Find(const Key& key) const {
    std::lock_guard lock(_mutex);
    auto found = _meshes.find(key);
    return found == _meshes.end() ? nullptr : found->second;
}

SharedMesh MeshCache::Insert(Key key, SharedMesh mesh) {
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
