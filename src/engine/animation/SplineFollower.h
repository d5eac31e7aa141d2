#pragma once
// Moves its object along a spline path at a speed, facing along the path, optionally banking into turns,
// and raises named triggers as it passes points along the path.
//
// The follower runs in its frame callback on scaled time; a paused scope freezes it. At the end of an
// open path it stops, starts over, or turns back, as `SplineEnd` says; `ReachedEnd` is raised each time
// it gets there. Trigger points are fractions of the path's length; each is raised when the follower
// passes it in the direction it is moving (also when it jumps past by `SetFraction`, which raises none).

#include <string>
#include <vector>

#include "engine/animation/Spline.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

namespace jv {

enum class SplineEnd { Stop, Loop, PingPong };

struct SplineTrigger {
    float fraction = 0.0f;  // 0 to 1 along the path
    std::string name;
};

struct SplineFollowerSettings {
    SplinePath* path = nullptr;
    float speed = 1.0f;          // world units a second; negative runs backwards
    float startFraction = 0.0f;  // 0 to 1
    SplineEnd end = SplineEnd::Stop;
    bool orient = true;         // face along the path
    float bankDegrees = 0.0f;   // the most it rolls into a turn; 0 keeps it upright
    float bankPerTurn = 30.0f;  // degrees of roll per radian a metre of turning
    std::vector<SplineTrigger> triggers;
};

class SplineFollower : public Component {
public:
    explicit SplineFollower(SplineFollowerSettings settings = {});

    float Fraction() const { return _fraction; }
    void SetFraction(float fraction);  // moves there at once; raises no triggers
    float Speed() const { return _settings.speed; }
    void SetSpeed(float speed) { _settings.speed = speed; }
    void SetPath(SplinePath* path);
    bool Following() const { return _following; }
    void SetFollowing(bool following) { _following = following; }

    Event<const std::string&> TriggerPassed;
    Event<> ReachedEnd;

    // Advances by this many seconds; the frame callback calls it.
    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Place();
    float BankDegrees(const SplinePath& path, vec3 forward, float heading) const;
    void RaiseTriggersBetween(float from, float to);
    float AdvanceFraction(float fraction, float step);

    SplineFollowerSettings _settings;
    Ref<SplinePath> _path;
    float _fraction = 0.0f;
    float _direction = 1.0f;  // -1 on the way back of a ping-pong
    bool _following = true;
};

}  // namespace jv
