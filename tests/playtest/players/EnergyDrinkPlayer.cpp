// EnergyDrink's player: it reads the order in the front customer's bubble (the size letter and the
// fruit), presses the front cup of that size a reaction after the bubble has come in, holds on while the
// cup slides to the machine, then slides its finger by what separates the cup from the glowing ring
// under the ordered tap, correcting while the cup has not reached it, and lets go once the juice pours.
// The game cannot be lost: to play carelessly it pours the other flavour.

#include <glm/glm.hpp>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/HumanFinger.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr float kAimAbove = 0.12f;      // world metres above a cup's foot: its middle on screen
constexpr float kArrivedPixels = 6.0f;  // the cup stands still: it moved less than this since last looked
constexpr float kOnTargetPixels = 10.0f;
const char* const kOrangeGlyph = "\U0001F34A";

constexpr float kOnShelf = 0.3f;        // world metres from its group: the cup still stands on the shelf
constexpr float kOnTray = 0.05f;        // world metres from the tray's height: the cup has come to the machine
constexpr double kGiveUpSeconds = 1.5;  // a press that brought no cup to the machine is let go

struct Order {
    std::string size;  // "S", "M" or "L"
    bool orange = true;
    const jv::Object* bubble = nullptr;
};

class EnergyDrinkPlayer final : public ScriptedPlayer {
public:
    explicit EnergyDrinkPlayer(Goal goal) : _goal(goal) {}

    void Play(const PlayerView& view, HumanFinger& finger) override {
        if (_goal == Goal::Idle || !finger.Idle()) {
            return;
        }
        if (!finger.IsDown()) {
            PickCup(view, finger);
        } else {
            SlideToTap(view, finger);
        }
    }

private:
    // The bubble standing at full size, and its visible letter and fruit.
    static bool ReadOrder(const PlayerView& view, Order& order) {
        bool letter = false;
        bool fruit = false;
        for (const jv::Text* text : view.Scene().FindAll<jv::Text>()) {
            const jv::Object& object = text->GetObject();
            const jv::Object* bubble = object.Parent();
            if (!bubble || bubble->Name() != "Bubble" || bubble->LocalScale().x < 0.99f) {
                continue;
            }
            order.bubble = bubble;
            if (object.Name() == "Size") {
                order.size = text->text;
                letter = true;
            } else if (object.Name() == "Drink") {
                order.orange = text->text == kOrangeGlyph;
                fruit = true;
            }
        }
        return letter && fruit;
    }

    // The front cup of a group: the one a finger can take.
    static const jv::Object* FrontCup(const PlayerView& view, const std::string& size) {
        for (const jv::Collider* collider : view.Scene().FindAll<jv::Collider>()) {
            const jv::Object& cup = collider->GetObject();
            const jv::Object* group = cup.Parent();
            const bool onShelf = group && glm::distance(cup.Position(), group->Position()) < kOnShelf;
            if (cup.Name() == "Cup " + size && collider->Enabled() && group && group->Name() == "Group " + size &&
                onShelf) {
                return &cup;
            }
        }
        return nullptr;
    }

    void PickCup(const PlayerView& view, HumanFinger& finger) {
        Order order;
        const bool fresh = ReadOrder(view, order) && order.bubble != _servedBubble;
        const jv::Object* cup = fresh ? FrontCup(view, order.size) : nullptr;
        if (!cup) {
            _seenSince = -1.0;
            return;
        }
        if (_seenSince < 0.0) {
            _seenSince = view.Seconds();
        }
        jv::vec2 screen;
        if (view.Seconds() - _seenSince < kReactionSeconds ||
            !view.ToScreen(cup->Position() + kAimAbove * jv::kUp, screen)) {
            return;
        }
        _order = order;
        _cup = cup;
        _lastCupScreen = screen;
        _stillSince = -1.0;
        _seenSince = -1.0;
        _pressedAt = view.Seconds();
        finger.Press(screen);
    }

    // The ring's place under a tap, on the machine's tray.
    static const jv::Object* FillingPointUnder(const jv::Object& tap) {
        const jv::Object* machine = tap.Parent();
        if (!machine) {
            return nullptr;
        }
        for (std::size_t i = 0; i < machine->ChildCount(); ++i) {
            const jv::Object& point = machine->Child(i);
            const bool underTap =
                point.Name() == "Filling Point" && glm::abs(point.Position().x - tap.Position().x) < 0.01f;
            if (underTap) {
                return &point;
            }
        }
        return nullptr;
    }

    // Where the ring of a flavour shows, or false when it is not in sight.
    static bool RingOnScreen(const PlayerView& view, bool orange, jv::vec2& screen) {
        const jv::Object* tap = view.Find(orange ? "Orange Tap" : "Kiwi Tap");
        const jv::Object* point = tap ? FillingPointUnder(*tap) : nullptr;
        return point && view.ToScreen(point->Position(), screen);
    }

    void SlideToTap(const PlayerView& view, HumanFinger& finger) {
        const bool wantOrange = _goal == Goal::Win ? _order.orange : !_order.orange;
        const jv::Object* pour = view.Find(wantOrange ? "Orange Tap" : "Kiwi Tap");
        const jv::Object* juice = pour ? pour->Find("Juice") : nullptr;
        if (juice && juice->ActiveSelf()) {
            finger.Release();  // it pours: the cup is the machine's now
            _servedBubble = _order.bubble;
            return;
        }
        const jv::Object* tray = pour ? FillingPointUnder(*pour) : nullptr;
        const bool atMachine = tray && _cup && glm::abs(_cup->Position().y - tray->Position().y) < kOnTray;
        if (!atMachine && view.Seconds() - _pressedAt > kGiveUpSeconds) {
            finger.Release();
            return;
        }
        jv::vec2 cup;
        jv::vec2 ring;
        if (!atMachine || !view.ToScreen(_cup->Position(), cup) || !RingOnScreen(view, wantOrange, ring)) {
            return;
        }
        if (!CupStandsStill(view, cup)) {
            return;
        }
        const float gap = ring.x - cup.x;
        if (glm::abs(gap) > kOnTargetPixels) {
            finger.MoveTo(finger.Position() + jv::vec2(gap, 0.0f));
            _stillSince = -1.0;
        }
    }

    // Whether the cup has stood still for a reaction time: it has arrived, or caught up with the finger.
    bool CupStandsStill(const PlayerView& view, jv::vec2 cup) {
        const bool moved = glm::length(cup - _lastCupScreen) >= kArrivedPixels;
        _lastCupScreen = cup;
        if (moved) {
            _stillSince = -1.0;
            return false;
        }
        if (_stillSince < 0.0) {
            _stillSince = view.Seconds();
        }
        return view.Seconds() - _stillSince >= kReactionSeconds;
    }

    Goal _goal;
    Order _order;
    const jv::Object* _cup = nullptr;
    const jv::Object* _servedBubble = nullptr;
    double _pressedAt = 0.0;
    jv::vec2 _lastCupScreen{0.0f};
    double _seenSince = -1.0;
    double _stillSince = -1.0;
};

}  // namespace

std::unique_ptr<ScriptedPlayer> MakeEnergyDrinkPlayer(Goal goal, int) {
    return std::make_unique<EnergyDrinkPlayer>(goal);
}

}  // namespace playtest
