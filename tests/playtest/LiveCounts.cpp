#include "playtest/LiveCounts.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <malloc.h>
#include <unistd.h>

#include "art/MeshCache.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiTexture.h"

namespace playtest {
namespace {

constexpr double kBytesPerMiB = 1024.0 * 1024.0;

double ResidentMiB() {
    // The second figure of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0.0;
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMiB;
}

// The most resident memory since the process started or the peak was last started again, from
// /proc/self/status (VmHWM, in KiB).
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    constexpr std::string_view kPeakField = "VmHWM:";
    constexpr double kKiBPerMiB = 1024.0;
    while (std::getline(status, line)) {
        if (line.starts_with(kPeakField)) {
            return std::stod(line.substr(kPeakField.size())) / kKiBPerMiB;
        }
    }
    return 0.0;
}

// Writing 5 to clear_refs sets the peak back to the resident memory now (Linux 4.0 on); where that is
// refused, the peak stays the process's.
void StartNewPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct HeapUse {
    double inUseMiB = 0.0;
    double freeMiB = 0.0;
};

HeapUse MeasureHeap() {
    const struct mallinfo2 info = mallinfo2();
    return {.inUseMiB = static_cast<double>(info.uordblks + info.hblkhd) / kBytesPerMiB,
            .freeMiB = static_cast<double>(info.fordblks) / kBytesPerMiB};
}

struct GlyphAtlasUse {
    double keptMiB = 0.0;      // on the processor, every level
    double uploadedMiB = 0.0;  // given to the driver, every level
    int emojiRows = 0;         // the emoji atlas's rows over all its pages
};

GlyphAtlasUse MeasureGlyphAtlases() {
    std::size_t kept = 0;
    std::size_t uploaded = 0;
    for (const std::shared_ptr<jv::Font>& font : {jv::Font::Default(), jv::Font::Symbols(), jv::Font::Emoji()}) {
        kept += font ? font->AtlasBytesKept() : 0;
        uploaded += font ? font->AtlasBytesUploaded() : 0;
    }
    const std::shared_ptr<jv::Font> emoji = jv::Font::Emoji();
    return {.keptMiB = static_cast<double>(kept) / kBytesPerMiB,
            .uploadedMiB = static_cast<double>(uploaded) / kBytesPerMiB,
            .emojiRows = emoji ? emoji->AtlasRows() : 0};
}

struct SubtreeCounts {
    std::size_t objects = 0;
    std::size_t active = 0;      // objects active in the hierarchy
    std::size_t components = 0;  // components active and enabled, as the scene's live count has them
};

SubtreeCounts CountSubtree(const jv::Object& object) {
    SubtreeCounts counts{.objects = 1, .active = object.ActiveInHierarchy() ? 1u : 0u};
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        counts.components += object.ComponentAt(i).IsActiveAndEnabled() ? 1 : 0;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SubtreeCounts child = CountSubtree(object.Child(i));
        counts.objects += child.objects;
        counts.active += child.active;
        counts.components += child.components;
    }
    return counts;
}

// Adds the object's subtree at its path, and so on down to `depthLeft` levels below it.
void AddToCensus(nlohmann::json& census, const jv::Object& object, const std::string& path, int depthLeft) {
    const SubtreeCounts counts = CountSubtree(object);
    nlohmann::json& entry = census[path];
    if (entry.is_null()) {
        entry = {{"objects", 0}, {"active", 0}, {"components", 0}};
    }
    entry["objects"] = entry["objects"].get<std::size_t>() + counts.objects;
    entry["active"] = entry["active"].get<std::size_t>() + counts.active;
    entry["components"] = entry["components"].get<std::size_t>() + counts.components;
    if (depthLeft == 0) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const jv::Object& child = object.Child(i);
        AddToCensus(census, child, path + "/" + child.Name(), depthLeft - 1);
    }
}

// The most of the peaks that MemoryNow read since the last CountLive: each read starts a new peak.
double peakSinceCount = 0.0;

}  // namespace

LiveCounts CountLive(const jv::Scene& scene) {
    const HeapUse heap = MeasureHeap();
    LiveCounts counts{
        .rssMiB = ResidentMiB(),
        .peakRssMiB = std::max(peakSinceCount, PeakResidentMiB()),
        .heapInUseMiB = heap.inUseMiB,
        .heapFreeMiB = heap.freeMiB,
        .objects = scene.ObjectCount(),
        .components = scene.LiveComponentCount(),
        .tweens = jv::Tweens::Count(),
        .routines = jv::Routines::Count(),
        .subscriptions = jv::LiveSubscriptionCount(),
        .heldSubscriptions = jv::HeldSubscriptionCount(),
        .owners = jv::LiveOwnerCount(),
        .cachedMeshes = art::MeshCache::Shared().Size(),
        .cachedMeshMiB = static_cast<double>(art::MeshCache::Shared().Bytes()) / kBytesPerMiB,
        .meshesBuilt = art::MeshCache::Shared().Built(),
        .glyphAtlasMiB = MeasureGlyphAtlases().keptMiB,
    };
    peakSinceCount = 0.0;
    StartNewPeak();
    return counts;
}

nlohmann::json MemoryNow() {
    const HeapUse heap = MeasureHeap();
    const GlyphAtlasUse atlases = MeasureGlyphAtlases();
    const double peakSinceLine = PeakResidentMiB();
    peakSinceCount = std::max(peakSinceCount, peakSinceLine);
    StartNewPeak();
    return {
        {"rssMiB", ResidentMiB()},
        {"peakRssMiB", peakSinceCount},
        {"linePeakRssMiB", peakSinceLine},
        {"heapInUseMiB", heap.inUseMiB},
        {"heapFreeMiB", heap.freeMiB},
        {"glyphAtlasMiB", atlases.keptMiB},
        {"glyphTextureMiB", atlases.uploadedMiB},
        {"emojiAtlasRows", atlases.emojiRows},
        {"cachedMeshes", art::MeshCache::Shared().Size()},
        {"cachedMeshMiB", static_cast<double>(art::MeshCache::Shared().Bytes()) / kBytesPerMiB},
    };
}

nlohmann::json ObjectCensus(const jv::Scene& scene) {
    // Deep enough to name a screen's part, or a mini-game's, under the application's few roots.
    constexpr int kLevelsBelowRoot = 5;
    nlohmann::json census = nlohmann::json::object();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const jv::Object& root = scene.Root(i);
        AddToCensus(census, root, root.Name(), kLevelsBelowRoot);
    }
    return census;
}

nlohmann::json ToJson(const LiveCounts& counts) {
    return {
        {"rssMiB", counts.rssMiB},
        {"peakRssMiB", counts.peakRssMiB},
        {"heapInUseMiB", counts.heapInUseMiB},
        {"heapFreeMiB", counts.heapFreeMiB},
        {"objects", counts.objects},
        {"components", counts.components},
        {"tweens", counts.tweens},
        {"routines", counts.routines},
        {"subscriptions", counts.subscriptions},
        {"heldSubscriptions", counts.heldSubscriptions},
        {"owners", counts.owners},
        {"cachedMeshes", counts.cachedMeshes},
        {"cachedMeshMiB", counts.cachedMeshMiB},
        {"meshesBuilt", counts.meshesBuilt},
        {"glyphAtlasMiB", counts.glyphAtlasMiB},
    };
}

}  // namespace playtest
