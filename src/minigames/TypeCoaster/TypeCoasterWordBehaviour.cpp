/*
 * Checks typed characters against the word's tiles one at a time, with a single index marking the
 * letter that is due. A match advances the index and asks the keyboard for the next letter, while
 * a miss leaves both as they are. The letters must be added before Show, since a word without
 * letters already counts as complete.
 */
#include "minigames/TypeCoaster/TypeCoasterWordBehaviour.h"

#include <cctype>
#include <string>

#include "components/Keyboard.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {
namespace {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

char16_t Upper(char16_t c) {
    return c < 0x80 ? static_cast<char16_t>(std::toupper(static_cast<unsigned char>(c))) : c;
}

// The keyboard is asked for lower-case letters although the tiles hold upper-case ones.
char Lower(char16_t c) {
    return c < 0x80 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '?';
}

}  // namespace

void TypeCoasterWordBehaviour::Initialize(TypeCoasterLetterBehaviour& emptyLetter,
                                          VirtualKeyboard::Keyboard& keyboard) {
    _emptyLetter = &emptyLetter;
    _keyboard = &keyboard;
    emptyLetter.GetObject().SetActive(true);
    emptyLetter.SetLetter(u' ');
}

void TypeCoasterWordBehaviour::Show() {
    for (TypeCoasterLetterBehaviour* letter : _letterBehaviours) {
        letter->GetObject().SetActive(true);
        letter->ShowLetter();
    }
    ExpectCurrent();
}

void TypeCoasterWordBehaviour::ExpectCurrent() {
    // Also keeps the index below the letter count for the lookup that follows.
    if (_keyboard && !IsComplete()) {
        const char16_t next = _letterBehaviours[static_cast<std::size_t>(_currentLetterIndex)]->Letter();
        _keyboard->ExpectNewLetter(std::string(1, Lower(next)));
    }
}

void TypeCoasterWordBehaviour::OnTyped(char typed) {
    if (IsComplete()) {
        return;
    }
    // Going through unsigned char stops a negative char from being sign-extended: byte 0xE9
    // becomes 0x00E9, not 0xFFE9.
    const char16_t upper = Upper(static_cast<char16_t>(static_cast<unsigned char>(typed)));
    TypeCoasterLetterBehaviour& tile = *_letterBehaviours[static_cast<std::size_t>(_currentLetterIndex)];
    if (!tile.CheckLetter(upper)) {
        VibrationManager::Vibrate(VibrationTypes::Warning);
        tile.OnTypedDifferentChar(upper);
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::SoftImpact);
    tile.OnTypedExactChar();
    OnLetterComplete();
}

void TypeCoasterWordBehaviour::OnLetterComplete() {
    // In a three-letter word the third match moves the index from 2 to 3, which equals the letter
    // count and completes the word.
    ++_currentLetterIndex;
    if (!IsComplete()) {
        ExpectCurrent();
        return;
    }
    // The blank opens before the event is raised, so the gap is passable by the time the level
    // shows the next word.
    if (_emptyLetter) {
        _emptyLetter->Reveal();
    }
    OnWordComplete.Raise();
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
