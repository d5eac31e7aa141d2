#pragma once
// A condition pipeline: success conditions (all must hold), fail conditions (any one fails it), and the
// callbacks for each outcome. Evaluated on demand, or once per frame while bound to "Unity_OnUpdate".
// A run-once pipeline (the default) acts on its first evaluation only, whatever its outcome; a repeated
// one runs its fail callbacks on every evaluation that does not succeed. Exceptions reach the caller.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"

namespace com::quenzar::sdk {

class Pipeline : public std::enable_shared_from_this<Pipeline>, public jv::Owner {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    static std::shared_ptr<Pipeline> Create();

    Pipeline& AddSuccessCondition(Condition condition);
    Pipeline& AddFailCondition(Condition condition);
    Pipeline& AddSuccessCallback(Action callback);
    Pipeline& AddFailCallback(Action callback);
    Pipeline& SetRunOnce();
    Pipeline& SetRunRepeatedly();
    // While bound, the frame event keeps the pipeline alive.
    Pipeline& BindEvaluationToUnityUpdate();
    Pipeline& UnbindEvaluationFromUnityUpdate();

    void Evaluate();

private:
    bool Failed() const;
    bool Succeeded() const;

    std::vector<Condition> _successPreconditions;
    std::vector<Condition> _failPreconditions;
    std::vector<Action> _successCallbacks;
    std::vector<Action> _failCallbacks;
    bool _runOnce = true;
    bool _evaluated = false;
};

}  // namespace com::quenzar::sdk
