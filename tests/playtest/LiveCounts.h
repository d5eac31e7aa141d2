#pragma once
// What a running game holds, for leak checks: memory and the engine's live things. Counted at the same
// point of the game's flow twice, equal figures show that nothing piles up in between.

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace jv {
class Scene;
}

namespace playtest {

struct LiveCounts {
    double rssMiB = 0.0;        // resident memory now
    double peakRssMiB = 0.0;    // the most resident since the count before (the run's start for the first)
    double heapInUseMiB = 0.0;  // the allocator's blocks in use, mapped ones included
    double heapFreeMiB = 0.0;   // free blocks the allocator keeps: what resident memory holds beyond the use
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t tweens = 0;  // delayed calls included
    std::size_t routines = 0;
    std::size_t subscriptions = 0;      // live handlers over every event
    std::size_t heldSubscriptions = 0;  // handlers the events still hold, dead ones waiting to be dropped
    std::size_t owners = 0;             // everything that can be called back
    std::size_t cachedMeshes = 0;       // the art kit's shared meshes: those in use, and the latest unused
    double cachedMeshMiB = 0.0;         // their geometry on the processor
    std::uint64_t meshesBuilt = 0;      // meshes the cache has made since the start, again after dropping them
    double glyphAtlasMiB = 0.0;         // the fonts' glyph atlases on the processor, smaller levels included
};

// Memory alone, for a line after each level: resident now, the peak since the last CountLive and the peak
// since the line before (a level and what came between), the heap, glyph atlases (on the processor and in
// the driver, and the emoji atlas's rows) and cached meshes. Where a lap's peak is reached, and what holds
// it, shows in these lines. Where the kernel refuses to start a new peak, both peaks are the process's.
nlohmann::json MemoryNow();

// Also starts the next peak: the peak resident figure of the next count covers what happens in between.
LiveCounts CountLive(const jv::Scene& scene);
nlohmann::json ToJson(const LiveCounts& counts);

// Where the objects are: for every object down to five levels below a root, by its path of names
// ("Root/Canvas/Popup"), its subtree's objects, those active, and its live components (active and enabled);
// paths that repeat are summed. Two censuses taken where the counts differ show which part of the scene
// holds the difference: more objects there, or the same ones switched on.
nlohmann::json ObjectCensus(const jv::Scene& scene);

}  // namespace playtest
