#include "core/RenderOverrides.h"

namespace MiniGameSystem {

RenderSettings& RenderSettings::Active() {
    static RenderSettings active;
    return active;
}

}  // namespace MiniGameSystem
