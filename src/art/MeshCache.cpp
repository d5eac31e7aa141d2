#include "art/MeshCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
constexpr float kDetailSteps = 100.0f;  // detail is keyed to this many steps per unit
// Looks over the unused meshes in the time it takes new ones to fill the budget: each look walks the whole
// cache, so not at every mesh, and the unused overshoot the budget by at most this share of it.
constexpr std::size_t kSweepsPerBudget = 8;

int DetailKey(float detail) {
    return static_cast<int>(std::lround(detail * kDetailSteps));
}

std::size_t BytesOf(const jv::MeshData& data) {
    std::size_t bytes = data.vertices.size() * sizeof(jv::MeshVertex) + data.indices.size() * sizeof(std::uint32_t);
    for (const jv::BlendShape& shape : data.blendShapes) {
        bytes += (shape.positionDeltas.size() + shape.normalDeltas.size()) * sizeof(glm::vec3);
    }
    return bytes;
}

std::size_t BytesOf(const jv::Mesh& mesh) {
    const bool ownCaster = &mesh.ShadowData() != &mesh.Data();
    return BytesOf(mesh.Data()) + (ownCaster ? BytesOf(mesh.ShadowData()) : 0);
}
}  // namespace

MeshCache::MeshCache(std::size_t unusedBudgetBytes) : _unusedBudget(unusedBudgetBytes) {}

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

SharedMesh MeshCache::Find(const Key& key) {
    std::lock_guard lock(_mutex);
    auto found = _meshes.find(key);
    if (found == _meshes.end()) {
        return nullptr;
    }
    found->second.lastAsked = ++_asks;
    return found->second.mesh;
}

SharedMesh MeshCache::Insert(Key key, SharedMesh mesh) {
    std::lock_guard lock(_mutex);
    const std::size_t bytes = BytesOf(*mesh);
    auto [it, inserted] = _meshes.try_emplace(std::move(key), Entry{std::move(mesh), bytes, 0});
    it->second.lastAsked = ++_asks;
    SharedMesh result = it->second.mesh;  // held from here on, so the sweep below keeps it
    if (inserted) {
        ++_built;
        _bytes += bytes;
        if (_bytes >= _sweepAt) {
            DropUnusedBeyondBudget();
            _sweepAt = _bytes + _unusedBudget / kSweepsPerBudget;
        }
    }
    return result;
}

// The cache's own reference is the only one left to an unused mesh. Those asked for most recently are
// kept until their bytes reach the budget; the rest are dropped.
void MeshCache::DropUnusedBeyondBudget() {
    std::vector<std::map<Key, Entry, std::less<>>::iterator> unused;
    for (auto it = _meshes.begin(); it != _meshes.end(); ++it) {
        if (it->second.mesh.use_count() == 1) {
            unused.push_back(it);
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastAsked > b->second.lastAsked; });
    std::size_t kept = 0;
    for (const auto& it : unused) {
        if (kept + it->second.bytes <= _unusedBudget) {
            kept += it->second.bytes;
            continue;
        }
        _bytes -= it->second.bytes;
        _meshes.erase(it);
    }
}

std::size_t MeshCache::Size() const {
    std::lock_guard lock(_mutex);
    return _meshes.size();
}

std::size_t MeshCache::Bytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

std::uint64_t MeshCache::Built() const {
    std::lock_guard lock(_mutex);
    return _built;
}

void MeshCache::DropUnused() {
    std::lock_guard lock(_mutex);
    DropUnusedBeyondBudget();
    _sweepAt = _bytes + _unusedBudget / kSweepsPerBudget;
}

void MeshCache::Clear() {
    std::lock_guard lock(_mutex);
    _meshes.clear();
    _bytes = 0;
    _sweepAt = 0;
}

MeshCache& MeshCache::Shared() {
    static MeshCache cache;
    return cache;
}

}  // namespace art
