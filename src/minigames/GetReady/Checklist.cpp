/*
 * Turns taps on checklist icons and on the empty play area into calls on the Controller, and shows
 * which of the current rider's items are found. Icons, ticks and icon inputs are looked up by slot
 * number, while both input classes subscribe to a GenericInputHandler and drop taps that follow an
 * accepted one within 0.4 s. Checklist::Init has to run before the icon inputs are enabled,
 * because until then an IconInput holds no handler and enabling it does nothing.
 */
#include "minigames/GetReady/Checklist.h"

#include "components/GenericInputHandler.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/GetReady/Controller.h"
#include "minigames/GetReady/ForbiddenItem.h"

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

void IconInput::Init() {
    _inputHandler = GetObject().Get<GenericInputHandler>();
}

void IconInput::EnableInput() {
    // Inputs are enabled again for each rider, so any earlier subscription goes first; otherwise
    // one tap could reach OnSelected twice.
    DisableInput();
    if (_inputHandler) {
        _inputHandler->OnSelect.Subscribe(this, &IconInput::OnSelected);
    }
}

void IconInput::DisableInput() {
    if (_inputHandler) {
        _inputHandler->OnSelect.Unsubscribe(this, &IconInput::OnSelected);
    }
}

void IconInput::OnSelected(const jv::PointerEvent&) {
    if (_onSelectedDelay) {
        return;
    }
    // The flag belongs to this icon alone, so a tap on another icon still gets through during the
    // delay.
    _onSelectedDelay = true;
    jv::Tweens::DelayedCall(GetObject(), kTapGuardSeconds, [this] { _onSelectedDelay = false; });
    if (Controller* controller = Controller::Instance.Get()) {
        controller->OnIconSelected(_iconId);
    }
}

template <class T>
T* Checklist::At(const std::vector<T*>& list, int slot) {
    // A negative slot is ruled out before the cast, which would wrap it to a huge value. With four
    // entries, slots 0 to 3 are found, and -1 or 4 gives null.
    const bool inside = slot >= 0 && static_cast<std::size_t>(slot) < list.size();
    return inside ? list[static_cast<std::size_t>(slot)] : nullptr;
}

void Checklist::Init() {
    for (IconInput* input : _settings.iconInputList) {
        input->Init();
    }
}

void Checklist::Icons_Set(const std::vector<ForbiddenItem*>& items) {
    for (jv::Object* tick : _settings.tickList) {
        // Everything is hidden first, so a rider with fewer items than the last one shows no
        // leftover icons or ticks.
        tick->SetActive(false);
        tick->SetLocalScale(jv::vec3(0.0f));
    }
    for (jv::Text* icon : _settings.iconList) {
        icon->GetObject().SetActive(false);
    }
    for (ForbiddenItem* item : items) {
        // The item's Order() picks the slot, not its place in the list; an order without a slot is
        // skipped.
        if (jv::Text* icon = At(_settings.iconList, item->Order())) {
            icon->SetText(item->Icon());
            icon->GetObject().SetActive(true);
        }
    }
}

void Checklist::Anim_In() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("In");
    }
}

void Checklist::Anim_Out() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Out");
    }
}

void Checklist::SetIconFounded(int slot) {
    jv::Object* tick = At(_settings.tickList, slot);
    if (!tick) {
        return;
    }
    jv::Object& object = *tick;
    object.SetActive(true);
    // Starting from zero lets the tick grow in, and OutBack carries it slightly past its final
    // size before it settles.
    object.SetLocalScale(jv::vec3(0.0f));
    jv::Tweens::Scale(object, _settings.tickDefaultScale, kTickSeconds).SetEase(jv::Ease::OutBack);
}

void Checklist::SetIconInputDisabled(int slot) {
    if (IconInput* input = At(_settings.iconInputList, slot)) {
        input->DisableInput();
    }
}

void Checklist::SetAllIconInputs_Enabled() {
    for (IconInput* input : _settings.iconInputList) {
        input->EnableInput();
    }
}

void Checklist::SetAllIconInputs_Disabled() {
    for (IconInput* input : _settings.iconInputList) {
        input->DisableInput();
    }
}

void EmptyInputCollider::Control_Activate() {
    Control_DeActivate();
    if (_inputHandler) {
        _inputHandler->OnSelect.Subscribe(this, &EmptyInputCollider::EmptySelect);
    }
}

void EmptyInputCollider::Control_DeActivate() {
    if (_inputHandler) {
        _inputHandler->OnSelect.Unsubscribe(this, &EmptyInputCollider::EmptySelect);
    }
}

void EmptyInputCollider::EmptySelect(const jv::PointerEvent&) {
    if (_delay) {
        return;
    }
    _delay = true;
    if (Controller* controller = Controller::Instance.Get()) {
        controller->OnEmptySelection();
    }
    jv::Tweens::DelayedCall(GetObject(), kTapGuardSeconds, [this] { _delay = false; });
}

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
