#pragma once
// The high striker: a pad that the hammer strikes, a column with markers and a bell on top, and the
// weight that shoots up the column. Score(p) sends the weight to p of its travel (clamped to [0, 1]) in
// 1.2 s; at 95 % or more it rings the bell and raises GainExtraScore(100). Then the weight is let go and
// falls back down the column under gravity.

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
class Rigidbody;
}  // namespace jv

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

enum class MachineTrigger { Hit = 0 };

struct MachineSettings {
    jv::Animator* animator = nullptr;         // "Hit": the pad gives way
    float minY = 0.0f;                        // the weight's local y at 0 %
    float maxY = 3.0f;                        // and at 100 %
    jv::Object* weight = nullptr;             // carries a kinematic Rigidbody until it is let go
    jv::Animator* fullHitAnimator = nullptr;  // "Reveal": the top sign
    jv::Animator* bellyAnimator = nullptr;    // "End": the bell rings
    jv::Object* bellHitParticle = nullptr;    // shown when the bell rings
};

class SledgeHammerMachineBehaviour : public jv::Component {
public:
    static constexpr float kRiseSeconds = 1.2f;
    static constexpr float kBellFrom = 0.95f;
    static constexpr int kBellScore = 100;

    explicit SledgeHammerMachineBehaviour(MachineSettings settings) : _settings(settings) {}

    jv::Event<int> GainExtraScore;

    void PlayAnim(MachineTrigger trigger);
    void Score(float p);
    void Vibrate();

    float WeightTravel() const;  // the weight's height as a fraction of its travel
    bool BellRung() const { return _bellRung; }

private:
    void OnRiseEnded(float p);
    void FullPointReached();

    MachineSettings _settings;
    bool _bellRung = false;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
