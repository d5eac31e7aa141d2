#pragma once
// The connection check the level flow asks before each interstitial: while it says the device is offline
// the level manager holds the no-connection popup open. This base reports the device as always online and
// has no popup; the no-connection screen derives from it with the real check.

#include "engine/scene/Component.h"

namespace MiniGameSystem {

class ConnectionCheckerManager : public jv::Component {
public:
    virtual void Initialize() {}
    virtual bool CheckIsConnectionValid() { return true; }
    virtual void OpenPopup() {}
    virtual void ClosePopup() {}
};

}  // namespace MiniGameSystem
