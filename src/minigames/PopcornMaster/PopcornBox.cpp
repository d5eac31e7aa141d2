/*
 * Pops the box's kernels through a chain that renews itself: StartCooking schedules one delayed
 * PopNext, which pops a kernel and calls StartCooking again. _index is both the next kernel to pop
 * and the number already popped. Once _dispose is set, by running out or by Dispose, StartCooking
 * schedules nothing more.
 */
#include "minigames/PopcornMaster/PopcornBox.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/PopcornMaster/PopcornBehaviour.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void PopcornBox::Activate() {
    _settings.parent->SetActive(true);
    jv::Tweens::Scale(*_settings.parent, jv::vec3(kShownScale), kScaleSeconds).SetEase(jv::Ease::OutBack);
}

void PopcornBox::StartCooking() {
    if (_dispose) {
        return;
    }
    // PopNext comes straight back here, so running out is noticed together with the last pop:
    // three kernels pop at about 0.045, 0.09 and 0.135 s, and the event follows at 0.135 s.
    if (!HasKernelsLeft()) {
        OnNoPopcornLeft.Raise();
        _dispose = true;
        return;
    }
    jv::Tweens::DelayedCall(GetObject(), kPopSeconds, [this] { PopNext(); });
}

void PopcornBox::PopNext() {
    _settings.popcornBehaviours[static_cast<std::size_t>(_index)]->Pop();
    ++_index;
    StartCooking();
}

void PopcornBox::StopCooking() {
    jv::Tweens::CancelAll(GetObject());
}

void PopcornBox::Dispose() {
    _dispose = true;
    HoldPieces();
    jv::Object& self = GetObject();
    jv::Tweens::Scale(*_settings.parent, jv::vec3(0.0f), kScaleSeconds).SetEase(jv::Ease::InBack).OnComplete([&self] {
        self.Destroy();
    });
}

// The pieces still in the box stop moving, so they shrink away with it instead of spilling out.
void PopcornBox::HoldPieces() {
    for (PopcornBehaviour* piece : _settings.popcornBehaviours) {
        if (!piece->Fall() && piece->Rigidbody()) {
            piece->Rigidbody()->SetKinematic(true);
        }
    }
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
