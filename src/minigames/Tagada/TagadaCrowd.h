#pragma once
// The crowd watching the ride from its stand: they cheer and wave while it bounces, gasp each time one of
// the rider's parts flies loose, and at the result cheer a win or scream at a loss.

#include <vector>

#include "art/GuestClips.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace art {
class GuestRig;
}

namespace MiniGames::Tagada_Minigame::TagadaScripts {

class Tagada_Gameplay;

class TagadaCrowd : public jv::Component {
public:
    TagadaCrowd(Tagada_Gameplay& gameplay, const std::vector<art::GuestRig*>& onlookers);

    // What an onlooker does while nothing happens: neighbours alternate cheering and waving.
    static art::ClipId CheeringClip(int onlooker);

protected:
    void OnLateFrame() override;

private:
    int LooseParts() const;
    void Gasp();
    void Finish(bool success);

    jv::Ref<Tagada_Gameplay> _gameplay;
    std::vector<jv::Ref<art::GuestRig>> _onlookers;
    int _looseBefore = 0;
    bool _finished = false;
};

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
