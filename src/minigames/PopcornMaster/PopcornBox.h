#pragma once
// One customer's box with its kernels. Activate shows the box and scales it in. StartCooking pops the
// kernels one after another, kPopSeconds apart, until StopCooking cancels the next pop; after the last
// kernel it raises OnNoPopcornLeft, once, and the box is finished. Dispose finishes the box, holds its
// pieces still, scales it away and destroys it with the pieces still in it.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

class PopcornBehaviour;

struct PopcornBoxSettings {
    std::vector<PopcornBehaviour*> popcornBehaviours;  // popping order
    jv::Object* parent = nullptr;                      // the visible root, shown and scaled
};

class PopcornBox : public jv::Component {
public:
    static constexpr float kPopSeconds = 0.045f;
    static constexpr float kShownScale = 0.69586f;
    static constexpr float kScaleSeconds = 0.35f;

    explicit PopcornBox(PopcornBoxSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnNoPopcornLeft;

    void Activate();
    void StartCooking();
    void StopCooking();
    void Dispose();

    bool Disposed() const { return _dispose; }
    bool HasKernelsLeft() const { return _index < KernelCount(); }
    int PoppedCount() const { return _index; }
    int KernelCount() const { return static_cast<int>(_settings.popcornBehaviours.size()); }
    const std::vector<PopcornBehaviour*>& Pieces() const { return _settings.popcornBehaviours; }

private:
    void PopNext();
    void HoldPieces();

    PopcornBoxSettings _settings;
    int _index = 0;
    bool _dispose = false;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
