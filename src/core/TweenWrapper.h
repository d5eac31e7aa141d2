#pragma once
// A handle over one running tween: its owner cancels, pauses, resumes or retimes it without keeping tween
// ids itself. LTweenExtension::GetWrapped is the one way to make one.
//
// Contract: every operation of a wrapper that has no tween (never given one, or cancelled) does nothing.
// Cancel(true) runs the tween's completion once more, also for an endless loop, as long as the tween is
// still running; a tween that has already ended is only forgotten. Main thread only.

#include <functional>
#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/time/Tween.h"

namespace jv {
class Object;
}

namespace MiniGameSystem {

class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(jv::Tween descr, jv::Object* gameObject);

    bool HasActiveTween() const { return _descr.has_value(); }
    bool IsRunning() const { return _isRunning; }
    jv::TweenId Id() const { return _descr ? _descr->Id() : 0; }

    void Cancel(bool callOnComplete = false);
    void Pause();
    void Resume();
    void SetTimer(float seconds);  // the tween's duration
    void UpdateFromAndTo(float from, float to);
    void UpdateFromAndTo(jv::vec3 from, jv::vec3 to);

private:
    jv::Ref<jv::Object> _gameObject;
    std::optional<jv::Tween> _descr;
    bool _isRunning = false;
};

struct LTweenExtension {
    static TweenWrapper GetWrapped(jv::Tween descr, jv::Object* gameObject = nullptr);
    // Adds `action` after the tween's existing completion, when it is given.
    static jv::Tween AddOnComplete(jv::Tween descr, std::function<void()> action);
};

}  // namespace MiniGameSystem
