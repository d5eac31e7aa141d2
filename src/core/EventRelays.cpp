/*
 * Subscribes the detector to three clip events of its object's animator and passes their arguments
 * on to its own events; without an animator it subscribes to nothing.
 */
#include "core/EventRelays.h"

#include <variant>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {

void AnimEventTriggerDetector::OnCreate() {
    jv::Animator* animator = GetObject().Get<jv::Animator>();
    if (!animator) {
        return;
    }
    animator->On(*this, "OnAnimEvent", [this](const jv::AnimationEvent& event) {
        // An absent argument, or one of another type, becomes empty text, so the event is still
        // raised.
        const std::string* key = event.argument ? std::get_if<std::string>(event.argument) : nullptr;
        OnAnimEvent(key ? *key : std::string());
    });
    animator->On(*this, "OnAnimEventWithFloat", [this](const jv::AnimationEvent& event) {
        const float* value = event.argument ? std::get_if<float>(event.argument) : nullptr;
        OnAnimEventWithFloat(value ? *value : 0.0f);
    });
    animator->On(*this, "OnAnimEventNonParam", [this](const jv::AnimationEvent&) { OnAnimEventNonParam(); });
}

}  // namespace MiniGameSystem
