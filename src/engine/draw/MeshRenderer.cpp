/*
 * Keeps one registry per component type, filled by OnEnable and emptied by OnDisable, and lends it
 * out read-only through AllActive.
 */
#include "engine/draw/MeshRenderer.h"

#include <algorithm>

namespace jv {
namespace {

template <class T>
std::vector<T*>& Registry() {
    // The template gives each T its own static list, so meshes and shadows never mix.
    static std::vector<T*> active;
    return active;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllActive() {
    return Registry<MeshRenderer>();
}
void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>().push_back(this);
}
void MeshRenderer::OnDisable() {
    std::erase(Registry<MeshRenderer>(), this);
}

const std::vector<GroundShadow*>& GroundShadow::AllActive() {
    return Registry<GroundShadow>();
}
void GroundShadow::OnEnable() {
    Registry<GroundShadow>().push_back(this);
}
void GroundShadow::OnDisable() {
    std::erase(Registry<GroundShadow>(), this);
}

}  // namespace jv
