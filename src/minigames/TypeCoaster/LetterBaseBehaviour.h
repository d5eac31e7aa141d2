#pragma once
// A letter tile's base: it holds one character and says whether a typed one is the same (exactly, case
// included). What a tile shows when it is lettered, typed right or typed wrong is the subclass's.

#include "engine/scene/Component.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

class LetterBaseBehaviour : public jv::Component {
public:
    char16_t Letter() const { return _letter; }

    void SetLetter(char16_t letter) {
        _letter = letter;
        OnLetterSet();
    }
    bool CheckLetter(char16_t letter) const { return letter == _letter; }

    virtual void OnLetterReset() = 0;
    virtual void OnTypedExactChar() = 0;
    virtual void OnTypedDifferentChar(char16_t typed) = 0;
    virtual void OnLetterSet() = 0;

private:
    char16_t _letter = u' ';
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
