#pragma once
// A run of park fence as one mesh: cream posts with red ball tops every `postSpacing` metres and two
// wooden rails the whole length, from z = 0 to z = `length`, standing on y = 0. It looks like the park's
// 2 m Fence pieces laid end to end for a fraction of their triangles, since a long rail costs what a short
// one does. A game lines a long walk with a few runs, one object each, so that the camera culls them.

#include "art/MeshCache.h"

namespace art {

struct FenceRunSettings {
    float length = 16.0f;      // metres
    float postSpacing = 2.0f;  // metres between posts
};

// Built once for each length, spacing and detail, and shared.
SharedMesh FenceRunMesh(const FenceRunSettings& settings, float detail);

}  // namespace art
