#pragma once
// Holds nothing but its class-wide instance. Its object hosts the haptics facade's timing, so that a
// mini-game's "cancel all" never reaches it.

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class AssetsManager : public jv::Component {
public:
    static AssetsManager* Instance() { return _instance.Get(); }
    static void SetInstance(AssetsManager* instance) { _instance = instance; }
    void Initialize() { _instance = this; }

private:
    static inline jv::Ref<AssetsManager> _instance;
};

}  // namespace MiniGameSystem
