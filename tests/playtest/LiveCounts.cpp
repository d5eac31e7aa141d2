#include "playtest/LiveCounts.h"

#include <fstream>

#include <unistd.h>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace playtest {
namespace {

double ResidentMiB() {
    // The second figure of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0.0;
    }
    constexpr double kBytesPerMiB = 1024.0 * 1024.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMiB;
}

}  // namespace

LiveCounts CountLive(const jv::Scene& scene) {
    return {
        .rssMiB = ResidentMiB(),
        .objects = scene.ObjectCount(),
        .components = scene.LiveComponentCount(),
        .tweens = jv::Tweens::Count(),
        .routines = jv::Routines::Count(),
        .subscriptions = jv::LiveSubscriptionCount(),
        .heldSubscriptions = jv::HeldSubscriptionCount(),
        .owners = jv::LiveOwnerCount(),
    };
}

nlohmann::json ToJson(const LiveCounts& counts) {
    return {
        {"rssMiB", counts.rssMiB},
        {"objects", counts.objects},
        {"components", counts.components},
        {"tweens", counts.tweens},
        {"routines", counts.routines},
        {"subscriptions", counts.subscriptions},
        {"heldSubscriptions", counts.heldSubscriptions},
        {"owners", counts.owners},
    };
}

}  // namespace playtest
