#pragma once
// One level of TypeCoaster: a track paved with tiles and an ordered list of words. Initialize writes the
// words, upper-cased, onto the tiles in track order, each word followed by one blank tile, and opens the
// progress bar with one unit a word. StartLevel shows the first word and hands it the keyboard's typed
// characters; each completed word passes them on to the next. After the last word every remaining tile is
// revealed and the cart speeds up. OnComplete reports the cart's end: true at the end of the track,
// false when it touched an unrevealed tile.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace VirtualKeyboard {
class Keyboard;
}

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

class TypeCoasterCartBehaviour;
class TypeCoasterLetterBehaviour;
class TypeCoasterWordBehaviour;

struct TypeCoasterLevelSettings {
    std::vector<TypeCoasterLetterBehaviour*> letterBehaviours;  // all tiles in track order
    std::vector<std::string> wordsInOrder;
    TypeCoasterCartBehaviour* cartBehaviour = nullptr;
};

class TypeCoasterLevelManager : public jv::Component {
public:
    static constexpr float kFinalSpeed = 9.0f;

    explicit TypeCoasterLevelManager(TypeCoasterLevelSettings settings);
    ~TypeCoasterLevelManager() override;

    jv::Event<bool> OnComplete;
    bool IsStarted = false;

    void Initialize(VirtualKeyboard::Keyboard& keyboard);
    void StartLevel();
    // Bound to points of the track.
    void SetCartSpeed(float speed);
    void StopCartIfNotStarted();

    TypeCoasterCartBehaviour& CartBehaviour() const { return *_settings.cartBehaviour; }
    const std::vector<TypeCoasterLetterBehaviour*>& Tiles() const { return _settings.letterBehaviours; }
    const std::vector<std::string>& Words() const { return _settings.wordsInOrder; }
    int WordIndex() const { return _wordIndex; }
    // The word being typed, or null after the last one.
    TypeCoasterWordBehaviour* CurrentWord() const;

private:
    void OnWordComplete();
    void Complete(bool success);
    void ShowCurrentWord();
    void BuildWord(const std::string& text);

    TypeCoasterLevelSettings _settings;
    std::vector<std::unique_ptr<TypeCoasterWordBehaviour>> _wordBehaviours;
    VirtualKeyboard::Keyboard* _keyboard = nullptr;
    std::size_t _letterInitializeIndex = 0;
    int _wordIndex = 0;
};

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
