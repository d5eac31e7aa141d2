/*
 * Collects the keys beneath its object, deals captions out to the character keys and turns key
 * presses into calls to its owner's callbacks. Initialize comes first, since it fills the key
 * lists and subscribes PressKey. A typing press is resolved through the current selection, and the
 * hint is updated before the owner hears of the character. A hint lifts one key's touch area out
 * of that key, so each change of hint first puts the areas back.
 */
#include "components/KeyboardFunction.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace VirtualKeyboard {
namespace {

constexpr const char* kNumbersCaption = "123";
constexpr const char* kLettersCaption = "ABC";
constexpr const char* kSymbolsCaption = "#+=";

// Adding the difference to sizeDelta gives the right width under stretched anchors too: a rect 90
// wide that should be 120 gains 30, whatever its anchors contribute.
void SetWidth(jv::Object& object, float width) {
    if (auto* element = object.Get<jv::LayoutElement>()) {
        element->settings.preferredWidth = width;
    }
    if (auto* rect = object.Get<jv::RectTransform>()) {
        rect->sizeDelta.x += width - rect->Size().x;
    }
}

void SetSize(jv::Object& object, jv::vec2 size) {
    if (auto* element = object.Get<jv::LayoutElement>()) {
        element->settings.preferredWidth = size.x;
        element->settings.preferredHeight = size.y;
    }
    if (auto* rect = object.Get<jv::RectTransform>()) {
        rect->SetSize(size);
    }
}

float WidthOf(const KeyFunction* key) {
    const auto* rect = key ? key->GetObject().Get<jv::RectTransform>() : nullptr;
    return rect ? rect->Size().x : 0.0f;
}

}  // namespace

void ReparentKeepingPlace(jv::Object& element, jv::Object& parent) {
    auto* rect = element.Get<jv::RectTransform>();
    auto* parentRect = parent.Get<jv::RectTransform>();
    if (!rect || !parentRect) {
        element.SetParent(&parent);
        return;
    }
    // Both values are read before the move, because under stretched anchors the size depends on
    // the old parent.
    const jv::vec2 pivotOnScreen = rect->ToScreen().Apply(jv::vec2(0.0f));
    const jv::vec2 size = rect->LocalRect().Size();
    element.SetParent(&parent, false);
    const jv::UiRect parentArea = parentRect->LocalRect();
    const jv::vec2 pivotInParent = parentRect->ScreenToLocal(pivotOnScreen);
    // With both anchors on one point, sizeDelta is the size itself and anchoredPosition counts
    // from the parent's centre. A pivot at (100, 50) in a parent area centred on (0, 20) gives
    // (100, 30), less the element's own local position.
    rect->anchorMin = rect->anchorMax = jv::vec2(0.5f);
    rect->sizeDelta = size;
    rect->anchoredPosition = pivotInParent - parentArea.Centre() - jv::vec2(element.LocalPosition());
}

KeyboardFunction::KeyboardFunction(KeyboardSettings settings) : _settings(std::move(settings)) {}

void KeyboardFunction::Initialize(bool startedActive) {
    _joinedLines = _settings.line1;
    _joinedLines.insert(_joinedLines.end(), _settings.line2.begin(), _settings.line2.end());
    _joinedLines.insert(_joinedLines.end(), _settings.line3.begin(), _settings.line3.end());
    CollectKeys();
    std::size_t next = 0;
    for (KeyFunction* key : _allKeys) {
        key->KeyPressEvent.Subscribe(this, &KeyboardFunction::PressKey);
        if (!key->IsCharacterKey()) {
            key->Initialize(*this, "");
            continue;
        }
        // Captions are dealt in one run across the three rows, so keys must be collected in row
        // order: after a first row of 10 captions, the eleventh character key gets the first
        // caption of row 2. Character keys left over get an empty caption.
        const std::string caption = next < _joinedLines.size() ? _joinedLines[next].character : "";
        ++next;
        key->Initialize(*this, caption);
        _normalKeys.push_back(key);
    }
    _isShowing = startedActive;
    if (auto* group = _settings.canvasKeyboard) {
        group->blocksRaycasts = startedActive;
        group->interactable = startedActive;
        group->alpha = startedActive ? 1.0f : 0.0f;
    }
}

void KeyboardFunction::Dispose() {
    for (KeyFunction* key : _normalKeys) {
        key->KeyPressEvent.Unsubscribe(this, &KeyboardFunction::PressKey);
        key->Dispose();
    }
}

void KeyboardFunction::CollectKeys() {
    _allKeys = GetObject().GetAllInChildren<KeyFunction>(true);
}

// Does nothing while already shown, so it can be called each frame without restarting the fade.
// `delay` is the length of the fade, not a wait before it.
void KeyboardFunction::ShowKeyboard(float delay) {
    if (_isShowing) {
        return;
    }
    _isShowing = true;
    if (auto* group = _settings.canvasKeyboard) {
        group->blocksRaycasts = true;
        group->interactable = true;
    }
    Fade(0.0f, 1.0f, delay);
}

void KeyboardFunction::HideKeyboard(float delay) {
    if (!_isShowing) {
        return;
    }
    _isShowing = false;
    // Touches stop at once, while the alpha is still falling.
    if (auto* group = _settings.canvasKeyboard) {
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    Fade(1.0f, 0.0f, delay);
}

void KeyboardFunction::Fade(float from, float to, float seconds) {
    // The running fade is dropped first, or two tweens would write the same alpha.
    _delayTween.Cancel();
    jv::CanvasGroup* group = _settings.canvasKeyboard;
    if (!group) {
        return;
    }
    group->alpha = from;
    jv::Tween fade = jv::Tweens::Value(*this, from, to, seconds, [group](float alpha) { group->alpha = alpha; });
    fade.OnComplete([group, to] { group->alpha = to; });
    _delayTween = MiniGameSystem::LTweenExtension::GetWrapped(fade, &GetObject());
}

void KeyboardFunction::PressKey(KeyFunction& key) {
    switch (key.GetKeyCode()) {
        case KeyCode::Back:
            if (onBackKeyPressEvent) {
                onBackKeyPressEvent();
            }
            return;
        case KeyCode::Enter:
            if (onEnterKeyPressEvent) {
                onEnterKeyPressEvent();
            }
            return;
        case KeyCode::Space:
            if (onKeyPressEvent) {
                onKeyPressEvent(" ");
            }
            return;
        case KeyCode::Capslock:
            if (_currentLayout == KeyboardLayout::Characters) {
                _isCapslockOn = !_isCapslockOn;
                ApplyShift();
            } else {
                setLayout(_currentLayout == KeyboardLayout::Numbers ? KeyboardLayout::Symbols
                                                                    : KeyboardLayout::Numbers);
            }
            return;
        case KeyCode::NumberChange:
        case KeyCode::KeyboardClose:
            return;
        case KeyCode::Normal:
        case KeyCode::BG:
            break;
    }
    // Typing goes by the selection because the finger may have slid since the press: down on one
    // key and up over another types the second. Without a selected character key nothing is typed.
    KeyFunction* selected = GetSelectedKey();
    if (!selected || !selected->IsCharacterKey()) {
        return;
    }
    // Copied: a listener may change the captions (shift) or the selection.
    const std::string caption = selected->GetKeyStr();
    if (key.GetKeyCode() == KeyCode::Normal) {
        // The hint is cleared before the callback runs, since a listener may set the next hint
        // from inside it and clearing afterwards would wipe that out.
        if (caption == _expectedLetter) {
            ExpectNewLetter(kNoLetter);
        }
        for (KeyFunction* each : _allKeys) {
            each->ScaleReset();
        }
    }
    if (onKeyPressEvent) {
        onKeyPressEvent(caption);
    }
    selected->KeyUpCanvasHide();
}

void KeyboardFunction::ApplyShift() {
    turnCapslock();
    if (KeyFunction* shift = FirstKeyOf(KeyCode::Capslock)) {
        shift->ChangeBackgroundToWhite(_isCapslockOn, _settings.spriteShiftFill, _settings.spriteShift);
    }
}

// Hands the present shift state to the character keys without changing it, so code that sets
// `_isCapslockOn` must call this afterwards.
void KeyboardFunction::turnCapslock() {
    for (KeyFunction* key : _normalKeys) {
        key->SetUppercase(_isCapslockOn);
    }
}

// Rows count from 1; a number other than 2 or 3 gives the first row.
const std::vector<KeyConversion>& KeyboardFunction::getLineData(int i) const {
    if (i == 3) {
        return _settings.line3;
    }
    if (i == 2) {
        return _settings.line2;
    }
    return _settings.line1;
}

void KeyboardFunction::setNormalKeyMapping(int line, KeyboardLayout layout) {
    // A line of 0 wraps round to a huge index, so the size check rejects it along with rows past
    // the end.
    const auto row = static_cast<std::size_t>(line - 1);
    if (row >= _settings.lines.size() || !_settings.lines[row]) {
        return;
    }
    const std::vector<KeyConversion>& captions = getLineData(line);
    std::size_t next = 0;
    for (KeyFunction* key : _settings.lines[row]->GetAllInChildren<KeyFunction>()) {
        // The caption index advances only for character keys, so a shift key at the start of a row
        // does not push the letters along by one. Character keys beyond the last caption keep what
        // they show.
        if (!key->IsCharacterKey() || next >= captions.size()) {
            continue;
        }
        const KeyConversion& entry = captions[next++];
        switch (layout) {
            case KeyboardLayout::Characters:
                key->SetKeyVisual(entry.character);
                break;
            case KeyboardLayout::Numbers:
                key->SetKeyVisual(entry.number);
                break;
            case KeyboardLayout::Symbols:
                key->SetKeyVisual(entry.symbol);
                break;
        }
    }
}

void KeyboardFunction::setLayout(KeyboardLayout layout) {
    _currentLayout = layout;
    // Captions are rewritten before the shift reset below, so that turnCapslock works on the new
    // letters.
    for (int line = 1; line <= 3; ++line) {
        setNormalKeyMapping(line, layout);
    }
    for (KeyFunction* key : ActiveKeys()) {
        if (key->GetKeyCode() == KeyCode::NumberChange) {
            key->SetKeyVisual(layout == KeyboardLayout::Characters ? kNumbersCaption : kLettersCaption);
        }
        if (key->GetKeyCode() != KeyCode::Capslock) {
            continue;
        }
        key->ShowStringKey(layout != KeyboardLayout::Characters);
        // Coming back to letters starts with shift off. In the other layouts the shift key's
        // caption names the layout it leads to: "#+=" while numbers are shown, "123" while symbols
        // are.
        if (layout == KeyboardLayout::Characters) {
            _isCapslockOn = false;
            turnCapslock();
        } else {
            key->SetKeyVisual(layout == KeyboardLayout::Numbers ? kSymbolsCaption : kNumbersCaption);
        }
        key->ChangeBackgroundToWhite(false, _settings.spriteShiftFill, _settings.spriteShift);
    }
}

std::vector<KeyFunction*> KeyboardFunction::ActiveKeys() const {
    return GetObject().GetAllInChildren<KeyFunction>(false);
}

KeyFunction* KeyboardFunction::FirstKeyOf(KeyCode code) const {
    for (KeyFunction* key : _allKeys) {
        if (key->GetKeyCode() == code) {
            return key;
        }
    }
    return nullptr;
}

void KeyboardFunction::ExpectNewLetter(const std::string& letter) {
    RebuildLayout();
    if (!_initialized) {
        _initialized = true;
        // The routine takes the letter by value, because the caller's string may be gone by the
        // end of the frame.
        jv::StartRoutine(*this, WaitOneFrame(letter));
        return;
    }
    ApplyExpectedLetter(letter);
    RebuildLayout();
}

jv::Routine KeyboardFunction::WaitOneFrame(std::string letter) {
    co_await jv::EndOfFrame();
    ApplyExpectedLetter(letter);
}

void KeyboardFunction::ApplyExpectedLetter(const std::string& letter) {
    CollectKeys();
    // The previous hint's touch area may still sit directly under the keyboard, so it returns to
    // its key before another is lifted out. `_expectedKey` stays empty when the hint is cleared or
    // no key carries the letter.
    ResetTouchAreas();
    _expectedLetter = letter;
    _expectedKey.Reset();
    if (letter != kNoLetter) {
        SetCollidersOfExpectedLetter();
    }
}

void KeyboardFunction::ResetTouchAreas() {
    for (KeyFunction* key : _allKeys) {
        if (jv::Object* area = key->GetInputAreaTransform()) {
            if (area->Parent() != &key->GetObject()) {
                ReparentKeepingPlace(*area, key->GetObject());
            }
            area->SetAsLastSibling();
        }
        key->ScaleReset();
    }
}

void KeyboardFunction::SetCollidersOfExpectedLetter() {
    for (KeyFunction* key : _allKeys) {
        if (!key->IsCharacterKey() || key->GetKeyStr() != _expectedLetter) {
            continue;
        }
        _expectedKey = key;
        if (jv::Object* area = key->GetInputAreaTransform()) {
            key->ScaleUp();
            // Inside its key the area can only be ordered among that key's own children. As the
            // last child of the keyboard's object it lies in front of the neighbouring keys as
            // well.
            ReparentKeepingPlace(*area, GetObject());
            area->SetAsLastSibling();
        }
        return;
    }
}

void KeyboardFunction::RebuildLayout() {
    jv::LayoutPass(GetObject());
}

void KeyboardFunction::SetSelectedKey(KeyFunction* key, int pointerId) {
    _selectedKey = key;
    _selectedPointerID = pointerId;
}

void KeyboardFunction::SetSizes() {
    if (_initalizedSet) {
        return;
    }
    _initalizedSet = true;
    // The widths below are read from the rects, so the layout has to be up to date first.
    RebuildLayout();
    const float n = WidthOf(_normalKeys.empty() ? nullptr : _normalKeys.front());
    KeyFunction* shift = FirstKeyOf(KeyCode::Capslock);
    const float c = WidthOf(shift);
    for (Spacer* spacer : GetObject().GetAllInChildren<Spacer>(true)) {
        // With n = 100 and c = 130, a caps-row spacer is (300 - 7 - 260) / 2 = 16.5: two of them,
        // two shift-wide keys and the inset make 300, three character keys. Other spacers are (100
        // - 7) / 2 = 46.5, and a pair plus the inset makes one key.
        const float width = spacer->CapsLine ? (3.0f * n - kSpacerInset - 2.0f * c) * 0.5f : (n - kSpacerInset) * 0.5f;
        SetWidth(spacer->GetObject(), width);
    }
    RebuildLayout();
    if (KeyFunction* change = FirstKeyOf(KeyCode::NumberChange)) {
        SetWidth(change->GetObject(), c);
    }
    if (jv::Screen::Height() / jv::Screen::Width() < kWideScreenRatio) {
        // Rows must stop controlling their children first, or the layout pass at the end would
        // overwrite the fixed sizes. A 768 by 1024 screen, with a ratio of about 1.33, comes
        // through here.
        SetRowsSizeChildren(false);
        for (KeyFunction* key : _allKeys) {
            const KeyCode code = key->GetKeyCode();
            if (code == KeyCode::Normal) {
                SetSize(key->GetObject(), kWideCharacterKey);
            } else if (code == KeyCode::Capslock || code == KeyCode::NumberChange || code == KeyCode::Back) {
                SetSize(key->GetObject(), kWideCommandKey);
            }
        }
    }
    RebuildLayout();
}

void KeyboardFunction::SetRowsSizeChildren(bool sizeChildren) {
    for (jv::Object* line : _settings.lines) {
        if (auto* row = line ? line->Get<jv::RowLayout>() : nullptr) {
            row->settings.controlChildWidth = sizeChildren;
            row->settings.controlChildHeight = sizeChildren;
        }
    }
}

}  // namespace VirtualKeyboard
