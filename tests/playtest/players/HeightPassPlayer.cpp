// HeightPass's player: when a guest has come to a stop under the gauge and the gauge stands full size, it
// looks for a moment, compares the top of the guest's head with the gauge's mark on screen and swipes:
// right for a head above the mark, left otherwise. To lose points it decides the wrong way round (the
// level cannot be lost).

#include <string>

#include "engine/scene/Object.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.3;
constexpr int kMostGuests = 24;
constexpr float kAtSpot = 0.05f;  // metres: standing under the gauge
constexpr float kStill = 0.002f;  // metres a frame: no longer walking
constexpr jv::vec2 kSwipeStart{540.0f, 900.0f};
constexpr float kSwipeLength = 380.0f;  // game pixels, well past the undecided middle

class HeightPassPlayer final : public ScriptedPlayer {
public:
    explicit HeightPassPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        if (_goal == Goal::Idle || !finger.Idle() || finger.IsDown()) {
            return;
        }
        const jv::Object* guest = GuestUnderGauge(view);
        if (!guest || guest == _decided || !GaugeStandsReady(view)) {
            _readySince = -1.0;
            return;
        }
        if (_readySince < 0.0) {
            _readySince = view.Seconds();
        }
        if (view.Seconds() - _readySince < kReactionSeconds) {
            return;
        }
        bool tall = false;
        if (!LooksTall(view, *guest, tall)) {
            return;
        }
        const bool accept = _goal == Goal::Win ? tall : !tall;
        const jv::vec2 from = view.ClearPointNear(kSwipeStart);
        finger.Press(from);
        finger.MoveTo(from + jv::vec2(accept ? kSwipeLength : -kSwipeLength, 0.0f));
        finger.Release();
        _decided = guest;
        _readySince = -1.0;
    }

private:
    // The guest standing still on the first queue point.
    const jv::Object* GuestUnderGauge(const PlayerView& view) {
        const jv::Object* spot = view.Find("QueuePoint 0");
        if (!spot) {
            return nullptr;
        }
        for (int k = 0; k < kMostGuests; ++k) {
            const jv::Object* guest = view.Find("Guest " + std::to_string(k));
            if (guest && glm::distance(guest->Position(), spot->Position()) < kAtSpot) {
                const bool still = guest == _watched && glm::distance(guest->Position(), _lastSeen) < kStill;
                _watched = guest;
                _lastSeen = guest->Position();
                return still ? guest : nullptr;
            }
        }
        return nullptr;
    }

    static bool GaugeStandsReady(const PlayerView& view) {
        const jv::Object* gauge = view.Find("HeightMeter");
        return gauge && gauge->LocalScale().y >= 0.99f && gauge->LocalScale().y <= 1.01f;
    }

    static bool LooksTall(const PlayerView& view, const jv::Object& guest, bool& tall) {
        const jv::Object* head = guest.Find("HeadTop");
        const jv::Object* mark = view.Find("GaugeLine");
        jv::vec2 headOnScreen;
        jv::vec2 markOnScreen;
        if (!head || !mark || !view.ToScreen(head->Position(), headOnScreen) ||
            !view.ToScreen(mark->Position(), markOnScreen)) {
            return false;
        }
        tall = headOnScreen.y > markOnScreen.y;
        return true;
    }

    Goal _goal;
    double _readySince = -1.0;
    const jv::Object* _decided = nullptr;
    const jv::Object* _watched = nullptr;
    jv::vec3 _lastSeen{0.0f};
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeHeightPassPlayer(Goal goal, int) {
    return std::make_unique<HeightPassPlayer>(goal);
}

}  // namespace playtest
