#pragma once
// One word of the level, laid on consecutive tiles and followed by a blank tile. Shown, its tiles fade in
// and the keyboard hints its next letter. Each typed character is compared (upper-cased) with the next
// tile: a match reveals that tile and moves on, a miss shakes it. Once every letter is typed the blank
// is revealed and OnWordComplete is raised; later characters are ignored.

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

namespace VirtualKeyboard {
class Keyboard;
}

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

class TypeCoasterLetterBehaviour;

class TypeCoasterWordBehaviour : public jv::Owner {
public:
    jv::Event<> OnWordComplete;

    void AddLetter(TypeCoasterLetterBehaviour& letter) { _letterBehaviours.push_back(&letter); }
    void Initialize(TypeCoasterLetterBehaviour& emptyLetter, VirtualKeyboard::Keyboard& keyboard);
    void Show();
    void OnTyped(char typed);

    bool IsComplete() const { return _currentLetterIndex >= static_cast<int>(_letterBehaviours.size()); }
    int CurrentLetterIndex() const { return _currentLetterIndex; }
    const std::vector<TypeCoasterLetterBehaviour*>& Letters() const { return _letterBehaviours; }

private:
    void OnLetterComplete();
    void ExpectCurrent();

    std::vector<TypeCoasterLetterBehaviour*> _letterBehaviours;
    int _currentLetterIndex = 0;
    TypeCoasterLetterBehaviour* _emptyLetter = nullptr;
    VirtualKeyboard::Keyboard* _keyboard = nullptr;
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
