#pragma once
// The serving timer over the stand. Begin (from the start again each time) waits, grows its background
// in, then fills its filler; when the fill is full it raises OnCompleted, kBeginDelay + kGrowSeconds +
// kFillSeconds after Begin. Reset and Stop hide it at once and cancel what was running.

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Image;
}

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

struct SuccessTimerSettings {
    jv::Image* filler = nullptr;       // filled from 0 to 1 while the customer is being served
    jv::Object* background = nullptr;  // scaled from 0 to 1 as the timer comes in
};

class SuccessTimerBehaviour : public jv::Component {
public:
    static constexpr float kBeginDelay = 0.4f;
    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kFillSeconds = 1.75f;

    explicit SuccessTimerBehaviour(SuccessTimerSettings settings) : _settings(settings) {}

    jv::Event<> OnCompleted;

    void Begin();
    void Reset();
    void Stop() { Reset(); }
    bool Running() const { return _running; }

protected:
    void OnStart() override;

private:
    void Fill();

    SuccessTimerSettings _settings;
    bool _running = false;
};

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
