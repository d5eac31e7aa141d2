/*
 * Forwards each operation to the tween engine by the id of the held tween. Only Cancel lets go of
 * the tween, so after a tween ends by itself HasActiveTween stays true, and IsRunning keeps the
 * value last set here.
 */
#include "core/TweenWrapper.h"

#include "engine/scene/Object.h"

namespace MiniGameSystem {

TweenWrapper::TweenWrapper(jv::Tween descr, jv::Object* gameObject)
    : _gameObject(gameObject), _descr(descr), _isRunning(true) {}

void TweenWrapper::Cancel(bool callOnComplete) {
    if (!_descr) {
        return;
    }
    jv::Tweens::Cancel(_descr->Id(), callOnComplete);
    _descr.reset();
    _isRunning = false;
}

void TweenWrapper::Pause() {
    if (!_descr) {
        return;
    }
    jv::Tweens::Pause(_descr->Id());
    // The tween is kept, so Resume can continue it.
    _isRunning = false;
}

void TweenWrapper::Resume() {
    if (!_descr) {
        return;
    }
    jv::Tweens::Resume(_descr->Id());
    _isRunning = true;
}

void TweenWrapper::SetTimer(float seconds) {
    if (_descr) {
        jv::Tweens::SetDuration(_descr->Id(), seconds);
    }
}

void TweenWrapper::UpdateFromAndTo(float from, float to) {
    // A single number travels in x, with the other components zero.
    UpdateFromAndTo(jv::vec3(from, 0.0f, 0.0f), jv::vec3(to, 0.0f, 0.0f));
}

void TweenWrapper::UpdateFromAndTo(jv::vec3 from, jv::vec3 to) {
    if (_descr) {
        jv::Tweens::SetFromTo(_descr->Id(), jv::vec4(from, 0.0f), jv::vec4(to, 0.0f));
    }
}

TweenWrapper LTweenExtension::GetWrapped(jv::Tween descr, jv::Object* gameObject) {
    return TweenWrapper(descr, gameObject);
}

jv::Tween LTweenExtension::AddOnComplete(jv::Tween descr, std::function<void()> action) {
    // An empty function is left out, since calling one would throw std::bad_function_call.
    if (action) {
        descr.AddOnComplete(std::move(action));
    }
    return descr;
}

}  // namespace MiniGameSystem
