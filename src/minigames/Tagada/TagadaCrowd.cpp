/*
 * Polls the current rider's pose after each frame and counts the parts that hang out too far. A
 * higher count than on the previous frame makes the onlookers gasp, while the gameplay's
 * GameFinished event sets their final mood and clip and ends the polling.
 */
#include "minigames/Tagada/TagadaCrowd.h"

#include "art/GuestRig.h"
#include "engine/scene/Object.h"
#include "minigames/Tagada/TagadaRiderPose.h"
#include "minigames/Tagada/Tagada_Gameplay.h"
#include "minigames/Tagada/Tagada_Player.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {
namespace {
// A part hanging out further than this has come loose, as the crowd sees it: a little past where the
// rider takes fright.
constexpr float kLooseToGasp = 0.1f;
}  // namespace

TagadaCrowd::TagadaCrowd(Tagada_Gameplay& gameplay, const std::vector<art::GuestRig*>& onlookers)
    : _gameplay(&gameplay) {
    for (art::GuestRig* onlooker : onlookers) {
        _onlookers.emplace_back(onlooker);
    }
    gameplay.GameFinished.Subscribe(this, &TagadaCrowd::Finish);
}

art::ClipId TagadaCrowd::CheeringClip(int onlooker) {
    return onlooker % 2 ? art::ClipId::Wave : art::ClipId::Cheer;
}

void TagadaCrowd::OnLateFrame() {
    if (_finished) {
        return;
    }
    const int loose = LooseParts();
    // Only a rise counts: going from 1 loose part to 2 gasps once, while staying at 2 or dropping
    // back to 1 does nothing.
    if (loose > _looseBefore) {
        Gasp();
    }
    _looseBefore = loose;
}

int TagadaCrowd::LooseParts() const {
    Tagada_Player* player = _gameplay ? _gameplay->CurrentPlayer() : nullptr;
    const TagadaRiderPose* pose = player ? player->GetObject().Get<TagadaRiderPose>() : nullptr;
    // Without a rider or a pose the count is zero, so parts already loose when a pose appears
    // count as a rise.
    if (!pose) {
        return 0;
    }
    int loose = 0;
    for (int part = 0; part < kRiderPartCount; ++part) {
        if (pose->Loose(static_cast<RiderPart>(part)) > kLooseToGasp) {
            ++loose;
        }
    }
    return loose;
}

// One fright, then back to cheering.
void TagadaCrowd::Gasp() {
    for (std::size_t i = 0; i < _onlookers.size(); ++i) {
        if (art::GuestRig* onlooker = _onlookers[i].Get()) {
            // The index picks the same clip as before the fright, so neighbours keep alternating
            // afterwards.
            onlooker->Play(art::ClipId::Scared, -1.0f, CheeringClip(static_cast<int>(i)));
        }
    }
}

void TagadaCrowd::Finish(bool success) {
    // Stops OnLateFrame from starting another gasp over the final clip.
    _finished = true;
    for (const jv::Ref<art::GuestRig>& onlooker : _onlookers) {
        if (onlooker.Get()) {
            onlooker->SetMood(success ? art::Mood::Joy : art::Mood::Scared);
            onlooker->Play(success ? art::ClipId::Cheer : art::ClipId::Scared);
        }
    }
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
