/*
 * Gathers conditions and callbacks through chained setters, then Evaluate checks the conditions
 * and runs either the success or the fail callbacks. Evaluation can be called directly or bound to
 * the frame event. While bound, the pipeline is also held in a shared cache, so it lives on after
 * its creator drops the pointer, until it is unbound.
 */
#include "sdk/core/Pipeline.h"

#include <set>

#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

std::set<std::shared_ptr<Pipeline>>& EventCache() {
    static std::set<std::shared_ptr<Pipeline>> cache;
    return cache;
}

NoArgCallback EvaluationOf(Pipeline* pipeline) {
    // Callbacks compare by object and method, so one built anew for removal matches the one that
    // was added.
    return NoArgCallback::Of(pipeline, &Pipeline::Evaluate);
}

void RunAll(const std::vector<Pipeline::Action>& callbacks) {
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

}  // namespace

std::shared_ptr<Pipeline> Pipeline::Create() {
    return std::make_shared<Pipeline>();
}

Pipeline& Pipeline::AddSuccessCondition(Condition condition) {
    _successPreconditions.push_back(std::move(condition));
    return *this;
}

Pipeline& Pipeline::AddFailCondition(Condition condition) {
    _failPreconditions.push_back(std::move(condition));
    return *this;
}

Pipeline& Pipeline::AddSuccessCallback(Action callback) {
    _successCallbacks.push_back(std::move(callback));
    return *this;
}

Pipeline& Pipeline::AddFailCallback(Action callback) {
    _failCallbacks.push_back(std::move(callback));
    return *this;
}

Pipeline& Pipeline::SetRunOnce() {
    _runOnce = true;
    return *this;
}

Pipeline& Pipeline::SetRunRepeatedly() {
    _runOnce = false;
    return *this;
}

Pipeline& Pipeline::BindEvaluationToUnityUpdate() {
    // Needs a pipeline owned by a shared_ptr, as Create makes it; otherwise shared_from_this
    // throws.
    EventCache().insert(shared_from_this());
    QuenzarSDK::AddListener("Unity_OnUpdate", EvaluationOf(this));
    return *this;
}

Pipeline& Pipeline::UnbindEvaluationFromUnityUpdate() {
    QuenzarSDK::RemoveListener("Unity_OnUpdate", EvaluationOf(this));
    // Erasing may drop the last owner; keep this alive until the call returns.
    auto self = shared_from_this();
    EventCache().erase(self);
    return *this;
}

bool Pipeline::Failed() const {
    for (const auto& condition : _failPreconditions) {
        if (condition()) {
            return true;
        }
    }
    return false;
}

// With no success conditions this is true, so such a pipeline succeeds unless a fail condition
// holds.
bool Pipeline::Succeeded() const {
    for (const auto& condition : _successPreconditions) {
        if (!condition()) {
            return false;
        }
    }
    return true;
}

void Pipeline::Evaluate() {
    if (_runOnce && _evaluated) {
        return;
    }
    // A callback may unbind the pipeline and so drop its last owner.
    const auto keepAlive = weak_from_this().lock();
    // A fail condition that holds outweighs the success conditions, which are then not called.
    if (!Failed() && Succeeded()) {
        // Set before the callbacks, so one that calls Evaluate again on a run-once pipeline
        // returns at once.
        _evaluated = true;
        RunAll(_successCallbacks);
        return;
    }
    // Also reached when no fail condition holds but a success condition is not yet met.
    RunAll(_failCallbacks);
    _evaluated = true;
}

}  // namespace com::quenzar::sdk
