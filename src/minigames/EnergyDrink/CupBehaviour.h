#pragma once
// A cup on the shelf. Touching it raises OnCupSelected; the game decides whether it is the ordered size
// and, if so, sends it to the drink machine (MoveToMachine), where its drag switches on. Letting go of an
// accepted cup sends it back to its shelf place (touch it again to bring it back); its drag stays on.
// Under a tap, the tap calls OnFilling: the cup stops answering touches for good, fills in a second and
// raises OnCupFilled; GiveToCustomer then carries it over the counter and raises OnOrderCompleted.
//
// The positions at the machine and on the way to the customer are world points that the stand's layout
// is built around.

#include <functional>

#include "engine/base/Event.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"
#include "minigames/EnergyDrink/EnergyDrinkTypes.h"

namespace jv {
class Collider;
class FingerSelectable;
struct PointerEvent;
}  // namespace jv

namespace art {
class Stream;
}

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

class DragTranslate;
class FillShape;

struct JuiceProperties {
    jv::Object* Material = nullptr;  // the juice inside the cup, shown when it fills with this flavour
    art::Stream* Splash = nullptr;   // pours while it fills
};

struct CupSettings {
    CupSize size = CupSize::S;
    JuiceProperties orangeJuice;
    JuiceProperties kiwiJuice;
    jv::FingerSelectable* selectable = nullptr;
    DragTranslate* dragTranslate = nullptr;
    FillShape* meshRenderer = nullptr;  // blend shape 0: 100 empty, 0 full
};

class CupBehaviour : public jv::Component {
public:
    static constexpr jv::vec3 kMachinePosition{0.933f, -2.281f, -23.15f};
    static constexpr jv::vec3 kHandOverAbove{-1.141f, -2.281f, -23.145f};
    static constexpr jv::vec3 kHandOverCustomer{-1.141f, -3.03f, -20.81f};
    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kHandOverStepSeconds = 0.4f;
    static constexpr float kFullWeight = 100.0f;

    explicit CupBehaviour(CupSettings settings) : Size(settings.size), _settings(settings) {}

    jv::Event<CupBehaviour*> OnCupSelected;
    jv::Event<CupBehaviour*> OnCupDeselected;
    jv::Event<> OnCupStartFilling;
    jv::Event<CupSize, DrinkFlavour> OnCupFilled;
    jv::Event<> OnOrderCompleted;

    CupSize Size;
    DrinkFlavour Flavour = DrinkFlavour::Orange;

    bool Filled() const { return _filled; }
    jv::Collider* Collider() const { return _collider; }
    bool RightCup() const { return _rightCup; }

    void MoveToTarget(jv::vec3 position, std::function<void()> callback);
    void MoveToMachine();
    void RemoveTouch();
    void OnFilling(std::function<void()> completion);
    void GiveToCustomer();
    void SetDragEnabled(bool enabled);

protected:
    void OnStart() override;

private:
    void Selected(const jv::PointerEvent& event);
    void Deselected(const jv::PointerEvent& event);
    const JuiceProperties& Juice() const;
    void FillStep(float value);
    void FillEnded(const std::function<void()>& completion);

    CupSettings _settings;
    jv::Collider* _collider = nullptr;
    jv::vec3 _initialPosition{0.0f};
    jv::vec3 _targetPosition{0.0f};
    bool _filled = false;
    bool _rightCup = false;
    jv::SubscriptionId _selectedId = 0;
    jv::SubscriptionId _deselectedId = 0;
};

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
